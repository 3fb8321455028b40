/*
 * Splits audio into three bands: the input feeds a low-pass, which gives the low band, and a
 * high-pass, whose output feeds two more sections for the high and mid bands. The sections carry
 * their histories from call to call, so a stream's blocks have to arrive in order, after old_initt
 * or reInitt has designed the filters. For two channels, splitPair computes left and right in the
 * lanes of one vector when the histories permit, and otherwise falls back to one channel at a
 * time.
 */
#include "effects/eqstate.h"

#include <algorithm>
#include <initializer_list>

#include "core/widevectors.h"
#include "effects/eqstate_wide.h"

namespace {

// Two doubles, one per channel, that the compiler keeps in one register and
// works on lane by lane with the same IEEE operations as on single values.
typedef double Pair __attribute__((vector_size(16)));

// Two sections that take the same input (and so hold the same input
// history), for two channels in the lanes, in registers while a block runs.
class SectionPair {
public:
    // Copies coefficients and histories out of the four sections, left channel in lane 0 and right
    // in lane 1. Until the destructor has run, the sections themselves are out of date and must
    // not be used.
    SectionPair(LRSection& firstLeft, LRSection& firstRight, LRSection& secondLeft, LRSection& secondRight)
        : sections_{{&firstLeft, &firstRight}, {&secondLeft, &secondRight}}
    {
        for (int k = 0; k < 2; ++k) {
            const LRSection& l = *sections_[k][0];
            const LRSection& r = *sections_[k][1];
            a_[k][0] = Pair{l.a0, r.a0};
            a_[k][1] = Pair{l.a1, r.a1};
            a_[k][2] = Pair{l.a2, r.a2};
            a_[k][3] = Pair{l.a3, r.a3};
            a_[k][4] = Pair{l.a4, r.a4};
            b_[k][0] = Pair{l.b1, r.b1};
            b_[k][1] = Pair{l.b2, r.b2};
            b_[k][2] = Pair{l.b3, r.b3};
            b_[k][3] = Pair{l.b4, r.b4};
            y_[k][0] = Pair{l.y1, r.y1};
            y_[k][1] = Pair{l.y2, r.y2};
            y_[k][2] = Pair{l.y3, r.y3};
            y_[k][3] = Pair{l.y4, r.y4};
        }
        // One input history serves both sections, so it is read from the first alone. This is
        // correct only if the second holds the same values, which splitPair checks beforehand.
        const LRSection& l = firstLeft;
        const LRSection& r = firstRight;
        x_[0] = Pair{l.x1, r.x1};
        x_[1] = Pair{l.x2, r.x2};
        x_[2] = Pair{l.x3, r.x3};
        x_[3] = Pair{l.x4, r.x4};
    }
    // Writes the histories back, the shared input history to both sections, so that the next block
    // continues where this one ended.
    ~SectionPair()
    {
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 2; ++c) {
                LRSection& s = *sections_[k][c];
                s.x1 = x_[0][c];
                s.x2 = x_[1][c];
                s.x3 = x_[2][c];
                s.x4 = x_[3][c];
                s.y1 = y_[k][0][c];
                s.y2 = y_[k][1][c];
                s.y3 = y_[k][2][c];
                s.y4 = y_[k][3][c];
            }
    }
    // Each section's LRSection::run on every input, in the same order of
    // operations.
    void run(const Pair* in, Pair* first, Pair* second, int count)
    {
        const Pair offset = {vsa1, vsa1};
        // Local copies, because stores through first and second could alias the members and force
        // them to be reloaded for each frame.
        Pair x1 = x_[0], x2 = x_[1], x3 = x_[2], x4 = x_[3];
        Pair f1 = y_[0][0], f2 = y_[0][1], f3 = y_[0][2], f4 = y_[0][3];
        Pair s1 = y_[1][0], s2 = y_[1][1], s3 = y_[1][2], s4 = y_[1][3];
        const Pair(&a)[5] = a_[0];
        const Pair(&b)[4] = b_[0];
        const Pair(&c)[5] = a_[1];
        const Pair(&d)[4] = b_[1];
        for (int i = 0; i < count; ++i) {
            const Pair x = in[i];
            // The sum is evaluated from left to right. Regrouping it would change the rounding,
            // and the result could then differ from the one-channel path.
            const Pair f = a[0] * x + a[1] * x1 + a[2] * x2 + a[3] * x3 + a[4] * x4 - b[0] * f1 - b[1] * f2 - b[2] * f3
                           - b[3] * f4 + offset;
            const Pair s = c[0] * x + c[1] * x1 + c[2] * x2 + c[3] * x3 + c[4] * x4 - d[0] * s1 - d[1] * s2 - d[2] * s3
                           - d[3] * s4 + offset;
            // The histories move only after both outputs are computed, and from the oldest value
            // on; starting with x1 would spread the new input over all four.
            x4 = x3;
            x3 = x2;
            x2 = x1;
            x1 = x;
            f4 = f3;
            f3 = f2;
            f2 = f1;
            f1 = f;
            s4 = s3;
            s3 = s2;
            s2 = s1;
            s1 = s;
            first[i] = f;
            second[i] = s;
        }
        x_[0] = x1, x_[1] = x2, x_[2] = x3, x_[3] = x4;
        y_[0][0] = f1, y_[0][1] = f2, y_[0][2] = f3, y_[0][3] = f4;
        y_[1][0] = s1, y_[1][1] = s2, y_[1][2] = s3, y_[1][3] = s4;
    }

private:
    // Indexed by section, then channel. The sections belong to the caller and have to outlive this
    // object.
    LRSection* sections_[2][2];
    Pair a_[2][5], b_[2][4], y_[2][4], x_[4];
};

// The comparison is exact, and a NaN in a history counts as a difference, which leads splitPair to
// the one-channel path.
bool sameInput(const LRSection& a, const LRSection& b)
{
    return a.x1 == b.x1 && a.x2 == b.x2 && a.x3 == b.x3 && a.x4 == b.x4;
}

// Both sections fed by the low-pass's input and both fed by the split's
// high-pass have seen the same input since they were cleared.
bool sharedHistories(const EQSTATE& eq)
{
    return sameInput(eq.lowPass, eq.splitHighPass) && sameInput(eq.highHighPass, eq.highLowPass);
}

} // namespace

double EQSTATE::splitFrequency() const
{
    // With low 200 and shift 40 this gives 100 Hz; with low 100 and shift 0 the difference of 40
    // is raised to the floor of 60, which also keeps the frequency positive.
    return std::max(60.0, static_cast<double>(lowFrequency) - lowShift - 60.0);
}

void EQSTATE::old_initt(int low, int high, int rate, int shift, bool clear)
{
    lowFrequency = low;
    highFrequency = high;
    sampleRate = rate;
    lowShift = shift;
    // Without clear, an initialised record keeps its histories, so the filters can be retuned in
    // mid-stream. The first call clears in any case.
    if (clear || !initialised) {
        for (LRSection* s : {&lowPass, &splitHighPass, &highHighPass, &highLowPass})
            s->clear();
        initialised = true;
    }
    lowPass.designLowPass(low, rate);
    // splitFrequency reads lowFrequency and lowShift, so both have to be stored before this call.
    splitHighPass.designHighPass(splitFrequency(), rate);
    highHighPass.designHighPass(high, rate);
    highLowPass.designLowPass(high, rate);
}

bool EQSTATE::reInitt(int low, int high, int rate, int shift, bool clear)
{
    // An unchanged record also ignores clear and keeps its histories; reset is the way to empty
    // them.
    if (initialised && low == lowFrequency && high == highFrequency && shift == lowShift)
        return false;
    old_initt(low, high, rate, shift, clear);
    return true;
}

// Calls old_initt directly because reInitt could return early without clearing. It reuses the
// stored frequencies and rate, so the record must have been set up before. A later reInitt with a
// nonzero shift designs the filters again.
void EQSTATE::reset() { old_initt(lowFrequency, highFrequency, sampleRate, 0, true); }

void EQSTATE::samplet(float x, float& low, float& mid, float& high)
{
    low = static_cast<float>(lowPass.run(x));
    // Stays in double so that the high and mid bands are rounded only once, at the output.
    const double upper = splitHighPass.run(x);
    high = static_cast<float>(highHighPass.run(upper));
    mid = static_cast<float>(highLowPass.run(upper));
}

void EQSTATE::split(const float* in, float* low, float* mid, float* high, int count)
{
    // Each sample is passed by value before its outputs are written, so in may be the same buffer
    // as one of the bands.
    for (int i = 0; i < count; ++i)
        samplet(in[i], low[i], mid[i], high[i]);
}

void EQSTATE::splitPair(EQSTATE& left, EQSTATE& right, const float* const in[2], float* const low[2],
                        float* const mid[2], float* const high[2], int count)
{
    if (!sharedHistories(left) || !sharedHistories(right)) {
        left.split(in[0], low[0], mid[0], high[0], count);
        right.split(in[1], low[1], mid[1], high[1], count);
        return;
    }
    // The callee is compiled for AVX2 and has an empty body on other targets, so it may be called
    // only behind this test.
    if (simd::wide()) {
        eqWide::splitPair(left, right, in, low, mid, high, count);
        return;
    }
    // The low-pass and the split's high-pass over a piece, then the two
    // sections after the high-pass over what it gave.
    constexpr int kPiece = 128;
    Pair x[kPiece], lows[kPiece], upper[kPiece], highs[kPiece], mids[kPiece];
    // Both pairs live across all pieces, so the histories run on from piece to piece and return to
    // the records when the function ends.
    SectionPair first(left.lowPass, right.lowPass, left.splitHighPass, right.splitHighPass);
    SectionPair second(left.highHighPass, right.highHighPass, left.highLowPass, right.highLowPass);
    for (int at = 0; at < count; at += kPiece) {
        // A count of 300 is worked off in pieces of 128, 128 and 44, which bounds the stack arrays
        // whatever the block size.
        const int n = std::min(kPiece, count - at);
        for (int i = 0; i < n; ++i)
            x[i] = Pair{in[0][at + i], in[1][at + i]};
        first.run(x, lows, upper, n);
        // Takes upper, which the call before has just filled, so the two runs cannot change
        // places.
        second.run(upper, highs, mids, n);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < n; ++i) {
                low[c][at + i] = static_cast<float>(lows[i][c]);
                mid[c][at + i] = static_cast<float>(mids[i][c]);
                high[c][at + i] = static_cast<float>(highs[i][c]);
            }
    }
}

void EQSTATE::samplet_lp(float* data, int count)
{
    for (int i = 0; i < count; ++i)
        data[i] = static_cast<float>(lowPass.runPlain(data[i]));
}
