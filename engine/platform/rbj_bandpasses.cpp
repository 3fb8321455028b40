// Band-pass designs of many frequencies and bandwidths, four at a time: the
// cookbook's BandPass1 with its sine, cosine and hyperbolic sine taken from
// series in vector lanes instead of the library's functions, which cost far
// more than the rest of the design. Every lane does the same operations in
// the same order on any processor (no fused multiply-adds), so the results do
// not depend on the vector width; they lie within 1e-13 of BandPass1::setup's.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/widevectors.h"
#include "platform/rbj.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define RBJ_BATCH_WIDE __attribute__((target("avx2")))
#endif

namespace rbj {

namespace {

using d4 = double __attribute__((vector_size(32)));
using l4 = int64_t __attribute__((vector_size(32)));
using f4 = float __attribute__((vector_size(16)));

constexpr double inverseFactorial(int n)
{
    double f = 1; // exact up to 22!
    for (int k = 2; k <= n; ++k)
        f *= k;
    return 1.0 / f;
}

// The series' coefficients, highest power first: sin r / r and cos r in
// powers of r^2 (up to r^17 and r^18; the first term left out weighs below
// 5e-14 for |r| <= pi / 2), e^t in powers of t (up to t^11; below 1e-14 for
// |t| <= 0.35).
struct Series {
    double sine[9], cosine[10], exponential[12];
};

constexpr Series makeSeries()
{
    Series s{};
    for (int k = 0; k < 9; ++k) {
        const int n = 2 * (8 - k) + 1;
        s.sine[k] = (n / 2) % 2 ? -inverseFactorial(n) : inverseFactorial(n);
    }
    for (int k = 0; k < 10; ++k) {
        const int n = 2 * (9 - k);
        s.cosine[k] = (n / 2) % 2 ? -inverseFactorial(n) : inverseFactorial(n);
    }
    for (int k = 0; k < 12; ++k)
        s.exponential[k] = inverseFactorial(11 - k);
    return s;
}

constexpr Series kSeries = makeSeries();

constexpr int kPiece = 16; // vectors

// sin r and cos r for |r| <= pi / 2, of `count` vectors: each step of the
// series for all vectors before the next, so that the vectors' chains of
// products and sums run side by side.
template <int V> __attribute__((always_inline)) inline void sinCos(const d4* r, d4* s, d4* c, int count)
{
    d4 r2[V];
    for (int v = 0; v < count; ++v) {
        r2[v] = r[v] * r[v];
        s[v] = d4{} + kSeries.sine[0];
        c[v] = d4{} + kSeries.cosine[0];
    }
#pragma GCC unroll 16
    for (int k = 1; k < 10; ++k)
        for (int v = 0; v < count; ++v) {
            if (k < 9)
                s[v] = s[v] * r2[v] + kSeries.sine[k];
            c[v] = c[v] * r2[v] + kSeries.cosine[k];
        }
    for (int v = 0; v < count; ++v)
        s[v] = r[v] * s[v];
}

// e^x for 0 <= x < 700 (`count` vectors, side by side): 2^n e^t with n the
// nearest whole number to x / ln 2.
template <int V> __attribute__((always_inline)) inline void exponential(const d4* x, d4* e, int count)
{
    constexpr double kMagic = 6755399441055744.0; // 1.5 x 2^52: adding it rounds to a whole number
    constexpr double kLn2High = 6.93147180369123816490e-01, kLn2Low = 1.90821492927058770002e-10;
    d4 t[V];
    l4 scale[V];
    for (int v = 0; v < count; ++v) {
        const d4 shifted = x[v] * (1.0 / M_LN2) + kMagic;
        const d4 n = shifted - kMagic;
        t[v] = (x[v] - n * kLn2High) - n * kLn2Low;
        scale[v] = ((l4)shifted - (l4)(d4{} + kMagic) + 1023) << 52;
        e[v] = d4{} + kSeries.exponential[0];
    }
#pragma GCC unroll 16
    for (int k = 1; k < 12; ++k)
        for (int v = 0; v < count; ++v)
            e[v] = e[v] * t[v] + kSeries.exponential[k];
    for (int v = 0; v < count; ++v)
        e[v] = e[v] * (d4)scale[v];
}

// The designs of up to 4 V frequencies, a step of them at a time.
template <int V>
__attribute__((always_inline)) inline void designPiece(double sampleRate, const double* octaves, const float* freqs,
                                                       int count, Coefficients* out)
{
    constexpr double kHalfPiHigh = 1.5707963267948966, kHalfPiLow = 6.123233995736766e-17;
    const double low = 1e-6 * sampleRate, high = 0.4999 * sampleRate;
    const int vectors = V == 1 ? 1 : (count + 3) / 4;
    // The frequencies and bandwidths, the last repeated to fill the last
    // vector.
    alignas(16) float padded[4 * V];
    alignas(32) double width[4 * V];
    for (int c = 0; c < 4 * vectors; ++c) {
        const int at = std::min(c, count - 1);
        padded[c] = freqs[at];
        width[c] = M_LN2 / 2.0 * std::max(octaves[at], 1e-4);
    }
    d4 w0[V], sn[V], cs[V], x[V];
    for (int v = 0; v < vectors; ++v) {
        f4 g;
        __builtin_memcpy(&g, padded + 4 * v, sizeof g);
        g = g < 20.0f ? 20.0f : g;
        d4 f = __builtin_convertvector(g, d4);
        f = f < low ? low : f;
        f = high < f ? high : f;
        w0[v] = 2.0 * M_PI * f / sampleRate;
    }
    // sin w0 = cos r and cos w0 = -sin r, r = w0 - pi / 2.
    d4 r[V], sinR[V];
    for (int v = 0; v < vectors; ++v)
        r[v] = (w0[v] - kHalfPiHigh) - kHalfPiLow;
    sinCos<V>(r, sinR, sn, vectors);
    for (int v = 0; v < vectors; ++v)
        cs[v] = -sinR[v];
    alignas(32) int64_t outside[4 * V];
    l4 anyOutside{};
    for (int v = 0; v < vectors; ++v) {
        d4 k;
        __builtin_memcpy(&k, width + 4 * v, sizeof k);
        x[v] = k * w0[v] / sn[v];
        // (Below 300, e^2x stays finite.)
        const l4 far = !(x[v] >= 0 && x[v] < 300);
        __builtin_memcpy(outside + 4 * v, &far, sizeof far);
        anyOutside |= far;
        // Such a lane takes the cookbook's design below; until then it
        // runs on a value the series can take.
        x[v] = far ? 0.0 : x[v];
    }
    // With e = e^x, alpha = sn (e - 1 / e) / 2 and a0 = 1 + alpha, the
    // coefficients share one divisor: b0 = s / d, a1 = -4 e cs / d and
    // a2 = (2 e - s) / d with s = sn (e^2 - 1) and d = 2 e + s.
    alignas(32) double b0s[4 * V], a1s[4 * V], a2s[4 * V];
    d4 e[V];
    exponential<V>(x, e, vectors);
    for (int v = 0; v < vectors; ++v) {
        const d4 twice = e[v] + e[v], spread = sn[v] * (e[v] * e[v] - 1.0);
        const d4 k = 1.0 / (twice + spread);
        const d4 b0 = spread * k, a1 = -2.0 * cs[v] * twice * k, a2 = (twice - spread) * k;
        __builtin_memcpy(b0s + 4 * v, &b0, sizeof b0);
        __builtin_memcpy(a1s + 4 * v, &a1, sizeof a1);
        __builtin_memcpy(a2s + 4 * v, &a2, sizeof a2);
    }
    // b2 = -alpha / a0 is -b0.
    for (int c = 0; c < count; ++c)
        out[c] = {b0s[c], 0.0, -b0s[c], a1s[c], a2s[c]};
    if ((anyOutside[0] | anyOutside[1] | anyOutside[2] | anyOutside[3]) == 0)
        return;
    // Beyond the series' range (a bandwidth far wider than a filter's): the
    // cookbook's design.
    BandPass1 exact(1);
    for (int c = 0; c < count; ++c)
        if (outside[c] != 0) {
            exact.setup(sampleRate, std::max(20.0f, freqs[c]), octaves[c]);
            out[c] = exact.normalized();
        }
}

__attribute__((always_inline)) inline void designAll(double sampleRate, const double* octaves, const float* freqs,
                                                     int count, Coefficients* out)
{
    // A few designs (a sweep's first ones) in one vector; the others in
    // pieces of 4 kPiece.
    if (count <= 0)
        return;
    if (count <= 4) {
        designPiece<1>(sampleRate, octaves, freqs, count, out);
        return;
    }
    for (int first = 0; first < count; first += 4 * kPiece)
        designPiece<kPiece>(sampleRate, octaves + first, freqs + first, std::min(4 * kPiece, count - first),
                            out + first);
}

#if defined(RBJ_BATCH_WIDE)
RBJ_BATCH_WIDE void designWide(double sampleRate, const double* octaves, const float* freqs, int count,
                               Coefficients* out)
{
    designAll(sampleRate, octaves, freqs, count, out);
}
#endif

void designNarrow(double sampleRate, const double* octaves, const float* freqs, int count, Coefficients* out)
{
    designAll(sampleRate, octaves, freqs, count, out);
}

#if defined(RBJ_BATCH_WIDE)
const bool kWide = simd::wideAvailable();
#endif

} // namespace

void BandPass1::designMany(double sampleRate, const double* bandwidths, const float* centres, int count,
                           Coefficients* out)
{
#if defined(RBJ_BATCH_WIDE)
    if (kWide) {
        designWide(sampleRate, bandwidths, centres, count, out);
        return;
    }
#endif
    designNarrow(sampleRate, bandwidths, centres, count, out);
}

} // namespace rbj
