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

void old_comb::processMany(old_comb* const* combs, int count, const float* in, float* const* outs, int n,
                           float* scratch)
{
    constexpr int kLanes = 24;
    if (n <= 0)
        return;
    for (int group = 0; group < count; group += kLanes) {
        old_comb* c[kLanes];
        float* o[kLanes];
        float* w[kLanes];
        int lanes = 0;
        for (int k = group; k < std::min(count, group + kLanes); ++k) {
            old_comb& comb = *combs[k];
            if (comb.length < n) {
                comb.processbf1(in, outs[k], n);
                continue;
            }
            c[lanes] = &comb;
            o[lanes] = outs[k];
            w[lanes] = scratch + static_cast<size_t>(k) * maxBlock;
            ++lanes;
        }
        // The taps of the block: silence up to the end of a line not yet
        // written through, then what the line holds.
        for (int k = 0; k < lanes; ++k) {
            const old_comb& comb = *c[k];
            const int head = std::min(n, comb.length - comb.pos);
            if (comb.filled)
                std::copy_n(comb.buffer + comb.pos, head, o[k]);
            else
                std::fill_n(o[k], head, 0.0f);
            std::copy_n(comb.buffer, n - head, o[k] + head);
        }
        float store[kLanes], d1[kLanes], d2[kLanes], feedback[kLanes];
        for (int k = 0; k < lanes; ++k) {
            store[k] = c[k]->filterStore;
            d1[k] = c[k]->damp1;
            d2[k] = c[k]->damp2;
            feedback[k] = c[k]->feedback;
        }
        for (int i = 0; i < n; ++i) {
            const float x = in[i];
            for (int k = 0; k < lanes; ++k) {
                store[k] = o[k][i] * d2[k] + store[k] * d1[k];
                w[k][i] = x + store[k] * feedback[k];
            }
        }
        for (int k = 0; k < lanes; ++k) {
            old_comb& comb = *c[k];
            comb.filterStore = store[k];
            comb.lastOutput = o[k][n - 1];
            const int head = std::min(n, comb.length - comb.pos);
            std::copy_n(w[k], head, comb.buffer + comb.pos);
            std::copy_n(w[k] + head, n - head, comb.buffer);
            comb.pos += n;
            if (comb.pos >= comb.length) {
                comb.pos -= comb.length;
                comb.filled = true;
            }
        }
    }
}
