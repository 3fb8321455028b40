// The vocoder's per-band envelope stage: a slope-adaptive attack/release
// follower on the modulator band that is imposed on the carrier band, with
// three sliding-mean normalisers.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "composition/compvocoder_stage.h"

// ---- Sliding normaliser -------------------------------------------------------

slidingNormalize::slidingNormalize() : window(new float[kMaxLength]()), gains(new float[kRing]())
{
    std::fill(gains, gains + kRing, 1.0f);
}

slidingNormalize::~slidingNormalize()
{
    delete[] window;
    delete[] gains;
}

void slidingNormalize::realloc_test()
{
    length = std::clamp(length, 0, kMaxLength);
    if (length != 0 && length != allocatedLength) {
        allocatedLength = length;
        reset();
    }
}

void slidingNormalize::reset()
{
    sum = 0;
    seen = 0;
    position = 0;
}

float slidingNormalize::push(float v)
{
    if (seen >= length)
        sum -= window[position];
    window[position] = v;
    sum += v;
    ++seen;
    if (++position >= length)
        position = 0;
    mean = sum / static_cast<float>(std::min(length, seen));
    if (mean < 0.0125f)
        mean = 0.0125f;
    return mean * amount + (1 - amount);
}

void slidingNormalize::process(float** rings, int from, int count, int channelCount)
{
    if (length == 0) {
        std::fill(gains + from, gains + from + count, 1.0f);
        return;
    }
    for (int i = from; i < from + count; ++i) {
        float v = std::fabs(rings[0][i]);
        if (channelCount == 2)
            v = (v + std::fabs(rings[1][i])) * 0.5f;
        float mixed = push(v);
        gains[i] = mixed > 0 ? 1 / mixed : 1;
    }
}

float slidingNormalize::addSample(float a, float b, int channelCount)
{
    if (length == 0)
        return 0;
    currentSlope = channelCount == 2 ? (a + b) / 2 : a;
    return push(currentSlope);
}

// ---- Envelope stage -------------------------------------------------------------

compVocoderEnvelope::compVocoderEnvelope(int channelCount, float** carrier, float** modulator, float** targetBuffers,
                                         float** work, float** out)
    : channels(channelCount), processedChannels(channelCount), envelope(new float[kRing]())
{
    for (int c = 0; c < 2; ++c) {
        carrierRings[c] = carrier[c];
        modulatorRings[c] = modulator[c];
        target[c] = targetBuffers[c];
        workRing[c] = work[c];
        outRing[c] = out[c];
        signBuffer[c] = c < channels ? new float[kRing]() : nullptr;
    }
    for (int scan = 0; scan < 2; ++scan) {
        segPos[scan] = new int[kSegments]();
        segAmp[scan] = new float[kSegments]();
        rankAmp[scan] = new float[kSegments]();
        rankIndex[scan] = new int[kSegments]();
        kept[scan] = new int[kSegments]();
    }
}

compVocoderEnvelope::~compVocoderEnvelope()
{
    delete[] envelope;
    for (int c = 0; c < 2; ++c)
        delete[] signBuffer[c];
    for (int scan = 0; scan < 2; ++scan) {
        delete[] segPos[scan];
        delete[] segAmp[scan];
        delete[] rankAmp[scan];
        delete[] rankIndex[scan];
        delete[] kept[scan];
    }
}

void compVocoderEnvelope::reset()
{
    for (int c = 0; c < 2; ++c)
        state[c] = previousModulator[c] = slope[c] = 0;
    slopeNorm.currentSlope = 0;
    slopeMean = 0;
    slightFactor = 0;
    inputPosition = 0;
    available = 0;
    outWrite = 0;
    writtenUpTo = 0;
    outRead = 0;
    std::fill(std::begin(weights), std::end(weights), 0.0f);
    peak = 0;
    carrierNorm.reset();
    modulatorNorm.reset();
    slopeNorm.reset();
}

void compVocoderEnvelope::processSamplesModulus(int n, int, bool toWork)
{
    if (toWork)
        for (int c = 0; c < processedChannels; ++c)
            std::fill(workRing[c], workRing[c] + n, 0.0f);
    for (int done = 0; done < n;) {
        const int p = (inputPosition + done) % kRing;
        const int count = std::min(n - done, kRing - p);
        sampleLoop(p, count, done, toWork);
        done += count;
    }
}

void compVocoderEnvelope::sampleLoop(int from, int count, int targetStart, bool toWork)
{
    float** dest = toWork ? workRing : target;
    carrierNorm.process(carrierRings, from, count, processedChannels);
    modulatorNorm.process(modulatorRings, from, count, processedChannels);
    const int last = processedChannels - 1;
    for (int i = 0; i < count; ++i) {
        const int at = from + i;
        const int out = targetStart + i;
        for (int ch = 0; ch < processedChannels; ++ch) {
            const float m = modulatorRings[ch][at];
            const float k = carrierRings[ch][at];
            float result;
            if (wet != 0) {
                slope[ch] = std::fabs(m - previousModulator[ch]);
                previousModulator[ch] = m;
                if (ch == last)
                    slopeMean = slopeNorm.addSample(slope[0], slope[1], processedChannels);
                float s = slopeMean > 0 ? slopeNorm.currentSlope / slopeMean : 1;
                s *= slightScale;
                slightFactor = s;
                const float under = 1 - std::min(1.0f, s);
                attackStep = s * attackRate + under * slightAttackRate;
                releaseStep = s * releaseRate + under * slightReleaseRate;
                const float x = std::fabs(m * modulatorGain * modulatorNorm.gains[at]);
                if (x <= state[ch])
                    state[ch] -= releaseStep;
                else
                    state[ch] += attackStep;
                envelope[out] = state[ch];
                result = (m * otherDry + k * ownDry + k * carrierGain * carrierNorm.gains[at] * state[ch] * wet)
                         * soloGain;
            } else {
                result = k * carrierGain * soloGain;
            }
            dest[ch][out] += result;
        }
    }
}
