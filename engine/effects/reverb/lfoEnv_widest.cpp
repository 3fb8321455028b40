// The read heads' kernels in 512-bit vectors, for processors with AVX-512 (see
// core/widevectors.h): the operations of the 256-bit kernels, lane by lane,
// on twice as many lanes.
#include "effects/reverb/lfoEnv_wide.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define LFO_WIDEST __attribute__((target("avx512f,avx512vl,avx512bw,avx512dq,avx2")))
#endif

namespace lfoWidest {

#if defined(LFO_WIDEST)

namespace {

// Sixteen reads of C rings: each read's frame and fraction once, then the
// two frames of every read picked from the 32 frames from the first read's
// (where they lie there, as nearly always: the heads move about a frame a
// frame), else one by one.
template <int C>
LFO_WIDEST inline void readSixteen(const float* const* rings, int size, int base, const double* positions,
                                   float* const* ys, int i)
{
    const __m512d lo = _mm512_loadu_pd(positions + i), hi = _mm512_loadu_pd(positions + i + 8);
    const __m256i dlo = _mm512_cvttpd_epi32(lo), dhi = _mm512_cvttpd_epi32(hi);
    const __m256 flo = _mm512_cvtpd_ps(_mm512_sub_pd(lo, _mm512_cvtepi32_pd(dlo)));
    const __m256 fhi = _mm512_cvtpd_ps(_mm512_sub_pd(hi, _mm512_cvtepi32_pd(dhi)));
    const __m512 f = _mm512_insertf32x8(_mm512_castps256_ps512(flo), fhi, 1);
    const __m512 g = _mm512_sub_ps(_mm512_set1_ps(1.0f), f);
    const __m512i at =
        _mm512_sub_epi32(_mm512_inserti64x4(_mm512_castsi256_si512(dlo), dhi, 1), _mm512_set1_epi32(base));
    const int k0 = _mm_cvtsi128_si32(_mm512_castsi512_si128(at));
    const __m512i d = _mm512_sub_epi32(at, _mm512_set1_epi32(k0));
    // d above 30 as unsigned: beyond the 32 frames, or before the first.
    const __mmask16 outside = _mm512_cmpgt_epu32_mask(d, _mm512_set1_epi32(30));
    if (k0 <= size - 31 && outside == 0) {
        const __m512i d1 = _mm512_add_epi32(d, _mm512_set1_epi32(1));
        for (int c = 0; c < C; ++c) {
            const float* r = rings[c];
            const __m512 a = _mm512_loadu_ps(r + k0), b = _mm512_loadu_ps(r + k0 + 16);
            const __m512 r0 = _mm512_permutex2var_ps(a, d, b), r1 = _mm512_permutex2var_ps(a, d1, b);
            _mm512_storeu_ps(ys[c] + i, _mm512_add_ps(_mm512_mul_ps(r0, g), _mm512_mul_ps(r1, f)));
        }
        return;
    }
    alignas(64) int32_t k[16];
    alignas(64) float fs[16], gs[16];
    _mm512_store_si512(k, at);
    _mm512_store_ps(fs, f);
    _mm512_store_ps(gs, g);
    for (int c = 0; c < C; ++c)
        for (int j = 0; j < 16; ++j)
            ys[c][i + j] = rings[c][k[j]] * gs[j] + rings[c][k[j] + 1] * fs[j];
}

} // namespace

LFO_WIDEST void readRingsWithin(const float* const* r, int channels, int size, int base, const double* positions,
                                int n, float* const* y)
{
    int i = 0;
    for (; i + 16 <= n; i += 16)
        if (channels == 2)
            readSixteen<2>(r, size, base, positions, y, i);
        else
            for (int c = 0; c < channels; ++c)
                readSixteen<1>(r + c, size, base, positions, y + c, i);
    if (i < n) {
        float* rest[2] = {y[0] + i, channels > 1 ? y[1] + i : nullptr};
        lfoWide::readRings(r, channels, size, base, positions + i, n - i, rest, true);
    }
}

#else

void readRingsWithin(const float* const*, int, int, int, const double*, int, float* const*) {}

#endif

} // namespace lfoWidest
