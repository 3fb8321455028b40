// Whole numbers from real-valued measures. Scaled positions and sizes are
// truncated toward zero; a value no integer can hold (NaN, the infinities,
// anything beyond the 64-bit range) would make the conversion undefined, so
// NaN and the infinities give 0 and finite values beyond the range clamp.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

inline std::int64_t Trunc(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double limit = 9223372036854774784.0; // the largest double below 2^63
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(value);
}

} // namespace platform
