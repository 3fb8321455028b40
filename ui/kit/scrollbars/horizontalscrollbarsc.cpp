/*
 * Turns presses and drags on a horizontal track into a stored position, and paints the track, two
 * arrows and a bar sized by the visible share of the content. MouseDown chooses what the press
 * acts on, MouseDrag carries that on and MouseUp ends it; their position changes pass through
 * Value, which clamps, reports and redraws. Painting and hit testing ask the same geometry
 * methods, so they agree on where the parts lie. Maximum has to be set before Value, because a
 * position is cut to the Maximum in force when it is stored.
 */
#include "ui/kit/scrollbars/horizontalscrollbarsc.h"

#include "platform/clock.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/scrollbars/scrollbarcommon.h"
#include "ui/kit/scrollbars/scrollbarpieces.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/scrollbarpictures.h"

#include <algorithm>
#include <cmath>

using platform::Ref;
using platform::Trunc;
using scrollbarpieces::width;
namespace pieces = imageModul;

namespace {

// What one arrow step moves.
constexpr std::int64_t arrowStep = 15;

} // namespace

horizontalscrollbarsc::~horizontalscrollbarsc() = default;

// ---- Value model ------------------------------------------------------

void horizontalscrollbarsc::Maximum(std::int64_t n) { StoredMaximum = std::max<std::int64_t>(n, 0); }

void horizontalscrollbarsc::MaximumTotal(std::int64_t n) { StoredMaximumTotal = std::max<std::int64_t>(n, 0); }

// A negative size counts as 0 and a fraction is dropped, so 19.7 is kept as 19.
void horizontalscrollbarsc::MaximumVisible(double x) { StoredMaximumVisible = Trunc(std::max(x, 0.0)); }

std::int64_t horizontalscrollbarsc::Value() const { return std::llround(StoredValue); }

// With Maximum 40, an input of 55 becomes 40 and -15 becomes 0. The fraction stays in StoredValue;
// Value() rounds it on reading.
void horizontalscrollbarsc::store(double x) { StoredValue = std::max(std::min(double(Maximum()), x), 0.0); }

// Reports even when the position is the same as before, and leaves lastvaluechanged alone.
void horizontalscrollbarsc::Value(double x)
{
    store(x);
    ValueChanged(Value());
    Draw(nullptr, false, false);
}

void horizontalscrollbarsc::Value(bool noRedraw, double x)
{
    store(x);
    // The comparison uses the rounded position: once 7 was reported from here, a move from 7.1 to
    // 7.3 reports nothing.
    if (Value() != lastvaluechanged) {
        ValueChanged(Value());
        lastvaluechanged = Value();
    }
    if (!noRedraw)
        Draw(nullptr, false, false);
}

void horizontalscrollbarsc::LeftButtonDown(bool down)
{
    LeftButtonDownValue = down;
    Draw(nullptr, false, false);
}

void horizontalscrollbarsc::RightButtonDown(bool down)
{
    RightButtonDownValue = down;
    Draw(nullptr, false, false);
}

// ---- Geometry -----------------------------------------------------------

std::int64_t horizontalscrollbarsc::BarMinX() { return Trunc(width(pieces::vbBackLeft)) - 9; }

std::int64_t horizontalscrollbarsc::BarMaxX()
{
    // Half of each button picture counts as its arrow's width. With pictures 36 wide and wid 500
    // this gives 500 - 18 - 18 + 7 = 471, 7 pixels past the left arrow's start at 464.
    return Trunc(double(wid) - width(pieces::vbLeftButton) / 2 - width(pieces::vbRightButton) / 2 + 7);
}

std::int64_t horizontalscrollbarsc::BarMaxWidth() { return BarMaxX() - BarMinX(); }

std::int64_t horizontalscrollbarsc::MinimumBarWidth()
{
    // Both end pieces fit with 14 pixels between them: ends of 10 pixels each give 34.
    return Trunc(width(pieces::vbBarLeft) + width(pieces::vbBarRight) + 14);
}

std::int64_t horizontalscrollbarsc::BarWidth()
{
    // The visible share is capped at the whole, so the bar never outgrows
    // its travel and runs over the arrows.
    const double visible = double(std::min(MaximumVisible(), MaximumTotal()));
    // Adding 1 to both sides keeps the divisor above zero while the total is 0. With 24 visible of
    // 99 the share is 25/100, so a travel of 300 gives a bar of 75, unless MinimumBarWidth is
    // larger.
    const double share = (visible + 1) / double(MaximumTotal() + 1);
    return std::max(MinimumBarWidth(), Trunc(double(BarMaxWidth()) * share));
}

std::int64_t horizontalscrollbarsc::BarLeft()
{
    if (Maximum() == 0)
        return 0;
    // Spreads the rounded position over the travel that the bar leaves free: position 50 of 200,
    // travel 300 and bar 75 give 0.25 * 225, cut to 56. The result counts from BarMinX, not from
    // the control's edge.
    return Trunc(ValueInternal() / double(Maximum()) * double(BarMaxWidth() - BarWidth()));
}

std::int64_t horizontalscrollbarsc::leftArrowLeft()
{
    return Trunc(double(wid) - width(pieces::vbRightButton) / 2 - width(pieces::vbLeftButton) / 2);
}

std::int64_t horizontalscrollbarsc::rightArrowLeft() { return Trunc(double(wid) - width(pieces::vbRightButton) / 2); }

// ---- Drawing ------------------------------------------------------------

bool horizontalscrollbarsc::ContentChanged()
{
    // Compares the present state with what DrawContent last recorded. A new position that does not
    // move the bar by a whole pixel is no change here.
    return BarWidth() != lastbarwidth || BarMinX() + BarLeft() != lastbarleft ||
           LeftButtonDownValue != lastleftbuttondownvalue || RightButtonDownValue != lastrightbuttondownvalue;
}

void horizontalscrollbarsc::MakeBarPocture(std::int64_t length)
{
    if (!BarCachePic)
        BarCachePic = Globals::DNewPocture(scrollbars::barCacheLength, hei);
    Grophics& picture = *BarCachePic->Grophics();
    Grophics& mask = *BarCachePic->mask()->Grophics();
    const double middle = width(pieces::vbBarMiddle);
    // Rounding up leaves no gap at the end: a length of 100 with tiles of 30 takes 4 tiles, which
    // reach 120. DrawContent copies no more than the bar's own length, so the excess stays unseen.
    const std::int64_t tiles = middle > 0 ? std::int64_t(std::ceil(double(length) / middle)) : 0;
    for (std::int64_t i = 0; i < tiles; ++i) {
        scrollbarpieces::draw(picture, pieces::vbBarMiddle, Trunc(double(i) * middle), 0);
        scrollbarpieces::draw(mask, pieces::vbBarMiddleMask, Trunc(double(i) * middle), 0);
    }
    // The end pieces must follow the tiles, since they lie on top of them at both ends.
    scrollbarpieces::draw(picture, pieces::vbBarLeft, 0, 0);
    scrollbarpieces::draw(mask, pieces::vbBarLeftMask, 0, 0);
    const std::int64_t right = length - Trunc(width(pieces::vbBarRight));
    scrollbarpieces::draw(picture, pieces::vbBarRight, right, 0);
    scrollbarpieces::draw(mask, pieces::vbBarRightMask, right, 0);
}

void horizontalscrollbarsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t barWidth = BarWidth();
    const std::int64_t barMinX = BarMinX();
    const std::int64_t barLeft = BarLeft();
    // Recorded before the early return for Maximum 0, so that a bare track also counts as painted.
    lastbarwidth = barWidth;
    lastbarleft = barMinX + barLeft;
    lastleftbuttondownvalue = LeftButtonDownValue;
    lastrightbuttondownvalue = RightButtonDownValue;

    // The track's tiles stand side by side without overlap.
    const std::int64_t step = Trunc(width(pieces::vbBackMiddle));
    const std::int64_t tiles = step > 0 ? std::int64_t(std::ceil(double(wid) / double(step))) : 0;
    for (std::int64_t i = 0; i < tiles; ++i)
        scrollbarpieces::draw(*g, pieces::vbBackMiddle, i * step, 0);
    if (Maximum() == 0)
        return;
    scrollbarpieces::draw(*g, pieces::vbBackLeft, 0, 0);
    g->DrawDualButtonPoctureH(pieces::vbLeftButton, leftArrowLeft(), 0, LeftButtonDownValue);
    g->DrawDualButtonPoctureH(pieces::vbRightButton, rightArrowLeft(), 0, RightButtonDownValue);
    MakeBarPocture(barWidth);
    const std::int64_t shown = std::min(barWidth, scrollbars::barCacheLength);
    g->DrawPicture(BarCachePic, barMinX + barLeft, 0, shown, hei, 1.0, 0, 0, shown, hei, false, false);
}

// ---- Mouse --------------------------------------------------------------

bool horizontalscrollbarsc::MouseDown(std::int64_t x, std::int64_t, bool)
{
    if (Maximum() < 1)
        return false;
    BarDown = false;
    const std::int64_t u = leftArrowLeft();
    const std::int64_t l = rightArrowLeft();
    // The pixel at l lies in both arrow ranges; testing this one first gives it to the left arrow.
    if (u <= x && x <= l) {
        Value(double(Value() - arrowStep));
        // Counted from after Value has reported and redrawn, so a slow handler does not use up the
        // delay.
        Counter = platform::Ticks() + scrollbars::firstRepeat;
        LeftButtonDown(true);
        return true;
    }
    if (l <= x && x <= wid) {
        Value(double(Value() + arrowStep));
        Counter = platform::Ticks() + scrollbars::firstRepeat;
        RightButtonDown(true);
        return true;
    }
    const std::int64_t left = BarMinX() + BarLeft();
    if (left < x && x < left + BarWidth()) {
        // Keeps the grabbed spot of the bar under the pointer; without it the bar's left edge
        // would jump there on the first drag.
        BarMinXMouseDifference = x - left;
        BarDown = true;
        return true;
    }
    tempvalue = double(Value());
    EmptyDown = true;
    return true;
}

void horizontalscrollbarsc::MouseDrag(std::int64_t x, std::int64_t)
{
    if (LeftButtonDownValue || RightButtonDownValue) {
        if (platform::Ticks() >= Counter) {
            Value(double(Value() + (LeftButtonDownValue ? -arrowStep : arrowStep)));
            Counter = platform::Ticks() + scrollbars::nextRepeat;
        }
        return;
    }
    if (BarDown) {
        const std::int64_t travel = BarMaxWidth();
        const std::int64_t span = travel - BarWidth();
        if (span == 0)
            return;
        const std::int64_t t = std::clamp<std::int64_t>(x - BarMinXMouseDifference - BarMinX(), 0, travel);
        // The reverse of BarLeft: with 225 free pixels and Maximum 200, an offset of 90 gives 80.
        // An offset beyond the free pixels gives more than Maximum, and store cuts it back.
        Value(double(t) / double(span) * double(Maximum()));
        return;
    }
    if (!EmptyDown)
        return;
    const double span = double(BarMaxWidth() - BarWidth() - BarMinX());
    if (span == 0)
        return;
    // Maximum 200 at a width of 400 gives 12.5, rounded up to 13 positions for one drag event.
    const auto step = std::int64_t(std::ceil(double(Maximum()) / double(wid) * 25));
    const std::int64_t current = Trunc(tempvalue);
    const std::int64_t target =
        Trunc((double(x - BarMinX()) - double(BarWidth()) / 2) / span * double(Maximum()));
    if (current < target)
        tempvalue += double(std::min(step, target - current));
    else if (current > target)
        tempvalue -= double(std::min(step, current - target));
    Value(tempvalue);
}

void horizontalscrollbarsc::MouseUp(std::int64_t, std::int64_t)
{
    // Each release redraws the control, so only an arrow that is down is released.
    if (RightButtonDownValue)
        RightButtonDown(false);
    if (LeftButtonDownValue)
        LeftButtonDown(false);
    BarDown = false;
    EmptyDown = false;
}
