// The point editor's selected point, stepped point by point, and the play
// position and fade indicator a composition's timer feeds into it. A
// redraw request repaints only when the content check finds a change.
#include "ui/transitions/pointeditor/xydisp.h"

#include "composition/complayer.h"
#include "model/effects/pointxylist.h"
#include "model/transitions/pointarr.h"
#include "platform/clock.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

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
    if (const Ref<transEffDisp> panel = main.Get(); panel && panel->pointvalueinfodisp)
        panel->pointvalueinfodisp->Draw(nullptr, false, false);
}

void xydisp::positionTimerNoParams(std::int64_t mode)
{
    const Ref<PointArr> envelope = Points(-1, -1, 0);
    if (!envelope)
        return;
    const std::int64_t once = envelope->once ? 1 : 0;
    const Ref<transEffDisp> panel = main.Get();
    const std::int64_t target = panel && panel->prepopup ? panel->prepopup->listn() : 0;
    double at = 0;
    double areaOut = 0;
    // The target rows: "Main", "Part", "Track", "File"; a file's points
    // lie on the part's frames.
    if (clp) {
        const clFX& fx = *clp->clfxp;
        if (target == 0) {
            at = clp->totalPositionPercent();
        } else if (target == 1 || target == 3) {
            at = fx.partPositionPercent(*clp, once);
            areaOut = fx.partFadeIndicatorPercent(*clp, once);
        } else if (target == 2) {
            at = fx.layerPositionPercent(*clp, once);
            areaOut = fx.layerFadeIndicatorPercent(*clp, once);
        }
    }
    positionTimer(mode, at, areaOut);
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
