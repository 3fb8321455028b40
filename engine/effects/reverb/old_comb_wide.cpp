#include "effects/reverb/old_comb_wide.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define COMB_WIDE __attribute__((target("avx2")))
#endif

namespace combWide {

#if defined(COMB_WIDE)

namespace {

// Rows of eight floats become columns.
COMB_WIDE inline void transpose8(__m256* r)
{
    __m256 t[8], u[8];
    #pragma GCC unroll 8
    for (int k = 0; k < 8; k += 2) {
        t[k] = _mm256_unpacklo_ps(r[k], r[k + 1]);
        t[k + 1] = _mm256_unpackhi_ps(r[k], r[k + 1]);
    }
    #pragma GCC unroll 8
    for (int k = 0; k < 8; k += 4) {
        u[k] = _mm256_shuffle_ps(t[k], t[k + 2], 0x44);
        u[k + 1] = _mm256_shuffle_ps(t[k], t[k + 2], 0xEE);
        u[k + 2] = _mm256_shuffle_ps(t[k + 1], t[k + 3], 0x44);
        u[k + 3] = _mm256_shuffle_ps(t[k + 1], t[k + 3], 0xEE);
    }
    #pragma GCC unroll 8
    for (int k = 0; k < 4; ++k) {
        r[k] = _mm256_permute2f128_ps(u[k], u[k + 4], 0x20);
        r[k + 4] = _mm256_permute2f128_ps(u[k], u[k + 4], 0x31);
    }
}

} // namespace

COMB_WIDE void dampedRun(float* const* o, float* const* w, const float* in, int from, int s, int groups,
                         float* damped, const float* d1, const float* d2, const float* feedback)
{
    for (int g = 0; g < groups; ++g) {
        float* const* og = o + 8 * g;
        float* const* wg = w + 8 * g;
        __m256 state = _mm256_loadu_ps(damped + 8 * g);
        const __m256 a = _mm256_loadu_ps(d1 + 8 * g), b = _mm256_loadu_ps(d2 + 8 * g);
        const __m256 fb = _mm256_loadu_ps(feedback + 8 * g);
        int i = from;
        const int end = from + s;
        for (; i + 8 <= end; i += 8) {
            __m256 r[8];
            #pragma GCC unroll 8
            for (int k = 0; k < 8; ++k)
                r[k] = _mm256_loadu_ps(og[k] + i);
            transpose8(r);
            #pragma GCC unroll 8
            for (int j = 0; j < 8; ++j) {
                state = _mm256_add_ps(_mm256_mul_ps(r[j], b), _mm256_mul_ps(state, a));
                r[j] = _mm256_add_ps(_mm256_set1_ps(in[i + j]), _mm256_mul_ps(state, fb));
            }
            transpose8(r);
            #pragma GCC unroll 8
            for (int k = 0; k < 8; ++k)
                _mm256_storeu_ps(wg[k] + i, r[k]);
        }
        for (; i < end; ++i) {
            alignas(32) float tap[8], out[8];
            #pragma GCC unroll 8
            for (int k = 0; k < 8; ++k)
                tap[k] = og[k][i];
            state = _mm256_add_ps(_mm256_mul_ps(_mm256_load_ps(tap), b), _mm256_mul_ps(state, a));
            _mm256_store_ps(out, _mm256_add_ps(_mm256_set1_ps(in[i]), _mm256_mul_ps(state, fb)));
            #pragma GCC unroll 8
            for (int k = 0; k < 8; ++k)
                wg[k][i] = out[k];
        }
        _mm256_storeu_ps(damped + 8 * g, state);
    }
}

#else

void dampedRun(float* const*, float* const*, const float*, int, int, int, float*, const float*, const float*,
               const float*)
{
}

#endif

} // namespace combWide
