/*
 * Degrades the sound in place, block by block. setParamF stores a knob and updateCoeffs derives
 * the working values from all knobs. process writes the rate-reduced signal to the work buffers,
 * lets the hold stage rewrite them and mixes them into the caller's buffers; the search and the
 * quantiser then work on those buffers directly. Averages, phase and counts carry over from block
 * to block until reset.
 */
#include "effects/lofi.h"

#include <algorithm>
#include <cmath>

#include "core/mallocsmallards.h"
#include "core/paramsense.h"

lofieff::lofieff(int rate_, int channels_)
    : sampleRate(rate_), channels(std::clamp(channels_, 1, 2)), lastChannel(channels - 1)
{
    historyLength = static_cast<int>(17640.0 * sampleRate / 44100.0);
    history = fmal(historyLength);
    for (int c = 0; c < channels; ++c)
        work[c] = fmal(maxFrames);
    levelMap = new paramsense();
    levelMap->setNumPoints(7);
    levelMap->setPoint(0, 0.0f, 2.0f);
    levelMap->setPoint(1, 0.1f, 8.0f);
    levelMap->setPoint(2, 0.2f, 32.0f);
    levelMap->setPoint(3, 0.5f, 128.0f);
    levelMap->setPoint(4, 0.7f, 256.0f);
    levelMap->setPoint(5, 0.9f, 5000.0f);
    levelMap->setPoint(6, 1.0f, static_cast<float>(sampleRate));
    searchUnit = static_cast<int>(1000.0 * sampleRate / 44100.0);
    updateCoeffs();
    reset();
}

lofieff::~lofieff()
{
    delete levelMap;
    freethru(history);
    for (float* w : work)
        freethru(w);
}

int lofieff::setParamF(int index, float value)
{
    switch (index) {
    case 0: mix = value; break;
    case 1: rate = value; break;
    case 2: levelsParam = value; break;
    case 3: hold = value; break;
    case 4: search = value; break;
    case 5: curve = value; break;
    default: break;
    }
    updateCoeffs();
    return 0;
}

void lofieff::updateCoeffs()
{
    // Output periods per input frame: 1 at full rate, about 0.251 at a knob of 0.5 and 0.00125
    // (one period in 800 frames) at 0. It must stay above zero because taillen divides by it.
    rateIncrement = 0.00125 + 0.99875 * static_cast<double>(rate) * rate;
    levels = std::max(1, static_cast<int>(levelMap->convertValue(levelsParam)));
    levelsF = static_cast<float>(levels);
    wetGain = mix;
    dryGain = 1.0f - mix;
    searchWindow = static_cast<int>(256.0 + sampleRate / 44100.0 * 2048.0 * search);
    spanFactor = curve;
    // The two pieces meet at an exponent of 1: a curve of 0.25 gives 0.55, 0.5 gives 1 and 1 gives
    // 4.
    curveExponent = curve <= 0.5f ? 0.1 + 2.0 * curve * 0.9 : 1.0 + (curve - 0.5) * 2.0 * 3.0;
    holdLength = static_cast<int>(std::pow(static_cast<double>(hold), 2.5) * sampleRate * 0.11);
    // 0 holds the loudest sample with its sign, 1 holds its magnitude, 2 is a sample and hold.
    holdMode = curve <= 0.33f ? 0 : curve <= 0.66f ? 1 : 2;
}

void lofieff::reset()
{
    for (int c = 0; c < 2; ++c)
        accumulator[c] = previous[c] = current[c] = 0.0;
    ratePhase = 0.0;
    historyRead = historyWritten = 0;
    holdCounter = 0;
    peak = heldValue = 0.0f;
}

void lofieff::process(float** buffers, int frames)
{
    frames = std::min(frames, maxFrames);
    if (frames <= 0)
        return;
    reduceRate(buffers, frames);
    if (hold > 0.0f)
        holdPeaks(frames);
    for (int c = 0; c < channels; ++c) {
        float* x = buffers[c];
        const float* w = work[c];
        for (int i = 0; i < frames; ++i)
            x[i] = w[i] * wetGain + x[i] * dryGain;
    }
    if (search > 0.0f) {
        searchHistory(buffers, frames);
    } else {
        // Starting again from empty counts keeps a later search off samples recorded before the
        // stage was switched off.
        historyWritten = 0;
        historyRead = 0;
    }
    if (levelsParam < 0.995f)
        quantise(buffers, frames);
}

// Each output period holds the input's average over that period; the work
// signal glides from the previous average to the current one, one period late.
void lofieff::reduceRate(float** buffers, int frames)
{
    for (int i = 0; i < frames; ++i) {
        ratePhase += rateIncrement;
        if (ratePhase >= 1.0) {
            // f is the part of this frame past the period's end, w the part that still belongs to
            // it. With an increment of 0.4 and a phase going from 0.8 to 1.2, both are 0.2. The
            // weights of one period add up to 1, so the accumulator already is the average.
            float f = static_cast<float>(ratePhase - 1.0);
            float w = static_cast<float>(rateIncrement - f);
            ratePhase = f;
            for (int c = 0; c < channels; ++c) {
                double x = buffers[c][i];
                accumulator[c] += x * w;
                previous[c] = current[c];
                current[c] = accumulator[c];
                accumulator[c] = f * x;
            }
        } else {
            for (int c = 0; c < channels; ++c)
                accumulator[c] += buffers[c][i] * rateIncrement;
        }
        double p = ratePhase;
        // A curve of 0 skips the power, which leaves the glide linear.
        if (curve > 0.0f)
            p = std::pow(p, curveExponent);
        for (int c = 0; c < channels; ++c)
            work[c][i] = static_cast<float>(previous[c] * (1.0 - p) + current[c] * p);
    }
}

// Peak and held value are shared by the channels, so in stereo the louder one decides what is
// held, and the second channel can still change the value after the first has taken it for the
// same frame.
void lofieff::holdPeaks(int frames)
{
    for (int i = 0; i < frames; ++i) {
        float v = 0.0f;
        for (int c = 0; c < channels; ++c) {
            v = work[c][i];
            if (holdMode != 2 && std::fabs(v) > peak) {
                peak = std::fabs(v);
                heldValue = holdMode == 0 ? v : std::fabs(v);
            }
            work[c][i] = heldValue;
        }
        // A length of 0 ends the period on every frame.
        if (++holdCounter >= holdLength) {
            holdCounter = 0;
            peak = 0.0f;
            heldValue = 0.0f;
            if (holdMode == 2)
                heldValue = v; // sample and hold
        }
    }
}

void lofieff::searchHistory(float** buffers, int frames)
{
    // The counts only matter modulo the history length and by their
    // difference: keep them small so they never overflow.
    if (historyRead >= historyLength) {
        // Removes whole turns from both counts: with a length of 17640, 17700 and 19000 become 60
        // and 1360, the same places and still 1300 apart.
        int whole = historyRead / historyLength * historyLength;
        historyRead -= whole;
        historyWritten -= whole;
    }
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            float x = buffers[c][i];
            if (c == 0) {
                history[historyWritten % historyLength] = x;
                ++historyWritten;
            }
            int pending = historyWritten - historyRead;
            if (pending - searchWindow > 0) {
                int start = historyRead % historyLength;
                int span = std::min(historyLength, static_cast<int>(1.0f + (pending - 1) * spanFactor));
                // Skips positions so that one sample costs at most searchUnit comparisons: at
                // 44100 Hz a span of 2305 gives a step of 3 and 769 comparisons.
                int step = std::max(1, static_cast<int>(std::ceil(static_cast<double>(span) / searchUnit)));
                float best = 9999.0f;
                int bestOffset = 0;
                for (int k = 0; k < span; k += step) {
                    int pos = start + k;
                    if (pos >= historyLength)
                        pos -= historyLength;
                    float distance = std::fabs(x - history[pos]);
                    if (distance < best) {
                        best = distance;
                        bestOffset = k;
                    }
                }
                // The offset found is used as a position in the history.
                buffers[c][i] = history[bestOffset] * wetGain + x * dryGain;
                // Moves on only after the last channel, so that both channels search the same
                // stretch.
                if (c == lastChannel)
                    ++historyRead;
            } else {
                buffers[c][i] = x * dryGain;
            }
        }
    }
}

void lofieff::quantise(float** buffers, int frames)
{
    for (int c = 0; c < channels; ++c) {
        float* x = buffers[c];
        for (int i = 0; i < frames; ++i) {
            // With 8 levels, 0.3 becomes round(2.4) / 8 = 0.25.
            float q = std::round(x[i] * levelsF) / levelsF;
            x[i] = q * wetGain + x[i] * dryGain;
        }
    }
}

int lofieff::taillen() const
{
    // The glide runs one output period late; a hold keeps its value for its
    // length; the search takes samples from the whole history.
    double frames = 2.0 / rateIncrement + 1.0;
    if (hold > 0.0f)
        frames += holdLength;
    if (search > 0.0f)
        frames += historyLength + searchWindow;
    return static_cast<int>(frames);
}
