// Editing the effect area on the transition view: the area of the selected
// effect parameter's envelope over its entry's lane. Its handles move it
// (upper arrow band) or change its length (lower band, Shift keeping the
// points' times), a press beside it draws a new area, and a press on it goes
// to the effects panel's point editor in the editor's own coordinates.
#include "ui/transitions/transviewsc.h"

#include "input/keys/modifierkeys.h"
#include "model/transitions/pointarr.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/pointeditor/xydisp.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

// A new area is drawn only once the pointer is this far right of the press.
constexpr double kNewAreaMinimum = 0.15;

} // namespace

Ref<PointArr> transViewsc::Curp(std::int64_t create) const
{
    const Ref<transEffDisp> panel = fxmain.Get();
    return panel ? panel->Curp(create) : nullptr;
}

void transViewsc::FXAdjust(std::int64_t x, std::int64_t y, std::int64_t lane)
{
    if (tempvalueb[6]) {
        FXAdjustExtMouse(x, y, lane, 1);
        return;
    }
    const Ref<PointArr> env = Curp(0);
    const Ref<transEffDisp> panel = fxmain.Get();
    if (!env || !panel)
        return;
    const double d = double(x - startx) * SecsPerPixelwRate(lane);
    const bool shift = Globals::KeyboardShiftKey();
    if (tempvalueb[0]) {
        env->start = std::max(0.0, tempvalue[0] + d);
        if (tempvalueb[5])
            env->setLen(shift, true, tempvalue[2] - d);
    } else if (tempvalueb[2]) {
        if (tempvalueb[5])
            env->setLen(shift, false, tempvalue[2] + d);
        else
            env->start = std::max(0.0, tempvalue[0] + d);
    } else if (tempvalueb[1]) {
        const double p = std::max(0.0, PixelToPosition(x, lane));
        const double w = p - env->start_aboutto;
        if (w > kNewAreaMinimum) {
            env->start = env->start_aboutto;
            env->setLen(false, false, std::max(0.0, w));
        }
    } else {
        return;
    }
    panel->Draw(nullptr, false, false);
    if (panel->pxydisp)
        panel->pxydisp->Draw(nullptr, false, false);
}

bool transViewsc::FXAdjustExtMouse(std::int64_t x, std::int64_t y, std::int64_t lane, std::int64_t phase)
{
    const Ref<PointArr> env = Curp(0);
    const Ref<transEffDisp> panel = fxmain.Get();
    if (!env || !panel || !panel->pxydisp)
        return false;
    const std::int64_t left = PositionToPixel(env->start, lane);
    const std::int64_t top = topwavetop(lane);
    const auto width = std::int64_t(env->lenp / SecondsPerPixel(lane));
    return panel->pxydisp->ExtMouse(double(x - left), double(y - top), width, KwaveHeight(), phase);
}

double transViewsc::FindClosest(const std::vector<double>& values, double x)
{
    if (values.empty())
        return x;
    double best = 5000;
    double result = 0;
    for (const double v : values) {
        if (std::abs(v - x) < best) {
            result = v;
            best = std::abs(v - x);
        }
    }
    return result;
}
