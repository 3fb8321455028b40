// Binding players to an alternative deck view: the view's own deck and cue
// players, binding a player to every control and the view to the player,
// the refresh after a binding, composition layers taking the deck's place,
// and the view's tempo-sync command.
#include "ui/decks/deckaltview.h"

#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/composition/view/complayerview.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/values/buttons/filtermodeselectsc.h"
#include "ui/kit/values/sliders/filterslidersc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/values/sliders/volumeslidersc.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/registry/panelhost.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "ui/decks/syncmenus.h"

using platform::New;
using platform::Ref;

void deckaltviewsc::SetPla()
{
    pla = New<ppla>();
    dpla = pla;
    pla->cont_bk_mode = 1;
    pla->Construct(deckalt_label, ind);
}

void deckaltviewsc::SetPlacue()
{
    placue = New<ppla>();
    placue->cont_bk_mode = -1;
    placue->Construct(QStringLiteral("deckalt cue"), ind);
}

void deckaltviewsc::SetPlaExt(const Ref<ppla>& given, std::int64_t first, std::int64_t second)
{
    Ref<ppla> player = given;
    if (first == 0) {
        if (!player)
            player = dpla;
        pla = player;
    }
    player->Settingsp->loopview = 0;
    // A view made without its controls (Construct not run) binds the player
    // alone.
    if (wave)
        wave->plass(player);
    if (wave2)
        wave2->pla = player;
    player->cont_bk_mode = 1;
    if (bm)
        bm->pset(player, 0, nullptr);
    if (lpp)
        lpp->pset(player, 1, nullptr);
    if (tempom) {
        tempom->p = player;
        player->cont_tempo = tempom;
    }
    if (filtmod)
        filtmod->pla = player;
    if (filt)
        filt->pla1 = player;
    if (pit)
        pit->pla1 = player;
    player->cont_pitch = pit;
    player->cont_vol = vol;
    player->cont_gain = gain;
    player->cont_bkalt = platform::Self(this);
    if (vol)
        vol->pla1 = player;
    if (bpm)
        bpm->pla = player;
    if (percent)
        percent->pla = player;
    player->cont_loop = cont_loop;
    if (cont_loop)
        cont_loop->pla = player;
    player->clp = clp;
    if (wave)
        wave->clp = clp;
    if (wave2)
        wave2->clp = clp;
    if (tempoModifierView) {
        tempoModifierView->SetPla(player);
        player->cont_tempoModifiers = tempoModifierView;
    }
    if (reverseb)
        reverseb->Refresh();
    if (first == 0 && second == 0)
        OpenFileComp();
    if (clp && clp->showEffv == 1)
        panelhost::Host().UpdUICheck(QStringLiteral("cl eff"));
}

void deckaltviewsc::refreshFrom(const Ref<ppla>& player)
{
    const Ref<pplastate> state = player->pst();
    const std::array<double, 5> values{state->gainval, state->filterqval, state->hival, state->midval,
                                       state->lowval};
    for (std::size_t k = 0; k < knob.size() && k < values.size(); ++k)
        knob[k]->value(values[k]);
    if (filt)
        filt->value(state->filterfval);
    if (vol)
        vol->value(state->volumeval);
    for (const Ref<sc>& control : {Ref<sc>(filtmod), Ref<sc>(pit), Ref<sc>(tempom)})
        if (control)
            control->Refresh();
    if (lpp)
        lpp->DrawAllControls2();
    Updateplayer();
}

void deckaltviewsc::OpenFileComp()
{
    for (const Ref<wavec>& view : {wave, wave2}) {
        if (view) {
            view->ClearWave(true);
            view->Refresh();
        }
    }
    refreshFrom(pla);
    if (pla->cont_loop)
        pla->cont_loop.Get()->DrawAllControls2();
    if (clp) {
        if (tempoModifierView)
            tempoModifierView->viewrefresh(0);
        return;
    }
    if (const Ref<tempoModifiersc>& modifiers = Module2::tempoModifierViewA.at(std::size_t(ind)))
        modifiers->DrawAllControls2();
}

void deckaltviewsc::SetPlaExtL(const Ref<complayerLayer>& layer)
{
    cl = layer;
    SetPlaExt(layer ? layer->pla() : nullptr, 0, 0);
}

void deckaltviewsc::SetPlaExtLcomplayers(const Ref<complayerLayer>& layer, const Ref<ppla>& player)
{
    cl = layer;
    SetPlaExt(layer ? player : nullptr, 0, 0);
    // The composition's point editor lays its envelope over this deck's
    // waveform while the deck plays a layer.
    if (clp && clp->view && clp->view->eff && clp->view->eff->pxydisp)
        clp->view->eff->pxydisp->pla = layer ? player : nullptr;
}

void deckaltviewsc::Synctempo(const Ref<sc>& control)
{
    // A composition deck follows its part's tempo on a plain click; the
    // part's selected layer comes with the composition editor, so there is
    // nothing to follow yet.
    if (clp && !(control && control->RightClick()))
        return;
    if (control)
        playbackOptions::syncTempoMenu(control, pla);
}
