// The point editor's selected point, stepped point by point, and the play
// position and fade indicator a composition's timer feeds into it. A
// redraw request repaints only when the content check finds a change.
#include "ui/transitions/pointeditor/xydisp.h"

#include "model/effects/pointxylist.h"
#include "model/transitions/pointarr.h"
#include "platform/clock.h"

#include <algorithm>

using platform::Ref;

namespace {

// Ticks between two notes of a changed knob value on an envelope without
// points.
constexpr std::int64_t kKnobTicks = 20;

} // namespace

void xydisp::navigate(std::int64_t step)
{
    const Ref<PointArr> envelope = Points(-1, -1, 0);
    if (!envelope || envelope->Count(false) == 0)
        return;
    const std::vector<Ref<PointXY>>& list = envelope->points->p;
    const auto found = std::find(list.begin(), list.end(), lastpoint_edited);
    std::int64_t target = found == list.end() ? 0 : std::int64_t(found - list.begin()) + step;
    target = std::clamp<std::int64_t>(target, 0, pointUb());
    lastpoint_edited = envelope->points->point(target);
    showselectedpoint_timer = platform::Ticks();
    Draw(nullptr, false, false);
}

void xydisp::positionTimerNoParams(std::int64_t mode)
{
    if (!Points(-1, -1, 0))
        return;
    // The composition's play position and fade indicator come from its
    // engine, which the composition does not have yet: both stand at the
    // area's start.
    positionTimer(mode, 0, 0);
}

void xydisp::positionTimer(std::int64_t, double at, double areaOut)
{
    const std::int64_t x = PosToX(at);
    Coeffs_make();
    const std::int64_t a = areaOut == 1.0 ? -1 : PosToX(areaOut);
    if (x != position) {
        position = x;
        AreaOutp = a;
    } else if (a != AreaOutp) {
        AreaOutp = a;
    } else if (platform::Ticks() - knobticks > kKnobTicks && pointUb() == -1 && getKnobf() != lastknobf) {
        knobticks = platform::Ticks();
    }
    Draw(nullptr, false, false);
}
