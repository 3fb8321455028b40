// Scaling runs of samples, written so that the compiler vectorises them:
// the bulk of a run is a whole number of four-sample steps over pointers
// that do not overlap, the rest one sample at a time. Every sample gets the
// same single multiply (and add) as in a plain loop.
#pragma once

// to[i] = from[i] x gain; from and to do not overlap.
inline void scaleTo(const float* __restrict from, float* __restrict to, float gain, int count)
{
    const int whole = count & ~3;
    for (int i = 0; i < whole; ++i)
        to[i] = from[i] * gain;
    for (int i = whole; i < count; ++i)
        to[i] = from[i] * gain;
}

// to[i] += from[i] x gain; from and to do not overlap.
inline void addScaledTo(const float* __restrict from, float* __restrict to, float gain, int count)
{
    const int whole = count & ~3;
    for (int i = 0; i < whole; ++i)
        to[i] += from[i] * gain;
    for (int i = whole; i < count; ++i)
        to[i] += from[i] * gain;
}
