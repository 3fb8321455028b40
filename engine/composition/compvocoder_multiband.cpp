// Mode 0 of the vocoder: both inputs split into four octave bands by trees of
// Linkwitz-Riley crossovers, one envelope stage per band, and the per-block
// driver that runs them.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "composition/compvocoder.h"
#include "composition/compvocoder_stage.h"
#include "core/denormal.h"

namespace {

// The fixed band layout (Hz); the crossovers lie on the inner edges.
constexpr double kBandLow[4] = {110, 220, 440, 880};
constexpr double kBandHigh[4] = {220, 440, 880, 1760};

} // namespace

// ---- Band splitter -------------------------------------------------------------

compVocoderEq::compVocoderEq(int channelCount, double rate, float** input, float* (*bands)[2])
    : channels(channelCount), processedChannels(channelCount), sampleRate(rate)
{
    for (int c = 0; c < 2; ++c)
        inputRings[c] = input[c];
    for (int band = 0; band < kBands; ++band)
        for (int c = 0; c < 2; ++c)
            bandRings[band][c] = bands[band][c];
}

void compVocoderEq::reset()
{
    target = processed = 0;
    for (auto& crossover : x)
        for (auto& filter : crossover)
            for (auto& channel : filter)
                std::fill(std::begin(channel), std::end(channel), 0.0f);
    for (auto& crossover : y)
        for (auto& filter : crossover)
            for (auto& channel : filter)
                std::fill(std::begin(channel), std::end(channel), 0.0f);
    // Fourth-order Linkwitz-Riley pair by the bilinear transform, the cutoff
    // prewarped.
    for (int k = 0; k < kCrossovers; ++k) {
        const double fc = frequencies[k];
        const double wc = 2 * M_PI * fc;
        const double kk = wc / std::tan(M_PI * fc / sampleRate);
        const double wc2 = wc * wc, wc4 = wc2 * wc2;
        const double k2 = kk * kk, k4 = k2 * k2;
        const double s1 = std::sqrt(2.0) * wc2 * wc * kk;
        const double s2 = std::sqrt(2.0) * wc * k2 * kk;
        const double d = 4 * wc2 * k2 + 2 * s1 + k4 + 2 * s2 + wc4;
        double feedback[5] = {0, 4 * (wc4 + s1 - k4 - s2) / d, (6 * wc4 - 8 * wc2 * k2 + 6 * k4) / d,
                              4 * (wc4 - s1 + s2 - k4) / d, (k4 - 2 * s1 + wc4 - 2 * s2 + 4 * wc2 * k2) / d};
        double low[5] = {wc4 / d, 4 * wc4 / d, 6 * wc4 / d, 4 * wc4 / d, wc4 / d};
        double high[5] = {k4 / d, -4 * k4 / d, 6 * k4 / d, -4 * k4 / d, k4 / d};
        for (int i = 0; i < 5; ++i) {
            a[k][0][i] = low[i];
            a[k][1][i] = high[i];
            b[k][0][i] = b[k][1][i] = feedback[i];
        }
    }
}

float compVocoderEq::step(int crossover, int filter, int channel, float in)
{
    const double* ff = a[crossover][filter];
    const double* fb = b[crossover][filter];
    float* xs = x[crossover][filter][channel];
    float* ys = y[crossover][filter][channel];
    const float input = in + vsa1;
    double out = ff[0] * input + ff[1] * xs[0] + ff[2] * xs[1] + ff[3] * xs[2] + ff[4] * xs[3] - fb[1] * ys[0]
                 - fb[2] * ys[1] - fb[3] * ys[2] - fb[4] * ys[3];
    const float result = static_cast<float>(out) + vsa1;
    xs[3] = xs[2];
    xs[2] = xs[1];
    xs[1] = xs[0];
    xs[0] = input;
    ys[3] = ys[2];
    ys[2] = ys[1];
    ys[1] = ys[0];
    ys[0] = result;
    return result;
}

void compVocoderEq::process()
{
    if (inputRings[0] == nullptr || bandRings[0][0] == nullptr)
        return;
    // A ring holds no more than its length: older frames are gone.
    if (target - processed > kRing)
        processed = target - kRing;
    for (; processed < target; ++processed) {
        const int at = processed % kRing;
        for (int c = 0; c < processedChannels; ++c) {
            float v = inputRings[c][at];
            for (int k = 0; k < kCrossovers; ++k) {
                bandRings[k][c][at] = step(k, 0, c, v);
                v = step(k, 1, c, v);
            }
            bandRings[kBands - 1][c][at] = v;
        }
    }
}

// ---- Mode objects ----------------------------------------------------------------

void compVocoder::allocate_mode_multibandenvelope()
{
    for (int input = 0; input < 2; ++input) {
        for (int band = 0; band < kBands; ++band)
            for (int c = 0; c < channels; ++c)
                bandRings[input][band][c] = new float[kRing]();
        splitters[input] = new compVocoderEq(channels, sampleRate, inputRings[input], bandRings[input]);
    }
    for (int band = 0; band < kBands; ++band) {
        for (int c = 0; c < channels; ++c) {
            workRings[band][c] = new float[kRing]();
            outRings[band][c] = new float[kRing]();
        }
        // Each stage reads band `band` of both inputs.
        stages[band] = new compVocoderEnvelope(channels, bandRings[0][band], bandRings[1][band], output,
                                               workRings[band], outRings[band]);
    }
}

void compVocoder::init_mode_multibandenvelope()
{
    if (!frequenciesSet)
        return;
    for (compVocoderEq* splitter : splitters)
        if (splitter != nullptr)
            splitter->reset();
}

void compVocoder::unallocate_mode_multibandenvelope()
{
    for (compVocoderEnvelope*& stage : stages) {
        delete stage;
        stage = nullptr;
    }
    for (compVocoderEq*& splitter : splitters) {
        delete splitter;
        splitter = nullptr;
    }
    for (auto& input : bandRings)
        for (auto& band : input)
            for (float*& ring : band) {
                delete[] ring;
                ring = nullptr;
            }
    for (int band = 0; band < kBands; ++band)
        for (int c = 0; c < 2; ++c) {
            delete[] workRings[band][c];
            delete[] outRings[band][c];
            workRings[band][c] = outRings[band][c] = nullptr;
        }
    frequenciesSet = false;
    markParamsStale();
}

void compVocoder::modemultiband_updateFreqs()
{
    if (splitters[0] == nullptr)
        return;
    frequenciesSet = true;
    for (int band = 0; band < kBands; ++band) {
        bandLow[band] = kBandLow[band];
        bandHigh[band] = kBandHigh[band];
    }
    for (compVocoderEq* splitter : splitters)
        for (int k = 0; k < compVocoderEq::kCrossovers; ++k)
            splitter->frequencies[k] = kBandHigh[k];
}

void compVocoder::process_mode_multibandenvelope()
{
    const int n = blockFrames;
    for (compVocoderEq* splitter : splitters) {
        splitter->target = ringWrite;
        splitter->process();
    }
    for (int c = 0; c < outChannels; ++c)
        std::fill(output[c], output[c] + n, 0.0f);
    for (compVocoderEnvelope* stage : stages) {
        if (!pitchShifting) {
            stage->processSamplesModulus(n, 0, false);
            stage->inputPosition += n;
            continue;
        }
        while (stage->outWrite - stage->outRead < n) {
            stage->available = splitters[0]->processed;
            if (!stage->processBlock())
                break;
        }
        const int m = std::max(0, std::min(n, stage->outWrite - stage->outRead));
        int at = stage->outRead % kRing;
        for (int i = 0; i < m; ++i) {
            for (int c = 0; c < outChannels; ++c)
                output[c][i] += stage->outRing[c][at];
            if (++at == kRing)
                at = 0;
        }
        stage->outRead += m;
    }
    for (int c = 0; c < outChannels; ++c)
        for (int i = 0; i < n; ++i)
            output[c][i] *= outputGain;
}
