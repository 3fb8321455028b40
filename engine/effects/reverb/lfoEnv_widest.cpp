// The read heads' kernels in 512-bit vectors, for processors with AVX-512 (see
// core/widevectors.h): the operations of the 256-bit kernels, lane by lane,
// on twice as many lanes.
#include "effects/reverb/lfoEnv_wide.h"

#include <algorithm>
#include <array>
#include <utility>

#include "effects/reverb/lfoEnv.h"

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
// The fraction is the position less its truncation, rounded to float; the
// positions lie below 2^31, where the truncation in doubles is the frame's
// int32 truncation, without waiting for it. The first read's frame comes
// from its own scalar truncation, so that the ring loads need not wait for
// the vector's.
template <int C>
LFO_WIDEST inline void readSixteen(const float* const* rings, int size, int base, const double* positions,
                                   float* const* ys, int i)
{
    constexpr int kTrunc = _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC;
    const __m512d lo = _mm512_loadu_pd(positions + i), hi = _mm512_loadu_pd(positions + i + 8);
    const __m256i dlo = _mm512_cvttpd_epi32(lo), dhi = _mm512_cvttpd_epi32(hi);
    const __m256 flo = _mm512_cvtpd_ps(_mm512_sub_pd(lo, _mm512_roundscale_pd(lo, kTrunc)));
    const __m256 fhi = _mm512_cvtpd_ps(_mm512_sub_pd(hi, _mm512_roundscale_pd(hi, kTrunc)));
    const __m512 f = _mm512_insertf32x8(_mm512_castps256_ps512(flo), fhi, 1);
    const __m512 g = _mm512_sub_ps(_mm512_set1_ps(1.0f), f);
    const __m512i at =
        _mm512_sub_epi32(_mm512_inserti64x4(_mm512_castsi256_si512(dlo), dhi, 1), _mm512_set1_epi32(base));
    const int k0 = static_cast<int>(positions[i]) - base;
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

// At most three octs side by side: their state fills most of the 32
// registers.
constexpr int kGroup = 3;
// The frames of an oct held for its transposition into the heads' rows.
constexpr int kHeld = 8;

// A lane falling behind takes the speed 1 - max(0.001, fold x slow), one
// gaining 1 + max(0.001, fold x fast), with the fold clamped to [0.01, 0.99].
// Rounding keeps the order, so the rounded product of the clamped fold with a
// depth is the rounded product of the unclamped fold clamped between the
// rounded products of the fold's bounds with the depth; the max with 0.001
// moves into those bounds, and the sign of a lane falling behind into its
// depth. So a speed is 1 + clamp(fold x depth, lo, hi), with the signed depth
// (fast, or -slow) and the bounds found here whenever a lane's direction or
// depths change: one product and one clamp after the fold, instead of
// a clamp, a product, a max and a sign.
struct SpeedBounds {
    __m256 depth, lo, hi;
};

LFO_WIDEST __attribute__((always_inline)) inline SpeedBounds speedBounds(__mmask8 dir, __m256 slow, __m256 fast)
{
    const __m256 low = _mm256_set1_ps(static_cast<float>(0.01)), high = _mm256_set1_ps(static_cast<float>(0.99));
    const __m256 least = _mm256_set1_ps(0.001f), minus = _mm256_set1_ps(-0.0f);
    const __m256 d = _mm256_mask_blend_ps(dir, fast, slow);
    const __m256 p = _mm256_mul_ps(low, d), r = _mm256_mul_ps(high, d);
    const __m256 lo = _mm256_max_ps(_mm256_min_ps(p, r), least), hi = _mm256_max_ps(_mm256_max_ps(p, r), least);
    // Falling behind: -max(0.001, clamp(x, lo, hi)) = clamp(-x, -hi, -lo).
    return {_mm256_mask_xor_ps(d, dir, d, minus), _mm256_mask_blend_ps(dir, lo, _mm256_xor_ps(hi, minus)),
            _mm256_mask_blend_ps(dir, hi, _mm256_xor_ps(lo, minus))};
}

// The speeds from folds rounded to float, not yet clamped.
LFO_WIDEST __attribute__((always_inline)) inline __m512d speedOf(__m256 fold, const SpeedBounds& b)
{
    const __m256 a = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(fold, b.depth), b.lo), b.hi);
    return _mm512_cvtps_pd(_mm256_add_ps(_mm256_set1_ps(1.0f), a));
}

// One recomputation of an oct's speeds from the heads' distances behind the
// writer, as lfoWide's quads recompute theirs. A lane that reached the writer
// turns, and its owner gives it the depths of its LFO's next step (in
// s.slow and s.fast, where the lanes' depths stay through the block). thr
// holds each lane's threshold of its direction: its leaveAt falling behind,
// 20 gaining.
// The fold is distance / window, rounded as the division rounds it, then
// to float. The product with the window's reciprocal (rounded as
// 1 / window) is within two units in a double's last place of the rounded
// quotient, so its float is the quotient's unless a point halfway between
// two floats lies that near: where the 29 low bits of the product's
// significand, those its float drops, lie within 16 of halfway (2^28); about
// one lane in 2^24. (The quotients' sizes lie well inside the floats' normal
// range, or are 0.) The speeds wait only for the product; in those rare lanes
// the quotient comes from the product with one correction by its exact
// remainder (Markstein's theorem: with the reciprocal within half a unit in
// the last place and the product within one, the corrected quotient is the
// rounded one), and the fold and the speeds from it.
LFO_WIDEST __attribute__((always_inline)) inline void recompute(__m512d distance, __m512d& speed, __mmask8& dir,
                                                                __m256& fold, SpeedBounds& bounds, bool& reach,
                                                                const double* window, const double* reciprocal,
                                                                const double* leaveAt, double* thr,
                                                                lfoWide::HeadLanes& s, int lane0, lfoWide::Turn turn,
                                                                void* context)
{
    const __m512d near = _mm512_set1_pd(20.0);
    const __m256 low = _mm256_set1_ps(static_cast<float>(0.01)), high = _mm256_set1_ps(static_cast<float>(0.99));
    const __m512d y = _mm512_load_pd(reciprocal);
    const __m512d q = _mm512_mul_pd(distance, y);
    __m256 f = _mm512_cvtpd_ps(q);
    speed = speedOf(f, bounds);
    // The 29 bits less (halfway - 16) in [0, 32): none of bits 5..28 set.
    const __m512i off = _mm512_add_epi64(_mm512_castpd_si512(q), _mm512_set1_epi64((1 << 28) + 16));
    if (__builtin_expect(_mm512_testn_epi64_mask(off, _mm512_set1_epi64(0x1fffffe0)) != 0, 0)) {
        const __m512d w = _mm512_load_pd(window);
        f = _mm512_cvtpd_ps(_mm512_fmadd_pd(_mm512_fnmadd_pd(w, q, distance), y, q));
        speed = speedOf(f, bounds);
    }
    // The quotient clamped to [0.01, 0.99] and rounded to float is the
    // rounded quotient clamped to those bounds rounded to float (rounding
    // keeps the order).
    fold = _mm256_min_ps(_mm256_max_ps(f, low), high);
    // A lane falling behind leaves at its window's end, one gaining turns
    // 20 frames behind the writer: one comparison with the threshold of each
    // lane's direction (thr, kept as the directions change) finds both; it
    // is set where the distance reached the threshold, and the lanes whose
    // comparison differs from their direction change it.
    const __mmask8 m = _mm512_cmp_pd_mask(distance, _mm512_load_pd(thr), _CMP_GE_OQ);
    const __mmask8 flip = static_cast<__mmask8>(~(dir ^ m));
    if (__builtin_expect(flip != 0, 0)) {
        const __mmask8 bounce = static_cast<__mmask8>(~dir & flip);
        dir = static_cast<__mmask8>(dir ^ flip);
        reach = true;
        _mm512_store_pd(thr, _mm512_mask_blend_pd(dir, near, _mm512_load_pd(leaveAt)));
        for (int k = 0; k < 8; ++k)
            if ((bounce >> k) & 1)
                turn(context, lane0 + k, s);
        bounds = speedBounds(dir, _mm256_load_ps(s.slow + lane0), _mm256_load_ps(s.fast + lane0));
    }
}

// Eight frames of an oct's positions (held[0..8)) as eight heads' rows, into
// t[j][at..at + 8).
LFO_WIDEST __attribute__((always_inline)) inline void transposeEight(const __m512d* r, double* const* t, int at)
{
    const __m512d t0 = _mm512_unpacklo_pd(r[0], r[1]), t1 = _mm512_unpackhi_pd(r[0], r[1]);
    const __m512d t2 = _mm512_unpacklo_pd(r[2], r[3]), t3 = _mm512_unpackhi_pd(r[2], r[3]);
    const __m512d t4 = _mm512_unpacklo_pd(r[4], r[5]), t5 = _mm512_unpackhi_pd(r[4], r[5]);
    const __m512d t6 = _mm512_unpacklo_pd(r[6], r[7]), t7 = _mm512_unpackhi_pd(r[6], r[7]);
    // Lanes 0 and 4 (u0), 2 and 6 (u1), 1 and 5 (u2), 3 and 7 (u3) of
    // frames 0-3, u4-u7 those of frames 4-7.
    const __m512d u0 = _mm512_shuffle_f64x2(t0, t2, 0x88), u1 = _mm512_shuffle_f64x2(t0, t2, 0xdd);
    const __m512d u2 = _mm512_shuffle_f64x2(t1, t3, 0x88), u3 = _mm512_shuffle_f64x2(t1, t3, 0xdd);
    const __m512d u4 = _mm512_shuffle_f64x2(t4, t6, 0x88), u5 = _mm512_shuffle_f64x2(t4, t6, 0xdd);
    const __m512d u6 = _mm512_shuffle_f64x2(t5, t7, 0x88), u7 = _mm512_shuffle_f64x2(t5, t7, 0xdd);
    _mm512_storeu_pd(t[0] + at, _mm512_shuffle_f64x2(u0, u4, 0x88));
    _mm512_storeu_pd(t[4] + at, _mm512_shuffle_f64x2(u0, u4, 0xdd));
    _mm512_storeu_pd(t[2] + at, _mm512_shuffle_f64x2(u1, u5, 0x88));
    _mm512_storeu_pd(t[6] + at, _mm512_shuffle_f64x2(u1, u5, 0xdd));
    _mm512_storeu_pd(t[1] + at, _mm512_shuffle_f64x2(u2, u6, 0x88));
    _mm512_storeu_pd(t[5] + at, _mm512_shuffle_f64x2(u2, u6, 0xdd));
    _mm512_storeu_pd(t[3] + at, _mm512_shuffle_f64x2(u3, u7, 0x88));
    _mm512_storeu_pd(t[7] + at, _mm512_shuffle_f64x2(u3, u7, 0xdd));
}

// K octs side by side through the whole block, their state in registers:
// octs [0, E) recompute their speeds on the even frames, [E, K) on the odd
// ones. Oct k's position of frame i goes to track[k * kHeld + i % 8], and
// every eight frames from there into its heads' rows (to[8 (v0 + k) + j]):
// the transposition fills the time the speeds' recursion leaves idle, and
// the held frames take little room in the caches beside the rows.
template <int K, int E>
LFO_WIDEST void stepGroup(lfoWide::HeadLanes& s, int v0, __m512d* track, double* const* to, int n,
                          lfoWide::Turn turn, void* context)
{
    __m512d pos[K], speed[K], written[K], nearest[K], furthest[K];
    __mmask8 dir[K];
    __m256 fold[K];
    SpeedBounds bounds[K];
    bool reach[K];
    alignas(64) double reciprocal[8 * K];
    alignas(64) double thr[8 * K];
    const __m512d farthest = _mm512_set1_pd(static_cast<double>(lfoEnv::ringCapacity - n));
#pragma GCC unroll 8
    for (int k = 0; k < K; ++k) {
        const int l = 8 * (v0 + k);
        _mm512_store_pd(reciprocal + 8 * k, _mm512_div_pd(_mm512_set1_pd(1.0), _mm512_load_pd(s.window + l)));
        pos[k] = _mm512_load_pd(s.pos + l);
        speed[k] = _mm512_load_pd(s.speed + l);
        written[k] = _mm512_load_pd(s.written + l);
        dir[k] = _mm512_cmpneq_epi64_mask(_mm512_load_si512(s.dir + l), _mm512_setzero_si512());
        _mm512_store_pd(thr + 8 * k,
                        _mm512_mask_blend_pd(dir[k], _mm512_set1_pd(20.0), _mm512_load_pd(s.leaveAt + l)));
        fold[k] = _mm256_load_ps(s.fold + l);
        bounds[k] = speedBounds(dir[k], _mm256_load_ps(s.slow + l), _mm256_load_ps(s.fast + l));
        reach[k] = true;
        nearest[k] = farthest;
        furthest[k] = _mm512_set1_pd(1.0);
    }
    // The least and the greatest distance of the block lie on its first or
    // last frame, or where a head turns: while a head keeps its direction its
    // speed stays at least a thousandth of a frame on the same side of 1
    // (below falling behind, above gaining), so its distance moves the same
    // way by far more than a rounding of its position. A head whose direction
    // changes keeps the speed of the old one until its next recomputation, so
    // the distances of the recomputations that follow a change (reach), and
    // of the block's first (whose speed may come from before a change on the
    // last frame of the block before), are the only others needed.
#define LFO_REACH(k, distance)                                                                                   \
    do {                                                                                                         \
        nearest[k] = _mm512_min_pd(nearest[k], (distance));                                                      \
        furthest[k] = _mm512_max_pd(furthest[k], (distance));                                                    \
    } while (false)
#pragma GCC unroll 8
    for (int k = 0; k < K; ++k)
        if (n > 0)
            LFO_REACH(k, _mm512_sub_pd(_mm512_add_pd(written[k], _mm512_set1_pd(1.0)), pos[k]));
#define LFO_FRAME(k, i, f, changes)                                                                               \
    do {                                                                                                         \
        if (changes) {                                                                                           \
            const __m512d distance = _mm512_sub_pd(_mm512_add_pd(written[k], (f)), pos[k]);                      \
            if (__builtin_expect(reach[k], 0)) {                                                                 \
                LFO_REACH(k, distance);                                                                          \
                reach[k] = false;                                                                                \
            }                                                                                                    \
            recompute(distance, speed[k], dir[k], fold[k], bounds[k], reach[k], s.window + 8 * (v0 + (k)),       \
                      reciprocal + 8 * (k), s.leaveAt + 8 * (v0 + (k)), thr + 8 * (k), s, 8 * (v0 + (k)), turn,  \
                      context);                                                                                  \
        }                                                                                                        \
        track[(k) * kHeld + ((i) & 7)] = pos[k];                                                                 \
        pos[k] = _mm512_add_pd(pos[k], speed[k]);                                                                \
    } while (false)
    int i = 0;
    for (; i + 2 <= n; i += 2) {
        const __m512d f0 = _mm512_set1_pd(static_cast<double>(i + 1));
        const __m512d f1 = _mm512_set1_pd(static_cast<double>(i + 2));
#pragma GCC unroll 8
        for (int k = 0; k < K; ++k) {
            LFO_FRAME(k, i, f0, k < E);
            LFO_FRAME(k, i + 1, f1, k >= E);
        }
        if ((i & 7) == 6) {
#pragma GCC unroll 8
            for (int k = 0; k < K; ++k)
                transposeEight(track + k * kHeld, to + 8 * (v0 + k), i - 6);
        }
    }
    if (i < n) {
        const __m512d f0 = _mm512_set1_pd(static_cast<double>(i + 1));
#pragma GCC unroll 8
        for (int k = 0; k < K; ++k)
            LFO_FRAME(k, i, f0, k < E);
    }
#undef LFO_FRAME
    if (n > 0) {
        const __m512d last = _mm512_set1_pd(static_cast<double>(n));
#pragma GCC unroll 8
        for (int k = 0; k < K; ++k)
            LFO_REACH(k, _mm512_sub_pd(_mm512_add_pd(written[k], last), track[k * kHeld + ((n - 1) & 7)]));
    }
#undef LFO_REACH
    // The frames after the last eight.
    alignas(64) double lanes[8];
    for (int k = 0; k < K; ++k)
        for (int f = n & ~7; f < n; ++f) {
            _mm512_store_pd(lanes, track[k * kHeld + (f & 7)]);
            for (int j = 0; j < 8; ++j)
                to[8 * (v0 + k) + j][f] = lanes[j];
        }
#pragma GCC unroll 8
    for (int k = 0; k < K; ++k) {
        const int l = 8 * (v0 + k);
        _mm512_store_pd(s.pos + l, pos[k]);
        _mm512_store_pd(s.speed + l, speed[k]);
        _mm512_store_si512(s.dir + l, _mm512_movm_epi64(dir[k]));
        _mm256_store_ps(s.fold + l, fold[k]);
        _mm512_store_pd(s.nearest + l, nearest[k]);
        _mm512_store_pd(s.furthest + l, furthest[k]);
    }
}

using GroupStep = void (*)(lfoWide::HeadLanes&, int, __m512d*, double* const*, int, lfoWide::Turn, void*);

template <int K, int... E> constexpr auto groupRow(std::integer_sequence<int, E...>)
{
    return std::array<GroupStep, kGroup + 1>{stepGroup<K, E>...};
}

// stepGroup<K, E> at [K - 1][E].
template <int... K> constexpr auto groupTable(std::integer_sequence<int, K...>)
{
    return std::array<std::array<GroupStep, kGroup + 1>, kGroup>{
        groupRow<K + 1>(std::make_integer_sequence<int, K + 2>{})...};
}

const auto kGroupSteps = groupTable(std::make_integer_sequence<int, kGroup>{});

} // namespace

LFO_WIDEST void stepOcts(lfoWide::HeadLanes& s, int even, int count, double* const* to, int n, lfoWide::Turn turn,
                         void* context)
{
    alignas(64) __m512d track[kGroup * kHeld];
    const int groups = (count + kGroup - 1) / kGroup;
    for (int g = 0, v0 = 0; g < groups; ++g) {
        const int size = (count - v0) / (groups - g);
        const int evens = std::clamp(even - v0, 0, size);
        kGroupSteps[size - 1][evens](s, v0, track, to, n, turn, context);
        v0 += size;
    }
}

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

void stepOcts(lfoWide::HeadLanes&, int, int, double* const*, int, lfoWide::Turn, void*) {}

#endif

} // namespace lfoWidest
