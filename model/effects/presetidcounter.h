// The numbers effect presets are told apart by within a run.
#pragma once

#include <cstdint>

namespace smpmod {

// The last preset number handed out; 0 at start.
inline std::int64_t presetidcounter = 0;

// Raises the counter by one and returns its new value: 1 for the first
// preset of a run.
inline std::int64_t presetidcountern() { return ++presetidcounter; }

} // namespace smpmod
