// The transition effects panel around its point editor: showing it and its
// guides, redrawing it with the point information strip, the two refresh
// timers that hand it the play position, the transition view's effect-area
// mode, and the filling of the effect and parameter pop-ups.
#include "ui/transitions/effectspanel/transeffdisp.h"

#include "base/globals/globalobjects.h"
#include "base/values/tabclass.h"
#include "composition/complayer.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/efftypes.h"
#include "platform/exceptions.h"
#include "ui/composition/view/complayerview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/registry/panelhost.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "ui/transitions/pointeditor/xydispinfoandnumbers.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

// Only the flag flips here, in the composition or in the current tab, and the window update
// follows. Transition mode has nowhere to keep the flag without a tab and throws, while layer mode
// without a composition just updates.
void transEffDisp::pointEditort()
{
    if (clMode == 1) {
        if (clp)
            clp->ShowEffPointEdit = 1 - clp->ShowEffPointEdit;
    } else {
        if (!Globals::ctab)
            throw platform::MissingObjectException("current tab");
        Globals::ctab->boolv[1] = !Globals::ctab->boolv[1];
    }
    panelhost::Host().UpdUI(false, 0, 0);
}

void transEffDisp::pointeditorguidesnavi()
{
    if (clMode != 1 || !clp)
        return;
    // Steps through 0, 1, 2, 3 and back to 0, one step per choice.
    clp->showeffPointEditguides = (clp->showeffPointEditguides + 1) % 4;
    // The redraw goes to the panel of the composition's own view, which need not be this object,
    // and is skipped when there is no view or no point editor in it.
    const Ref<transEffDisp> shown = clp->view ? clp->view->eff : nullptr;
    if (shown && shown->pxydisp)
        shown->pxydisp->DrawDirt();
}

void transEffDisp::xydispedit_draw()
{
    if (pxydisp)
        pxydisp->Draw(nullptr, false, false);
    if (xydispinfoandnumbersp)
        xydispinfoandnumbersp->draw_upon_changepoints();
}

void transEffDisp::timer(double position, double second)
{
    if (clp == nullptr) {
        // lastpl1 holds the state seen at the previous tick, so the play button is redrawn only
        // when the preview starts or stops and not at every tick. Layer mode skips this.
        const Ref<ppla> preview = mawra::previewPlayer(0);
        const bool playing = preview && preview->IsPlaying();
        if (playing != lastpl1) {
            if (playb)
                playb->Draw(nullptr, false, false);
            lastpl1 = playing;
        }
    }
    if (pxydisp)
        pxydisp->positionTimer(0, position, second);
}

void transEffDisp::timernoparams()
{
    // A composition whose wavepoints_modev is 1 keeps this tick from the point editor; timer has
    // no such check.
    if (clp && clp->clextp && clp->clextp->wavepoints_modev == 1)
        return;
    if (pxydisp)
        pxydisp->positionTimerNoParams(0);
}

void transEffDisp::Fxareamodeswitch()
{
    const Ref<transViewsc> view = main.Get();
    if (!view)
        return;
    // FXMode[0] and the tick count are cleared on every switch, on or off, so neither carries over
    // from the previous mode.
    view->FXMode[0] = 0;
    view->fxmodeticks = 0;
    view->FXMode[3] = view->FXMode[3] == 1 ? 0 : 1;
    // Undoes the switch when there is nothing to edit: with an empty chain FXMode[3] has just
    // become 1 and is put back to 0, with a redraw. With effects present the new mode stands and
    // this call returns early.
    setpositionlen_in_waveform_update_button();
}

void transEffDisp::setpositionlen_in_waveform_update_button()
{
    // Create 0 keeps this check from making a chain; a missing chain counts as empty.
    const Ref<effChain> edited = CurChain(0, -1, -1);
    const bool empty = !edited || edited->Count() == 0;
    const Ref<transViewsc> view = main.Get();
    if (!empty || !view || view->FXMode[3] == 0)
        return;
    view->FXMode[3] = 0;
    view->FXMode[0] = 0;
    view->Draw(nullptr, false, false);
    if (setbn)
        setbn->Draw(nullptr, false, false);
}

// Filling runs from effects to parameters: 0 rebuilds the effect rows and calls itself with 1,
// since the parameter rows depend on the current effect. A pop-up that does not exist yet skips
// its branch.
void transEffDisp::LoadSubPopup(std::int64_t which)
{
    if (which == 0 && popup) {
        popup->DeleteAllRows(false);
        const Ref<effChain> edited = CurChain(0, -1, -1);
        // A null effect still gets an empty row, so that row numbers stay equal to indexes in Eff,
        // which the event handler relies on. An effect's own name is preferred to GetName().
        if (edited)
            for (const Ref<effe>& e : edited->Eff)
                popup->AddRow(!e ? QString() : e->name.isEmpty() ? e->GetName() : e->name, false);
        popup->Draw(nullptr, false, false);
        // No effect, no row: stored directly, as choosing the row would
        // only refill the pop-ups being filled here.
        if (!edited || edited->Count() == 0) {
            // The chain's row and the panel's stored row are cleared together; without a chain
            // only the stored one is left to clear.
            if (edited)
                edited->listn = -1;
            storePopup(-1);
        }
        LoadSubPopup(1);
        if (onbn)
            onbn->Draw(nullptr, false, false);
    } else if (which == 1 && subpopup) {
        subpopup->DeleteAllRows(true);
        if (const Ref<effChain> edited = CurChain(0, -1, -1)) {
            if (edited->Count() >= 1) {
                const Ref<effe> e = CurEff();
                // The definition is looked up by GetName(), not by the name the effect pop-up may
                // show, so an effect with its own name still finds its parameters. Without a
                // definition the list stays empty.
                const Ref<effParamDefineItem> definition =
                    e && effm::effparamdefinep ? effm::effparamdefinep->effectbyname(e->GetName()) : nullptr;
                if (definition)
                    for (std::int64_t i = 0; i < definition->paramCount(); ++i)
                        subpopup->AddRow(definition->paramnamebyidx(i), false);
            } else {
                subpopup->listn(-1);
            }
        }
        subpopup->Draw(nullptr, false, false);
        SetMainForView();
    }
    // With the effect pop-up present, a call with 0 gets here twice: first inside the nested call
    // with 1, then on its own way out.
    if (clp == nullptr && setbn)
        setbn->press();
}
