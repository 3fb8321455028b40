#include "effects/reverb/lfoEnv_wide.h"

#include <algorithm>
#include <array>
#include <utility>

#include "effects/reverb/lfoEnv.h"
#include "platform/rbj.h"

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

// A lane falling behind takes the speed 1 - max(0.001, fold x slow), one
// gaining 1 + max(0.001, fold x fast), with the fold clamped to [0.01, 0.99].
// Rounding keeps the order, so the rounded product of the clamped fold with a
// depth is the rounded product of the unclamped fold clamped between the
// rounded products of the fold's bounds with the depth; the max with 0.001
// moves into those bounds, and the sign of a lane falling behind into its
// depth. So a speed is 1 + clamp(fold x depth, lo, hi), with the signed depth
// (fast, or -slow) and the bounds found here whenever a lane's direction or
// depths change: one product and one clamp after the fold, instead of
// a clamp, two products, two maxes and a choice.
struct SpeedBounds {
    f4 depth, lo, hi;
};

LFO_WIDE __attribute__((always_inline)) inline SpeedBounds speedBounds(l4 dir, f4 slow, f4 fast)
{
    const f4 low = _mm_set1_ps(static_cast<float>(0.01)), high = _mm_set1_ps(static_cast<float>(0.99));
    const f4 least = _mm_set1_ps(0.001f), minus = _mm_set1_ps(-0.0f);
    // The directions' 64-bit masks as 32-bit ones.
    const __m128 back = _mm_castsi128_ps(_mm256_castsi256_si128(
        _mm256_permutevar8x32_epi32((__m256i)dir, _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6))));
    const f4 d = _mm_blendv_ps(fast, slow, back);
    const f4 p = low * d, r = high * d;
    const f4 lo = _mm_max_ps(_mm_min_ps(p, r), least), hi = _mm_max_ps(_mm_max_ps(p, r), least);
    // Falling behind: -max(0.001, clamp(x, lo, hi)) = clamp(-x, -hi, -lo).
    return {_mm_xor_ps(d, _mm_and_ps(back, minus)), _mm_blendv_ps(lo, _mm_xor_ps(hi, minus), back),
            _mm_blendv_ps(hi, _mm_xor_ps(lo, minus), back)};
}

// The speeds from folds rounded to float, not yet clamped.
LFO_WIDE __attribute__((always_inline)) inline d4 speedOf(f4 fold, const SpeedBounds& b)
{
    return _mm256_cvtps_pd(_mm_set1_ps(1.0f) + _mm_min_ps(_mm_max_ps(fold * b.depth, b.lo), b.hi));
}

// One recomputation of a quad's speeds from the heads' distances behind the
// writer: the operations of the 128-bit path lane by lane. A lane that
// reached the writer turns, and its owner gives it the depths of its LFO's
// next step (in s.slow and s.fast, where the lanes' depths stay through the
// block).
// The fold is the division's float. The product of the distance with the
// window's reciprocal is within two units in a double's last place of the
// quotient, so its float is the quotient's unless a point halfway between two
// floats lies that near: where the 29 low bits of the product's significand,
// those its float drops, lie within 16 of halfway (2^28); about one lane in
// 2^24. (The quotients' sizes lie well inside the floats' normal range, or
// are 0.) The speeds wait only for the product; in those rare lanes the fold
// and the speeds come from the division.
LFO_WIDE __attribute__((always_inline)) inline void recompute(d4 distance, d4& speed, l4& dir, f4& fold,
                                                              SpeedBounds& bounds, bool& reach, d4 window,
                                                              d4 reciprocal, d4 leaveAt, HeadLanes& s, int lane0,
                                                              Turn turn, void* context)
{
    const d4 near = _mm256_set1_pd(20.0);
    const f4 low = _mm_set1_ps(static_cast<float>(0.01)), high = _mm_set1_ps(static_cast<float>(0.99));
    const d4 q = distance * reciprocal;
    f4 f = _mm256_cvtpd_ps(q);
    speed = speedOf(f, bounds);
    // The 29 bits less (halfway - 16) in [0, 32): none of bits 5..28 set.
    const l4 off = ((l4)q + ((1 << 28) + 16)) & 0x1fffffe0;
    if (__builtin_expect(_mm256_movemask_pd((__m256d)(off == 0)) != 0, 0)) {
        f = _mm256_cvtpd_ps(distance / window);
        speed = speedOf(f, bounds);
    }
    // The quotient clamped to [0.01, 0.99] and rounded to float is the
    // rounded quotient clamped to those bounds rounded to float (rounding
    // keeps the order).
    fold = _mm_min_ps(_mm_max_ps(f, low), high);
    const l4 leave = dir & (distance >= leaveAt);
    const l4 bounce = ~dir & (distance < near);
    if (__builtin_expect(_mm256_movemask_pd((__m256d)(leave | bounce)) != 0, 0)) {
        dir = (dir & ~leave) | bounce;
        reach = true;
        for (int k = 0; k < 4; ++k)
            if (bounce[k] != 0)
                turn(context, lane0 + k, s);
        bounds = speedBounds(dir, loadAt<f4>(s.slow + lane0), loadAt<f4>(s.fast + lane0));
    }
}

constexpr int kGroup = 6;
// The frames of a quad held for its transposition into the heads' rows.
constexpr int kHeld = 4;

// Four frames of a quad's positions (held[0..4)) as four heads' rows, into
// t[j][at..at + 4).
LFO_WIDE __attribute__((always_inline)) inline void transposeFour(const d4* held, double* const* t, int at)
{
    const __m256d t0 = _mm256_unpacklo_pd(held[0], held[1]);
    const __m256d t1 = _mm256_unpackhi_pd(held[0], held[1]);
    const __m256d t2 = _mm256_unpacklo_pd(held[2], held[3]);
    const __m256d t3 = _mm256_unpackhi_pd(held[2], held[3]);
    _mm256_storeu_pd(t[0] + at, _mm256_permute2f128_pd(t0, t2, 0x20));
    _mm256_storeu_pd(t[1] + at, _mm256_permute2f128_pd(t1, t3, 0x20));
    _mm256_storeu_pd(t[2] + at, _mm256_permute2f128_pd(t0, t2, 0x31));
    _mm256_storeu_pd(t[3] + at, _mm256_permute2f128_pd(t1, t3, 0x31));
}

// K quads side by side through the whole block, their state in registers:
// quads [0, E) recompute their speeds on the even frames, [E, K) on the odd
// ones. Quad k's position of frame i goes to track[k * kHeld + i % 4], and
// every four frames from there into its heads' rows (to[4 (v0 + k) + j]),
// in the time the speeds' recursion leaves idle.
template <int K, int E>
LFO_WIDE void stepGroup(HeadLanes& s, int v0, d4* track, double* const* to, int n, Turn turn, void* context)
{
    d4 pos[K], speed[K], written[K], window[K], reciprocal[K], leaveAt[K], nearest[K], furthest[K];
    l4 dir[K];
    f4 fold[K];
    SpeedBounds bounds[K];
    bool reach[K];
    const d4 farthest = _mm256_set1_pd(static_cast<double>(lfoEnv::ringCapacity - n));
#pragma GCC unroll 8
    for (int k = 0; k < K; ++k) {
        const int l = 4 * (v0 + k);
        pos[k] = loadAt<d4>(s.pos + l);
        speed[k] = loadAt<d4>(s.speed + l);
        written[k] = loadAt<d4>(s.written + l);
        window[k] = loadAt<d4>(s.window + l);
        reciprocal[k] = _mm256_set1_pd(1.0) / window[k];
        leaveAt[k] = loadAt<d4>(s.leaveAt + l);
        dir[k] = loadAt<l4>(s.dir + l);
        fold[k] = loadAt<f4>(s.fold + l);
        bounds[k] = speedBounds(dir[k], loadAt<f4>(s.slow + l), loadAt<f4>(s.fast + l));
        reach[k] = true;
        nearest[k] = farthest;
        furthest[k] = _mm256_set1_pd(1.0);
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
        nearest[k] = _mm256_min_pd(nearest[k], (distance));                                                      \
        furthest[k] = _mm256_max_pd(furthest[k], (distance));                                                    \
    } while (false)
#pragma GCC unroll 8
    for (int k = 0; k < K; ++k)
        if (n > 0)
            LFO_REACH(k, written[k] + _mm256_set1_pd(1.0) - pos[k]);
    // Frame i of quad k: where the speeds change on this frame, its distance
    // behind the writer and the speeds; the position kept and stepped.
#define LFO_FRAME(k, i, f, changes)                                                                               \
    do {                                                                                                         \
        if (changes) {                                                                                           \
            const d4 distance = written[k] + (f) - pos[k];                                                       \
            if (__builtin_expect(reach[k], 0)) {                                                                 \
                LFO_REACH(k, distance);                                                                          \
                reach[k] = false;                                                                                \
            }                                                                                                    \
            recompute(distance, speed[k], dir[k], fold[k], bounds[k], reach[k], window[k], reciprocal[k],        \
                      leaveAt[k], s, 4 * (v0 + (k)), turn, context);                                             \
        }                                                                                                        \
        track[(k) * kHeld + ((i) & 3)] = pos[k];                                                                 \
        pos[k] += speed[k];                                                                                      \
    } while (false)
    int i = 0;
    for (; i + 2 <= n; i += 2) {
        const d4 f0 = _mm256_set1_pd(static_cast<double>(i + 1)), f1 = _mm256_set1_pd(static_cast<double>(i + 2));
#pragma GCC unroll 8
        for (int k = 0; k < K; ++k) {
            LFO_FRAME(k, i, f0, k < E);
            LFO_FRAME(k, i + 1, f1, k >= E);
        }
        if ((i & 3) == 2) {
#pragma GCC unroll 8
            for (int k = 0; k < K; ++k)
                transposeFour(track + k * kHeld, to + 4 * (v0 + k), i - 2);
        }
    }
    if (i < n) {
        const d4 f0 = _mm256_set1_pd(static_cast<double>(i + 1));
#pragma GCC unroll 8
        for (int k = 0; k < K; ++k)
            LFO_FRAME(k, i, f0, k < E);
    }
#undef LFO_FRAME
#pragma GCC unroll 8
    for (int k = 0; k < K; ++k)
        if (n > 0)
            LFO_REACH(k, written[k] + _mm256_set1_pd(static_cast<double>(n)) - track[k * kHeld + ((n - 1) & 3)]);
#undef LFO_REACH
    // The frames after the last four.
    for (int k = 0; k < K; ++k)
        for (int f = n & ~3; f < n; ++f)
            for (int j = 0; j < 4; ++j)
                to[4 * (v0 + k) + j][f] = track[k * kHeld + (f & 3)][j];
#pragma GCC unroll 8
    for (int k = 0; k < K; ++k) {
        const int l = 4 * (v0 + k);
        storeAt(s.pos + l, pos[k]);
        storeAt(s.speed + l, speed[k]);
        storeAt(s.dir + l, dir[k]);
        storeAt(s.fold + l, fold[k]);
        storeAt(s.nearest + l, nearest[k]);
        storeAt(s.furthest + l, furthest[k]);
    }
}

using GroupStep = void (*)(HeadLanes&, int, d4*, double* const*, int, Turn, void*);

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

// The quads in groups of at most kGroup, as evenly as possible, each group
// through the whole block before the next.
LFO_WIDE void stepQuads(HeadLanes& s, int even, int count, double* const* to, int n, Turn turn, void* context)
{
    alignas(32) d4 track[kGroup * kHeld];
    const int groups = (count + kGroup - 1) / kGroup;
    for (int g = 0, v0 = 0; g < groups; ++g) {
        const int size = (count - v0) / (groups - g);
        const int evens = std::clamp(even - v0, 0, size);
        kGroupSteps[size - 1][evens](s, v0, track, to, n, turn, context);
        v0 += size;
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
    const int d0 = static_cast<int>(positions[0]);
    readRing(r, lfoEnv::ringCapacity, d0 - d0 % lfoEnv::ringCapacity, positions, n, y);
}

namespace {

// readRing's loop over C rings read at the same positions (the channels of
// one tap), each position's frame and fraction found once; without Fold the
// caller has found that every read lies within the ring.
template <bool Fold, int C>
LFO_WIDE inline void readRingFrom(const float* const* rings, int size, int base, const double* positions, int n,
                                  float* const* ys)
{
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
        const __m256 g = _mm256_sub_ps(one, f);
        __m256i at = _mm256_sub_epi32(_mm256_inserti128_si256(_mm256_castsi128_si256(dlo), dhi, 1), bases);
        // at - size where at >= size, at + size where at < 0.
        if (Fold) {
            at = _mm256_sub_epi32(at, _mm256_andnot_si256(_mm256_cmpgt_epi32(sizes, at), sizes));
            at = _mm256_add_epi32(at, _mm256_and_si256(_mm256_cmpgt_epi32(zero, at), sizes));
        }
        // The eight reads mostly lie within sixteen frames from the first:
        // those frames are loaded and the reads picked from them in
        // registers. Else (the ring's end, a head far off its speed) one by
        // one: gathers are slow on many processors.
        const int k0 = _mm256_cvtsi256_si32(at);
        const __m256i d = _mm256_sub_epi32(at, _mm256_set1_epi32(k0));
        const __m256i outside = _mm256_or_si256(_mm256_cmpgt_epi32(d, _mm256_set1_epi32(14)),
                                                _mm256_cmpgt_epi32(zero, d));
        if (k0 <= size - 15 && _mm256_testz_si256(outside, outside)) {
            const __m256i seven = _mm256_set1_epi32(7), d1 = _mm256_add_epi32(d, _mm256_set1_epi32(1));
            const __m256 high0 = _mm256_castsi256_ps(_mm256_cmpgt_epi32(d, seven));
            const __m256 high1 = _mm256_castsi256_ps(_mm256_cmpgt_epi32(d1, seven));
            for (int c = 0; c < C; ++c) {
                const float* r = rings[c];
                const __m256 lo = _mm256_loadu_ps(r + k0), hi = _mm256_loadu_ps(r + k0 + 8);
                const __m256 r0 =
                    _mm256_blendv_ps(_mm256_permutevar8x32_ps(lo, d), _mm256_permutevar8x32_ps(hi, d), high0);
                const __m256 r1 =
                    _mm256_blendv_ps(_mm256_permutevar8x32_ps(lo, d1), _mm256_permutevar8x32_ps(hi, d1), high1);
                _mm256_storeu_ps(ys[c] + i, _mm256_add_ps(_mm256_mul_ps(r0, g), _mm256_mul_ps(r1, f)));
            }
        } else {
            alignas(32) int32_t k[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(k), at);
            for (int c = 0; c < C; ++c) {
                const float* r = rings[c];
                const __m256 r0 =
                    _mm256_setr_ps(r[k[0]], r[k[1]], r[k[2]], r[k[3]], r[k[4]], r[k[5]], r[k[6]], r[k[7]]);
                const __m256 r1 = _mm256_setr_ps(r[k[0] + 1], r[k[1] + 1], r[k[2] + 1], r[k[3] + 1], r[k[4] + 1],
                                                 r[k[5] + 1], r[k[6] + 1], r[k[7] + 1]);
                _mm256_storeu_ps(ys[c] + i, _mm256_add_ps(_mm256_mul_ps(r0, g), _mm256_mul_ps(r1, f)));
            }
        }
    }
    for (; i < n; ++i) {
        const int d = static_cast<int>(positions[i]);
        const auto f = static_cast<float>(positions[i] - static_cast<double>(d));
        int at = d - base;
        if (Fold) {
            at = at >= size ? at - size : at;
            at = at < 0 ? at + size : at;
        }
        for (int c = 0; c < C; ++c)
            ys[c][i] = rings[c][at] * (1 - f) + rings[c][at + 1] * f;
    }
}

} // namespace

LFO_WIDE void readRing(const float* r, int size, int base, const double* positions, int n, float* y)
{
    readRingFrom<true, 1>(&r, size, base, positions, n, &y);
}

LFO_WIDE void readRingWithin(const float* r, int size, int base, const double* positions, int n, float* y)
{
    readRingFrom<false, 1>(&r, size, base, positions, n, &y);
}

LFO_WIDE void readRings(const float* const* r, int channels, int size, int base, const double* positions, int n,
                        float* const* y, bool within)
{
    if (channels == 2 && within)
        readRingFrom<false, 2>(r, size, base, positions, n, y);
    else if (channels == 2)
        readRingFrom<true, 2>(r, size, base, positions, n, y);
    else
        for (int c = 0; c < channels; ++c)
            if (within)
                readRingFrom<false, 1>(r + c, size, base, positions, n, y + c);
            else
                readRingFrom<true, 1>(r + c, size, base, positions, n, y + c);
}


// Pan after pan, four frames to a vector: frame i of a pan moving toward its
// target lies at pan + i step until that passes the target (as
// lfoEnv::panAt), and the frames take their gains from there.
LFO_WIDE void movePans(double* pan, const double* target, const double* step, float* const* left,
                       float* const* right, int count, int frames)
{
    const d4 one = _mm256_set1_pd(1.0), two = _mm256_set1_pd(2.0), four = _mm256_set1_pd(4.0);
    for (int k = 0; k < count; ++k) {
        const double p = pan[k], t = target[k];
        float* l = left[k];
        float* r = right[k];
        // A pan at its target keeps its value (adding 0 would turn -0 into 0).
        const double delta = t > p ? step[k] : t < p ? -step[k] : 0.0;
        const d4 from = _mm256_set1_pd(p), to = _mm256_set1_pd(t), d = _mm256_set1_pd(delta);
        d4 frame = _mm256_setr_pd(1, 2, 3, 4);
        auto at = [&](d4 q) LFO_WIDE {
            return delta > 0 ? _mm256_min_pd(to, q) : delta < 0 ? _mm256_max_pd(to, q) : from;
        };
        int i = 0;
        for (; i + 4 <= frames; i += 4, frame = frame + four) {
            const d4 v = at(from + d * frame);
            _mm_storeu_ps(l + i, _mm_mul_ps(_mm_loadu_ps(l + i), _mm256_cvtpd_ps(two * (one - v))));
            _mm_storeu_ps(r + i, _mm_mul_ps(_mm_loadu_ps(r + i), _mm256_cvtpd_ps(two * v)));
        }
        for (; i < frames; ++i) {
            const double v = delta == 0 ? p : lfoEnv::panAt(p, t, delta, i + 1);
            l[i] *= static_cast<float>(2 * (1 - v));
            r[i] *= static_cast<float>(2 * v);
        }
        if (frames > 0)
            pan[k] = delta == 0 ? p : lfoEnv::panAt(p, t, delta, frames);
    }
}

// b0 b1 b2 a1 in one vector, a2 beside it.
LFO_WIDE void stepParabola(const double* c0, const double* d0, const double* dd, rbj::Coefficients* plan, int count,
                           int keep)
{
    static_assert(sizeof(rbj::Coefficients) == 5 * sizeof(double), "five coefficients in a row");
    d4 c = loadAt<d4>(c0), d = loadAt<d4>(d0);
    const d4 step = loadAt<d4>(dd);
    double ca2 = c0[4], da2 = d0[4];
    const double step4 = dd[4];
    for (int j = 0; j < count; ++j) {
        c += d;
        ca2 += da2;
        d += step;
        da2 += step4;
        if (j != keep) {
            storeAt(&plan[j].b0, c); // b0, b1, b2 and a1
            plan[j].a2 = ca2;
        }
    }
}

LFO_WIDE void plusZero(float* to, const float* from, int count)
{
    const __m256 zero = _mm256_setzero_ps();
    int i = 0;
    for (; i + 8 <= count; i += 8)
        _mm256_storeu_ps(to + i, _mm256_add_ps(_mm256_loadu_ps(from + i), zero));
    for (; i < count; ++i)
        to[i] = from[i] + 0.0f;
}

#else

void stepParabola(const double*, const double*, const double*, rbj::Coefficients*, int, int) {}

void plusZero(float*, const float*, int) {}

void stepQuads(HeadLanes&, int, int, double* const*, int, Turn, void*) {}

bool readsInRing(const double*, int, int)
{
    return false;
}

void readRing(const float*, const double*, int, float*) {}

void readRing(const float*, int, int, const double*, int, float*) {}

void readRingWithin(const float*, int, int, const double*, int, float*) {}

void readRings(const float* const*, int, int, int, const double*, int, float* const*, bool) {}

void movePans(double*, const double*, const double*, float* const*, float* const*, int, int) {}

#endif

} // namespace lfoWide

#if defined(LFO_WIDE)

using lfoWide::d4;
using lfoWide::l4;
using lfoWide::loadAt;
using lfoWide::select;
using lfoWide::storeAt;

// sweepPair's arithmetic in Q quads of four lanes, quad after quad in each
// chunk; a chunk in which a lane moves on to its next step runs sweepChunk for
// the lanes of its quad.
template <int Q> LFO_WIDE void lfoEnv::sweepQuadsOf(lfoEnv* const* e, int count, float* const* out)
{
    constexpr int L = 4 * Q;
    SweepLfo s[L];
    alignas(32) double ph_[L], target_[L], slewed_[L], inc_[L], v_[L], depth_[L], start_[L], step_[L];
    alignas(32) int64_t rises_[L], falls_[L], folds_[L];
    for (int l = 0; l < L; ++l) {
        s[l] = e[l]->sweepLfo();
        depth_[l] = e[l]->depth;
        start_[l] = e[l]->start;
        step_[l] = e[l]->freqStep;
    }
    bool onlyFolds[Q];
    // The lanes of quad q from the LFOs' states.
    auto unpack = [&](int q) {
        for (int l = 4 * q; l < 4 * q + 4; ++l) {
            ph_[l] = s[l].ph;
            target_[l] = s[l].target;
            slewed_[l] = s[l].slewed;
            inc_[l] = e[l]->incChunk[s[l].at];
            v_[l] = static_cast<double>(s[l].v);
            rises_[l] = s[l].form == 0 ? -1 : 0;
            falls_[l] = s[l].form == 1 ? -1 : 0;
            folds_[l] = s[l].form == 2 ? -1 : 0;
        }
        const SweepLfo* f = s + 4 * q;
        onlyFolds[q] = f[0].form == 2 && f[1].form == 2 && f[2].form == 2 && f[3].form == 2;
    };
    d4 ph[Q], target[Q], slewed[Q], inc[Q], v[Q], depth[Q], start[Q], step[Q];
    l4 rises[Q], falls[Q], folds[Q]; // shapes 0, 1 and 2; another shape gives 0
#pragma GCC unroll 4
    for (int q = 0; q < Q; ++q) {
        unpack(q);
        ph[q] = loadAt<d4>(ph_ + 4 * q), target[q] = loadAt<d4>(target_ + 4 * q);
        slewed[q] = loadAt<d4>(slewed_ + 4 * q), inc[q] = loadAt<d4>(inc_ + 4 * q), v[q] = loadAt<d4>(v_ + 4 * q);
        rises[q] = loadAt<l4>(rises_ + 4 * q), falls[q] = loadAt<l4>(falls_ + 4 * q);
        folds[q] = loadAt<l4>(folds_ + 4 * q);
        depth[q] = loadAt<d4>(depth_ + 4 * q), start[q] = loadAt<d4>(start_ + 4 * q);
        step[q] = loadAt<d4>(step_ + 4 * q);
    }
    const d4 one = _mm256_set1_pd(1.0), two = _mm256_set1_pd(2.0), half = _mm256_set1_pd(0.5);
    const d4 zero = _mm256_setzero_pd();
    for (int c = 0; c < count; ++c) {
#pragma GCC unroll 4
        for (int q = 0; q < Q; ++q) {
            const d4 next = ph[q] + inc[q];
            if (_mm256_movemask_pd(_mm256_cmp_pd(next, one, _CMP_GE_OQ)) != 0) {
                storeAt(ph_ + 4 * q, ph[q]);
                storeAt(target_ + 4 * q, target[q]);
                storeAt(slewed_ + 4 * q, slewed[q]);
                for (int l = 4 * q; l < 4 * q + 4; ++l) {
                    s[l].ph = ph_[l];
                    s[l].target = target_[l];
                    s[l].slewed = slewed_[l];
                    out[l][c] = e[l]->sweepChunk(s[l]);
                }
                unpack(q);
                ph[q] = loadAt<d4>(ph_ + 4 * q), target[q] = loadAt<d4>(target_ + 4 * q);
                slewed[q] = loadAt<d4>(slewed_ + 4 * q), inc[q] = loadAt<d4>(inc_ + 4 * q);
                v[q] = loadAt<d4>(v_ + 4 * q);
                rises[q] = loadAt<l4>(rises_ + 4 * q), falls[q] = loadAt<l4>(falls_ + 4 * q);
                folds[q] = loadAt<l4>(folds_ + 4 * q);
                continue;
            }
            ph[q] = next;
            // lfoshape below 1: x, 1 - x, and the fold (1 - x) 2 from a half
            // on, else 2 x.
            const d4 p = ph[q];
            const d4 fold = _mm256_blendv_pd(two * p, (one - p) * two, _mm256_cmp_pd(p, half, _CMP_GE_OQ));
            const d4 shaped =
                onlyFolds[q] ? fold : select(rises[q], p, select(falls[q], one - p, select(folds[q], fold, zero)));
            v[q] = _mm256_cvtps_pd(_mm256_cvtpd_ps(shaped));
            target[q] = depth[q] * v[q];
            const d4 t = target[q], w = slewed[q];
            const d4 up = _mm256_cmp_pd(t, w, _CMP_GT_OQ), down = _mm256_cmp_pd(t, w, _CMP_LT_OQ);
            slewed[q] = _mm256_blendv_pd(_mm256_blendv_pd(w, _mm256_max_pd(t, w - step[q]), down),
                                         _mm256_min_pd(t, w + step[q]), up);
            alignas(16) float f[4];
            _mm_store_ps(f, _mm256_cvtpd_ps(t + start[q]));
            for (int l = 0; l < 4; ++l)
                out[4 * q + l][c] = f[l];
        }
    }
#pragma GCC unroll 4
    for (int q = 0; q < Q; ++q) {
        storeAt(ph_ + 4 * q, ph[q]);
        storeAt(target_ + 4 * q, target[q]);
        storeAt(slewed_ + 4 * q, slewed[q]);
        storeAt(v_ + 4 * q, v[q]);
    }
    for (int l = 0; l < L; ++l) {
        s[l].ph = ph_[l];
        s[l].target = target_[l];
        s[l].slewed = slewed_[l];
        s[l].v = static_cast<float>(v_[l]);
        e[l]->keepSweepLfo(s[l]);
    }
}

// The LFOs of a block in which a lane's phase changes by the same step in
// every chunk: its LFO stays in its step (and a fold on one side of its
// middle). The lane's frequencies then lie on a line from the chunk before
// the block (the carried design's) to its last, far closer than sweepWhole's
// test of a line asks, and straight[l] says so. Where its slewed frequency
// also chases the target without reaching it, both are sums added chunk after
// chunk, and the lane's frequencies are written only where sweepKnots and
// sweepWhole read them, at its first, middle and last chunk; the other lanes
// step chunk by chunk (sweepChunk). Only a band-pass sweep's lanes
// (batchedSweep) are taken so; every lane ends in the state that stepping
// chunk after chunk leaves.
template <int Q> LFO_WIDE void lfoEnv::sweepLinesOf(lfoEnv* const* e, int count, float* const* out, bool* straight)
{
    constexpr int L = 4 * Q;
    SweepLfo s[L];
    alignas(32) double ph_[L], inc_[L], slewed_[L], step_[L], depth_[L], start_[L], carry_[L];
    alignas(32) int64_t rises_[L], falls_[L], folds_[L], carried_[L], batched_[L];
    bool sums[L];
    for (int l = 0; l < L; ++l) {
        s[l] = e[l]->sweepLfo();
        ph_[l] = s[l].ph;
        inc_[l] = e[l]->incChunk[s[l].at];
        slewed_[l] = s[l].slewed;
        step_[l] = e[l]->freqStep;
        depth_[l] = e[l]->depth;
        start_[l] = e[l]->start;
        carry_[l] = e[l]->carryFreq;
        rises_[l] = s[l].form == 0 ? -1 : 0;
        falls_[l] = s[l].form == 1 ? -1 : 0;
        folds_[l] = s[l].form == 2 ? -1 : 0;
        carried_[l] = e[l]->sweepCarry ? -1 : 0;
        batched_[l] = e[l]->batchedSweep() ? -1 : 0;
    }
    const d4 one = _mm256_set1_pd(1.0), two = _mm256_set1_pd(2.0), half = _mm256_set1_pd(0.5);
    const d4 zero = _mm256_setzero_pd();
    // lfoshape's value below 1 rounded to float, as sweepChunk takes it.
    auto shaped = [&](int q, d4 p) LFO_WIDE {
        const d4 fold = _mm256_blendv_pd(two * p, (one - p) * two, _mm256_cmp_pd(p, half, _CMP_GE_OQ));
        const l4 r = loadAt<l4>(rises_ + 4 * q), f = loadAt<l4>(falls_ + 4 * q), o = loadAt<l4>(folds_ + 4 * q);
        return _mm256_cvtps_pd(_mm256_cvtpd_ps(select(r, p, select(f, one - p, select(o, fold, zero)))));
    };
    // The chunks whose frequencies are written: the first, the middles of
    // the stretch with and without the chunk before, and the last.
    const int mid0 = std::max(0, count / 2 - 1), mid1 = (count - 1) / 2;
    d4 ph[Q], w[Q], dstep[Q], first[Q], at0[Q], at1[Q];
#pragma GCC unroll 4
    for (int q = 0; q < Q; ++q) {
        ph[q] = loadAt<d4>(ph_ + 4 * q) + loadAt<d4>(inc_ + 4 * q);
        const d4 t = loadAt<d4>(depth_ + 4 * q) * shaped(q, ph[q]), st = loadAt<d4>(step_ + 4 * q);
        const d4 w0 = loadAt<d4>(slewed_ + 4 * q);
        // Up by the step where the target lies above, else down (w + -step
        // is w - step).
        dstep[q] = _mm256_blendv_pd(-st, st, _mm256_cmp_pd(w0, t, _CMP_LT_OQ));
        w[q] = w0 + dstep[q];
        first[q] = ph[q];
    }
    auto run = [&](int from, int to) LFO_WIDE {
        for (int c = from; c < to; ++c)
#pragma GCC unroll 4
            for (int q = 0; q < Q; ++q) {
                ph[q] += loadAt<d4>(inc_ + 4 * q);
                w[q] += dstep[q];
            }
    };
    run(1, mid0 + 1);
    for (int q = 0; q < Q; ++q)
        at0[q] = ph[q];
    run(mid0 + 1, mid1 + 1);
    for (int q = 0; q < Q; ++q)
        at1[q] = ph[q];
    run(mid1 + 1, count);
    for (int q = 0; q < Q; ++q) {
        const d4 depth = loadAt<d4>(depth_ + 4 * q), start = loadAt<d4>(start_ + 4 * q);
        const d4 before = loadAt<d4>(ph_ + 4 * q), w0 = loadAt<d4>(slewed_ + 4 * q);
        const d4 vLast = shaped(q, ph[q]), tFirst = depth * shaped(q, first[q]), tLast = depth * vLast;
        auto freq = [&](d4 t) LFO_WIDE { return _mm256_cvtps_pd(_mm256_cvtpd_ps(t + start)); };
        const d4 fBefore = freq(depth * shaped(q, before)), fFirst = freq(tFirst), fLast = freq(tLast);
        const d4 f0 = freq(depth * shaped(q, at0[q])), f1 = freq(depth * shaped(q, at1[q]));
        // No step ends in the block, the phase and the slewed frequency move
        // on, and a fold stays on one side of its middle from the chunk
        // before the block on.
        l4 ok = loadAt<l4>(batched_ + 4 * q) & (l4)_mm256_cmp_pd(ph[q], one, _CMP_LT_OQ);
        ok &= (l4)_mm256_cmp_pd(loadAt<d4>(inc_ + 4 * q), zero, _CMP_GE_OQ);
        ok &= (l4)_mm256_cmp_pd(loadAt<d4>(step_ + 4 * q), zero, _CMP_GT_OQ);
        const l4 folds = loadAt<l4>(folds_ + 4 * q);
        ok &= loadAt<l4>(rises_ + 4 * q) | loadAt<l4>(falls_ + 4 * q) | folds;
        ok &= ~folds | (l4)_mm256_cmp_pd(before, half, _CMP_GE_OQ) | (l4)_mm256_cmp_pd(ph[q], half, _CMP_LT_OQ);
        // A carried design's frequency lies on the block's line.
        ok &= ~loadAt<l4>(carried_ + 4 * q) | (l4)_mm256_cmp_pd(fBefore, loadAt<d4>(carry_ + 4 * q), _CMP_EQ_OQ);
        // The frequencies' roundings (to float, of the shape and of the
        // test's line) stay below a sixtieth of the test's tolerance where
        // 5 |depth| + 4 max |f| <= 100 min |f| over the stretch.
        const d4 low = _mm256_min_pd(fBefore, _mm256_min_pd(fFirst, fLast));
        const d4 high = _mm256_max_pd(fBefore, _mm256_max_pd(fFirst, fLast));
        const d4 spread = _mm256_max_pd(depth, -depth) * 5.0 + high * 4.0;
        ok &= (l4)_mm256_cmp_pd(low, zero, _CMP_GT_OQ) & (l4)_mm256_cmp_pd(spread, low * 100.0, _CMP_LE_OQ);
        // The slewed frequency moves the same way in every chunk: it stays
        // on its side of every target, which lie between the first and the
        // last.
        const d4 tLow = _mm256_min_pd(tFirst, tLast), tHigh = _mm256_max_pd(tFirst, tLast);
        const l4 up = (l4)_mm256_cmp_pd(w0, tFirst, _CMP_LT_OQ);
        const l4 down = (l4)_mm256_cmp_pd(w0, tFirst, _CMP_GT_OQ);
        const l4 chases = (up & (l4)_mm256_cmp_pd(w[q], tLow, _CMP_LT_OQ)) |
                          (down & (l4)_mm256_cmp_pd(w[q], tHigh, _CMP_GT_OQ));
        alignas(32) double fb[4][4], state[4][4];
        storeAt(fb[0], fFirst);
        storeAt(fb[1], f0);
        storeAt(fb[2], f1);
        storeAt(fb[3], fLast);
        storeAt(state[0], ph[q]);
        storeAt(state[1], tLast);
        storeAt(state[2], w[q]);
        storeAt(state[3], vLast);
        alignas(32) int64_t lined[4], summed[4];
        storeAt(lined, ok);
        storeAt(summed, ok & chases);
        for (int j = 0; j < 4; ++j) {
            const int l = 4 * q + j;
            straight[l] = lined[j] != 0;
            sums[l] = summed[j] != 0;
            if (!sums[l])
                continue;
            out[l][0] = static_cast<float>(fb[0][j]);
            out[l][mid0] = static_cast<float>(fb[1][j]);
            out[l][mid1] = static_cast<float>(fb[2][j]);
            out[l][count - 1] = static_cast<float>(fb[3][j]);
            s[l].ph = state[0][j];
            s[l].target = state[1][j];
            s[l].slewed = state[2][j];
            s[l].v = static_cast<float>(state[3][j]);
        }
    }
    // Every lane read its state before any keeps its new one (a lane may
    // share its envelope with another).
    for (int l = 0; l < L; ++l) {
        if (sums[l]) {
            e[l]->keepSweepLfo(s[l]);
            continue;
        }
        SweepLfo x = s[l];
        for (int c = 0; c < count; ++c)
            out[l][c] = e[l]->sweepChunk(x);
        e[l]->keepSweepLfo(x);
    }
}

LFO_WIDE void lfoEnv::sweepQuads(lfoEnv* const* e, int quads, int count, float* const* out, bool* straight)
{
    if (straight != nullptr) {
        switch (quads) {
        case 4: sweepLinesOf<4>(e, count, out, straight); break;
        case 3: sweepLinesOf<3>(e, count, out, straight); break;
        case 2: sweepLinesOf<2>(e, count, out, straight); break;
        default: sweepLinesOf<1>(e, count, out, straight); break;
        }
        return;
    }
    switch (quads) {
    case 4: sweepQuadsOf<4>(e, count, out); break;
    case 3: sweepQuadsOf<3>(e, count, out); break;
    case 2: sweepQuadsOf<2>(e, count, out); break;
    default: sweepQuadsOf<1>(e, count, out); break;
    }
}

#else

void lfoEnv::sweepQuads(lfoEnv* const*, int, int, float* const*, bool*) {}

#endif
