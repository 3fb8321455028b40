#include "effects/reverb/lfoEnv_wide.h"

#include "effects/reverb/lfoEnv.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define LFO_WIDE __attribute__((target("avx2")))
#endif

namespace lfoWide {

#if defined(LFO_WIDE)

namespace {

using d4 = double __attribute__((vector_size(32)));
using l4 = int64_t __attribute__((vector_size(32)));
using f4 = float __attribute__((vector_size(16)));

struct Quad {
    d4 pos, speed, written, window, leaveAt;
    l4 dir;
    f4 fold, slow, fast;
};

template <typename V, typename T> LFO_WIDE inline V loadAt(const T* p)
{
    V v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

template <typename T, typename V> LFO_WIDE inline void storeAt(T* p, V v)
{
    __builtin_memcpy(p, &v, sizeof v);
}

LFO_WIDE inline d4 select(l4 mask, d4 a, d4 b)
{
    return (d4)((mask & (l4)a) | (~mask & (l4)b));
}

} // namespace

LFO_WIDE void stepQuads(HeadLanes& s, int even, int count, double* const* to, int n, Turn turn, void* context)
{
    Quad q[maxQuads];
    for (int v = 0; v < count; ++v) {
        const int l = 4 * v;
        q[v] = {loadAt<d4>(s.pos + l),     loadAt<d4>(s.speed + l),   loadAt<d4>(s.written + l),
                loadAt<d4>(s.window + l),  loadAt<d4>(s.leaveAt + l), loadAt<l4>(s.dir + l),
                loadAt<f4>(s.fold + l),    loadAt<f4>(s.slow + l),    loadAt<f4>(s.fast + l)};
    }
    const d4 low = _mm256_set1_pd(0.01), high = _mm256_set1_pd(0.99), near = _mm256_set1_pd(20.0);
    const f4 least = _mm_set1_ps(0.001f), one = _mm_set1_ps(1.0f);
    // Four frames at a time: each quad's positions of the four frames are
    // kept, then transposed into each head's four.
    for (int i0 = 0; i0 < n; i0 += 4) {
        const int frames = n - i0 < 4 ? n - i0 : 4;
        d4 held[maxQuads][4];
        for (int j = 0; j < frames; ++j) {
            const int i = i0 + j;
            const int from = (i & 1) == 0 ? 0 : even, until = (i & 1) == 0 ? even : count;
            const d4 frame = _mm256_set1_pd(static_cast<double>(i + 1));
            for (int v = from; v < until; ++v) {
                Quad& h = q[v];
                const d4 distance = h.written + frame - h.pos;
                h.fold = _mm256_cvtpd_ps(_mm256_min_pd(_mm256_max_pd(distance / h.window, low), high));
                const f4 a = _mm_max_ps(h.fold * h.slow, least), b = _mm_max_ps(h.fold * h.fast, least);
                h.speed = select(h.dir, _mm256_cvtps_pd(one - a), _mm256_cvtps_pd(one + b));
                const l4 leave = h.dir & (distance >= h.leaveAt);
                const l4 bounce = ~h.dir & (distance < near);
                h.dir = (h.dir & ~leave) | bounce;
                if (_mm256_movemask_pd((__m256d)bounce) != 0) {
                    storeAt(s.slow + 4 * v, h.slow);
                    storeAt(s.fast + 4 * v, h.fast);
                    for (int k = 0; k < 4; ++k)
                        if (bounce[k] != 0)
                            turn(context, 4 * v + k, s);
                    h.slow = loadAt<f4>(s.slow + 4 * v);
                    h.fast = loadAt<f4>(s.fast + 4 * v);
                }
            }
            for (int v = 0; v < count; ++v) {
                held[v][j] = q[v].pos;
                q[v].pos += q[v].speed;
            }
        }
        for (int v = 0; v < count; ++v) {
            double* const* t = to + 4 * v;
            if (frames == 4) {
                const __m256d t0 = _mm256_unpacklo_pd(held[v][0], held[v][1]);
                const __m256d t1 = _mm256_unpackhi_pd(held[v][0], held[v][1]);
                const __m256d t2 = _mm256_unpacklo_pd(held[v][2], held[v][3]);
                const __m256d t3 = _mm256_unpackhi_pd(held[v][2], held[v][3]);
                _mm256_storeu_pd(t[0] + i0, _mm256_permute2f128_pd(t0, t2, 0x20));
                _mm256_storeu_pd(t[1] + i0, _mm256_permute2f128_pd(t1, t3, 0x20));
                _mm256_storeu_pd(t[2] + i0, _mm256_permute2f128_pd(t0, t2, 0x31));
                _mm256_storeu_pd(t[3] + i0, _mm256_permute2f128_pd(t1, t3, 0x31));
            } else {
                for (int j = 0; j < frames; ++j)
                    for (int k = 0; k < 4; ++k)
                        t[k][i0 + j] = held[v][j][k];
            }
        }
    }
    for (int v = 0; v < count; ++v) {
        const int l = 4 * v;
        storeAt(s.pos + l, q[v].pos);
        storeAt(s.speed + l, q[v].speed);
        storeAt(s.dir + l, q[v].dir);
        storeAt(s.fold + l, q[v].fold);
        storeAt(s.slow + l, q[v].slow);
        storeAt(s.fast + l, q[v].fast);
    }
}

LFO_WIDE bool readsInRing(const double* positions, int n, int writtenBefore)
{
    const double farthest = lfoEnv::ringCapacity - n;
    __m256d nearest = _mm256_set1_pd(farthest), furthest = _mm256_set1_pd(1.0);
    __m256d w = _mm256_add_pd(_mm256_setr_pd(1, 2, 3, 4), _mm256_set1_pd(writtenBefore));
    const __m256d four = _mm256_set1_pd(4.0);
    int i = 0;
    for (; i + 4 <= n; i += 4, w = _mm256_add_pd(w, four)) {
        const __m256d distance = _mm256_sub_pd(w, _mm256_loadu_pd(positions + i));
        nearest = _mm256_min_pd(nearest, distance);
        furthest = _mm256_max_pd(furthest, distance);
    }
    const __m256d bad = _mm256_or_pd(_mm256_cmp_pd(nearest, _mm256_set1_pd(1.0), _CMP_LE_OQ),
                                     _mm256_cmp_pd(furthest, _mm256_set1_pd(farthest), _CMP_GT_OQ));
    bool out = _mm256_movemask_pd(bad) != 0;
    for (; i < n; ++i) {
        const double distance = static_cast<double>(writtenBefore + i + 1) - positions[i];
        out |= distance <= 1 || distance > farthest;
    }
    return !out;
}

// The frame index modulo the ring from one division for the block, and the
// fraction past it, as the 128-bit path finds them.
LFO_WIDE void readRing(const float* r, const double* positions, int n, float* y)
{
    constexpr int size = lfoEnv::ringCapacity;
    const int d0 = static_cast<int>(positions[0]);
    const int base = d0 - d0 % size;
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256i sizes = _mm256_set1_epi32(size), bases = _mm256_set1_epi32(base);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256d lo = _mm256_loadu_pd(positions + i), hi = _mm256_loadu_pd(positions + i + 4);
        const __m128i dlo = _mm256_cvttpd_epi32(lo), dhi = _mm256_cvttpd_epi32(hi);
        const __m128 flo = _mm256_cvtpd_ps(_mm256_sub_pd(lo, _mm256_cvtepi32_pd(dlo)));
        const __m128 fhi = _mm256_cvtpd_ps(_mm256_sub_pd(hi, _mm256_cvtepi32_pd(dhi)));
        const __m256 f = _mm256_insertf128_ps(_mm256_castps128_ps256(flo), fhi, 1);
        __m256i at = _mm256_sub_epi32(_mm256_inserti128_si256(_mm256_castsi128_si256(dlo), dhi, 1), bases);
        // at - size where at >= size, at + size where at < 0.
        at = _mm256_sub_epi32(at, _mm256_andnot_si256(_mm256_cmpgt_epi32(sizes, at), sizes));
        at = _mm256_add_epi32(at, _mm256_and_si256(_mm256_cmpgt_epi32(zero, at), sizes));
        // The eight reads mostly lie within sixteen frames from the first:
        // those frames are loaded and the reads picked from them in
        // registers. Else (the ring's end, a head far off its speed) one by
        // one: gathers are slow on many processors.
        const int k0 = _mm256_cvtsi256_si32(at);
        const __m256i d = _mm256_sub_epi32(at, _mm256_set1_epi32(k0));
        const __m256i outside = _mm256_or_si256(_mm256_cmpgt_epi32(d, _mm256_set1_epi32(14)),
                                                _mm256_cmpgt_epi32(zero, d));
        __m256 r0, r1;
        if (k0 <= size - 15 && _mm256_testz_si256(outside, outside)) {
            const __m256 lo = _mm256_loadu_ps(r + k0), hi = _mm256_loadu_ps(r + k0 + 8);
            const __m256i seven = _mm256_set1_epi32(7), d1 = _mm256_add_epi32(d, _mm256_set1_epi32(1));
            r0 = _mm256_blendv_ps(_mm256_permutevar8x32_ps(lo, d), _mm256_permutevar8x32_ps(hi, d),
                                  _mm256_castsi256_ps(_mm256_cmpgt_epi32(d, seven)));
            r1 = _mm256_blendv_ps(_mm256_permutevar8x32_ps(lo, d1), _mm256_permutevar8x32_ps(hi, d1),
                                  _mm256_castsi256_ps(_mm256_cmpgt_epi32(d1, seven)));
        } else {
            alignas(32) int32_t k[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(k), at);
            r0 = _mm256_setr_ps(r[k[0]], r[k[1]], r[k[2]], r[k[3]], r[k[4]], r[k[5]], r[k[6]], r[k[7]]);
            r1 = _mm256_setr_ps(r[k[0] + 1], r[k[1] + 1], r[k[2] + 1], r[k[3] + 1], r[k[4] + 1], r[k[5] + 1],
                                r[k[6] + 1], r[k[7] + 1]);
        }
        _mm256_storeu_ps(y + i, _mm256_add_ps(_mm256_mul_ps(r0, _mm256_sub_ps(one, f)), _mm256_mul_ps(r1, f)));
    }
    for (; i < n; ++i) {
        const int d = static_cast<int>(positions[i]);
        const auto f = static_cast<float>(positions[i] - static_cast<double>(d));
        int at = d - base;
        at = at >= size ? at - size : at;
        at = at < 0 ? at + size : at;
        y[i] = r[at] * (1 - f) + r[at + 1] * f;
    }
}

#else

void stepQuads(HeadLanes&, int, int, double* const*, int, Turn, void*) {}

bool readsInRing(const double*, int, int)
{
    return false;
}

void readRing(const float*, const double*, int, float*) {}

#endif

} // namespace lfoWide
