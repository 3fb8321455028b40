// The BPM range of detection and the largest tempo change automatic mixing
// may make to match two tracks.
#pragma once

#include <cstdint>

namespace BpmLib {

inline std::int64_t AutomixMaxBPMAdjustment = 0;
// A positive BPM below BPMGAPMin is doubled, one above BPMGapMax halved.
inline std::int64_t BPMGAPMin = 0;
inline std::int64_t BPMGapMax = 0;

} // namespace BpmLib
