// The alternative deck view following its player: the periodic pass of the
// main window's fast timer (waveforms, times, BPM, meter, loop state, the
// keyboard indicator and the guard of the two transition-sample decks) and
// the full refresh after the player or its entry changed.
#include "ui/decks/deckaltview.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "composition/complayer.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/clock.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/values/meters/vumetersc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

// Decks F and G (3 and 4) play the transition samples of slots 0 and 1
// while the program mixes automatically.
void guardSampleDeck(deckaltviewsc& view)
{
    const std::size_t slot = std::size_t(view.ind - 3);
    ppla& player = *view.pla;
    if (Globals::mmoAuto()) {
        const Ref<plit> outgoing = mawra::fadeview->item[0];
        if (player.IsPlaying() && outgoing && !outgoing->smp[slot])
            player.Stop();
        if (player.Settingsp->swit[0] == 1) {
            for (const Ref<ppla>& deck : {view.pla, view.placue}) {
                deck->Settingsp->swit[0] = 0;
                deck->Settingsp->upd();
            }
        }
    }
    const Ref<plit> top = mawra::sublist->AudioItemT(0, 0);
    if (top && top->validsmp(std::int64_t(slot)) && platform::Ticks() - view.tt1 > 40) {
        view.tt1 = platform::Ticks();
        player.RateDual();
        player.pst()->UpdateAll(view.placue);
        player.tempoModeUpdate();
    }
}

// The list number of the composition's current part in its folder (1 the
// first); 0 when no part is current.
std::int64_t currentPartNumber(const compLayer& composition)
{
    const Ref<compLayerPart> current = composition.Curp();
    const auto& parts = composition.CurFold()->part;
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (current && parts[k] == current)
            return std::int64_t(k) + 1;
    return 0;
}

} // namespace

void deckaltviewsc::timer()
{
    if (wave->pla != pla)
        upd();
    ppla& player = *pla;
    player.timer();
    if (ind == 3 || ind == 4)
        guardSampleDeck(*this);

    if (!wave->isDown) {
        if (clp && player.IsPlaying() && prefmo::compstaticwaves == 1) {
            if (wpasl < 4) {
                ++wpasl;
            } else {
                wave->posasLine = player.Position(0);
                wave->Refresh();
                wpasl = 0;
            }
        } else {
            wave->posasLine = -1;
            wave->Position(player.Position(0));
        }
    }
    if (!wave2->isDown)
        wave2->Position(player.Position(0));

    // A composition's own recording would show its recorded length here; the
    // composition's identity comes with the composition editor.
    elapsed->Time(0, player.Position(0));
    if (player.isrecordthis(0) == 1) {
        remaining->Remaining = false;
        remaining->Time(0, AudioModule::cp_convs_recDuration(player.recHandle[0]));
        remaining->Remaining = true;
    } else {
        remaining->Time(0, player.Position(0));
    }

    const double beats = player.outBPM();
    pit->timer();
    bpm->BPMf(false, beats);
    lpp->timer();
    bm->timer();
    vu->Value(player.GetLevel());

    if (mawra::SwitchDeckKeysv != l11) {
        l11 = mawra::SwitchDeckKeysv;
        if (keybsel)
            keybsel->Refresh();
    }
    player.UpdateLoop();
    if (player.cont_loop)
        player.cont_loop.Get()->update();
}

void deckaltviewsc::Updateplayer()
{
    SetPlaExt(pla, 1, 0);
    if (remaining)
        remaining->pla = pla;
    if (elapsed)
        elapsed->pla = pla;
    if (elapsed)
        elapsed->ShowMS = Globals::isLongTimeval;
    QString text;
    if (pla->clp) {
        if (cl) {
            text = cl->name;
            if (clp && Globals::Prefs->Int(QStringLiteral("Hide deck times"), 0) == 0)
                text = QString::number(currentPartNumber(*clp)) + QStringLiteral(" ") + cl->name;
        }
    } else if (pla->TheItem) {
        text = playbackOptions::artistTitle(pla->TheItem);
    }
    if (title)
        title->Text(text);
    if (pla->cont_pitch)
        pla->cont_pitch->Refresh();
    if (bm && bm->labeli)
        bm->labeli->Refresh();
    if (elapsed)
        elapsed->Refresh();
    if (remaining)
        remaining->Refresh();
}
