// Swept band-passes whose coefficients step inside the filter's loop: each
// lane steps its b0, a1 and a2 chunk by chunk and takes the changes of its
// list as their chunks come, so that no coefficients are stored per chunk and
// read back. The output of a band-pass lane is b0 w - b0 v2 (b1 v1 is a zero
// and b2 v2 is -(b0 v2)), which rounds as b0 w + b1 v1 + b2 v2 does.
#include <algorithm>

#include "core/denormal.h"
#include "core/simd.h"
#include "core/widevectors.h"
#include "platform/rbj.h"
#include "platform/rbj_lanes.h"
#include "platform/rbj_wide.h"

namespace rbj {

namespace {

using namespace simd;

constexpr auto stepsInto = [](auto& group, int slot, const Biquad::SweptBand& s) { group.steps[slot] = s.steps; };

// One lane's stepping as its chunks come: the coefficients of chunk k.
struct BandLane {
    double c[3], d[3], dd[3];
    const Biquad::BandStep* next;

    void start(const Biquad::BandStep* steps)
    {
        next = steps + 1;
        for (int i = 0; i < 3; ++i) {
            c[i] = steps->at[i];
            d[i] = steps->step[i];
            dd[i] = steps->bend[i];
        }
    }
    void chunk(int k, double* out)
    {
        for (int i = 0; i < 3; ++i) {
            c[i] += d[i];
            d[i] += dd[i];
            out[i] = c[i];
        }
        for (; next->chunk == k; ++next)
            for (int i = 0; i < 3; ++i) {
                out[i] = next->at[i];
                if (next->restart) {
                    c[i] = next->at[i];
                    d[i] = next->step[i];
                    dd[i] = next->bend[i];
                }
            }
    }
};

// Two band-pass lanes in one vector, up to P pairs side by side.
struct BandPair {
    d2 v1, v2;
    const Biquad::BandStep* steps[2];
    float* x[2];
};

template <int P> void sweptBandPairs(BandPair* pairs, int frames)
{
    d2 v1[P], v2[P];
    float *x0[P], *x1[P];
    BandLane lane[2 * P];
    for (int v = 0; v < P; ++v) {
        v1[v] = pairs[v].v1;
        v2[v] = pairs[v].v2;
        x0[v] = pairs[v].x[0];
        x1[v] = pairs[v].x[1];
        for (int l = 0; l < 2; ++l)
            lane[2 * v + l].start(pairs[v].steps[l]);
    }
    const f2 offset = {vsa1, vsa1};
    const d2 after = splat(static_cast<double>(vsa1));
    for (int from = 0, k = 0; from < frames; from += 4, ++k) {
        const int to = std::min(from + 4, frames);
        d2 b0[P], a1[P], a2[P];
        for (int v = 0; v < P; ++v) {
            double l[3], r[3];
            lane[2 * v].chunk(k, l);
            lane[2 * v + 1].chunk(k, r);
            b0[v] = d2{l[0], r[0]};
            a1[v] = d2{l[1], r[1]};
            a2[v] = d2{l[2], r[2]};
        }
        for (int i = from; i < to; ++i) {
#pragma GCC unroll 4
            for (int v = 0; v < P; ++v) {
                // The input and the offset add in single precision.
                const f2 in = f2{x0[v][i], x1[v][i]} + offset;
                const d2 w = __builtin_convertvector(in, d2) - a1[v] * v1[v] - a2[v] * v2[v];
                const f2 y = __builtin_convertvector(b0[v] * w - b0[v] * v2[v] + after, f2);
                x0[v][i] = y[0];
                x1[v][i] = y[1];
                v2[v] = v1[v];
                v1[v] = w;
            }
        }
    }
    for (int v = 0; v < P; ++v) {
        pairs[v].v1 = v1[v];
        pairs[v].v2 = v2[v];
    }
}

} // namespace

void Biquad::bandPlan(const BandStep* steps, int count, Normalized* plan)
{
    BandLane lane;
    lane.start(steps);
    for (int k = 0; k < count; ++k) {
        double c[3];
        lane.chunk(k, c);
        plan[k] = {c[0], 0.0, -c[0], c[1], c[2]};
    }
}

// Sixteen lanes at a time, in quads (see runQuads).
void Biquad::processSweptBandsWide(const SweptBand* lanes, int count, int frames)
{
    const auto stateOf = [](const SweptBand& s) -> State& { return s.filter->state_[s.channel]; };
    runQuads<rbjWide::BandQuad>(lanes, count, frames, simd::widest(), stateOf, stepsInto, rbjWidest::sweptBandOcts,
                                rbjWide::sweptBandQuads);
}

void Biquad::processSweptBands(const SweptBand* lanes, int count, int frames)
{
    frames = std::min(frames, 256);
    if (simd::wide()) {
        processSweptBandsWide(lanes, count, frames);
        return;
    }
    constexpr int kPairs = 4;
    // An odd lane out runs beside a copy of itself on a scratch block.
    const auto stateOf = [](const SweptBand& s) -> State& { return s.filter->state_[s.channel]; };
    float spare[1][256];
    for (int first = 0; first < count; first += 2 * kPairs) {
        const int lanesHere = std::min(count - first, 2 * kPairs);
        BandPair pair[kPairs];
        const int pairs = takeLanes<2>(pair, lanes, first, lanesHere, frames, spare, stateOf, stepsInto);
        switch (pairs) {
        case 4: sweptBandPairs<4>(pair, frames); break;
        case 3: sweptBandPairs<3>(pair, frames); break;
        case 2: sweptBandPairs<2>(pair, frames); break;
        default: sweptBandPairs<1>(pair, frames); break;
        }
        keepLanes<2>(pair, lanes, first, lanesHere, stateOf);
    }
}

} // namespace rbj
