#include "effects/reverb/old_reverb_cells.h"

#include <algorithm>

#include "core/mallocsmallards.h"
#include "core/vec4.h"

using namespace vec4;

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

void old_allpass::processRun(float* x, int n)
{
    const f4 gain = splat(feedback);
    for (int at = 0; at < n;) {
        const int s = std::min(n - at, length - pos);
        float* line = buffer + pos;
        float* v = x + at;
        const float lastTap = filled ? line[s - 1] : 0.0f;
        int i = 0;
        if (filled) {
            for (; i + 4 <= s; i += 4) {
                const f4 tapped = load<f4>(line + i), in = load<f4>(v + i);
                store(line + i, in + tapped * gain);
                store(v + i, tapped - in);
            }
            for (; i < s; ++i) {
                const float tapped = line[i], in = v[i];
                line[i] = in + tapped * feedback;
                v[i] = tapped - in;
            }
        } else {
            // A line not yet written through reads silence.
            for (; i < s; ++i) {
                const float in = v[i];
                line[i] = in + 0.0f * feedback;
                v[i] = 0.0f - in;
            }
        }
        lastOutput = lastTap;
        at += s;
        pos += s;
        if (pos >= length) {
            pos = 0;
            filled = true;
        }
    }
}

void old_allpass::processbf(const float* in, float* out, int n)
{
    if (out != in)
        std::copy_n(in, n, out);
    processRun(out, n);
}

void old_allpass::processbfva(float* const* in, float* const* out, int n)
{
    float both[2 * maxBlock];
    for (int from = 0; from < n; from += maxBlock) {
        const int frames = std::min(maxBlock, n - from);
        interleave(in[0] + from, in[1] + from, both, frames);
        processRun(both, 2 * frames);
        deinterleave(both, out[0] + from, out[1] + from, frames);
    }
}

void old_allpass::interleave(const float* a, const float* b, float* both, int n)
{
    for (int i = 0; i < n; ++i) {
        both[2 * i] = a[i];
        both[2 * i + 1] = b[i];
    }
}

void old_allpass::deinterleave(const float* both, float* a, float* b, int n)
{
    for (int i = 0; i < n; ++i) {
        a[i] = both[2 * i];
        b[i] = both[2 * i + 1];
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
    // Combs shorter than this run alone, sample by sample.
    constexpr int kShortest = 8;
    constexpr int kLanes = 24;
    if (n <= 0)
        return;
    for (int group = 0; group < count; group += kLanes) {
        old_comb* c[kLanes];
        float* o[kLanes];
        float* w[kLanes];
        int lanes = 0;
        int run = n;
        for (int k = group; k < std::min(count, group + kLanes); ++k) {
            old_comb& comb = *combs[k];
            if (comb.length < kShortest) {
                comb.processbf1(in, outs[k], n);
                continue;
            }
            c[lanes] = &comb;
            o[lanes] = outs[k];
            w[lanes] = scratch + static_cast<size_t>(k) * maxBlock;
            run = std::min(run, comb.length);
            ++lanes;
        }
        // The damping recursions four combs to a vector; unused lanes run on
        // silence into a spare block.
        constexpr int kGroups = kLanes / 4;
        const int groups = (lanes + 3) / 4;
        float silence[maxBlock] = {}, spare[maxBlock];
        float store_[kLanes] = {}, d1_[kLanes] = {}, d2_[kLanes] = {}, feedback_[kLanes] = {};
        for (int k = 0; k < lanes; ++k) {
            store_[k] = c[k]->filterStore;
            d1_[k] = c[k]->damp1;
            d2_[k] = c[k]->damp2;
            feedback_[k] = c[k]->feedback;
        }
        for (int k = lanes; k < 4 * groups; ++k) {
            o[k] = silence;
            w[k] = spare;
        }
        f4 damped[kGroups], d1[kGroups], d2[kGroups], feedback[kGroups];
        for (int g = 0; g < groups; ++g) {
            damped[g] = load<f4>(store_ + 4 * g);
            d1[g] = load<f4>(d1_ + 4 * g);
            d2[g] = load<f4>(d2_ + 4 * g);
            feedback[g] = load<f4>(feedback_ + 4 * g);
        }
        // Runs of at most the shortest line: what a comb reads in a run was
        // written before it.
        for (int from = 0; from < n; from += run) {
            const int s = std::min(run, n - from);
            // The taps: silence up to the end of a line not yet written
            // through, then what the line holds.
            for (int k = 0; k < lanes; ++k) {
                const old_comb& comb = *c[k];
                const int head = std::min(s, comb.length - comb.pos);
                if (comb.filled)
                    std::copy_n(comb.buffer + comb.pos, head, o[k] + from);
                else
                    std::fill_n(o[k] + from, head, 0.0f);
                std::copy_n(comb.buffer, s - head, o[k] + from + head);
            }
            for (int i = from; i < from + s; ++i) {
                const f4 x = splat(in[i]);
                for (int g = 0; g < groups; ++g) {
                    float* const* og = o + 4 * g;
                    float* const* wg = w + 4 * g;
                    const f4 tapped = {og[0][i], og[1][i], og[2][i], og[3][i]};
                    damped[g] = tapped * d2[g] + damped[g] * d1[g];
                    const f4 written = x + damped[g] * feedback[g];
                    wg[0][i] = written[0];
                    wg[1][i] = written[1];
                    wg[2][i] = written[2];
                    wg[3][i] = written[3];
                }
            }
            for (int k = 0; k < lanes; ++k) {
                old_comb& comb = *c[k];
                const int head = std::min(s, comb.length - comb.pos);
                std::copy_n(w[k] + from, head, comb.buffer + comb.pos);
                std::copy_n(w[k] + from + head, s - head, comb.buffer);
                comb.pos += s;
                if (comb.pos >= comb.length) {
                    comb.pos -= comb.length;
                    comb.filled = true;
                }
            }
        }
        for (int g = 0; g < groups; ++g)
            store(store_ + 4 * g, damped[g]);
        for (int k = 0; k < lanes; ++k) {
            c[k]->filterStore = store_[k];
            c[k]->lastOutput = o[k][n - 1];
        }
    }
}
