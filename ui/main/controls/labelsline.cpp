/*
 * Draws the labels of a list of controls in one row, each at its control's horizontal position.
 * Load stores the list weakly, and both captions and DrawContent look at the controls afresh, so
 * moved, hidden or destroyed controls are followed without a new Load. The two methods apply the
 * same filter, which has to stay the same in both.
 */
#include "ui/main/controls/labelsline.h"

#include "app/settings/prefmo.h"
#include "platform/numbers.h"
#include "ui/dialogs/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/labels/labeltext.h"

using platform::Ref;

void labelsline::Load(const std::vector<Ref<sc>>& list)
{
    controls.assign(list.begin(), list.end());
    Refresh();
}

std::vector<std::pair<QString, std::int64_t>> labelsline::captions() const
{
    std::vector<std::pair<QString, std::int64_t>> out;
    for (const platform::WeakRef<sc>& entry : controls) {
        const Ref<sc> control = entry.Get();
        // The null test comes first because a listed control may be gone; the line also skips
        // itself if it is in the list.
        if (!control || control.get() == this || !control->s_Visibleget() || control->labelvalue.isEmpty())
            continue;
        // Both positions are in the container, so the difference is local to the line: a control
        // at 120 with the line at 100 gives 20. The label's alignment is not included, unlike in
        // DrawContent.
        out.emplace_back(control->labelvalue, control->lef - lef);
    }
    return out;
}

void labelsline::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->TextFont(prefmo::devicefont);
    g->TextSize(9);
    g->Bold(false);
    g->ForeColor(Colormods::getdisplaycolorselect);
    // Computed after the font and size are set, since it depends on them, and shared by all
    // captions.
    const std::int64_t y = g->TextHYC(Dihei(), false, 1.0);
    for (const platform::WeakRef<sc>& entry : controls) {
        const Ref<sc> control = entry.Get();
        if (!control || control.get() == this || !control->s_Visibleget() || control->labelvalue.isEmpty())
            continue;
        const std::int64_t width = platform::Trunc(g->strWid(control->labelvalue, 0));
        const std::int64_t x =
            control->lef - lef + labeltext::alignedLeft(control->labelalign, control->Diwid(), double(width));
        g->DrawStrTC(control->labelvalue, 0, x, y);
    }
}
