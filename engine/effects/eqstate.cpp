#include "effects/eqstate.h"

#include <algorithm>
#include <initializer_list>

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
