#include "system/slowloud.h"

#include <algorithm>
#include <cmath>

slowLoud::slowLoud(int rate, int channelCount)
    : channels(channelCount), sampleRate(rate), gainRiseStep(8.0 / rate)
{
    upd();
    reset();
}

void slowLoud::setEnabled(int mode)
{
    enabled = mode > 0;
}

void slowLoud::upd()
{
    // One envelope step every 8 frames.
    fastReleaseRate = 8.0 / (sampleRate * fastReleaseTime);
    slowRiseRate = 8.0 / (sampleRate * slowRiseTime);
    slowFallRate = 8.0 / (sampleRate * slowFallTime);
}

void slowLoud::reset()
{
    heldPeak = 1;
    targetGain = 1;
    appliedGain = 1;
    fastEnvelope = 1;
    slowEnvelope = 1;
}

void slowLoud::process(float** buffers, int frames)
{
    if (!enabled)
        return;
    // Block level: the largest sample value (not magnitude), at most 60; a
    // sample that is not a number is passed over. Four partial maxima keep
    // the loop from waiting on one.
    double part[4] = {0, 0, 0, 0};
    for (int c = 0; c < channels; ++c) {
        const float* x = buffers[c];
        int i = 0;
        for (; i + 4 <= frames; i += 4)
            for (int k = 0; k < 4; ++k)
                part[k] = std::max(part[k], static_cast<double>(x[i + k]));
        for (; i < frames; ++i)
            part[0] = std::max(part[0], static_cast<double>(x[i]));
    }
    double level = std::max(std::max(part[0], part[1]), std::max(part[2], part[3]));
    level = std::min(level, 60.0);
    if (level >= 0.05) {
        heldPeak = level;
    } else {
        // A quiet block keeps the level from the held peak, which sinks
        // toward 0.5, so the gain does not jump up in pauses.
        if (heldPeak > 0.5)
            heldPeak = 0.99 * heldPeak + 0.005;
        level = std::min(2.0, heldPeak);
    }
    const double riseFactor = std::pow(std::clamp(slowEnvelope, 0.3, 3.0), 1.25);
    const double fallFactor = std::clamp(slowEnvelope, 0.7, 5.0);

    for (int start = 0; start < frames; start += 8) {
        if (level >= fastEnvelope)
            fastEnvelope = level;
        else
            fastEnvelope = std::max(level, fastEnvelope - fastReleaseRate * std::clamp(fastEnvelope, 1.0, 20.0));

        if (level > slowEnvelope)
            slowEnvelope = std::min(level, slowEnvelope + slowRiseRate * riseFactor);
        else if (level < slowEnvelope)
            slowEnvelope = std::max(level, slowEnvelope - slowFallRate * fallFactor);
        if (floorLevel > 0 && slowEnvelope < floorLevel)
            slowEnvelope = floorLevel;

        targetGain = std::min(1.0, slowEnvelope / std::max(0.01, fastEnvelope));
        if (appliedGain <= targetGain)
            appliedGain = std::min(targetGain, appliedGain + gainRiseStep);
        else if (appliedGain - targetGain < 0.4)
            appliedGain = std::max(targetGain, appliedGain - gainFallStep);
        else
            appliedGain = targetGain;

        const int end = std::min(frames, start + 8);
        const auto gain = static_cast<float>(appliedGain);
        for (int c = 0; c < channels; ++c)
            for (int i = start; i < end; ++i)
                buffers[c][i] *= gain;
    }
}
