/*
 * Changes the tempo of audio by cutting it into beat-long blocks, layering each on a decaying sum
 * of the earlier ones and overlapping the results in an output ring. The caller adds input and
 * calls outputMake; a positive result is the number of input frames still lacking, 0 means a step
 * was made. Finished frames are then read from the output ring. Positions are running frame
 * counts, reduced modulo the ring length on access, and the setters recompute the derived lengths
 * and weights.
 */
#include "tempo/accumulatojatikkaat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/mallocsmallards.h"
#include "core/zeroedblock.h"
#include "tempo/planarring.h"

namespace {

// 0 -> 0.5, 0.5 -> 1, 1 -> 2.
float lengthFactor(float v) { return v >= 0.5f ? (v - 0.5f) * 2.0f + 1.0f : v * 2.0f * 0.5f + 0.5f; }

// Keeps the phase within a period of 2; steps are expected to be zero or positive, since values
// below 0 are not wrapped.
void advancePhase(double& phase, double by)
{
    phase += by;
    while (phase >= 2.0)
        phase -= 2.0;
}

} // namespace

accumulato::accumulato(int rateHz, int channelCount) : channels(std::clamp(channelCount, 1, 2)), rate(rateHz)
{
    const double scale = rate / 44100.0;
    // 1146600 frames at 44100 Hz are 26 seconds, scaled to the actual rate.
    ringLen = static_cast<int>(scale * 1146600);
    // Eight seconds hold the longest block: a beat of 2 seconds at 30 BPM, doubled by both length
    // factors. Four beats at 30 BPM need the same.
    maxBlock = static_cast<int>(rate * 8.0);
    for (int c = 0; c < channels; ++c) {
        inRing[c] = zeroedFloats(ringLen);
        outRing[c] = zeroedFloats(ringLen);
        acc[c] = zeroedFloats(maxBlock);
    }
    updateCoeffs();
    reset();
}

accumulato::~accumulato()
{
    for (int c = 0; c < 2; ++c) {
        freethru(inRing[c]);
        freethru(outRing[c]);
        freethru(acc[c]);
    }
}

void accumulato::reset()
{
    inReadPos = 0.0;
    inWritten = outWritten = highWater = outRead = 0;
    lfoPhase = 0.0;
    toggle = 0;
    // The sum feeds into later blocks and has to be cleared. The rings need no clearing: input is
    // written before it is read, and with highWater at 0 outputMake zeroes output frames on first
    // use.
    for (int c = 0; c < channels; ++c)
        std::memset(acc[c], 0, sizeof(float) * static_cast<size_t>(maxBlock));
}

void accumulato::setParamF(int index, float value)
{
    if (index >= 0 && index < 11)
        params[index] = index == 2 ? std::max(0.05f, value) : value;
    updateCoeffs();
}

void accumulato::setParamInt(int index, int value)
{
    // Mode 0 shifts where a block is read, mode 1 varies the read rate inside it, and other values
    // do neither.
    if (index == 0)
        lfoMode = value;
    updateCoeffs();
}

void accumulato::setTempo(float t)
{
    tempo = std::clamp(t, 0.0005f, 20.0f);
    updateCoeffs();
}

void accumulato::setBPM(float b)
{
    if (b == bpm)
        return;
    bpm = b;
    updateCoeffs();
}

// Goes negative when a fast tempo has moved the read position past the input; outputMake then asks
// for the gap as well.
int accumulato::getLatency() const { return static_cast<int>(static_cast<double>(inWritten) - inReadPos); }

void accumulato::skipFrames(int64_t frames)
{
    inWritten += frames;
    inReadPos += static_cast<double>(frames);
    outWritten += frames;
    highWater += frames;
    outRead += frames;
}

void accumulato::updateCoeffs()
{
    bpm = std::clamp(bpm, 30.0f, 1000.0f);
    const double beat = 60.0 / bpm;
    // At 120 BPM and 44100 Hz, with both parameters at 0.5, the factors are 1 and the block is
    // 22050 frames.
    blockLen = static_cast<int>(beat * lengthFactor(params[0]) * lengthFactor(params[1]) * rate);
    blockLen = std::min(std::max(16, blockLen), maxBlock);
    barLen = std::min(static_cast<int>(beat * 4 * rate), maxBlock);
    peakWeight = 1.0f - params[7];
    meanWeight = params[7];
    fadeInLen = static_cast<int>(static_cast<float>(blockLen) * params[3]);
    fadeOutLen = static_cast<int>(static_cast<float>(blockLen) * params[4]);
    posDepth = lfoMode == 0 ? params[8] * static_cast<float>(blockLen) * 0.5f : 0.0f;
    // Phase moved per block: the block's hop in seconds times the LFO speed, so this LFO follows
    // output time.
    lfoStepBlock = static_cast<double>(blockLen) * stepFraction() / rate * params[9];
    lfoStepFrame = params[9] / (rate * 0.05);
    // The band from 0.48 to 0.52 alternates the direction; below it blocks play forward, above it
    // backward.
    direction = params[10] < 0.48f ? 0 : params[10] > 0.52f ? 1 : 2;
}

// Maps 0, 0.5, 1 to rates 0.5, 1, 2 and blends them towards 1: at depth 0.5 they become 0.75, 1,
// 1.5.
float accumulato::LFOtoresample(float x, float depth)
{
    const float v = x >= 0.5f ? (x - 0.5f) * 2.0f + 1.0f : x + 0.5f;
    return v * depth + (1.0f - depth);
}

// With a block of 1000 and fades of 250, frame 125 gives 0.5, frame 500 gives 1 and frame 875
// gives 0.5. Zero fade lengths never reach the divisions for frames inside the block.
float accumulato::gainAt(int i) const
{
    float g = i < fadeInLen ? static_cast<float>(i) / static_cast<float>(fadeInLen) : 1.0f;
    const int s = blockLen - fadeOutLen;
    if (i > s)
        g *= 1.0f - static_cast<float>(i - s) / static_cast<float>(fadeOutLen);
    return g;
}

void accumulato::addInput(float** in, int n)
{
    n = std::clamp(n, 0, ringLen);
    ringWrite(inRing, channels, ringLen, inWritten, in, n);
    inWritten += n;
}

int accumulato::outputMake()
{
    int offset = 0;
    float blockRate = 1.0f;
    const float depth = params[8];
    if (depth > 0.0f) {
        if (lfoMode == 0 && posDepth > 0.0f)
            offset = static_cast<int>(triangle() * posDepth);
        else if (lfoMode == 1)
            blockRate = LFOtoresample(1.0f, depth);
    }
    // The rate LFO's interpolation reads one frame past the block.
    const int need = static_cast<int>(static_cast<float>(offset) + static_cast<float>(blockLen) * blockRate) + (blockRate != 1.0f ? 1 : 0) -
                     static_cast<int>(static_cast<double>(inWritten) - inReadPos);
    // Nothing has been changed up to here, so the caller can add input and simply call again.
    if (need >= 1)
        return need;

    // The direction is taken only for a step that is made, so that
    // alternating blocks alternate however often input had to be asked for.
    bool backward = false;
    if (direction == 0) {
        toggle = 0;
    } else if (direction == 1) {
        backward = true;
        toggle = 1;
    } else {
        backward = toggle == 1;
        toggle = 1 - toggle;
    }

    const float newGain = params[5];
    const int64_t base = static_cast<int64_t>(inReadPos);
    if (blockRate != 1.0f) {
        // Positions relative to the whole read position keep their fractions
        // however long the track has played.
        double p = (inReadPos - static_cast<double>(base)) + offset;
        // The rate starts at 1 and follows the LFO per frame. The input check above used the
        // fastest rate, 1 + depth, so the reads stay within the written input.
        float r = 1.0f;
        for (int i = 0; i < blockLen; ++i) {
            if (depth > 0.0f) {
                r = LFOtoresample(triangle(), depth);
                advancePhase(lfoPhase, lfoStepFrame);
            }
            const int whole = static_cast<int>(p);
            const float frac = static_cast<float>(p - whole);
            const int i0 = static_cast<int>((base + whole) % ringLen);
            const int i1 = (i0 + 1) % ringLen;
            const float g = newGain * gainAt(i);
            for (int c = 0; c < channels; ++c)
                acc[c][i] += (inRing[c][i0] * (1.0f - frac) + inRing[c][i1] * frac) * g;
            p += r;
        }
    } else {
        int idx = static_cast<int>((base + offset) % ringLen);
        for (int i = 0; i < blockLen; ++i) {
            const float g = newGain * gainAt(i);
            for (int c = 0; c < channels; ++c)
                acc[c][i] += inRing[c][idx] * g;
            if (++idx == ringLen)
                idx = 0;
        }
    }

    float peak = 0.0f;
    double sum = 0.0;
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < blockLen; ++i) {
            const float a = std::fabs(acc[c][i]);
            peak = std::max(peak, a);
            sum += a;
        }
    float norm = peakWeight * peak + meanWeight * static_cast<float>(sum / (static_cast<double>(blockLen) * channels));
    // Silence gives 0, which must not become a divisor; the negated test catches NaN too.
    if (!(norm > 0.0f))
        norm = 1.0f;

    for (int i = 0; i < blockLen; ++i) {
        const int64_t pos = outWritten + i;
        const int o = static_cast<int>(pos % ringLen);
        // Frames at or past highWater still hold sound from the ring's last lap and are zeroed
        // first. With a hop of 500 and a block of 1000, the second block adds to frames 500 to 999
        // and starts 1000 to 1499 afresh.
        const bool fresh = pos >= highWater;
        const int j = backward ? blockLen - 1 - i : i;
        // The envelope is applied a second time, in output order, so the block's edges also fade
        // when it is read backward.
        const float g = gainAt(i) / norm;
        for (int c = 0; c < channels; ++c) {
            if (fresh)
                outRing[c][o] = 0.0f;
            outRing[c][o] += acc[c][j] * g;
        }
        if (fresh)
            highWater = pos + 1;
    }

    const float oldGain = params[6];
    // Decay covers four beats, not just blockLen, so what a longer earlier block left beyond the
    // current one fades as well.
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < barLen; ++i)
            acc[c][i] *= oldGain;

    if (lfoMode == 0 && depth > 0.0f)
        advancePhase(lfoPhase, lfoStepBlock);

    const int hop = static_cast<int>(static_cast<float>(blockLen) * stepFraction());
    outWritten += hop;
    // Output moves by the hop, input by hop times tempo: a hop of 500 at tempo 0.5 uses up 250
    // input frames.
    inReadPos += static_cast<double>(hop) * tempo;
    return 0;
}

// Frames between outWritten and highWater are not counted, because the next block still adds to
// them.
int accumulato::outputAvailable() const { return static_cast<int>(std::max<int64_t>(0, outWritten - outRead)); }

// The count is not checked here; the caller must keep n within outputAvailable.
int accumulato::outputPasteReplace(float** out, int n, int offset)
{
    ringRead(outRing, channels, ringLen, outRead, out, nullptr, offset, n);
    outRead += n;
    return n;
}

int accumulato::outputPasteAddition(float** out, int n, int offset)
{
    ringRead(outRing, channels, ringLen, outRead, out, nullptr, offset, n, true);
    outRead += n;
    return n;
}
