#include "effects/eqstate_wide.h"

#include <algorithm>
#include <cstring>

#include "effects/eqstate.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define EQ_WIDE __attribute__((target("avx2")))
#define EQ_WIDE_INLINE __attribute__((target("avx2"), always_inline)) inline
#endif

namespace eqWide {

#if defined(EQ_WIDE)

namespace {

typedef double Quad __attribute__((vector_size(32)));
typedef long long QuadIndex __attribute__((vector_size(32)));
typedef float Four __attribute__((vector_size(16)));

// Four sections side by side: the first section of the left and the right
// channel in lanes 0 and 1, the second section of each in lanes 2 and 3. All
// four take the same input (each channel's own), so their input histories
// are alike lane by lane.
struct Coefficients {
    Quad a0, a1, a2, a3, a4, b1, b2, b3, b4;
};
// The last four outputs of each lane, newest first.
struct Outputs {
    Quad y1, y2, y3, y4;
};
struct Lanes {
    LRSection* s[4];
};

EQ_WIDE_INLINE Quad lanesOf(const Lanes& l, double LRSection::*field)
{
    return Quad{l.s[0]->*field, l.s[1]->*field, l.s[2]->*field, l.s[3]->*field};
}

EQ_WIDE_INLINE Coefficients coefficientsOf(const Lanes& l)
{
    return {lanesOf(l, &LRSection::a0), lanesOf(l, &LRSection::a1), lanesOf(l, &LRSection::a2),
            lanesOf(l, &LRSection::a3), lanesOf(l, &LRSection::a4), lanesOf(l, &LRSection::b1),
            lanesOf(l, &LRSection::b2), lanesOf(l, &LRSection::b3), lanesOf(l, &LRSection::b4)};
}

// The lanes' input history into x[0..3] (oldest first), their outputs.
EQ_WIDE_INLINE Outputs historyOf(const Lanes& l, Quad* x)
{
    x[0] = lanesOf(l, &LRSection::x4);
    x[1] = lanesOf(l, &LRSection::x3);
    x[2] = lanesOf(l, &LRSection::x2);
    x[3] = lanesOf(l, &LRSection::x1);
    return {lanesOf(l, &LRSection::y1), lanesOf(l, &LRSection::y2), lanesOf(l, &LRSection::y3),
            lanesOf(l, &LRSection::y4)};
}

EQ_WIDE_INLINE void keep(const Lanes& l, const Quad* x, const Outputs& h)
{
    for (int k = 0; k < 4; ++k) {
        LRSection& s = *l.s[k];
        s.x4 = x[0][k];
        s.x3 = x[1][k];
        s.x2 = x[2][k];
        s.x1 = x[3][k];
        s.y1 = h.y1[k];
        s.y2 = h.y2[k];
        s.y3 = h.y3[k];
        s.y4 = h.y4[k];
    }
}

// LRSection::run on four lanes, its operations in its order, for the input
// x[4] after x[0..3] (oldest first). The inputs are read from memory, so
// that only the outputs' recursion stays in registers.
EQ_WIDE_INLINE Quad step(const Coefficients& k, Outputs& h, const Quad* x, Quad offset)
{
    const Quad y = k.a0 * x[4] + k.a1 * x[3] + k.a2 * x[2] + k.a3 * x[1] + k.a4 * x[0] - k.b1 * h.y1 - k.b2 * h.y2
                   - k.b3 * h.y3 - k.b4 * h.y4 + offset;
    h.y4 = h.y3;
    h.y3 = h.y2;
    h.y2 = h.y1;
    h.y1 = y;
    return y;
}

// Four frames of four lanes into four lanes of four frames.
EQ_WIDE_INLINE void transpose(const Four* frame, Four* lane)
{
    typedef int FourIndex __attribute__((vector_size(16)));
    const Four t0 = __builtin_shuffle(frame[0], frame[1], FourIndex{0, 4, 1, 5});
    const Four t1 = __builtin_shuffle(frame[2], frame[3], FourIndex{0, 4, 1, 5});
    const Four t2 = __builtin_shuffle(frame[0], frame[1], FourIndex{2, 6, 3, 7});
    const Four t3 = __builtin_shuffle(frame[2], frame[3], FourIndex{2, 6, 3, 7});
    lane[0] = __builtin_shuffle(t0, t1, FourIndex{0, 1, 4, 5});
    lane[1] = __builtin_shuffle(t0, t1, FourIndex{2, 3, 6, 7});
    lane[2] = __builtin_shuffle(t2, t3, FourIndex{0, 1, 4, 5});
    lane[3] = __builtin_shuffle(t2, t3, FourIndex{2, 3, 6, 7});
}

} // namespace

// The low-pass and the split's high-pass of both channels run in one vector,
// the two sections after the high-pass in another, a frame behind: the
// second vector takes the high-pass's output of the frame before, so that
// the two recursions overlap instead of running one after the other.
EQ_WIDE void splitPair(EQSTATE& left, EQSTATE& right, const float* const in[2], float* const low[2],
                       float* const mid[2], float* const high[2], int count)
{
    const Lanes first{{&left.lowPass, &right.lowPass, &left.splitHighPass, &right.splitHighPass}};
    const Lanes second{{&left.highHighPass, &right.highHighPass, &left.highLowPass, &right.highLowPass}};
    const Coefficients ka = coefficientsOf(first), kb = coefficientsOf(second);
    constexpr int kPiece = 128;
    // Each vector's inputs: its last four, then those of the piece.
    Quad xa[kPiece + 4], xb[kPiece + 4];
    Outputs a = historyOf(first, xa), b = historyOf(second, xb);
    const double o = vsa1;
    const Quad offset = {o, o, o, o};
    const QuadIndex upperLanes = {2, 3, 2, 3};
    // Each frame's four lanes rounded to float: low left, low right and the
    // high-pass's two (unused) from the first vector; high left, high right,
    // mid left, mid right from the second.
    Four outA[kPiece], outB[kPiece];
    for (int at = 0; at < count; at += kPiece) {
        const int n = std::min(kPiece, count - at);
        for (int i = 0; i < n; ++i) {
            const float l = in[0][at + i], r = in[1][at + i];
            xa[4 + i] = Quad{l, r, l, r};
        }
        Quad f = step(ka, a, xa, offset);
        outA[0] = __builtin_convertvector(f, Four);
        xb[4] = __builtin_shuffle(f, upperLanes);
        for (int i = 1; i < n; ++i) {
            outB[i - 1] = __builtin_convertvector(step(kb, b, xb + i - 1, offset), Four);
            f = step(ka, a, xa + i, offset);
            outA[i] = __builtin_convertvector(f, Four);
            xb[4 + i] = __builtin_shuffle(f, upperLanes);
        }
        outB[n - 1] = __builtin_convertvector(step(kb, b, xb + n - 1, offset), Four);
        for (int k = 0; k < 4; ++k) {
            xa[k] = xa[n + k];
            xb[k] = xb[n + k];
        }
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            Four first4[4], second4[4];
            transpose(outA + i, first4);
            transpose(outB + i, second4);
            std::memcpy(low[0] + at + i, &first4[0], sizeof(Four));
            std::memcpy(low[1] + at + i, &first4[1], sizeof(Four));
            std::memcpy(high[0] + at + i, &second4[0], sizeof(Four));
            std::memcpy(high[1] + at + i, &second4[1], sizeof(Four));
            std::memcpy(mid[0] + at + i, &second4[2], sizeof(Four));
            std::memcpy(mid[1] + at + i, &second4[3], sizeof(Four));
        }
        for (; i < n; ++i)
            for (int c = 0; c < 2; ++c) {
                low[c][at + i] = outA[i][c];
                high[c][at + i] = outB[i][c];
                mid[c][at + i] = outB[i][2 + c];
            }
    }
    keep(first, xa, a);
    keep(second, xb, b);
}

#else

void splitPair(EQSTATE&, EQSTATE&, const float* const*, float* const*, float* const*, float* const*, int) {}

#endif

} // namespace eqWide
