// Whole numbers from the numbers tag texts hold.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tagnumbers {

// The number cut toward zero, held within the 64-bit range (not a number
// gives 0).
inline std::int64_t truncated(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double limit = 9.2e18;
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(value);
}

} // namespace tagnumbers
