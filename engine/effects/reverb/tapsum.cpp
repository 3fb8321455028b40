/*
 * Mixes many gain-scaled buffers into a two-channel sum, with an optional scaling of the sum
 * beforehand. For each channel the terms that reach it are first packed into short arrays; then
 * either the AVX2 loop or the plain loops add them, as the processor allows. Both add the terms of
 * a sample in the same order, which matters because floating-point sums depend on it.
 */
#include "effects/reverb/tapsum.h"

#include "core/widevectors.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Compiles just the marked functions for AVX2, so the rest of the file runs on any x86-64
// processor. They may be called only after simd::wide() says yes.
#define TAPSUM_WIDE __attribute__((target("avx2")))
#endif

namespace {

// A channel takes at most this many terms; termsOf stops there, which keeps the arrays in
// addTapTerms within bounds.
constexpr int kMostTerms = 32;

// The terms that reach channel c.
int termsOf(const TapTerm* terms, int count, int c, const float** from, float* gains)
{
    int here = 0;
    // A term of width 1 reaches channel 0 only, and its from[1] is not read.
    for (int t = 0; t < count && here < kMostTerms; ++t)
        if (c < terms[t].width) {
            from[here] = terms[t].from[c];
            gains[here++] = terms[t].gain;
        }
    return here;
}

#if defined(TAPSUM_WIDE)
// d + x0 g0 + x1 g1 + ... in that order (d x scale first where `scaled`),
// eight frames at a time (a product and a sum per term, no fused
// multiply-add, as the term-by-term loop).
template <bool scaled>
TAPSUM_WIDE void sumWide(float* d, const float* const* from, const float* gains, int here, int frames, float scale)
{
    const __m256 k = _mm256_set1_ps(scale);
    // The lambda needs the target attribute itself, as it does not take it over from the function
    // around it.
    auto start = [&](int at) TAPSUM_WIDE {
        const __m256 v = _mm256_loadu_ps(d + at);
        return scaled ? _mm256_mul_ps(v, k) : v;
    };
    // The three loops share i: 77 frames go as two rounds of 32, one of 8 and 5 single frames.
    int i = 0;
    // Thirty-two frames at a time, so that each term's gain and samples are
    // fetched once for four vectors.
    for (; i + 32 <= frames; i += 32) {
        __m256 s0 = start(i), s1 = start(i + 8);
        __m256 s2 = start(i + 16), s3 = start(i + 24);
        for (int t = 0; t < here; ++t) {
            const float* x = from[t] + i;
            const __m256 g = _mm256_set1_ps(gains[t]);
            s0 = _mm256_add_ps(s0, _mm256_mul_ps(_mm256_loadu_ps(x), g));
            s1 = _mm256_add_ps(s1, _mm256_mul_ps(_mm256_loadu_ps(x + 8), g));
            s2 = _mm256_add_ps(s2, _mm256_mul_ps(_mm256_loadu_ps(x + 16), g));
            s3 = _mm256_add_ps(s3, _mm256_mul_ps(_mm256_loadu_ps(x + 24), g));
        }
        _mm256_storeu_ps(d + i, s0);
        _mm256_storeu_ps(d + i + 8, s1);
        _mm256_storeu_ps(d + i + 16, s2);
        _mm256_storeu_ps(d + i + 24, s3);
    }
    for (; i + 8 <= frames; i += 8) {
        __m256 sum = start(i);
        for (int t = 0; t < here; ++t)
            sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_loadu_ps(from[t] + i), _mm256_set1_ps(gains[t])));
        _mm256_storeu_ps(d + i, sum);
    }
    for (; i < frames; ++i) {
        float sum = scaled ? d[i] * scale : d[i];
        for (int t = 0; t < here; ++t)
            sum += from[t][i] * gains[t];
        d[i] = sum;
    }
}
#endif

} // namespace

void addTapTerms(float** dest, const TapTerm* terms, int count, int frames, int scaledChannels, float scale)
{
    for (int c = 0; c < 2; ++c) {
        const float* from[kMostTerms];
        float gains[kMostTerms];
        const int here = termsOf(terms, count, c, from, gains);
        const bool scaled = c < scaledChannels;
        float* d = dest[c];
        // A channel without terms must still be scaled if it is among the scaled ones.
        if (here == 0) {
            for (int i = 0; scaled && i < frames; ++i)
                d[i] *= scale;
            continue;
        }
#if defined(TAPSUM_WIDE)
        if (simd::wide()) {
            if (scaled)
                sumWide<true>(d, from, gains, here, frames, scale);
            else
                sumWide<false>(d, from, gains, here, frames, scale);
            continue;
        }
#endif
        for (int i = 0; scaled && i < frames; ++i)
            d[i] *= scale;
        for (int t = 0; t < here; ++t)
            for (int i = 0; i < frames; ++i)
                d[i] += from[t][i] * gains[t];
    }
}
