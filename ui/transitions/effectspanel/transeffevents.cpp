// The transition effects panel's one handler of its controls' events: the
// controls ask for their state and report their changes by name and event
// code, and the panel answers from where the selection lives (the current
// tab in transition mode, the composition's clFX in layer mode). This file
// dispatches and answers the three selectors and the point editor; the
// buttons, labels and the value dragger are in transeffbuttons.cpp.
#include "ui/transitions/effectspanel/transeffdisp.h"

#include "base/globals/globalobjects.h"
#include "base/values/tabclass.h"
#include "base/values/transeffvalues.h"
#include "composition/complayer.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/pointarrc.h"
#include "model/transitions/pointarr.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/registry/panelhost.h"

using platform::Ref;
using platform::Variant;

namespace {

// Case is ignored, so "XY" and "xy" reach the same branch of interfacEvents.
bool transEffNameIs(const QString& name, const char* entry)
{
    return name.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0;
}

// Answers the selected side or target; without a current tab or its transeffValues the answer is
// 0, so a query before any tab exists still gets a row.
std::int64_t storedPrepopupRow(const transEffDisp& panel)
{
    if (panel.clp)
        return panel.clp->clfxp->prepopupint;
    return Globals::ctab && Globals::ctab->transeffvaluesp ? Globals::ctab->transeffvaluesp->prepopup : 0;
}

} // namespace

void transEffDisp::storePrepopup(std::int64_t row)
{
    if (clp)
        clp->clfxp->prepopupint = row;
    else if (Globals::ctab && Globals::ctab->transeffvaluesp)
        Globals::ctab->transeffvaluesp->prepopup = row;
}

// In transition mode the tab's values are asked only while the stored side is 0 or 1; any other
// side, or no tab, gives row 0 instead of reaching popupint().
std::int64_t transEffDisp::storedPopup()
{
    if (clp)
        return clp->clfxp->currentfxint(-1);
    const Ref<transeffValues> values = Globals::ctab ? Globals::ctab->transeffvaluesp : nullptr;
    if (!values || values->prepopup < 0 || values->prepopup > 1)
        return 0;
    return values->popupint();
}

// Uses the same side check as storedPopup, so a row is written only where it can be read back;
// otherwise it is dropped silently. LoadSubPopup passes -1 here for an empty chain.
void transEffDisp::storePopup(std::int64_t row)
{
    if (clp) {
        clp->clfxp->currentfxintSet(row);
        return;
    }
    const Ref<transeffValues> values = Globals::ctab ? Globals::ctab->transeffvaluesp : nullptr;
    if (values && values->prepopup >= 0 && values->prepopup <= 1)
        values->popupint(row);
}

void transEffDisp::showAtControl(const Ref<DMenu>& menu, const Ref<sc>& control)
{
    // The main canvas comes first and the panel's own pgui is the fallback; with neither, or with
    // a null menu, the request ends without a menu.
    Ref<pgui> host = panelhost::Host().Canvas();
    if (!host)
        host = parentPGUi();
    if (host && menu)
        host->ShowMenu(menu, control);
}

Variant transEffDisp::interfacEvents(const QString& name, const Variant& value, std::int64_t code, std::int64_t,
                                     const Ref<sc>& control, bool, bool)
{
    // buttonEvents sees every event first. The flag, not the answer, decides whether it took the
    // event, so an empty Variant can also be a final answer.
    bool handled = false;
    const Variant answer = buttonEvents(name, value, code, control, handled);
    if (handled)
        return answer;

    // Picks the refresh by mode: layer mode asks for the "cl eff" check, transition mode for a
    // general window update.
    const auto afterSelection = [this](bool updateWindow) {
        if (!updateWindow)
            return;
        if (clMode == 1)
            panelhost::Host().UpdUICheck(QStringLiteral("cl eff"));
        else
            panelhost::Host().UpdUI(false, 0, 0);
    };

    if (transEffNameIs(name, "prepopup")) {
        if (code == 0)
            return Variant(storedPrepopupRow(*this));
        if (code == 2)
            showAtControl(prepopup->themenu, prepopup);
        if (code == 3) {
            // The row must be stored before the refill, because LoadSubPopup resolves the chain of
            // the selected side or target and would otherwise list the effects of the previous
            // one.
            storePrepopup(value.IntegerValue());
            LoadSubPopup(0);
            SetMainForView();
            DrawControls();
            // A nonzero nlock1 holds back only the window update; the row is stored and the
            // pop-ups are refilled either way.
            afterSelection(nlock1 == 0);
        }
        return Variant();
    }
    if (transEffNameIs(name, "popup")) {
        if (code == 0) {
            std::int64_t r = storedPopup();
            const Ref<effChain> edited = CurChain(0, -1, -1);
            if (!edited)
                return Variant(r);
            // The stored row can outlive removed effects, so the answer is limited to the last
            // one: row 5 with 3 effects gives u = 2 and answers 2. An empty chain gives u = -1 and
            // so -1. Only the answer is adjusted, not the stored row.
            const std::int64_t u = edited->Count() - 1;
            if (u < r)
                r = u;
            // An emptied chain leaves -1 stored; once it has an effect again, the first row is
            // shown.
            if (r == -1 && u > -1)
                r = 0;
            return Variant(r);
        }
        if (code == 2)
            showAtControl(popup->themenu, popup);
        if (code == 3) {
            const Ref<effChain> edited = CurChain(0, -1, -1);
            if (!edited)
                return Variant();
            // The choice lives in two places, the chain's listn and the panel's stored row. Both
            // are set before LoadSubPopup(1), which lists the parameters of the current effect.
            edited->listn = value.IntegerValue();
            storePopup(value.IntegerValue());
            LoadSubPopup(1);
            // A nonzero onlyview leaves out the window update, while the panel's own controls are
            // still redrawn below.
            if (onlyview == 0) {
                SetMainForView();
                afterSelection(true);
            }
            DrawControls();
        }
        return Variant();
    }
    if (transEffNameIs(name, "subpopup")) {
        const Ref<effe> e = CurEff();
        if (code == 0)
            return Variant(e ? e->selparam() : std::int64_t(0));
        if (code == 2)
            showAtControl(subpopup->themenu, subpopup);
        if (code == 3) {
            // Without a current effect there is nowhere to keep the parameter row, so the choice
            // is discarded and 0 is answered.
            if (!e)
                return Variant(std::int64_t(0));
            e->listn = value.IntegerValue();
            e->selparam(value.IntegerValue());
            SetMainForView();
            DrawControls();
        }
        // Code 4 asks for the suffix of one parameter row, given in value: " *" when that
        // parameter's envelope in the point set in use counts at least one entry, otherwise an
        // empty answer.
        if (code == 4) {
            const Ref<effChain> edited = CurChain(0, -1, -1);
            // The effect is taken from the row the pop-up shows, so it must be checked before
            // indexing Eff: with 3 effects row 2 passes, row 3 fails as 2 < 3, and -1 (no pop-up)
            // fails as negative.
            const std::int64_t row = popup ? popup->listn() : -1;
            if (!edited || edited->Count() - 1 < row || row < 0)
                return Variant(QString());
            const Ref<pointarrc>& set = edited->Eff[std::size_t(row)]->pPoints[std::size_t(af())];
            // A parameter row at or beyond pointarrc::places has no envelope slot, and the point
            // set itself may not have been made yet; both count as unmarked.
            const std::int64_t p = value.IntegerValue();
            if (!set || p < 0 || p >= pointarrc::places)
                return Variant();
            if (set->params[std::size_t(p)]->Count(false) >= 1)
                return Variant(QStringLiteral(" *"));
        }
        return Variant();
    }
    // The point editor learns the shown target row with code 36 and the shown parameter row with
    // code 37; a pop-up not built yet counts as row 0.
    if (transEffNameIs(name, "xy")) {
        if (code == 36)
            return Variant(prepopup ? prepopup->listn() : std::int64_t(0));
        if (code == 37)
            return Variant(subpopup ? subpopup->listn() : std::int64_t(0));
        return Variant();
    }
    return Variant();
}
