#include "effects/eqstate.h"

#include <algorithm>
#include <initializer_list>

#include "core/simd.h"

using namespace simd;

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

void EQSTATE::samplet_lp(float* data, int count)
{
    for (int i = 0; i < count; ++i)
        data[i] = static_cast<float>(lowPass.runPlain(data[i]));
}

namespace {

// One section of two channels in the lanes of vectors.
struct Section2 {
    d2 a0, a1, a2, a3, a4, b1, b2, b3, b4;
    d2 x1, x2, x3, x4, y1, y2, y3, y4;

    Section2(const LRSection& l, const LRSection& r)
        : a0{l.a0, r.a0}, a1{l.a1, r.a1}, a2{l.a2, r.a2}, a3{l.a3, r.a3}, a4{l.a4, r.a4}, b1{l.b1, r.b1},
          b2{l.b2, r.b2}, b3{l.b3, r.b3}, b4{l.b4, r.b4}, x1{l.x1, r.x1}, x2{l.x2, r.x2}, x3{l.x3, r.x3},
          x4{l.x4, r.x4}, y1{l.y1, r.y1}, y2{l.y2, r.y2}, y3{l.y3, r.y3}, y4{l.y4, r.y4}
    {
    }
    void storeTo(LRSection& l, LRSection& r) const
    {
        const d2 x[4] = {x1, x2, x3, x4}, y[4] = {y1, y2, y3, y4};
        double* lx[4] = {&l.x1, &l.x2, &l.x3, &l.x4};
        double* rx[4] = {&r.x1, &r.x2, &r.x3, &r.x4};
        double* ly[4] = {&l.y1, &l.y2, &l.y3, &l.y4};
        double* ry[4] = {&r.y1, &r.y2, &r.y3, &r.y4};
        for (int k = 0; k < 4; ++k) {
            *lx[k] = x[k][0];
            *rx[k] = x[k][1];
            *ly[k] = y[k][0];
            *ry[k] = y[k][1];
        }
    }
    // LRSection::run in each lane.
    d2 run(d2 x)
    {
        const d2 y = a0 * x + a1 * x1 + a2 * x2 + a3 * x3 + a4 * x4 - b1 * y1 - b2 * y2 - b3 * y3 - b4 * y4 +
                     splat(static_cast<double>(vsa1));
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
};

} // namespace

void EQSTATE::addBands(EQSTATE* eq, int channels, const float* const* wet, float* const* out, int n,
                       const float* gains)
{
    if (channels != 2) {
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < n; ++i) {
                float low, mid, high;
                eq[c].samplet(wet[c][i], low, mid, high);
                out[c][i] += low * gains[0] + mid * gains[1] + high * gains[2];
            }
        return;
    }
    EQSTATE &l = eq[0], &r = eq[1];
    Section2 lowPass(l.lowPass, r.lowPass), split(l.splitHighPass, r.splitHighPass),
        highHigh(l.highHighPass, r.highHighPass), highLow(l.highLowPass, r.highLowPass);
    for (int i = 0; i < n; ++i) {
        const d2 x = {wet[0][i], wet[1][i]};
        const f2 low = __builtin_convertvector(lowPass.run(x), f2);
        const d2 upper = split.run(x);
        const f2 high = __builtin_convertvector(highHigh.run(upper), f2);
        const f2 mid = __builtin_convertvector(highLow.run(upper), f2);
        const f2 sum = low * gains[0] + mid * gains[1] + high * gains[2];
        out[0][i] += sum[0];
        out[1][i] += sum[1];
    }
    lowPass.storeTo(l.lowPass, r.lowPass);
    split.storeTo(l.splitHighPass, r.splitHighPass);
    highHigh.storeTo(l.highHighPass, r.highHighPass);
    highLow.storeTo(l.highLowPass, r.highLowPass);
}
