// The BPM range of detection and the largest tempo change automatic mixing
// may make to match two tracks.
#pragma once

#include <cmath>
#include <cstdint>

namespace BpmLib {

inline std::int64_t AutomixMaxBPMAdjustment = 0;
// A positive BPM below BPMGAPMin is doubled, one above BPMGapMax halved.
inline std::int64_t BPMGAPMin = 0;
inline std::int64_t BPMGapMax = 0;

// The BPM doubled while it lies below BPMGAPMin and halved while it lies
// above BPMGapMax; a BPM of 0 or less stays as it is, and so does every BPM
// while the range is not set. A BPM that is not finite also stays as it is:
// halving infinity gives infinity, so the loop would never end.
inline double bpmGap(double bpm)
{
    if (!std::isfinite(bpm) || bpm <= 0 || BPMGAPMin <= 0 || BPMGapMax <= 0)
        return bpm;
    while (bpm < double(BPMGAPMin))
        bpm *= 2;
    while (bpm > double(BPMGapMax))
        bpm /= 2;
    return bpm;
}

} // namespace BpmLib
