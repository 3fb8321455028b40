#include "effects/reverb/old_reverb_cells.h"

#include <algorithm>
#include <cstring>

#include "core/mallocsmallards.h"
#include "core/simd.h"
#include "core/widevectors.h"
#include "effects/reverb/old_comb_wide.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

using namespace simd;

old_delaycell::~old_delaycell()
{
    freethru(allocation);
}

void old_delaycell::reserve(int n)
{
    if (n <= reserved)
        return;
    freethru(allocation);
    // Spare samples before the line and after the longest line: the combs'
    // eight-frame runs across a line's end spill over onto them.
    allocation = fmal(n + 2 * spareSamples);
    // Written once here: a preset that lengthens the line later does not
    // touch its memory first on the audio thread.
    std::fill_n(allocation, n + 2 * spareSamples, 0.0f);
    buffer = allocation + spareSamples;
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
    const bool wide = simd::wide();
    for (int at = 0; at < n;) {
        const int s = std::min(n - at, length - pos);
        float* line = buffer + pos;
        float* v = x + at;
        const float lastTap = filled ? line[s - 1] : 0.0f;
        int i = 0;
        if (filled) {
            if (wide)
                i = combWide::allpassRun(line, v, s, feedback);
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

namespace {

// Copies of a few samples inline; longer runs (a comb's tap of a whole
// block) through the library's copy, which moves them in the widest vectors
// the processor has.
void copyFloats(const float* from, float* to, int n)
{
    if (n >= 32) {
        std::memcpy(to, from, sizeof(float) * static_cast<size_t>(n));
        return;
    }
    int i = 0;
    for (; i + 4 <= n; i += 4)
        store(to + i, load<f4>(from + i));
    for (; i < n; ++i)
        to[i] = from[i];
}

} // namespace

void old_comb::processMany(old_comb* const* combs, int count, const float* in, float* const* outs, int n,
                           float* scratch)
{
    // Combs shorter than this run alone, sample by sample; the others run in
    // two groups: lines of a block or more, whose block is one run, and
    // shorter ones.
    constexpr int kShortest = 8;
    if (n <= 0)
        return;
    if (n >= 8 && simd::wide() && runInLine(combs, count, in, outs, n))
        return;
    old_comb* groups[2][maxTogether];
    float* groupOuts[2][maxTogether];
    float* groupScratch[2][maxTogether];
    int sizes[2] = {0, 0};
    auto flush = [&](int g) {
        runTogether(groups[g], sizes[g], in, groupOuts[g], groupScratch[g], n);
        sizes[g] = 0;
    };
    for (int k = 0; k < count; ++k) {
        old_comb& comb = *combs[k];
        if (comb.length < kShortest) {
            comb.processbf1(in, outs[k], n);
            continue;
        }
        const int g = comb.length >= n ? 0 : 1;
        groups[g][sizes[g]] = &comb;
        groupOuts[g][sizes[g]] = outs[k];
        groupScratch[g][sizes[g]++] = scratch + static_cast<size_t>(k) * maxBlock;
        if (sizes[g] == maxTogether)
            flush(g);
    }
    for (int g = 0; g < 2; ++g)
        if (sizes[g] > 0)
            flush(g);
}

bool old_comb::runInLine(old_comb* const* combs, int count, const float* in, float* const* outs, int n)
{
    // Lines written through once, each in its ring, of at least eight
    // samples; the shortest run alone, sample by sample.
    for (int k = 0; k < count; ++k) {
        const old_comb& comb = *combs[k];
        if (comb.length >= 8 && (!comb.filled || comb.pos >= comb.length))
            return false;
    }
    constexpr int kLanes = maxTogether;
    // Unused lanes run on a line of their own into a spare block.
    float spareLine[8 + 2 * spareSamples] = {};
    float spareOut[maxBlock];
    const int body = n - n % 8;
    for (int from = 0; from < count;) {
        old_comb* c[kLanes];
        float* lines[kLanes];
        float* o[kLanes];
        int lengths[kLanes], pos[kLanes];
        float store_[kLanes] = {}, d1_[kLanes] = {}, d2_[kLanes] = {}, feedback_[kLanes] = {};
        int lanes = 0;
        for (; from < count && lanes < kLanes; ++from) {
            old_comb& comb = *combs[from];
            if (comb.length < 8) {
                comb.processbf1(in, outs[from], n);
                continue;
            }
            c[lanes] = &comb;
            lines[lanes] = comb.buffer;
            o[lanes] = outs[from];
            lengths[lanes] = comb.length;
            pos[lanes] = comb.pos;
            store_[lanes] = comb.filterStore;
            d1_[lanes] = comb.damp1;
            d2_[lanes] = comb.damp2;
            feedback_[lanes] = comb.feedback;
            ++lanes;
        }
        if (lanes == 0)
            continue;
        const int groups = (lanes + 7) / 8;
        for (int k = lanes; k < 8 * groups; ++k) {
            lines[k] = spareLine + spareSamples;
            o[k] = spareOut;
            lengths[k] = 8;
            pos[k] = 0;
        }
        combWide::inLineRun(lines, lengths, pos, o, in, body, groups, store_, d1_, d2_, feedback_);
        for (int k = 0; k < lanes; ++k) {
            old_comb& comb = *c[k];
            comb.pos = pos[k];
            comb.filterStore = store_[k];
            comb.lastOutput = o[k][body - 1];
            // The last frames of a block of no whole number of eight frames
            // one at a time.
            for (int i = body; i < n; ++i)
                o[k][i] = comb.process(in[i]);
        }
    }
    return true;
}

void old_comb::runTogether(old_comb* const* c, int lanes, const float* in, float* const* outs,
                           float* const* scratch, int n)
{
    constexpr int kLanes = maxTogether;
    {
        float* o[kLanes];
        float* w[kLanes];
        int run = n;
        for (int k = 0; k < lanes; ++k) {
            o[k] = outs[k];
            w[k] = scratch[k];
            run = std::min(run, c[k]->length);
        }
        // Runs of whole vectors of frames: any run no longer than the
        // shortest line will do.
        if (run >= 8)
            run -= run % 8;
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
        // Eight combs to a vector where the processor has them.
        const bool wide = simd::wide();
        const int wideGroups = (lanes + 7) / 8;
        for (int k = lanes; k < (wide ? 8 * wideGroups : 4 * groups); ++k) {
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
                    copyFloats(comb.buffer + comb.pos, o[k] + from, head);
                else
                    std::fill_n(o[k] + from, head, 0.0f);
                copyFloats(comb.buffer, o[k] + from + head, s - head);
            }
            int i = from;
            // A comb whose run does not wrap around its line takes the run
            // straight into its line (its taps were copied out above).
            bool direct[kLanes] = {};
            if (wide) {
                float* os[kLanes];
                float* ws[kLanes];
                for (int k = 0; k < 8 * wideGroups; ++k) {
                    os[k] = o[k] + from;
                    ws[k] = w[k] + from;
                    if (k < lanes && c[k]->length - c[k]->pos >= s) {
                        direct[k] = true;
                        ws[k] = c[k]->buffer + c[k]->pos;
                    }
                }
                combWide::dampedRun(os, ws, in + from, 0, s, wideGroups, store_, d1_, d2_, feedback_);
                i = from + s;
            }
#if defined(__SSE2__)
            // Four frames at a time: each comb's four taps transposed into
            // one vector a frame, the recursions frame after frame, the four
            // written frames transposed back.
            for (; i + 4 <= from + s; i += 4) {
                const f4 x4 = load<f4>(in + i);
                for (int g = 0; g < groups; ++g) {
                    float* const* og = o + 4 * g;
                    float* const* wg = w + 4 * g;
                    __m128 t0 = _mm_loadu_ps(og[0] + i), t1 = _mm_loadu_ps(og[1] + i);
                    __m128 t2 = _mm_loadu_ps(og[2] + i), t3 = _mm_loadu_ps(og[3] + i);
                    _MM_TRANSPOSE4_PS(t0, t1, t2, t3);
                    const f4 tapped[4] = {t0, t1, t2, t3};
                    f4 written[4];
#pragma GCC unroll 4
                    for (int j = 0; j < 4; ++j) {
                        damped[g] = tapped[j] * d2[g] + damped[g] * d1[g];
                        written[j] = splat(x4[j]) + damped[g] * feedback[g];
                    }
                    __m128 u0 = written[0], u1 = written[1], u2 = written[2], u3 = written[3];
                    _MM_TRANSPOSE4_PS(u0, u1, u2, u3);
                    _mm_storeu_ps(wg[0] + i, u0);
                    _mm_storeu_ps(wg[1] + i, u1);
                    _mm_storeu_ps(wg[2] + i, u2);
                    _mm_storeu_ps(wg[3] + i, u3);
                }
            }
#endif
            for (; i < from + s; ++i) {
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
                // Sample by sample: the run was just stored so.
                if (!direct[k]) {
                    std::copy_n(w[k] + from, head, comb.buffer + comb.pos);
                    std::copy_n(w[k] + from + head, s - head, comb.buffer);
                }
                comb.pos += s;
                if (comb.pos >= comb.length) {
                    comb.pos -= comb.length;
                    comb.filled = true;
                }
            }
        }
        if (!wide)
            for (int g = 0; g < groups; ++g)
                store(store_ + 4 * g, damped[g]);
        for (int k = 0; k < lanes; ++k) {
            c[k]->filterStore = store_[k];
            c[k]->lastOutput = o[k][n - 1];
        }
    }
}
