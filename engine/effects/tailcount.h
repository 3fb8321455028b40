// How long a signal that is multiplied by a gain on every pass (an echo's
// feedback, a comb's or a phaser's loop gain) takes to die away.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// The number of passes after which a level of 1, multiplied by `gain` once per
// pass, is no longer above 0.00025: at least 1; infinite for a gain of 1 or
// more, which never dies away (callers bound the frames they make of it).
// Counted in closed form, so that a gain near 1 costs no long loop.
inline double tailRepeats(double gain)
{
    constexpr double floor = 0.00025;
    if (!(gain > 0.0))
        return 1.0;
    if (gain >= 1.0)
        return std::numeric_limits<double>::infinity();
    double n = std::max(1.0, std::ceil(std::log(floor) / std::log(gain)));
    while (n > 1.0 && std::pow(gain, n - 1.0) <= floor)
        n -= 1.0;
    while (std::pow(gain, n) > floor)
        n += 1.0;
    return n;
}

// The longest tail the effect chain plays (300 s at 44100 Hz): effects report
// no more than that.
constexpr double kLongestTail = 13230000.0;

// repeats x frames per pass, bounded by the longest tail, as whole frames.
inline int tailFrames(double repeats, double framesPerPass)
{
    if (!(framesPerPass > 0.0))
        return 0;
    return static_cast<int>(std::min(repeats * framesPerPass, kLongestTail));
}
