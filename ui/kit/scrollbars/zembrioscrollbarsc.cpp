/*
 * Keeps a clamped position for a vertical track, paints it as a bar between the track's top and
 * two arrows, and moves it as the pointer presses and drags. A press sets one of the arrow, bar or
 * empty-track states, which later drag events act on until the release clears them. Reports pass
 * through valuechangedm, which tells the interface events first and ValueChanged second. The sizes
 * come from the skin pieces and Dihei, so the skin's scroll-bar set must exist before any geometry
 * is asked for. Set Maximum before Value, or the position is cut to the old limit.
 */
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"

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
using scrollbarpieces::height;
namespace pieces = imageModul;

ZembrioScrollbarsc::~ZembrioScrollbarsc() = default;

// ---- Value model ------------------------------------------------------

void ZembrioScrollbarsc::Maximum(std::int64_t n) { StoredMaximum = std::max<std::int64_t>(n, 0); }

void ZembrioScrollbarsc::MaximumTotal(std::int64_t n) { StoredMaximumTotal = std::max<std::int64_t>(n, 0); }

// The cap is applied on reading and the stored size stays as set, so the visible size and the
// total may be set in either order.
std::int64_t ZembrioScrollbarsc::MaximumVisible() const
{
    return std::min(MaximumTotal(), StoredMaximumVisible);
}

void ZembrioScrollbarsc::MaximumVisible(double x) { StoredMaximumVisible = Trunc(std::max(x, 0.0)); }

std::int64_t ZembrioScrollbarsc::Value() const { return std::llround(StoredValue); }

void ZembrioScrollbarsc::store(double x) { StoredValue = std::max(std::min(double(Maximum()), x), 0.0); }

// An unchanged position is reported too, which is why followView locks its view around this call.
void ZembrioScrollbarsc::Value(double x)
{
    store(x);
    valuechangedm(Value());
    Draw(nullptr, false, false);
}

void ZembrioScrollbarsc::Value(bool noRedraw, double x)
{
    store(x);
    // Only this form reads and updates lastvaluechanged, so positions reported by the one-argument
    // form do not count in the comparison.
    if (Value() != lastvaluechanged) {
        valuechangedm(Value());
        lastvaluechanged = Value();
    }
    if (!noRedraw)
        Draw(nullptr, false, false);
}

// Serves a caller that already knows the position: neither the interface events nor ValueChanged
// hear of it.
void ZembrioScrollbarsc::ValueDraw(double x)
{
    store(x);
    Draw(nullptr, false, false);
}

void ZembrioScrollbarsc::valuechangedm(std::int64_t v)
{
    interfaceEvents(s_name, platform::Variant(v), 3);
    ValueChanged(v);
}

void ZembrioScrollbarsc::UpButtonDown(bool down)
{
    UpButtonDownValue = down;
    Draw(nullptr, false, false);
}

void ZembrioScrollbarsc::DownButtonDown(bool down)
{
    DownButtonDownValue = down;
    Draw(nullptr, false, false);
}

// ---- Geometry -----------------------------------------------------------

std::int64_t ZembrioScrollbarsc::BarMinY() { return Trunc(height(pieces::sbBackTop)) - 9; }

std::int64_t ZembrioScrollbarsc::BarMaxY()
{
    // With button pictures 40 high and a height of 300 this gives 300 - 20 - 20 + 7 = 267, while
    // the up arrow starts at 260 and the down arrow at 280.
    return Trunc(double(Dihei()) - height(pieces::sbUpButton) / 2 - height(pieces::sbDownButton) / 2 + 7);
}

std::int64_t ZembrioScrollbarsc::BarMaxHeight() { return BarMaxY() - BarMinY(); }

std::int64_t ZembrioScrollbarsc::MinimumBarHeight()
{
    // The 14 rows keep the two end pieces apart on the shortest bar, however small the visible
    // share is.
    return Trunc(height(pieces::sbBarTop) + height(pieces::sbBarBottom) + 14);
}

std::int64_t ZembrioScrollbarsc::BarHeight()
{
    // MaximumVisible is capped at the total, so the share never exceeds 1, and the added 1 avoids
    // a division by zero. With 9 visible of 39 it is 10/40, and a travel of 200 gives a bar of 50
    // if the minimum allows it.
    const double share = double(MaximumVisible() + 1) / double(MaximumTotal() + 1);
    return std::max(MinimumBarHeight(), Trunc(double(BarMaxHeight()) * share));
}

std::int64_t ZembrioScrollbarsc::BarTop()
{
    // An empty bar has no travel to place the bar on.
    if (Maximum() == 0)
        return 0;
    // Position 30 of 120 with travel 200 and bar 50 gives 0.25 * 150, cut to 37 rows below
    // BarMinY.
    return Trunc(ValueInternal() / double(Maximum()) * double(BarMaxHeight() - BarHeight()));
}

std::int64_t ZembrioScrollbarsc::upArrowTop()
{
    return Trunc(double(Dihei()) - height(pieces::sbDownButton) / 2 - height(pieces::sbUpButton) / 2);
}

std::int64_t ZembrioScrollbarsc::downArrowTop() { return Trunc(double(Dihei()) - height(pieces::sbDownButton) / 2); }

// ---- Drawing ------------------------------------------------------------

bool ZembrioScrollbarsc::ContentChanged()
{
    // Both sides must be built the same way: lastbartop includes BarMinY, so it is added here as
    // well.
    return BarHeight() != lastbarheight || BarMinY() + BarTop() != lastbartop ||
           UpButtonDownValue != lastupbuttondownvalue || DownButtonDownValue != lastdownbuttondownvalue;
}

void ZembrioScrollbarsc::MakeBarPocture(std::int64_t length)
{
    // The picture is made on first need and then painted over on later calls, at the full cache
    // length so that a growing bar needs no new one.
    if (!BarCachePic)
        BarCachePic = Globals::DNewPocture(Diwid(), scrollbars::barCacheLength);
    Grophics& picture = *BarCachePic->Grophics();
    Grophics& mask = *BarCachePic->mask()->Grophics();
    const double middle = height(pieces::sbBarMiddle);
    // A middle piece without height gives no tiles instead of a division by zero. Otherwise the
    // count is rounded up: length 50 with pieces of 20 takes 3.
    const std::int64_t tiles = middle > 0 ? std::int64_t(std::ceil(double(length) / middle)) : 0;
    for (std::int64_t i = 0; i < tiles; ++i) {
        scrollbarpieces::draw(picture, pieces::sbBarMiddle, 0, Trunc(double(i) * middle));
        scrollbarpieces::draw(mask, pieces::SBBarMiddleMask, 0, Trunc(double(i) * middle));
    }
    scrollbarpieces::draw(picture, pieces::sbBarTop, 0, 0);
    scrollbarpieces::draw(mask, pieces::sbBarTopMask, 0, 0);
    // Placed from the requested length, so the bottom piece ends exactly where the bar does and
    // covers the tiles there.
    const std::int64_t bottom = length - Trunc(height(pieces::sbBarBottom));
    scrollbarpieces::draw(picture, pieces::sbBarBottom, 0, bottom);
    scrollbarpieces::draw(mask, pieces::sbBarBottomMask, 0, bottom);
}

void ZembrioScrollbarsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t barHeight = BarHeight();
    const std::int64_t barMinY = BarMinY();
    const std::int64_t barTop = BarTop();
    const std::int64_t d = Dihei();
    // These four values are what ContentChanged compares with, so anything new that alters the
    // picture needs its own record here and a test there.
    lastbarheight = barHeight;
    lastbartop = barMinY + barTop;
    lastupbuttondownvalue = UpButtonDownValue;
    lastdownbuttondownvalue = DownButtonDownValue;

    // The track's tiles overlap by one row.
    const std::int64_t step = Trunc(height(pieces::sbBackMiddle)) - 1;
    // A piece 21 rows high steps by 20, so a height of 410 takes 21 tiles. A piece of one row
    // gives step 0 and is not tiled.
    const std::int64_t tiles = step > 0 ? std::int64_t(std::ceil(double(d) / double(step))) : 0;
    for (std::int64_t i = 0; i < tiles; ++i)
        scrollbarpieces::draw(*g, pieces::sbBackMiddle, 0, i * step);
    // With nothing to scroll, the track stays bare, and MouseDown refuses presses in the same
    // state.
    if (Maximum() == 0)
        return;
    scrollbarpieces::draw(*g, pieces::sbBackTop, 0, 0);
    g->DrawDualButtonPocture(pieces::sbUpButton, 0, upArrowTop(), UpButtonDownValue);
    g->DrawDualButtonPocture(pieces::sbDownButton, 0, downArrowTop(), DownButtonDownValue);
    MakeBarPocture(barHeight);
    // Source and target use the same size, so the bar is copied without scaling.
    const std::int64_t shown = std::min(barHeight, scrollbars::barCacheLength);
    g->DrawPicture(BarCachePic, 0, barMinY + barTop, Diwid(), shown, 1.0, 0, 0, Diwid(), shown, false, false);
}

// ---- Mouse --------------------------------------------------------------

bool ZembrioScrollbarsc::MouseDown(std::int64_t, std::int64_t y, bool)
{
    if (Maximum() < 1)
        return false;
    BarDown = false;
    const std::int64_t u = upArrowTop();
    const std::int64_t l = downArrowTop();
    // Tested before the bar, so an arrow wins wherever the two ranges meet; the row at l goes to
    // the up arrow.
    if (u <= y && y <= l) {
        Value(double(Value() - stepsize));
        // Set after Value, whose report and redraw would otherwise eat into the delay before the
        // first repeat.
        Counter = platform::Ticks() + scrollbars::firstRepeat;
        UpButtonDown(true);
        return true;
    }
    if (l <= y && y <= Dihei()) {
        Value(double(Value() + stepsize));
        Counter = platform::Ticks() + scrollbars::firstRepeat;
        DownButtonDown(true);
        return true;
    }
    const std::int64_t top = BarMinY() + BarTop();
    if (top < y && y < top + BarHeight()) {
        // The distance from the bar's top to the pointer, taken off again in MouseDrag so that the
        // bar does not jump.
        BarMinYMouseDifference = y - top;
        BarDown = true;
        return true;
    }
    // The press itself moves nothing. The glide keeps its own running position, which starts here
    // and advances in MouseDrag.
    tempvalue = double(Value());
    EmptyDown = true;
    return true;
}

void ZembrioScrollbarsc::MouseDrag(std::int64_t, std::int64_t y)
{
    if (UpButtonDownValue || DownButtonDownValue) {
        // Drag events that come before Counter is due are swallowed, so the repeat rate does not
        // follow the event rate.
        if (platform::Ticks() >= Counter) {
            Value(double(Value() + (UpButtonDownValue ? -stepsize : stepsize)));
            Counter = platform::Ticks() + scrollbars::nextRepeat;
        }
        return;
    }
    if (BarDown) {
        const std::int64_t travel = BarMaxHeight();
        const std::int64_t span = travel - BarHeight();
        // A bar as long as its travel cannot move.
        if (span == 0)
            return;
        const std::int64_t t = std::clamp<std::int64_t>(y - BarMinYMouseDifference - BarMinY(), 0, travel);
        // Turns the bar's offset back into a position: with 150 free rows and Maximum 120, an
        // offset of 75 gives 60. Larger offsets than the free rows are cut to Maximum by store.
        Value(double(t) / double(span) * double(Maximum()));
        return;
    }
    if (!EmptyDown)
        return;
    const double span = double(BarMaxHeight() - BarHeight() - BarMinY());
    if (span == 0)
        return;
    // Maximum 150 at a height of 300 gives 1.25, rounded up to 2 positions for one drag event.
    const auto step = std::int64_t(std::ceil(double(Maximum()) / double(Dihei()) * 2.5));
    const std::int64_t current = Trunc(tempvalue);
    const std::int64_t target =
        Trunc((double(y - BarMinY()) - double(BarHeight()) / 2) / span * double(Maximum()));
    // The last step shrinks to the remaining distance, so the glide stops at the target instead of
    // swinging around it.
    if (current < target)
        tempvalue += double(std::min(step, target - current));
    else if (current > target)
        tempvalue -= double(std::min(step, current - target));
    Value(tempvalue);
}

void ZembrioScrollbarsc::MouseUp(std::int64_t, std::int64_t)
{
    // Tests the flags first, because each release redraws the control.
    if (DownButtonDownValue)
        DownButtonDown(false);
    if (UpButtonDownValue)
        UpButtonDown(false);
    BarDown = false;
    EmptyDown = false;
}
