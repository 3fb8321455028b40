/*
 * Stretches time by copying faded, overlapping blocks from an input ring to an output ring and
 * moving the two positions on by different amounts. putSamples fills the input ring and, like
 * outputAvailable, runs checkProcess until input runs short or a finished frame waits; getSamples
 * only copies out what is finished. The parameter setters lead to updateFadep, which derives the
 * block, fade and step lengths that checkProcess uses. Positions count up without wrapping and are
 * reduced modulo kRing only to index the rings.
 */
#include "tempo/tdstre1.h"

#include <algorithm>
#include <cstring>

#include "core/mallocsmallards.h"
#include "core/zeroedblock.h"
#include "tempo/planarring.h"

tdstre1::tdstre1(int rateHz, int channelCount, bool) : channels(channelCount), sampleRate(rateHz)
{
    const int rings = channels == 2 ? 2 : 1;
    for (int ch = 0; ch < rings; ++ch) {
        inRing[ch] = zeroedFloats(kRing);
        outRing[ch] = zeroedFloats(kRing);
    }
    for (int i = 0; i < 2; ++i)
        setParamI(i, kIntDefaults[i]);
    // Each of these calls recomputes the block from params that are still partly zero; the last
    // one leaves the lengths that count.
    for (int i = 0; i < 4; ++i)
        setParamF(i, kFloatDefaults[i]);
    reset();
}

tdstre1::~tdstre1()
{
    for (int ch = 0; ch < 2; ++ch) {
        freethru(inRing[ch]);
        freethru(outRing[ch]);
    }
}

void tdstre1::reset()
{
    inWritten = outRead = 0;
    inReadPos = outWritePos = 0.0;
    // Lies below every output position, so the first block overwrites the ring instead of adding
    // to it.
    highWater = -1;
    for (int ch = 0; ch < 2; ++ch) {
        if (inRing[ch])
            std::memset(inRing[ch], 0, sizeof(float) * kRing);
        if (outRing[ch])
            std::memset(outRing[ch], 0, sizeof(float) * kRing);
    }
}

void tdstre1::setParamF(int index, float value)
{
    if (index < 0 || index > 3)
        return;
    params[index] = value;
    updateFadep();
}

void tdstre1::setParamI(int index, int value)
{
    if (index == 0) {
        nMode = value;
    } else if (index == 1) {
        limits = value;
        updateFadep();
    }
}



// With the defaults the block is 0.15 * 40960 * 0.975 + 1024 = 7014 frames, the fade-out starts at
// 7014 - 701.4 = 6312.6, and the step is 6312.6 * (0.25 + 0.2 * 0.75), about 2525.
void tdstre1::updateFadep()
{
    const float block = params[0];
    blockLen = limits ? static_cast<int>(block * 40960.0f * 0.975f + 1024.0f) : std::max(8, static_cast<int>(block * 40960.0f));
    // A block is at most 40960 frames, so it and its input fit the rings.
    blockLen = std::clamp(blockLen, 8, 40960);
    const float len = static_cast<float>(blockLen);
    fadeIn = params[2] * len * 0.5f;
    fadeOut = params[3] * len * 0.5f;
    fadeOutStart = len - fadeOut;
    inStep = limits ? fadeOutStart * 0.25f + fadeOutStart * params[1] * 0.75f
                    : static_cast<float>(std::max(4, static_cast<int>(fadeOutStart * params[1])));
    // A step of nothing would never move through the input.
    inStep = std::max(1.0f, inStep);
}

void tdstre1::putSamples(float** in, int n)
{
    n = std::clamp(n, 0, kRing);
    ringWrite(inRing, channels == 2 ? 2 : 1, kRing, inWritten, in, n);
    inWritten += n;
    while (checkProcess()) {
    }
}

int tdstre1::getSamplesNeeded() const
{
    // Zero or negative once a whole block of input is waiting.
    return blockLen - static_cast<int>(static_cast<double>(inWritten) - inReadPos);
}

int tdstre1::outputAvailable()
{
    while (checkProcess()) {
    }
    return std::max(0, static_cast<int>(outWritePos - static_cast<double>(outRead)));
}

int tdstre1::getSamples(float** out, float* interleaved, int offset, int n)
{
    const int ready = std::max(0, static_cast<int>(outWritePos - static_cast<double>(outRead)));
    n = std::min(n, ready);
    if (n <= 0)
        return 0;
    ringRead(outRing, channels == 2 ? 2 : 1, kRing, outRead, out, interleaved, offset, n);
    outRead += n;
    return n;
}

int tdstre1::getlatency() const
{
    // Counted in input frames: input not yet passed, plus finished output converted back by the
    // speed.
    return std::max(0, static_cast<int>(static_cast<double>(inWritten - static_cast<int64_t>(inReadPos))
                                        + (outWritePos - static_cast<double>(outRead)) * sp.speed));
}

void tdstre1::skipFrames(int64_t frames)
{
    inWritten += frames;
    inReadPos += static_cast<double>(frames);
    outWritePos += static_cast<double>(frames);
    outRead += frames;
    highWater += frames;
}

bool tdstre1::checkProcess()
{
    // Frames from outWritePos on can still receive the overlap of the next block, so only those
    // before it count as finished.
    if (static_cast<double>(inWritten) - inReadPos < blockLen || static_cast<int>(outWritePos - static_cast<double>(outRead)) >= 1)
        return false;
    const int rings = channels == 2 ? 2 : 1;
    const int64_t outStart = static_cast<int64_t>(outWritePos);
    int o = static_cast<int>(outStart % kRing);
    int in = static_cast<int>(static_cast<int64_t>(inReadPos) % kRing);
    float g = 1.0f;
    for (int i = 0; i < blockLen; ++i) {
        const float fi = static_cast<float>(i);
        // A fade of zero length is never entered, so neither division meets a zero.
        if (fi < fadeIn)
            g = fi / fadeIn;
        else if (fi > fadeOutStart)
            g = 1.0f - (fi - fadeOutStart) / fadeOut;
        // Below highWater the ring holds the tail of an earlier block, which must be summed; from
        // there on it holds audio of a previous lap, which must be replaced.
        const bool add = outStart + i < highWater;
        for (int ch = 0; ch < rings; ++ch) {
            const float v = inRing[ch][in] * g;
            outRing[ch][o] = add ? outRing[ch][o] + v : v;
        }
        if (++o == kRing)
            o = 0;
        if (++in == kRing)
            in = 0;
    }
    highWater = std::max<int64_t>(highWater, outStart + blockLen);
    // The tempo scales just one side: with inverse at 0.5, a step of 2525 moves the input 2525
    // frames and the output 1262.5.
    if (nMode == 0) {
        outWritePos += inStep * sp.inverse;
        inReadPos += inStep;
    } else {
        outWritePos += inStep;
        inReadPos += inStep * sp.speed;
    }
    return true;
}
