#include "effects/reverb/old_reverb_cells.h"

#include <algorithm>

#include "core/mallocsmallards.h"

old_delaycell::~old_delaycell()
{
    freethru(buffer);
}

void old_delaycell::reserve(int n)
{
    if (n <= reserved)
        return;
    freethru(buffer);
    buffer = fmal(n);
    reserved = n;
}

void old_delaycell::setbuffer(int n, int spread)
{
    if (spreadSide)
        n += spread;
    n = std::max(1, n);
    reserve(n);
    allocated = length = n;
    filled = false;
}

void old_delaycell::setbuffersize(float f)
{
    int newLength = std::max(1, static_cast<int>(static_cast<float>(allocated) * f));
    newLength = std::min(newLength, allocated);
    bool grows = newLength > length;
    length = newLength;
    if (grows)
        mute();
}

void old_allpass::processbf(const float* in, float* out, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = process(in[i]);
}

void old_allpass::processbfva(float* const* in, float* const* out, int n)
{
    for (int i = 0; i < n; ++i) {
        out[0][i] = process(in[0][i]);
        out[1][i] = process(in[1][i]);
    }
}

void old_allpass::processbfvaM(const float* in, float* out, int n)
{
    for (int i = 0; i < n; ++i) {
        process(in[i]);
        out[i] = process(in[i]);
    }
}

void old_comb::processbf(const float* in, float* acc, int n)
{
    for (int i = 0; i < n; ++i)
        acc[i] += process(in[i]);
}

void old_comb::processbf1(const float* in, float* out, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = process(in[i]);
}

void old_comb::processbfr(const float* in, float* acc, int n)
{
    lastOutput = tap();
    for (int i = 0; i < n; ++i) {
        step(in[i]);
        acc[i] += lastOutput;
    }
}

void old_comb::processbf1b(const float* in, float* out, int n)
{
    lastOutput = tap();
    for (int i = 0; i < n; ++i) {
        step(in[i]);
        out[i] = lastOutput;
    }
}
