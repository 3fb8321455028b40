// The filter cut-off slider: knob geometry, grab, drag, reset and drawing.
#include "ui/decks/faders/filtersliderra.h"

#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/focuspics.h"

using platform::Variant;

static constexpr double FilterTravel = 90;
static constexpr std::int64_t FilterKnobHeight = 27;

FilterSliderra::FilterSliderra()
{
    wid = 21;
    hei = 119;
}

void FilterSliderra::Constructor()
{
    wid = 21;
    hei = 119;
    sc::Constructor();
}

// The axis is inverted because y grows downwards: 1 gives 0, 0.5 gives 45 and 0 gives 90.
std::int64_t FilterSliderra::ValueToPixel() { return platform::Trunc(FilterTravel * (1 - value())); }

void FilterSliderra::action() { setvaluet(value()); }

void FilterSliderra::Reset() { valuet_user(1.0); }

void FilterSliderra::ValueChanged(bool, bool noAction)
{
    Draw(nullptr, false, false);
    if (!noAction)
        action();
}

bool FilterSliderra::MouseDownLive(std::int64_t, std::int64_t y, bool)
{
    // Cleared before any test, so that after a reset or a press beside the knob MouseDrag ignores
    // the movement.
    grabbed = false;
    if (RightClick()) {
        Reset();
        return false;
    }
    const std::int64_t t = ValueToPixel();
    // At 0.5 the knob's top is 45, so y from 46 to 71 takes hold.
    if (!(t < y && y < t + FilterKnobHeight))
        return false;
    grabbed = true;
    starty = y;
    StartValue = value();
    return true;
}

void FilterSliderra::MouseDrag(std::int64_t, std::int64_t y)
{
    // Upward movement raises the value: 45 pixels up from 0.5 asks for 1. The distance is taken
    // from the press, not from the previous event, so rounding does not build up.
    if (grabbed)
        valuet_user(StartValue + double(starty - y) / FilterTravel);
}

// The knob's pixel is compared, not the value, so a change that leaves it on the same pixel causes
// no redraw. Gaining or losing the focus does.
bool FilterSliderra::ContentChanged() { return LastValue != double(ValueToPixel()) || HasFocus != LastFocus; }

void FilterSliderra::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t y = ValueToPixel();
    g->DrawPicture(imageModul::giffe(QStringLiteral("cfilterslider"), QStringLiteral("+mask")), 0, y, -10000, -10000,
                   1.0, 0, 0, -10000, -10000, false);
    if (HasFocus)
        g->DrawPicture(focuspics::filtersliderfocus, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    // Records the pixel and focus just drawn, which the next change query compares against.
    LastValue = double(y);
    LastFocus = HasFocus;
}
