/*
 * Reads the system clock and computes small values without keeping any state of its own.
 */
#include "core/Globals.h"

#include <sys/time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "vorta.h"

double floatsec()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int getClock()
{
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<int>(static_cast<int64_t>(now.tv_sec));
}

void smoothparam(float& value, float target, float step)
{
    // The max and min stop at the target: 0.995 toward 1 by 0.01 ends at exactly 1, so callers can
    // test for arrival with ==.
    if (value > target)
        value = std::max(target, value - step);
    else
        value = std::min(target, value + step);
}

float Closer(float value, float target, float step)
{
    if (target > value)
        return std::min(value + step, target);
    if (target < value)
        return std::max(value - step, target);
    // Reached when both are equal, and also when either is not-a-number.
    return value;
}

float ptow(float base, float exponent)
{
    return base > 0 ? std::pow(base, exponent) : 0.0f;
}

float sign(float x)
{
    if (x < 0)
        return -1;
    if (x == 0)
        return 0;
    return 1;
}

short reverseShort(short v)
{
    // Unsigned, so the right shift brings in zeros: 0x8001 becomes 0x0180.
    auto u = static_cast<uint16_t>(v);
    return static_cast<short>(static_cast<uint16_t>((u >> 8) | (u << 8)));
}

VORTA_API void Short2Float(short* in, float* out, int count)
{
    // -32768 / 32767 lies just below -1, hence the clamp.
    for (int i = 0; i < count; ++i)
        out[i] = std::clamp(in[i] / 32767.0f, -1.0f, 1.0f);
}
