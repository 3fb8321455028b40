/*
 * Draws captions for a list of controls and looks at the controls afresh on each draw. Load stores
 * the list, and both captions and DrawContent take their entries from shown, so the reported and
 * the drawn captions follow the same rule.
 */
#include "ui/mixer/labelsline.h"

#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/textdrawing.h"

using platform::Ref;
using platform::Trunc;

void labelsline::Load(const std::vector<Ref<sc>>& controls)
{
    item.assign(controls.begin(), controls.end());
    Draw(nullptr, false, false);
}

std::vector<Ref<sc>> labelsline::shown() const
{
    std::vector<Ref<sc>> out;
    // Get gives a strong reference for the test and the copy; a control that is gone gives null
    // and is skipped.
    for (const platform::WeakRef<sc>& entry : item)
        if (const Ref<sc> control = entry.Get(); control && control->s_Visibleget() && !control->labelvalue.isEmpty())
            out.push_back(control);
    return out;
}

QStringList labelsline::captions() const
{
    QStringList out;
    for (const Ref<sc>& control : shown())
        out << control->labelvalue;
    return out;
}

std::int64_t labelsline::captionLeft(std::int64_t controlLeft, std::int64_t controlWidth, std::int64_t align,
                                     double captionWidth)
{
    // With left 50, width 38 and a caption 31.7 wide: w is 31, the middle 69, and the start 69 -
    // 15.5 = 53.5, cut to 53.
    if (align != 1)
        return controlLeft;
    const std::int64_t w = Trunc(captionWidth);
    const std::int64_t middle = Trunc(double(controlLeft) + double(controlWidth) / 2);
    return Trunc(double(middle) - double(w) / 2);
}

void labelsline::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // Font and size must be set before the text is measured below.
    g->ForeColor(MoreGlobals::ListColors[1]);
    g->TextFont(prefmo::devicefont);
    g->TextSize(9);
    for (const Ref<sc>& control : shown()) {
        const std::int64_t y = Globals::textHYC(g, Dihei());
        const std::int64_t x = captionLeft(control->Dilef() - Dilef(), control->Diwid(), control->labelalign,
                                           g->strWid(control->labelvalue, 0));
        g->DrawStrTC(control->labelvalue, 0, x, y);
    }
}
