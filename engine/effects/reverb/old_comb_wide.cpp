/*
 * Runs banks of comb filters with damped feedback, eight combs to an AVX2 vector, and an all-pass
 * line eight frames at a time. Samples lie in memory comb by comb, so both comb kernels load eight
 * frames of eight combs, transpose them to get one vector per frame, step the recursion through
 * the frames, and transpose back to store. The Run functions split the groups into batches of at
 * most three for the templates. Filter state lives in the caller's arrays between calls. On builds
 * without COMB_WIDE the functions do no work.
 */
#include "effects/reverb/old_comb_wide.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// The attribute enables AVX2 for the marked functions alone, whatever the flags for the rest of
// the build. Nothing here tests the CPU at run time, so callers must know that it has AVX2 before
// they call in. Helpers need the attribute too, or they could not be inlined into the kernels.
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
    // Unpack and shuffle work within each 128-bit half, so these two passes leave columns k and k
    // + 4 sharing one vector: u[0] holds column 0 of rows 0 to 3 in its low half and column 4 in
    // its high half.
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
        // Joining the low halves gives columns 0 to 3, joining the high halves columns 4 to 7. A
        // second call restores the rows, which is how the kernels get back to one vector per comb.
        r[k] = _mm256_permute2f128_ps(u[k], u[k + 4], 0x20);
        r[k + 4] = _mm256_permute2f128_ps(u[k], u[k + 4], 0x31);
    }
}

// G groups side by side, so that their recursions overlap.
template <int G>
COMB_WIDE void dampedGroups(float* const* o, float* const* w, const float* in, int from, int s, float* damped,
                            const float* d1, const float* d2, const float* feedback)
{
    __m256 state[G], a[G], b[G], fb[G];
#pragma GCC unroll 4
    for (int g = 0; g < G; ++g) {
        state[g] = _mm256_loadu_ps(damped + 8 * g);
        a[g] = _mm256_loadu_ps(d1 + 8 * g);
        b[g] = _mm256_loadu_ps(d2 + 8 * g);
        fb[g] = _mm256_loadu_ps(feedback + 8 * g);
    }
    int i = from;
    const int end = from + s;
    // Whole blocks of eight first: s = 20 gives two blocks here and four single frames below. A
    // comb's eight taps are all loaded before its results are stored, so a sample written in a
    // block must not be needed as a tap within that same block.
    for (; i + 8 <= end; i += 8) {
#pragma GCC unroll 4
        for (int g = 0; g < G; ++g) {
            float* const* og = o + 8 * g;
            float* const* wg = w + 8 * g;
            __m256 r[8];
#pragma GCC unroll 8
            for (int k = 0; k < 8; ++k)
                r[k] = _mm256_loadu_ps(og[k] + i);
            transpose8(r);
#pragma GCC unroll 8
            for (int j = 0; j < 8; ++j) {
                // r[j] now holds frame j of all eight combs. The state is updated before it is
                // used, so the output contains this frame's tap. Multiply and add round
                // separately; fusing them would change the low bits of the result.
                state[g] = _mm256_add_ps(_mm256_mul_ps(r[j], b[g]), _mm256_mul_ps(state[g], a[g]));
                r[j] = _mm256_add_ps(_mm256_set1_ps(in[i + j]), _mm256_mul_ps(state[g], fb[g]));
            }
            transpose8(r);
#pragma GCC unroll 8
            for (int k = 0; k < 8; ++k)
                _mm256_storeu_ps(wg[k] + i, r[k]);
        }
    }
    // The remaining frames, fewer than eight, go one at a time with the taps gathered by hand.
    // They continue from the same state vectors, so the split point does not affect the recursion.
    for (; i < end; ++i)
#pragma GCC unroll 4
        for (int g = 0; g < G; ++g) {
            float* const* og = o + 8 * g;
            float* const* wg = w + 8 * g;
            alignas(32) float tap[8], out[8];
#pragma GCC unroll 8
            for (int k = 0; k < 8; ++k)
                tap[k] = og[k][i];
            state[g] = _mm256_add_ps(_mm256_mul_ps(_mm256_load_ps(tap), b[g]), _mm256_mul_ps(state[g], a[g]));
            _mm256_store_ps(out, _mm256_add_ps(_mm256_set1_ps(in[i]), _mm256_mul_ps(state[g], fb[g])));
#pragma GCC unroll 8
            for (int k = 0; k < 8; ++k)
                wg[k][i] = out[k];
        }
#pragma GCC unroll 4
    for (int g = 0; g < G; ++g)
        _mm256_storeu_ps(damped + 8 * g, state[g]);
}

// Lanes at or above the blend's count take the second vector.
alignas(32) constexpr int startRamp[16] = {0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1};

// As dampedGroups, reading the taps from the lines and writing back in
// place: the eight frames of a lane that run across its line's end read
// the line's end and its start and blend them; they are written at both
// places, the samples beyond either end falling on the spare samples there.
template <int G>
COMB_WIDE void inLineGroups(float* const* lines, const int* lengths, int* pos, float* const* outs, const float* in,
                            int frames, float* damped, const float* d1, const float* d2, const float* feedback)
{
    __m256 state[G];
#pragma GCC unroll 4
    for (int g = 0; g < G; ++g)
        state[g] = _mm256_loadu_ps(damped + 8 * g);
    int at[8 * G];
    // Each pos[k] must lie in [0, lengths[k]) on entry; the wrap at the end of the loop keeps it
    // there.
    for (int k = 0; k < 8 * G; ++k)
        at[k] = pos[k];
    // Only whole blocks run: a remainder below eight would be neither processed nor counted in
    // pos.
    for (int i = 0; i + 8 <= frames; i += 8) {
        __m256 r[G][8];
        unsigned across = 0;
#pragma GCC unroll 4
        for (int g = 0; g < G; ++g) {
#pragma GCC unroll 8
            for (int k = 0; k < 8; ++k) {
                const int lane = 8 * g + k;
                const float* line = lines[lane];
                const int p = at[lane], length = lengths[lane];
                r[g][k] = _mm256_loadu_ps(line + p);
                if (p + 8 > length) [[unlikely]] {
                    // Frames from length - p on come from the line's start.
                    across |= 1u << lane;
                    // The offset length - p is 1 to 7 here. With length 100 and p = 97, loading
                    // from startRamp + 5 gives three zeros and five -1s: lanes 0 to 2 keep samples
                    // 97 to 99, and lanes 3 to 7 take samples 0 to 4 from the load at line - 3.
                    // The blend looks only at each lane's sign bit, which -1 sets.
                    const __m256 fromStart = _mm256_castsi256_ps(
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(startRamp + 8 - (length - p))));
                    r[g][k] = _mm256_blendv_ps(r[g][k], _mm256_loadu_ps(line + p - length), fromStart);
                }
                // The undamped taps go out before in is read for these frames, so outs must not
                // overlap in.
                _mm256_storeu_ps(outs[lane] + i, r[g][k]);
            }
            transpose8(r[g]);
        }
        // The groups' recursions interleaved, so that they overlap.
#pragma GCC unroll 8
        for (int j = 0; j < 8; ++j) {
            const __m256 x = _mm256_set1_ps(in[i + j]);
#pragma GCC unroll 4
            for (int g = 0; g < G; ++g) {
                state[g] = _mm256_add_ps(_mm256_mul_ps(r[g][j], _mm256_loadu_ps(d2 + 8 * g)),
                                         _mm256_mul_ps(state[g], _mm256_loadu_ps(d1 + 8 * g)));
                r[g][j] = _mm256_add_ps(x, _mm256_mul_ps(state[g], _mm256_loadu_ps(feedback + 8 * g)));
            }
        }
#pragma GCC unroll 4
        for (int g = 0; g < G; ++g) {
            transpose8(r[g]);
#pragma GCC unroll 8
            for (int k = 0; k < 8; ++k) {
                const int lane = 8 * g + k;
                // This overwrites the samples just read, so a value returns as a tap one full line
                // length later. Since lengths are at least eight, that is never within the same
                // block.
                _mm256_storeu_ps(lines[lane] + at[lane], r[g][k]);
                // The frames past the end once more, at the line's start
                // (the frames before them fall on the spare samples there).
                if (across & (1u << lane)) [[unlikely]]
                    _mm256_storeu_ps(lines[lane] + at[lane] - lengths[lane], r[g][k]);
            }
        }
#pragma GCC unroll 8
        for (int lane = 0; lane < 8 * G; ++lane) {
            // One subtraction is enough because a line is at least eight long: with length 100,
            // position 97 goes to 105 and then 5, and 92 lands on 100 and becomes 0.
            const int next = at[lane] + 8;
            at[lane] = next >= lengths[lane] ? next - lengths[lane] : next;
        }
    }
    for (int k = 0; k < 8 * G; ++k)
        pos[k] = at[k];
#pragma GCC unroll 4
    for (int g = 0; g < G; ++g)
        _mm256_storeu_ps(damped + 8 * g, state[g]);
}

} // namespace

COMB_WIDE void dampedRun(float* const* o, float* const* w, const float* in, int from, int s, int groups,
                         float* damped, const float* d1, const float* d2, const float* feedback)
{
    for (int g = 0; g < groups;) {
        const int at = 8 * g;
        // Five groups run as 3 + 2, seven as 3 + 3 + 1. The per-comb arrays advance by eight
        // entries per group, while in and the frame range are shared by all batches.
        const int take = groups - g >= 3 ? 3 : groups - g;
        if (take == 3)
            dampedGroups<3>(o + at, w + at, in, from, s, damped + at, d1 + at, d2 + at, feedback + at);
        else if (take == 2)
            dampedGroups<2>(o + at, w + at, in, from, s, damped + at, d1 + at, d2 + at, feedback + at);
        else
            dampedGroups<1>(o + at, w + at, in, from, s, damped + at, d1 + at, d2 + at, feedback + at);
        g += take;
    }
}

COMB_WIDE void inLineRun(float* const* lines, const int* lengths, int* pos, float* const* outs, const float* in,
                         int frames, int groups, float* damped, const float* d1, const float* d2,
                         const float* feedback)
{
    for (int g = 0; g < groups;) {
        const int at = 8 * g;
        const int take = groups - g >= 3 ? 3 : groups - g;
        if (take == 3)
            inLineGroups<3>(lines + at, lengths + at, pos + at, outs + at, in, frames, damped + at, d1 + at, d2 + at,
                            feedback + at);
        else if (take == 2)
            inLineGroups<2>(lines + at, lengths + at, pos + at, outs + at, in, frames, damped + at, d1 + at, d2 + at,
                            feedback + at);
        else
            inLineGroups<1>(lines + at, lengths + at, pos + at, outs + at, in, frames, damped + at, d1 + at, d2 + at,
                            feedback + at);
        g += take;
    }
}

COMB_WIDE int allpassRun(float* line, float* x, int s, float gain)
{
    const __m256 g = _mm256_set1_ps(gain);
    int i = 0;
    // Tap and input are both loaded before either buffer is written, since each result needs both
    // old values. The line is walked straight on with no wrap, so s frames must be contiguous in
    // it. For s = 21 this handles 16 and returns 16.
    for (; i + 8 <= s; i += 8) {
        const __m256 tapped = _mm256_loadu_ps(line + i), in = _mm256_loadu_ps(x + i);
        _mm256_storeu_ps(line + i, _mm256_add_ps(in, _mm256_mul_ps(tapped, g)));
        _mm256_storeu_ps(x + i, _mm256_sub_ps(tapped, in));
    }
    return i;
}

#else

// Leaves outs, pos and damped untouched, so callers need another path for the combs on these
// builds.
void inLineRun(float* const*, const int*, int*, float* const*, const float*, int, int, float*, const float*,
               const float*, const float*)
{
}

int allpassRun(float*, float*, int, float)
{
    // Zero frames taken makes the caller's loop for the rest cover the whole run.
    return 0;
}

void dampedRun(float* const*, float* const*, const float*, int, int, int, float*, const float*, const float*,
               const float*)
{
}

#endif

} // namespace combWide
