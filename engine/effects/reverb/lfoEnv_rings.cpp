// The delay rings of the LFO envelope: delay modulation for the reverb combs
// and the colouring ring variants of the older reverb's taps.
#include <algorithm>
#include <cmath>

#include "effects/reverb/lfoEnv.h"

namespace {
constexpr double pi = 3.14159265358979323846;

// The one-pole coefficient 2 sin(pi f / 44100) of the high-pass variants.
float sweepCoefficient(double hz)
{
    return static_cast<float>(2 * std::sin(pi * hz / 44100));
}
} // namespace

void lfoEnv::writeFrame(float** in, int i)
{
    ringClean = false;
    for (int c = 0; c < channels; ++c)
        ring[c][writeIndex] = in[c][i];
}

float lfoEnv::ringBack(int c, int frames) const
{
    // writeIndex is in 0..ringCapacity - 1 and frames in 0..ringCapacity.
    int index = writeIndex - frames;
    if (index < 0)
        index += ringCapacity;
    return ring[c][index];
}

double lfoEnv::modulatedRead(int lag) const
{
    return std::max(0.0, static_cast<double>(written - lag - ringSpan) + value * ringSpan);
}

void lfoEnv::pushHistory(int c, float x)
{
    float* h = history[c];
    h[0] = h[1];
    h[1] = h[2];
    h[2] = h[3];
    h[3] = x;
}

// The loop of the ring variants: per frame one LFO step, one frame of
// `chans` channels written into the rings, and, once more than `startAfter`
// frames are written, one frame read back around the LFO's read position
// `lag` frames behind.
template <typename Write, typename Read>
void lfoEnv::ringLoop(float** in, int chans, int n, int startAfter, int lag, Write write, Read read)
{
    if (!hasRing())
        return;
    ringClean = false;
    for (int i = 0; i < n; ++i) {
        advance(incSample);
        for (int c = 0; c < chans; ++c)
            ring[c][writeIndex] = write(c, in[c][i]);
        commitFrame(true);
        if (written > startAfter)
            read(static_cast<int64_t>(modulatedRead(lag)), i);
    }
}

void lfoEnv::processMResample(float** in, float** out, int n)
{
    ringLoop(in, 1, n, ringLength, 2, [](int, float x) { return x; },
             [&](int64_t at, int i) { out[0][i] = ringAt(0, at); });
}

void lfoEnv::processSResample(float** in, float** out, int n)
{
    ringLoop(in, channels, n, ringLength, 2, [](int, float x) { return x; }, [&](int64_t at, int i) {
        for (int c = 0; c < channels; ++c)
            out[c][i] = ringAt(c, at);
    });
}

// The low-pass variants: the ring takes the input less the fed-back output,
// the output is a smoothed read mixed with the input through a slow follower.
// The LPHP form moves its follower only on larger steps and clamps to +-3.
void lfoEnv::ringLowPass(float** in, float** out, int n, bool stepped)
{
    auto write = [&](int c, float x) {
        lastIn[c] = x;
        return x - lastOut[c] * inFeedback;
    };
    ringLoop(in, channels, n, ringLength, 2, write, [&](int64_t at, int i) {
        for (int c = 0; c < channels; ++c) {
            float o = 0.1f * ringAt(c, at) + 0.9f * lastOut[c];
            lastOut[c] = o;
            if (stepped) {
                if (std::fabs(o - follower[c]) > 0.05f)
                    follower[c] = 0.1f * o + 0.9f * follower[c];
            } else if (o > follower[c]) {
                follower[c] = 0.1f * o + 0.9f * follower[c];
            } else {
                follower[c] = 0.005f * o + 0.995f * follower[c];
            }
            float y = -o + lastIn[c] * std::sin(follower[c]);
            out[c][i] = stepped ? std::clamp(y, -3.0f, 3.0f) : y;
        }
    });
}

void lfoEnv::processSResampleLP(float** in, float** out, int n)
{
    ringLowPass(in, out, n, false);
}

void lfoEnv::processSResampleLPHP(float** in, float** out, int n)
{
    ringLowPass(in, out, n, true);
}

// The high-pass variants write a feedback comb into the ring.
void lfoEnv::processSResampleHP(float** in, float** out, int n)
{
    auto comb = [&](int c, float x) { return x + 0.95f * ringBack(c, ringLength); };
    ringLoop(in, channels, n, ringLength + 150, 152, comb, [&](int64_t at, int i) {
        float coef = sweepCoefficient(500 + 2800 * phase[step]);
        for (int c = 0; c < channels; ++c) {
            float o = ringAt(c, at) + history[c][0] * coef;
            lastOut[c] = o;
            pushHistory(c, o);
            out[c][i] = o;
        }
    });
}

void lfoEnv::processSResampleHPLow(float** in, float** out, int n)
{
    auto comb = [&](int c, float x) { return x + 0.95f * ringBack(c, ringLength); };
    ringLoop(in, channels, n, ringLength, 2, comb, [&](int64_t at, int i) {
        float coef = sweepCoefficient(500 + 2800 * phase[step]);
        for (int c = 0; c < channels; ++c) {
            float o = history[c][3] - (ringAt(c, at) + history[c][0] * coef);
            float a = std::fabs(o);
            level = a > 2 ? a : 0.997f * level + 0.003f * a;
            lastOut[c] = o;
            if (level > 0.1f)
                o /= level;
            pushHistory(c, ringAt(c, at + 1));
            out[c][i] = o;
        }
    });
}

void lfoEnv::processSResampleNoise(float** in, float** out, int n)
{
    auto write = [&](int c, float x) {
        return x + std::tan(lastOut[c]) * 0.97f + amountFloor * 0.02997f;
    };
    ringLoop(in, channels, n, ringLength, 2, write, [&](int64_t at, int i) {
        auto coef = static_cast<float>(
            2 * std::sin(pi * ((400 + 2100 * phase[step]) / 44100 - 20000.0 * amountFloor)));
        for (int c = 0; c < channels; ++c) {
            float o = ringAt(c, at);
            lastOut[c] = 0.1f * o + 0.99f * lastOut[c];
            pushHistory(c, o);
            o += (history[c][0] - o) * coef;
            o *= 0.0004f;
            lowpass[c] = 0.1f * o + 0.9f * lowpass[c];
            out[c][i] = std::clamp(lowpass[c], -0.1f, 0.1f);
        }
    });
}

// ---- Read heads -----------------------------------------------------------

float lfoEnv::headFold(double distance, bool triangle) const
{
    double p = std::clamp(distance / std::max(1, ringLength - 4), 0.01, 0.99);
    if (triangle)
        p = p < 0.5 ? 2 * p : 2 * (1 - p);
    return static_cast<float>(p);
}

void lfoEnv::headSpeed(double distance, float foldValue, float slow, float fast, uint8_t& dir,
                       bool stepOnBounce)
{
    if (dir) {
        readSpeed = 1 - std::max(0.001f, foldValue * slow);
        if (distance >= ringLength - 10)
            dir = 0;
    } else {
        readSpeed = 1 + std::max(0.001f, foldValue * fast);
        if (distance < 20) {
            dir = 1;
            if (stepOnBounce)
                nextStepOnBounce();
        }
    }
}

void lfoEnv::nextStepOnBounce()
{
    phase[step] = 0;
    if (++step >= stepCount || step >= 8)
        step = 0;
    phase[step] = 0;
}

void lfoEnv::foldHeads(double* positions, int count)
{
    for (int k = 0; k < count; ++k)
        if (positions[k] <= counterFold)
            return;
    for (int k = 0; k < count; ++k)
        positions[k] -= counterFold;
    written -= counterFold;
}

lfoEnv::RingPoint lfoEnv::ringPoint(double position)
{
    // d mod ringCapacity without a division: the quotient estimated by a
    // multiplication is off by at most one, which the two corrections take.
    const auto d = static_cast<int64_t>(position);
    const auto quotient = static_cast<int64_t>(static_cast<double>(d) * (1.0 / ringCapacity));
    int64_t at = d - quotient * ringCapacity;
    if (at < 0)
        at += ringCapacity;
    else if (at >= ringCapacity)
        at -= ringCapacity;
    const int first = static_cast<int>(at);
    return {first, first + 1 == ringCapacity ? 0 : first + 1, static_cast<float>(position - static_cast<double>(d))};
}

float lfoEnv::interpolated(int c, const RingPoint& p) const
{
    return ring[c][p.first] * (1 - p.fraction) + ring[c][p.next] * p.fraction;
}

void lfoEnv::processSResample2Dit(float** in, float** out, int n)
{
    if (!hasRing())
        return;
    ringClean = false;
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < channels; ++c)
            ring[c][writeIndex] = in[c][i] + 0.95f * ringBack(c, ringLength);
        commitFrame(false);
        if (written > ringLength) {
            double distance = written - readPos;
            fold[0] = headFold(distance, true);
            headSpeed(distance, fold[0], slowDepth[step], fastDepth[step], direction[0], true);
        }
        auto d = static_cast<int64_t>(readPos);
        auto f = static_cast<float>(readPos - static_cast<double>(d));
        float coef = sweepCoefficient(500 + 2800.0 * fold[0]);
        for (int c = 0; c < channels; ++c) {
            float o = ringAt(c, d) * (1 - f) + (history[c][0] - ringAt(c, d + 1) * f) * coef;
            pushHistory(c, o);
            out[c][i] = o;
        }
        readPos += readSpeed;
        foldHeads(&readPos, 1);
    }
}
