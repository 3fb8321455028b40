// What the level meters share: the held peak, cleared at the first drawing
// more than 400 ticks after its last clearing, and the overdrive fraction of
// a value above full scale.
#pragma once

#include <cstdint>

namespace meterlevels {

// At a drawing: a peak held longer than 400 ticks drops to 0 (and the
// clearing time becomes now); otherwise it rises to the value.
void holdPeak(double& peak, std::int64_t& lastPeakTicks, double value);
// Whether a held peak will be cleared soon, so that a meter whose value
// stands still is drawn again: a peak not 0, held 301 ticks or more.
bool peakDue(double peak, std::int64_t lastPeakTicks);
// How much of the overdrive strip a value lights: min(1, (value - 1)^1.5),
// 0 up to full scale, 1 from 2.0 on.
double overdrive(double value);

} // namespace meterlevels
