// The setters of the older reverb model: the Freeverb controls, the wet
// curve and the numbered parameters of its filters and tap network.
#include <algorithm>
#include <cmath>

#include "core/deq.h"
#include "effects/reverb/delayern.h"
#include "effects/effcurves.h"
#include "effects/reverb/lfoEnv.h"
#include "effects/reverb/old_revmodel.h"
#include "platform/rbj.h"

namespace {

// The room-size curve of a preset at one knob stage.
float roomCurve(float t, float exponent, float scale, float offset)
{
    return static_cast<float>(0.7 + (std::pow(static_cast<double>(t), exponent) * scale + offset) * 0.3);
}

double power(double x, double y)
{
    return std::pow(x, y);
}

} // namespace

// Maps 0..1 onto 0.7..1.0 for both room sizes. It changes the fields alone; update() hands them to
// the combs as feedback.
void old_revmodel::setroomsize(float x)
{
    roomSize = roomSize2 = 0.7f + x * 0.3f;
}

void old_revmodel::setroomsizen(float x)
{
    roomKnob = x;
    // The knob is squeezed into 0.2..1, so the curve is not evaluated at 0 even with the knob
    // fully down.
    float t = x * 0.8f + 0.2f;
    roomSize = roomCurve(t, roomExponent, roomScale, roomOffset);
    auto z = static_cast<float>(knobComb31(x, 1, 0));
    float t2 = z * 0.8f + 0.2f;
    // The second size is the mean of the first and the same curve read at the knobComb31 stage,
    // which lets the odd combs follow the knob differently from the even ones.
    roomSize2 = static_cast<float>(roomSize * 0.5 +
                                   roomCurve(t2, roomExponent, roomScale, roomOffset) * 0.5);
}

void old_revmodel::update()
{
    // The two gains add up to wet at any width: width 1 gives wet and 0, with no cross-feed, and
    // width 0 gives wet / 2 for both, which makes the channels equal.
    wet1 = wet * (width / 2 + 0.5f);
    wet2 = wet * ((1 - width) / 2);
    if (mode >= 1) {
        feedback1 = 1;
        damp1 = 0;
        gain = 0;
    } else {
        feedback1 = roomSize;
        damp1 = damp;
        gain = 0.015f;
    }
    for (auto& row : combs)
        for (int i = 0; i < combCount; ++i) {
            // Even combs take feedback1 and odd ones roomSize2, so a new room size or damping
            // reaches the bank only after this loop has run.
            row[i].setfeedback(i % 2 == 0 ? feedback1 : roomSize2);
            row[i].setdamp(damp1);
        }
}

void old_revmodel::setwett(float x)
{
    wetKnob = x;
    // Both halves meet at 1.2 when x is 0.5. Below it the curve is a straight line from 0 (0.25
    // gives 0.6); above it the slope is gentler and ends at 1.45 for x = 1.
    if (x >= 0.5f)
        wetCurve = static_cast<float>(1.2 + (x - 0.5) * 2 * 0.25);
    else
        wetCurve = 1.2f * x * 2;
    wetOut = 0.015f * presetWetScale * wetTrim * wetCurve;
    // Lets the block path average two channels and apply the wet gain in one multiplication.
    wetOutHalf = wetOut * 0.5f;
    // Mutes on the step to zero only; lastWetCurve keeps repeated zero settings from muting again.
    if (wetCurve == 0 && muteOnSilence && lastWetCurve != 0)
        mute(1);
    lastWetCurve = wetCurve;
}

void old_revmodel::setchanstt(int s)
{
    // -1 returns to the model's own channel count; other values force 1, which keeps the right
    // input out of the mono feed.
    channelState = s == -1 ? channels : 1;
}

void old_revmodel::resizeLengths(float c, float b)
{
    for (int i = 0; i < combCount; ++i) {
        float f = static_cast<float>(i + 1) / combCount;
        // Half of g follows c directly, the rest leans from b towards c as the comb index rises.
        // With c = b = 1 the last comb gets g = 0.85 and a size of 0.88 times lengthScale; with
        // both 0, each comb gets 0.2 times lengthScale.
        auto g = static_cast<float>((c * f * 0.7 + b * (1 - f) * 0.3) * 0.5 + c * 0.5);
        float size = static_cast<float>(g * 0.8 + 0.2) * lengthScale;
        combs[0][i].setbuffersize(size);
        combs[1][i].setbuffersize(size);
    }
    // The all-passes run against the combs: they shrink as the knob grows, and b2 takes the place
    // c has above.
    const float c2 = 1 - c, b2 = 1 - b;
    forEachAllpass([&](old_allpass& ap, int i) {
        float f = static_cast<float>(i + 1) / allpassCount;
        auto h = static_cast<float>((b2 * f * 0.7 + c2 * (1 - f) * 0.3) * 0.5 + b2 * 0.5);
        ap.setbuffersize(static_cast<float>(h * 0.8 + 0.2));
    });
}

void old_revmodel::setParam(int index, float v)
{
    if (index < 0 || index >= 30)
        return;
    // Stored before the kind checks, so a parameter the current kind ignores is still remembered.
    params[index] = v;
    const bool kind1 = modelKind == 1;
    switch (index) {
    case 9:
        if (!kind1)
            break;
        // The direction decides where the block path runs the filter: -1 before the first band's
        // taps are added (at full rate), 1 on the finished output. The cutoff argument is 1 at the
        // centre and falls to 0 at either end, so 0.25 and 0.75 share one cutoff.
        toneDirection = v < 0.5f ? -1 : v > 0.5f ? 1 : 0;
        toneFilter->setup(sampleRate,
                          capfreqHI(static_cast<float>(1 - power(std::fabs(v - 0.5) * 2, 1.6))), 0.1);
        break;
    case 10:
        if (kind1) {
            tapLevel = v;
            tapGain = v * 1.3f / (stageCount[1] + 1);
            // The direct part gives way to the taps but never drops below one tap's gain. With
            // three stages, v = 0.5 gives a tap gain of 0.1625 and a direct scale of 0.5125; at v
            // = 1 both are 0.325.
            directScale = std::max(tapGain, 1 - tapGain * stageCount[1]);
            auto q = knobComb41(v, 1, 0);
            forEachTap([&](delayern*, lfoEnv*, lfoEnv* second, int, int) {
                if (second != nullptr && second->type == 4)
                    second->setq(q);
            });
        } else if (modelKind == 2) {
            tapLevel = v * 1.1f;
            tapGain = tapLevel / (stageCount[0] + 1);
            directScale = std::max(tapGain, 1 - tapGain * stageCount[0]);
        }
        break;
    case 11:
        band0Gain = static_cast<float>(power(v, 1.3) * 23);
        if (kind1) {
            double start = knobComb41(v, 1, 0) * 0.4;
            forEachTap([&](delayern*, lfoEnv*, lfoEnv* second, int, int) {
                if (second != nullptr && second->type == 4)
                    second->setstart(start);
            });
        }
        break;
    case 12: {
        if (!kind1)
            break;
        band2Gain = static_cast<float>(power(v, 0.8) * 13);
        auto c = static_cast<float>(knobComb41(v, 1, 0));
        auto feedback = static_cast<float>(0.9 + c * 0.098);
        forEachTap([&](delayern*, lfoEnv* first, lfoEnv*, int, int) { first->inFeedback = feedback; });
        // Above 0.02 the third band is summed apart from the others and goes through bandFilter
        // before joining the output.
        band2Split = v > 0.02f;
        float m;
        if (c > 0.8f)
            m = static_cast<float>((c - 0.8) / 0.2 * 0.45 + 0.55);
        else if (c > 0.6f)
            m = static_cast<float>((c - 0.6) / 0.2 * 0.2 + 0.35);
        else
            m = 0.35f;
        // The divisor rises with the feedback set above and has no jumps: 0.35 up to c = 0.6, 0.45
        // at 0.7, 0.55 at 0.8 and 1 at c = 1.
        band2Gain /= m;
        bandFilter->setup(sampleRate, capfreqHI(c * 0.5f + 0.5f), 0.1);
        break;
    }
    case 13:
        outputGain = v * 4;
        break;
    case 14:
        if (!kind1)
            break;
        shelfLevel = v;
        // The gain argument is 0 at v = 0.5, the exact value at which the block path skips this
        // filter, and reaches 23.6 either way at the ends.
        shelfFilter->setup(sampleRate, 18000, (v - 0.5) * 2 * 23.6, 0.62);
        break;
    case 15:
        if (kind1)
            setModulationSpeed(v);
        break;
    case 16:
        // An unchanged value leaves the buffers alone, so the resize runs only on a real change.
        if (v == sizeKnob)
            break;
        sizeKnob = v;
        if (kind1 && v != sizeKnobApplied)
            mute(1);
        sizeKnobApplied = v;
        resizeLengths(v, static_cast<float>(knobComb41(v, 1, 0)));
        break;
    case 17:
        if (kind1)
            forEachTap([&](delayern* delay, lfoEnv*, lfoEnv*, int, int) { delay->setDelayf(v); });
        break;
    case 18:
        // Kind 0 runs no taps in addFilters, so it has nothing to modulate.
        if (modelKind != 0)
            setModulationAmounts(v);
        break;
    case 19:
        // The block path treats a gain within 0.005 of 1 as exactly 1.
        inputGain = v;
        break;
    default:
        break;
    }
}

void old_revmodel::setModulationSpeed(float v)
{
    const double b = 1 - knobComb41(v, 1, 0);
    forEachTap([&](delayern*, lfoEnv* first, lfoEnv* second, int, int) {
        const bool sweep = second != nullptr && second->type == 4;
        if (detuneMode == 2) {
            first->freq(0.0001 + v * 0.5);
            if (second != nullptr)
                second->freq(sweep ? 0.0001 + (1 - b) * 0.9 : 0.0001 + power(1 - b, 0.7) * 0.7);
        } else {
            // The first quarter of the knob leaves the first envelopes at the 0.0001 base rate; v
            // = 0.625 gives a = 0.5 and a rate of about 0.203.
            double a = std::max(0.0, v - 0.25) / 0.75;
            first->freq(0.0001 + power(a, 1.3) * 0.5);
            if (second != nullptr)
                second->freq(sweep ? 0.0001 + (1 - b) * 0.85 : 0.0001 + power(1 - b, 0.7) * 0.4);
        }
    });
}

void old_revmodel::setModulationAmounts(float v)
{
    if (modelKind == 2) {
        auto a = static_cast<float>(v * 0.9);
        // tapAmount is also the switch for the first envelopes: the audio path skips them when it
        // is 0.
        tapAmount = static_cast<float>(a * 0.9);
        a = static_cast<float>(power(a, 1.14));
        forEachTap([&](delayern*, lfoEnv* first, lfoEnv*, int, int) {
            if (first->type == 3)
                first->amount(a);
        });
        return;
    }
    if (detuneMode == 2 || detuneMode == 3) {
        auto a = static_cast<float>(std::max(0.0, v - 0.13) * 0.87);
        a = static_cast<float>(power(a, 1.2));
        // Mode 3 adds 0.022, so its tapAmount stays above 0 even with the knob down; mode 2
        // reaches 0 at v = 0.13 and below.
        a = detuneMode == 3 ? static_cast<float>(power(a, 1.2) * 0.2 + 0.022)
                            : static_cast<float>(power(a, 1.2));
        tapAmount = static_cast<float>(a * 0.9);
        for (int band = 0; band < bandCount; ++band) {
            if (detuneMode == 2)
                a = static_cast<float>(power(a, 1.3));
            // In mode 2 the power compounds from band to band: a = 0.5 becomes about 0.41, 0.31
            // and 0.22 before this scale, so higher bands move less. Mode 3 gives each band the
            // same amount.
            auto amount = static_cast<float>(a * 0.9);
            forEachTap([&](delayern*, lfoEnv* first, lfoEnv*, int b, int) {
                if (b == band && first->type == 3)
                    first->amount(amount);
            });
        }
        auto s = static_cast<float>(knobComb31(v, 1, 0) * 4);
        filterSweepOn = s > 0;
        forEachTap([&](delayern*, lfoEnv*, lfoEnv* second, int, int) {
            if (second != nullptr && second->type == 4)
                second->amount(s);
        });
        return;
    }
    auto a = static_cast<float>(detuneMode == 4 ? std::max(0.0f, v) : std::max(0.0, v - 0.3));
    tapAmount = a;
    auto x = static_cast<float>(power(a * 0.9, 1.2));
    // Must be set before the loop, which clears it when an echo tap is in its middle range; the
    // second envelopes below and runFirstEnvelope both read the result.
    echoFree = 1;
    forEachTap([&](delayern*, lfoEnv* first, lfoEnv*, int, int j) {
        first->amount(x * 0.5);
        // In mode 4 each third tap (j = 2, 5, ...) is an echo tap reading the buffer of the tap
        // before it; the others keep the amount just set.
        if (detuneMode != 4 || (j + 1) % 3 != 0)
            return;
        if (v > 0.45f && v < 0.75f) {
            echoFree = 0;
            first->echoOn = 1;
            // The echo gain climbs from 0.984 to 0.996 across this range, with 0.99 at v = 0.6.
            first->echoGain = static_cast<float>(0.984 + (v - 0.45) / 0.3 * 0.012);
            first->amount(power(v - 0.45, 1.3) * 0.35);
        } else if (v <= 0.45f) {
            first->echoOn = 0;
            first->echoGain = 0;
            first->amount(v * 0.1);
        } else {
            first->echoOn = 0;
            first->echoGain = 0;
            first->amount(x * 0.5);
        }
    });
    auto s = static_cast<float>(knobComb41(v, 1, 0) * 4);
    filterSweepOn = s > 0;
    forEachTap([&](delayern*, lfoEnv*, lfoEnv* second, int, int) {
        if (second == nullptr)
            return;
        // The 0.1 floor keeps the type 4 envelopes moving at small s. Other types are set only
        // while echoes run and otherwise keep their last amount.
        if (second->type == 4)
            second->amount(echoFree ? s * 0.9 + 0.1 : s * 0.4 + 0.1);
        else if (!echoFree)
            second->amount(s * 0.01 + 0.1);
    });
}
