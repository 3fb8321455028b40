/*
 * Each function splits its run at count rounded down to a multiple of four: for 10 samples the
 * first loop does 8 and the second the remaining 2.
 */
#include "core/blockscale.h"

void scaleTo(const float* __restrict from, float* __restrict to, float gain, int count)
{
    const int whole = count & ~3;
    for (int i = 0; i < whole; ++i)
        to[i] = from[i] * gain;
    for (int i = whole; i < count; ++i)
        to[i] = from[i] * gain;
}

void addScaledTo(const float* __restrict from, float* __restrict to, float gain, int count)
{
    const int whole = count & ~3;
    for (int i = 0; i < whole; ++i)
        to[i] += from[i] * gain;
    for (int i = whole; i < count; ++i)
        to[i] += from[i] * gain;
}
