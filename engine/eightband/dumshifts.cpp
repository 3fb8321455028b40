/*
 * Gates one band between two rings: tryProcessThresh scales waiting input by the envelope and a
 * gain worked out per block, and the outputAdd calls add the result onto the caller's buffers. The
 * running counts tell how much is waiting, the wrapped indices where to read or write, so the two
 * must advance together. The input side is advanced from outside, by whoever fills inRing. Most
 * setters just store factors that the next block picks up.
 */
#include "eightband/dumshifts.h"

#include <algorithm>
#include <cmath>

#include "core/mallocsmallards.h"
#include "core/zeroedblock.h"

namespace {

// Moves x toward goal by at most step, never past it.
float approach(float x, float goal, float step)
{
    if (x < goal)
        return std::min(goal, x + step);
    if (x > goal)
        return std::max(goal, x - step);
    return x;
}

// Lowers a pair of counters by the same whole number of rings (the largest
// not above `low`), so that every ring position stays where it was.
void rebasePair(int& low, int& high)
{
    // Both counters must be past the limit, and both drop by the same amount, so their difference
    // is kept. With low at 158,760,050, by is 2756 * 57600 = 158,745,600 and low becomes 14,450,
    // the same ring position.
    if (low <= dumshifts::rebaseAbove || high <= dumshifts::rebaseAbove)
        return;
    const int by = low / dumshifts::ringSize * dumshifts::ringSize;
    low -= by;
    high -= by;
}

} // namespace

dumshifts::dumshifts(int rate, int channelCount, int)
    : sampleRate(rate), channels(channelCount == 2 ? 2 : 1), chansOut(channels),
      attackStep(1.0f / 512), releaseStep(1.0f / 512)
{
    for (int c = 0; c < channels; ++c) {
        inRing[c] = zeroedFloats(ringSize);
        outRing[c] = zeroedFloats(ringSize);
    }
    reset();
}

dumshifts::~dumshifts()
{
    for (int c = 0; c < 2; ++c) {
        freethru(inRing[c]);
        freethru(outRing[c]);
    }
}

void dumshifts::setAmountN(double a)
{
    storedAmount = a;
    // The lower half is a curve for fine control of small thresholds: an amount of 0.125 gives
    // 0.004 + 0.25^1.5 = 0.129.
    threshold = static_cast<float>(a < 0.5 ? 0.004 + std::pow(2 * a, 1.5) : 1 + 2 * (a - 0.5));
}

void dumshifts::setGain(double g)
{
    gainSetting = static_cast<float>(g);
    outputGain = gainSetting * wetFactor;
    // Up to 1 the setting scales both the gate and the final add, so 0.5 with the other factors at
    // 1 gives 0.25 overall. Above 1 the gate part stays at its base and the surplus goes to
    // excess.
    if (gainSetting <= 1) {
        gateGain = gainSetting * gateBaseGain;
        excess = 0;
    } else {
        gateGain = gateBaseGain;
        excess = gainSetting - 1;
    }
}

void dumshifts::setdw(double w)
{
    wetFactor = static_cast<float>(w);
    setGain(gainSetting);
}

void dumshifts::setLoudAmp(float x)
{
    loudLevel = x < 0.5f ? std::max(0.01f, 2 * x) : 1 + 6 * (x - 0.5f);
}

void dumshifts::setSmoin(float x)
{
    // Step per sample, so x = 1 at 48000 Hz needs 14,400 samples to move the envelope by 1. The
    // floor of 400 samples stops small x from making a jump.
    attackStep = 1.0f / std::max(400.0f, x * sampleRate * 0.3f);
}

void dumshifts::setSmout(float x)
{
    releaseStep = 1.0f / std::max(400.0f, x * sampleRate * 0.5f);
}

bool dumshifts::setLength(int len)
{
    if (len == lastLength)
        return false;
    lastLength = len;
    return true;
}

void dumshifts::reset()
{
    open = false;
    holdCounter = 0;
    envelope = 0;
    // The loud level also falls back to 1, so a caller that wants another one must set it again
    // after a reset.
    loudLevel = 1;
    lenReset();
}

void dumshifts::lenReset()
{
    inCount = inWriteIdx = 0;
    gateReadCount = 0;
    outWriteCount = outWriteIdx = 0;
    outReadCount = outReadIdx = 0;
}

bool dumshifts::tryProcessThresh(int n)
{
    // The detector reads up to n + lookahead samples past the gate's position; without this test
    // it would reach ring data not yet written.
    if (inCount - gateReadCount < n + lookahead)
        return false;
    // Excess blends from the plain gain toward 1 / threshold, capped at 50. Excess 0.5, threshold
    // 0.1 and gateGain 1 give 0.5 + 5 = 5.5.
    const float G = gateGain * (1 - excess) + std::min(50.0f, 1 / threshold) * excess;
    int detect = (gateReadCount + lookahead) % ringSize;
    int read = gateReadCount % ringSize;
    for (int i = 0; i < n; ++i) {
        float level = std::fabs(inRing[0][detect]);
        if (chansOut == 2)
            level = std::max(level, std::fabs(inRing[1][detect]));
        level *= detectorGain;
        if (open) {
            envelope = approach(envelope, loudLevel, attackStep);
            if (level < threshold) {
                // The look-ahead is added because the detector runs ahead of the audio. With
                // holdTime 50 and lookahead 100 the gate closes on the 150th quiet sample, when
                // the sample being read is 50 past the last loud one.
                if (++holdCounter >= holdTime + lookahead) {
                    holdCounter = 0;
                    open = false;
                }
            } else {
                holdCounter = 0;
            }
        } else {
            envelope = approach(envelope, restLevel, releaseStep);
            if (level > threshold)
                open = true;
        }
        const float g = envelope * G;
        for (int c = 0; c < chansOut; ++c)
            outRing[c][outWriteIdx] = inRing[c][read] * g;
        if (++outWriteIdx == ringSize)
            outWriteIdx = 0;
        ++outWriteCount;
        if (++detect == ringSize)
            detect = 0;
        if (++read == ringSize)
            read = 0;
    }
    gateReadCount += n;
    rebasePair(gateReadCount, inCount);
    return true;
}

bool dumshifts::effOutputDone(int n) const
{
    if (outWriteCount - outReadCount < n)
        return false;
    return startThreshold == 0 || inCount >= startThreshold;
}

void dumshifts::outputAddMute(float**, int n, float&)
{
    if (!effOutputDone(n))
        return;
    // A muted band still consumes its samples, so it stays in step with the input when it is heard
    // again.
    outReadCount += n;
    outReadIdx = outReadCount % ringSize;
    rebaseOutput();
}

void dumshifts::outputAddStEff(float** buffers, int first, int n, int engineChannels, float& peak)
{
    if (!effOutputDone(n))
        return;
    // The peak is taken first because the add moves outReadIdx past these samples.
    outputAddStEffDisp(buffers, first, n, peak);
    outputAddSt(buffers, first, n, engineChannels);
}

void dumshifts::outputAddStEffDisp(float**, int, int n, float& peak) const
{
    const int end = std::min(ringSize, outReadIdx + n);
    for (int p = outReadIdx; p < end; p += 16)
        peak = std::max(peak, outRing[0][p]);
}

void dumshifts::outputAddSt(float** buffers, int first, int n, int engineChannels)
{
    if (chansOut == 2) {
        outputAddStS(buffers, first, n);
    } else {
        outputAddStM(buffers, first, n);
        // This replaces channel 1 instead of adding to it, so whatever it held before is lost.
        if (engineChannels == 2)
            std::copy(buffers[0] + first, buffers[0] + first + n, buffers[1] + first);
    }
}

void dumshifts::outputAddStS(float** buffers, int first, int n)
{
    for (int i = 0; i < n; ++i) {
        buffers[0][first + i] += outRing[0][outReadIdx] * outputGain;
        buffers[1][first + i] += outRing[1][outReadIdx] * outputGain;
        if (++outReadIdx == ringSize)
            outReadIdx = 0;
    }
    outReadCount += n;
    rebaseOutput();
}

void dumshifts::outputAddStM(float** buffers, int first, int n)
{
    for (int i = 0; i < n; ++i) {
        buffers[0][first + i] += outRing[0][outReadIdx] * outputGain;
        if (++outReadIdx == ringSize)
            outReadIdx = 0;
    }
    outReadCount += n;
    // The mono add is rebased like the stereo one, so its counters stay in
    // range on long runs as well.
    rebaseOutput();
}

void dumshifts::rebaseOutput()
{
    // The read count goes first as the smaller one; the step is derived from it, so neither
    // counter can turn negative.
    rebasePair(outReadCount, outWriteCount);
}
