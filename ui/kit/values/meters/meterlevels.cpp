/*
 * Times the held peak and scales the overdrive for the meters; the peak and its clearing time live
 * in the caller's variables.
 */
#include "ui/kit/values/meters/meterlevels.h"

#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace meterlevels {

namespace {

constexpr std::int64_t peakHoldTicks = 400;
constexpr std::int64_t peakDueTicks = 301;

} // namespace

void holdPeak(double& peak, std::int64_t& lastPeakTicks, double value)
{
    const std::int64_t now = platform::Ticks();
    // The value at a clearing is not taken up, so the peak starts rising again at the next
    // drawing.
    if (now - lastPeakTicks > peakHoldTicks) {
        peak = 0;
        lastPeakTicks = now;
    } else {
        peak = std::max(peak, value);
    }
}

bool peakDue(double peak, std::int64_t lastPeakTicks)
{
    return peak != 0 && platform::Ticks() - lastPeakTicks >= peakDueTicks;
}

double overdrive(double value) { return std::min(1.0, std::pow(std::max(0.0, value - 1), 1.5)); }

} // namespace meterlevels
