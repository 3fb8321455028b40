// The transition effects panel's answers to its buttons, labels and value
// dragger: "Once" and the point value controls of layer mode (found by
// identity and tested first), then by name the preview button ">", the
// menu buttons "Reset", "C", "P" and "...", the chain's on/off button, the
// effect-area button "Edit" and the length label.
#include "ui/transitions/effectspanel/transeffdisp.h"

#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/transitions/pointarr.h"
#include "model/transitions/ttransi.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "ui/effects/panels/draglrsc.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;
using platform::Variant;

namespace {

// Compares whole names without regard to case, so "c" finds the button "C" but "menu2" does not
// find "menu".
bool transEffButtonIs(const QString& name, const char* entry)
{
    return name.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0;
}

} // namespace

// The code says what the control wants: here 0 reads a pressed state, 1 or 30 a text, and 2
// reports a press. Controls known by identity are tested first, then names. A branch that
// recognises a name sets handled even when it returns an empty Variant, while the identity
// branches set it only where they return an answer.
Variant transEffDisp::buttonEvents(const QString& name, const Variant& value, std::int64_t code,
                                   const Ref<sc>& control, bool& handled)
{
    handled = false;
    if (clp && control && control == Ref<sc>(oncep)) {
        const Ref<effe> e = CurEff();
        // Without a current effect there is no flag to read or flip, so "Once" shows as off
        // whatever the code.
        if (!e) {
            handled = true;
            return Variant(false);
        }
        const Ref<PointArr> envelope = e->selparamPointsp();
        if (code == 0) {
            handled = true;
            return Variant(envelope->once);
        }
        // The flip does not return: control goes on to the name tests with handled still false.
        if (code == 2) {
            envelope->once = !envelope->once;
            Updated();
        }
    }
    // The test for a non-null control matters in transition mode, where the label and the dragger
    // are not made: a null control would otherwise equal the null member and pass for the label.
    const bool isValueLabel = control && control == Ref<sc>(pointvalueinfodisp);
    const bool isDragger = !isValueLabel && control && control == Ref<sc>(valuedraglrp);
    if (isValueLabel || isDragger) {
        if (isValueLabel && code == 1) {
            handled = true;
            return Variant(clp_get_pointvalueinfo());
        }
        if (isValueLabel && code == 8)
            clp_set_pointvalueinfo_ask();
        if (isDragger && code == 3)
            clp_valuedrag(value.DoubleValue());
        // This code hands the points straight to the engine with updatePoints, without the
        // question that Updated may ask.
        if (isDragger && code == 33)
            if (const Ref<effe> e = CurEff())
                e->updatePoints();
        // Zero steps back and any other value steps forward: 0 gives -1, 1 and 5 both give 1.
        if (isDragger && code == 49 && pxydisp)
            pxydisp->navigate(value.IntegerValue() == 0 ? -1 : 1);
        // Code 51 holds the selected point visible; code 52 ends the hold and notes the current
        // ticks, from which the remaining display time can be counted. Both come from the label as
        // well as the dragger.
        if (pxydisp && code == 51)
            pxydisp->showselectedpoint_always = 1;
        if (pxydisp && code == 52) {
            pxydisp->showselectedpoint_always = 0;
            pxydisp->showselectedpoint_timer = platform::Ticks();
        }
    }

    if (transEffButtonIs(name, ">")) {
        handled = true;
        if (code == 0) {
            const Ref<ppla> preview = mawra::previewPlayer(0);
            return Variant(preview && preview->IsPlaying());
        }
        if (code == 2) {
            // Without a transition shown or a current envelope there is no
            // start to set, and the press does nothing.
            const Ref<transViewsc> view = main.Get();
            const Ref<ttransi> shown = view ? view->Curt() : nullptr;
            const Ref<PointArr> envelope = Curp(0);
            if (!shown || !envelope)
                return Variant();
            // Has to be set before the play action below is called. With adjust 10 and an envelope
            // start of 4 the sum gives 6.5.
            shown->PreviewStartA = shown->adjust - envelope->start + 0.5;
            if (mawra::transitioneditormawp)
                mawra::transitioneditormawp->Transitionplaybuttonaction();
        }
        return Variant();
    }
    // The kind is what ShowMenu receives, so "Reset" opens menu 0, "C" menu 1 and "P" menu 2. The
    // menu is placed at the control's own corner, hence no control, no menu.
    const struct {
        const char* name;
        std::int64_t kind;
    } menuButtons[] = {{"reset", 0}, {"C", 1}, {"P", 2}};
    for (const auto& entry : menuButtons) {
        if (!transEffButtonIs(name, entry.name))
            continue;
        handled = true;
        if (code == 2 && control)
            ShowMenu(control->lef, control->topp, RightClick(), entry.kind);
        return Variant();
    }
    if (transEffButtonIs(name, "menu")) {
        handled = true;
        if (code == 2)
            showAtControl(PanelMenu(), control);
        return Variant();
    }
    if (transEffButtonIs(name, "onoff")) {
        handled = true;
        // Asked with create 0, so that drawing the button or pressing it does not make a chain.
        const Ref<effChain> edited = CurChain(0, -1, -1);
        if (code == 0)
            return edited ? Variant(edited->bypassv == 0) : Variant();
        // A missing chain reads "Off" here, while code 0 above answers with an empty Variant for
        // it.
        if (code == 30)
            return Variant(edited && edited->bypassv == 0 ? QStringLiteral("On") : QStringLiteral("Off"));
        // 1 minus the present value swaps the two states: 0 becomes 1 and 1 becomes 0.
        if (code == 2 && edited)
            edited->bypass(0, 1 - edited->bypassv);
        return Variant();
    }
    if (transEffButtonIs(name, "set")) {
        handled = true;
        if (code == 2) {
            // Only a plain press while fadeview is visible switches the area mode; a right click,
            // or a hidden or absent fadeview, opens the area menu instead.
            if (!mawra::fadeview || !mawra::fadeview->s_Visibleget() || RightClick()) {
                if (const Ref<DMenu> menu = AreaMenu())
                    showAtControl(menu, control);
            } else {
                Fxareamodeswitch();
            }
        }
        if ((code == 2 || code == 34) && clMode == 0)
            if (const Ref<transViewsc> view = main.Get())
                view->Draw(nullptr, false, false);
        if (code == 0 && clMode == 0) {
            const Ref<transViewsc> view = main.Get();
            return Variant(view && view->FXMode[3] == 1);
        }
        return Variant();
    }
    if (transEffButtonIs(name, "lenlabel")) {
        handled = true;
        if (code == 1) {
            const Ref<PointArr> shown = pxydisp ? pxydisp->Points(-1, -1, 0) : nullptr;
            // An absent envelope and one of zero length both show the dashes, so the label is not
            // left blank.
            if (shown && shown->lenp > 0)
                return Variant(platform::Format(shown->lenp, QStringLiteral("#.#")) + QStringLiteral(" sec"));
            return Variant(QStringLiteral("-----"));
        }
        return Variant();
    }
    return Variant();
}
