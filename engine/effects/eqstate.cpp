#include "effects/eqstate.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Two doubles, one per channel, that the compiler keeps in one register and
// works on lane by lane with the same IEEE operations as on single values.
typedef double Pair __attribute__((vector_size(16)));

// Two sections, one per lane, in registers while a block runs.
struct PairSection {
    PairSection(LRSection& l, LRSection& r)
        : left(l), right(r), a0{l.a0, r.a0}, a1{l.a1, r.a1}, a2{l.a2, r.a2}, a3{l.a3, r.a3}, a4{l.a4, r.a4},
          b1{l.b1, r.b1}, b2{l.b2, r.b2}, b3{l.b3, r.b3}, b4{l.b4, r.b4}, x1{l.x1, r.x1}, x2{l.x2, r.x2},
          x3{l.x3, r.x3}, x4{l.x4, r.x4}, y1{l.y1, r.y1}, y2{l.y2, r.y2}, y3{l.y3, r.y3}, y4{l.y4, r.y4}
    {
    }
    ~PairSection()
    {
        const Pair* from[8] = {&x1, &x2, &x3, &x4, &y1, &y2, &y3, &y4};
        double* toLeft[8] = {&left.x1, &left.x2, &left.x3, &left.x4, &left.y1, &left.y2, &left.y3, &left.y4};
        double* toRight[8] = {&right.x1, &right.x2, &right.x3, &right.x4, &right.y1, &right.y2, &right.y3, &right.y4};
        for (int k = 0; k < 8; ++k) {
            *toLeft[k] = (*from[k])[0];
            *toRight[k] = (*from[k])[1];
        }
    }
    // LRSection::run, in the same order of operations.
    Pair run(Pair x)
    {
        const Pair offset = {vsa1, vsa1};
        const Pair y = a0 * x + a1 * x1 + a2 * x2 + a3 * x3 + a4 * x4 - b1 * y1 - b2 * y2 - b3 * y3 - b4 * y4 + offset;
        x4 = x3;
        x3 = x2;
        x2 = x1;
        x1 = x;
        y4 = y3;
        y3 = y2;
        y2 = y1;
        y1 = y;
        return y;
    }

    LRSection& left;
    LRSection& right;
    Pair a0, a1, a2, a3, a4, b1, b2, b3, b4;
    Pair x1, x2, x3, x4, y1, y2, y3, y4;
};

} // namespace

double EQSTATE::splitFrequency() const
{
    return std::max(60.0, static_cast<double>(lowFrequency) - lowShift - 60.0);
}

void EQSTATE::old_initt(int low, int high, int rate, int shift, bool clear)
{
    lowFrequency = low;
    highFrequency = high;
    sampleRate = rate;
    lowShift = shift;
    if (clear || !initialised) {
        for (LRSection* s : {&lowPass, &splitHighPass, &highHighPass, &highLowPass})
            s->clear();
        initialised = true;
    }
    lowPass.designLowPass(low, rate);
    splitHighPass.designHighPass(splitFrequency(), rate);
    highHighPass.designHighPass(high, rate);
    highLowPass.designLowPass(high, rate);
}

bool EQSTATE::reInitt(int low, int high, int rate, int shift, bool clear)
{
    if (initialised && low == lowFrequency && high == highFrequency && shift == lowShift)
        return false;
    old_initt(low, high, rate, shift, clear);
    return true;
}

void EQSTATE::reset() { old_initt(lowFrequency, highFrequency, sampleRate, 0, true); }

void EQSTATE::samplet(float x, float& low, float& mid, float& high)
{
    low = static_cast<float>(lowPass.run(x));
    const double upper = splitHighPass.run(x);
    high = static_cast<float>(highHighPass.run(upper));
    mid = static_cast<float>(highLowPass.run(upper));
}

void EQSTATE::split(const float* in, float* low, float* mid, float* high, int count)
{
    for (int i = 0; i < count; ++i)
        samplet(in[i], low[i], mid[i], high[i]);
}

void EQSTATE::splitPair(EQSTATE& left, EQSTATE& right, const float* const in[2], float* const low[2],
                        float* const mid[2], float* const high[2], int count)
{
    PairSection lowPass(left.lowPass, right.lowPass);
    PairSection splitHighPass(left.splitHighPass, right.splitHighPass);
    PairSection highHighPass(left.highHighPass, right.highHighPass);
    PairSection highLowPass(left.highLowPass, right.highLowPass);
    for (int i = 0; i < count; ++i) {
        const Pair x = {in[0][i], in[1][i]};
        const Pair l = lowPass.run(x);
        const Pair upper = splitHighPass.run(x);
        const Pair h = highHighPass.run(upper);
        const Pair m = highLowPass.run(upper);
        low[0][i] = static_cast<float>(l[0]);
        low[1][i] = static_cast<float>(l[1]);
        mid[0][i] = static_cast<float>(m[0]);
        mid[1][i] = static_cast<float>(m[1]);
        high[0][i] = static_cast<float>(h[0]);
        high[1][i] = static_cast<float>(h[1]);
    }
}

void EQSTATE::samplet_lp(float* data, int count)
{
    for (int i = 0; i < count; ++i)
        data[i] = static_cast<float>(lowPass.runPlain(data[i]));
}
