/*
 * Designs second-order filters and runs them in place on float buffers, with two delay values per
 * channel. A setup turns its parameters into an angle and a bandwidth term, and setCoefficients
 * divides the resulting polynomials by a0. Two-channel process and the narrow path of processSwept
 * share the vector kernel sweptPairs, which loads the delays, takes a new coefficient set per
 * chunk and hands the delays back at the end. Because the delays last from call to call,
 * consecutive blocks join without a seam, and reset belongs before unrelated audio.
 */
#include "platform/rbj.h"

#include <algorithm>
#include <cmath>

#include "core/denormal.h"
#include "core/simd.h"
#include "core/widevectors.h"
#include "platform/rbj_lanes.h"
#include "platform/rbj_wide.h"

namespace rbj {

namespace {

struct Angle {
    double w0, cs, sn;
};

Angle angleOf(double sampleRate, double frequency)
{
    // Keeps w0 strictly between 0 and pi, so the sine stays positive; alphaOfBandwidth divides by
    // it. At 48000 Hz the range is 0.048 to 23995.2 Hz.
    const double f = std::clamp(frequency, 1e-6 * sampleRate, 0.4999 * sampleRate);
    const double w0 = 2.0 * M_PI * f / sampleRate;
    return {w0, std::cos(w0), std::sin(w0)};
}

double alphaOfQ(const Angle& a, double q) { return a.sn / (2.0 * std::max(q, 1e-4)); }

double alphaOfBandwidth(const Angle& a, double octaves)
{
    // The factor w0 / sn is close to 1 at low frequencies and grows towards half the sample rate,
    // making up for the bilinear transform squeezing the band there.
    return a.sn * std::sinh(M_LN2 / 2.0 * std::max(octaves, 1e-4) * a.w0 / a.sn);
}

// The shelf's 1/Q^2 is (A + 1/A)(1/S - 1) + 2, negative for too steep a
// slope; the slope is kept where it is at least 0.01 (Q at most 10).
double shelfAlpha(const Angle& a, double amplitude, double slope)
{
    const double k = amplitude + 1.0 / amplitude;
    // Solving k (1/S - 1) + 2 = 0.01 for S gives this limit. At +12 dB, A is 1.995 and k 2.497, so
    // S stops at about 4.93; at 0 dB, k is 2 and S stops at 200.
    const double largest = 1.0 / (1.0 - 1.99 / k);
    const double s = std::clamp(slope, 0.01, largest);
    const double inverseQSquared = std::max(0.01, k * (1.0 / s - 1.0) + 2.0);
    return a.sn / 2.0 * std::sqrt(inverseQSquared);
}

} // namespace

Biquad::Biquad(int channels) : channels_(channels == 2 ? 2 : 1) {}

void Biquad::setCoefficients(double b0, double b1, double b2, double a0, double a1, double a2)
{
    // The delays are not touched, so a setup on a running filter carries on from the old state.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

namespace {

using namespace simd;

constexpr auto coefficientsInto = [](auto& group, int slot, const Biquad::Swept& s) { group.c[slot] = s.coefficients; };

// Two swept channels in the lanes of one vector.
struct SweptPair {
    d2 v1, v2;
    const Biquad::Normalized* c[2];
    float* x[2];
};

// Each frame needs the w of the frame before, so one pair cannot run ahead in time; P independent
// pairs are interleaved within every frame instead.
template <int P> void sweptPairs(SweptPair* pairs, int frames, int chunk)
{
    d2 v1[P], v2[P];
    float *x0[P], *x1[P];
    const Biquad::Normalized *c0[P], *c1[P];
#pragma GCC unroll 4
    for (int v = 0; v < P; ++v) {
        v1[v] = pairs[v].v1;
        v2[v] = pairs[v].v2;
        x0[v] = pairs[v].x[0];
        x1[v] = pairs[v].x[1];
        c0[v] = pairs[v].c[0];
        c1[v] = pairs[v].c[1];
    }
    const f2 offset = {vsa1, vsa1};
    const d2 after = splat(static_cast<double>(vsa1));
    for (int from = 0, k = 0; from < frames; from += chunk, ++k) {
        // The last chunk may be short: 10 frames in chunks of 4 run as 0-3, 4-7 and 8-9, so each
        // lane needs three coefficient sets.
        const int to = from + chunk < frames ? from + chunk : frames;
        d2 b0[P], b1[P], b2[P], a1[P], a2[P];
#pragma GCC unroll 4
        for (int v = 0; v < P; ++v) {
            const Biquad::Normalized &l = c0[v][k], &r = c1[v][k];
            b0[v] = d2{l.b0, r.b0};
            b1[v] = d2{l.b1, r.b1};
            b2[v] = d2{l.b2, r.b2};
            a1[v] = d2{l.a1, r.a1};
            a2[v] = d2{l.a2, r.a2};
        }
        for (int i = from; i < to; ++i) {
#pragma GCC unroll 4
            for (int v = 0; v < P; ++v) {
                // The input and the offset add in single precision.
                const f2 in = f2{x0[v][i], x1[v][i]} + offset;
                const d2 w = __builtin_convertvector(in, d2) - a1[v] * v1[v] - a2[v] * v2[v];
                const f2 y = __builtin_convertvector(b0[v] * w + b1[v] * v1[v] + b2[v] * v2[v] + after, f2);
                x0[v][i] = y[0];
                x1[v][i] = y[1];
                // The old v1 has to move to v2 before w replaces it.
                v2[v] = v1[v];
                v1[v] = w;
            }
        }
    }
#pragma GCC unroll 4
    for (int v = 0; v < P; ++v) {
        pairs[v].v1 = v1[v];
        pairs[v].v2 = v2[v];
    }
}

} // namespace

void Biquad::process(int frames, float* const* buffers)
{
    if (channels_ == 2 && frames > 0) {
        // Both channels side by side, as one chunk of a sweep that holds
        // the filter's coefficients.
        const Normalized k = normalized();
        // Both lanes point at the single set k. With the chunk as long as the block, sweptPairs
        // reads entry 0 and no further.
        SweptPair pair{d2{state_[0].v1, state_[1].v1}, d2{state_[0].v2, state_[1].v2}, {&k, &k},
                       {buffers[0], buffers[1]}};
        sweptPairs<1>(&pair, frames, frames);
        for (int c = 0; c < 2; ++c)
            state_[c] = {pair.v1[c], pair.v2[c]};
        return;
    }
    for (int c = 0; c < channels_; ++c) {
        float* x = buffers[c];
        double v1 = state_[c].v1, v2 = state_[c].v2;
        for (int i = 0; i < frames; ++i) {
            const double w = x[i] + vsa1 - a1_ * v1 - a2_ * v2;
            x[i] = static_cast<float>(b0_ * w + b1_ * v1 + b2_ * v2 + vsa1);
            v2 = v1;
            v1 = w;
        }
        state_[c] = {v1, v2};
    }
}

// Sixteen lanes at a time, in quads (see runQuads).
void Biquad::processSweptWide(const Swept* lanes, int count, int frames)
{
    const auto stateOf = [](const Swept& s) -> State& { return s.filter->state_[s.channel]; };
    runQuads<rbjWide::SweptQuad>(lanes, count, frames, simd::widest(), stateOf, coefficientsInto, rbjWidest::sweptOcts,
                                 rbjWide::sweptQuads);
}

void Biquad::processSwept(const Swept* lanes, int count, int frames, int chunk)
{
    // The wide path has a fixed chunk of 4 and a limit of 256 frames; other sweeps take the pairs
    // below.
    if (chunk == 4 && frames <= 256 && simd::wide()) {
        processSweptWide(lanes, count, frames);
        return;
    }
    constexpr int kPairs = 4;
    const auto stateOf = [](const Swept& s) -> State& { return s.filter->state_[s.channel]; };
    // An odd lane out runs beside a copy of itself on a scratch block.
    float spare[1][256];
    // Up to eight lanes go per round: 11 lanes make a round of four pairs, then one of two pairs
    // in which the third lane is doubled.
    for (int first = 0; first < count; first += 2 * kPairs) {
        const int lanesHere = std::min(count - first, 2 * kPairs);
        SweptPair pair[kPairs];
        const int pairs = takeLanes<2>(pair, lanes, first, lanesHere, frames, spare, stateOf, coefficientsInto);
        for (int v = 0; v < pairs;) {
            const int take = std::min(pairs - v, kPairs);
            switch (take) {
            case 4: sweptPairs<4>(pair + v, frames, chunk); break;
            case 3: sweptPairs<3>(pair + v, frames, chunk); break;
            case 2: sweptPairs<2>(pair + v, frames, chunk); break;
            default: sweptPairs<1>(pair + v, frames, chunk); break;
            }
            v += take;
        }
        // sweptPairs leaves the final delays in pair alone, so they must go back to the filters
        // before the next round.
        keepLanes<2>(pair, lanes, first, lanesHere, stateOf);
    }
}

void Biquad::reset()
{
    state_[0] = {};
    state_[1] = {};
}

std::complex<double> Biquad::response(double normalizedFrequency) const
{
    const double w = 2.0 * M_PI * normalizedFrequency;
    const std::complex<double> z1 = std::polar(1.0, -w), z2 = z1 * z1;
    // Evaluates the transfer function at z = e^(jw); the leading 1 below is a0 after normalising.
    // The vsa1 offset is not part of it.
    return (b0_ + b1_ * z1 + b2_ * z2) / (1.0 + a1_ * z1 + a2_ * z2);
}

void LowPass::setup(double sampleRate, double cutoff, double q)
{
    const Angle a = angleOf(sampleRate, cutoff);
    const double alpha = alphaOfQ(a, q);
    // At 0 Hz both coefficient sums are 2 (1 - cs), giving gain 1; at half the sample rate the
    // numerator cancels to 0.
    setCoefficients((1 - a.cs) / 2, 1 - a.cs, (1 - a.cs) / 2, 1 + alpha, -2 * a.cs, 1 - alpha);
}

void HighPass::setup(double sampleRate, double cutoff, double q)
{
    const Angle a = angleOf(sampleRate, cutoff);
    const double alpha = alphaOfQ(a, q);
    setCoefficients((1 + a.cs) / 2, -(1 + a.cs), (1 + a.cs) / 2, 1 + alpha, -2 * a.cs, 1 - alpha);
}

void BandPass1::setup(double sampleRate, double centre, double bandwidth)
{
    const Angle a = angleOf(sampleRate, centre);
    const double alpha = alphaOfBandwidth(a, bandwidth);
    // processSweptBands relies on this shape, b1 zero and b2 equal to -b0, and steps only b0, a1
    // and a2.
    setCoefficients(alpha, 0, -alpha, 1 + alpha, -2 * a.cs, 1 - alpha);
}

void BandStop::setup(double sampleRate, double centre, double bandwidth)
{
    const Angle a = angleOf(sampleRate, centre);
    const double alpha = alphaOfBandwidth(a, bandwidth);
    // The numerator's zeros lie on the unit circle at w0, so the centre is cancelled completely
    // whatever the bandwidth.
    setCoefficients(1, -2 * a.cs, 1, 1 + alpha, -2 * a.cs, 1 - alpha);
}

void AllPass::setup(double sampleRate, double phaseFrequency, double q)
{
    const Angle a = angleOf(sampleRate, phaseFrequency);
    const double alpha = alphaOfQ(a, q);
    // The numerator is the denominator in reverse order, which makes the magnitude 1 at every
    // frequency and leaves only phase.
    setCoefficients(1 - alpha, -2 * a.cs, 1 + alpha, 1 + alpha, -2 * a.cs, 1 - alpha);
}

void LowShelf::setup(double sampleRate, double corner, double gainDb, double slope)
{
    const Angle a = angleOf(sampleRate, corner);
    // Divided by 40, not 20, because the shelf's full gain is A squared: +12 dB gives A = 1.995
    // and a gain of 3.98 at 0 Hz, with 1 at half the sample rate.
    const double A = std::pow(10.0, gainDb / 40.0);
    const double beta = 2 * std::sqrt(A) * shelfAlpha(a, A, slope);
    setCoefficients(A * ((A + 1) - (A - 1) * a.cs + beta), 2 * A * ((A - 1) - (A + 1) * a.cs),
                    A * ((A + 1) - (A - 1) * a.cs - beta), (A + 1) + (A - 1) * a.cs + beta,
                    -2 * ((A - 1) + (A + 1) * a.cs), (A + 1) + (A - 1) * a.cs - beta);
}

void HighShelf::setup(double sampleRate, double corner, double gainDb, double slope)
{
    const Angle a = angleOf(sampleRate, corner);
    const double A = std::pow(10.0, gainDb / 40.0);
    const double beta = 2 * std::sqrt(A) * shelfAlpha(a, A, slope);
    // The low shelf with the sign of each cosine term turned, which moves the A squared gain to
    // half the sample rate and leaves 1 at 0 Hz.
    setCoefficients(A * ((A + 1) + (A - 1) * a.cs + beta), -2 * A * ((A - 1) + (A + 1) * a.cs),
                    A * ((A + 1) + (A - 1) * a.cs - beta), (A + 1) - (A - 1) * a.cs + beta,
                    2 * ((A - 1) - (A + 1) * a.cs), (A + 1) - (A - 1) * a.cs - beta);
}

void BandShelf::setup(double sampleRate, double centre, double gainDb, double bandwidth)
{
    const Angle a = angleOf(sampleRate, centre);
    const double A = std::pow(10.0, gainDb / 40.0);
    const double alpha = alphaOfBandwidth(a, bandwidth);
    // At the centre the gain is alpha A over alpha / A, again A squared. At 0 dB, A is 1 and
    // numerator and denominator match, so the signal passes unshaped.
    setCoefficients(1 + alpha * A, -2 * a.cs, 1 - alpha * A, 1 + alpha / A, -2 * a.cs, 1 - alpha / A);
}

} // namespace rbj
