// A number split into its whole part and its decimals as a count of units of
// 10^-decimals, both truncated toward zero. Binary fractions carry an error
// (0.29 × 100 is 28.999…), so a millionth of a unit is allowed before
// truncating; otherwise a shown 1.29 would read 1.28 and 0.99999… as 0.100.
#pragma once

#include "platform/numbers.h"

#include <cstdint>

namespace digitparts {

struct Parts {
    std::int64_t whole = 0;
    std::int64_t decimals = 0; // never negative; the sign goes with the number
    bool negative = false;
};

inline Parts split(double value, std::int64_t multiply)
{
    if (multiply < 1)
        multiply = 1;
    const double scaled = value * double(multiply);
    const std::int64_t units = platform::Trunc(scaled + (scaled < 0 ? -1e-6 : 1e-6));
    Parts p;
    p.negative = units < 0;
    p.whole = units / multiply;
    p.decimals = units % multiply;
    if (p.decimals < 0)
        p.decimals = -p.decimals;
    return p;
}

// 10 to the power count, 1 for 0 or less.
inline std::int64_t power10(std::int64_t count)
{
    std::int64_t m = 1;
    for (std::int64_t i = 0; i < count && i < 18; ++i)
        m *= 10;
    return m;
}

} // namespace digitparts
