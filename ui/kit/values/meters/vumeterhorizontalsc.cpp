/*
 * Draws a level bar, then a held-peak mark, then an overdrive strip. Value stores the level and
 * calls Draw; DrawContent updates the peak before using it and leaves the step numbers that
 * ContentChanged compares.
 */
#include "ui/kit/values/meters/vumeterhorizontalsc.h"

#include "base/settings/prefmo.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/values/meters/meterlevels.h"

#include <algorithm>
#include <cmath>

using platform::Ref;
using platform::Trunc;

namespace {

constexpr double vuBarLength = 105;
constexpr double memoryLength = 106;
constexpr std::int64_t markWidth = 3;
constexpr std::int64_t lastMarkStart = 101;
constexpr std::int64_t markRoom = 100;
constexpr std::int64_t overdriveLength = 12;

// Columns [from, from + columns) of the picture at column `to`, full height.
void columns(const Ref<GrophicsCustom>& g, const Ref<giffext>& picture, std::int64_t from, std::int64_t count,
             std::int64_t to, std::int64_t height)
{
    if (count > 0)
        g->DrawPicture(picture, to, 0, count, height, 1.0, from, 0, count, height, false);
}

} // namespace

void vumeterHorizontalsc::Value(double value)
{
    if (prefmo::uidisables[1] || value == valueval)
        return;
    valueval = value;
    Draw(nullptr, false, false);
}

bool vumeterHorizontalsc::ContentChanged()
{
    // peakDue reports a change even when the level stands still, since the held peak is cleared
    // only inside DrawContent.
    return ForceRedraw || std::floor(memoryLength * Peak) != double(lastintpeak)
           || std::floor(memoryLength * valueval) != double(lastintvalue)
           || meterlevels::peakDue(Peak, LastPeakTicks);
}

void vumeterHorizontalsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    meterlevels::holdPeak(Peak, LastPeakTicks, valueval);
    const Ref<giffext>& bar = ProGrophics::DPVUHorizontal;
    const std::int64_t lit = Trunc(vuBarLength * std::min(1.0, valueval));
    columns(g, bar, 0, lit, 0, hei);
    if (lit < markRoom) {
        // A peak of 0.5 gives 52 and marks columns 52 to 54; the limit of 101 keeps the mark
        // within the 105-column bar at higher peaks.
        const std::int64_t x = std::min(Trunc(vuBarLength * Peak), lastMarkStart);
        columns(g, bar, x, markWidth, x, hei);
    }
    // Level 1.5 gives about 0.35, which lights 4 of the strip's 12 columns.
    const double d = meterlevels::overdrive(valueval);
    if (d > 0)
        columns(g, ProGrophics::dpvucliphorizontal, 0, Trunc(double(overdriveLength) * d), wid - overdriveLength, hei);
    lastintpeak = Trunc(memoryLength * Peak);
    lastintvalue = Trunc(memoryLength * valueval);
}
