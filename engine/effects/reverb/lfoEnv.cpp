#include "effects/reverb/lfoEnv.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/deq.h"
#include "core/mallocsmallards.h"
#include "platform/rbj.h"

namespace {

// The filter kinds of an envelope as parametric filter kinds.
int deqKind(int filterKind)
{
    static const int kinds[] = {0, 1, 2, 7, 8};
    return kinds[filterKind - 1];
}

double closer(double value, double target, double step)
{
    if (target > value)
        return std::min(value + step, target);
    if (target < value)
        return std::max(value - step, target);
    return value;
}

// 1 / (seconds x rate); a step time that is not positive gives rate 0, so a
// preset cell left empty holds its step instead of turning the LFO into
// infinities and not-a-numbers.
double perSample(double seconds, int sampleRate)
{
    return seconds > 0 ? 1.0 / (seconds * sampleRate) : 0.0;
}

} // namespace

lfoEnv::lfoEnv(int rate, int channelCount, int kind)
    : sampleRate(rate), channels(channelCount == 2 ? 2 : 1), builtChannels(channels),
      filterKind(kind)
{
    if (filterKind >= 1 && filterKind <= 5)
        filter = deq_create(sampleRate, deqKind(filterKind), channels, false, 0);
    else
        filterKind = 0;
    chunk = filter != nullptr ? 4 : 16;
    double r = static_cast<float>(sampleRate / 44100.0);
    freqStep = 0.01 * r;
    gainStep = 0.02 * r;
    qStep = 0.01 * r;
    panStep = 6.66e-5 * r;
}

lfoEnv::~lfoEnv()
{
    for (float* r : ring)
        freethru(r);
    if (filter != nullptr)
        deq_freethru(filter);
}

void lfoEnv::renew(int channelCount)
{
    static_cast<lfoEnvState&>(*this) = lfoEnvState{};
    if (filter == nullptr)
        channels = std::clamp(channelCount, 1, builtChannels);
}

void lfoEnv::allocateRings()
{
    for (int c = 0; c < builtChannels; ++c)
        if (ring[c] == nullptr)
            ring[c] = fmal(ringCapacity);
}

void lfoEnv::initFilter(double freqHz, double qA, double qB)
{
    qHigh = qA;
    qLow = qB;
    freqTarget = freqSlewed = freqHz;
    qTarget = qSlewed = qA;
    updateFilter();
}

// The owner sets the Q again on every block; a filter that already has the
// values is not redesigned.
void lfoEnv::updateFilter()
{
    if (filter == nullptr)
        return;
    const auto f = static_cast<float>(freqSlewed), q = static_cast<float>(qSlewed);
    if (f != filter->targetFreq)
        deq_setparam(filter, 0, f);
    if (q != filter->targetQ)
        deq_setparam(filter, 2, q);
}

void lfoEnv::setq(double x)
{
    double q = qHigh * x + qLow * (1 - x);
    qTarget = qSlewed = q;
    updateFilter();
}

void lfoEnv::setstart(double x)
{
    start = startHigh * x + startLow * (1 - x);
}

void lfoEnv::amount(double x)
{
    amountFloor = static_cast<float>(std::max(0.2, x));
    depth = x * range;
    if (filter != nullptr)
        depth *= 0.25;
    if (type == 3) {
        ringLength = std::clamp(static_cast<int>(resampleBase * depth), 2, ringCapacity);
        ringSpan = ringLength - 2;
    }
}

void lfoEnv::freq(double x)
{
    speed = x;
    double scale = 0.005 + 0.65 * x;
    for (int k = 0; k < 8; ++k) {
        incSample[k] = (2 * stepRate[k] * (1 - blend) + waitRate[k] * blend) * scale;
        incChunk[k] = incSample[k] * chunk;
        slowDepth[k] = static_cast<float>(0.4 * x * amountFloor);
        fastDepth[k] = static_cast<float>(2 * 0.4 * x * amountFloor);
    }
}

void lfoEnv::waits(double x)
{
    blend = x;
    freq(speed);
}

void lfoEnv::setLFOStep(int k, double stepTime, double waitTime, int stepShape)
{
    if (k < 0 || k >= 8)
        return;
    stepRate[k] = perSample(stepTime, sampleRate);
    waitRate[k] = perSample(waitTime, sampleRate);
    shape[k] = stepShape;
}

void lfoEnv::initialPos(double x)
{
    initialPosition = x;
    phase[0] = x;
}

void lfoEnv::initrsfreq(int k, double x)
{
    if (k < 0 || k >= 8)
        return;
    slowDepth[k] = static_cast<float>(0.4 * x);
    fastDepth[k] = static_cast<float>(0.8 * x);
}

void lfoEnv::initResample(int base)
{
    allocateRings();
    for (int c = 0; c < builtChannels; ++c)
        std::memset(ring[c], 0, sizeof(float) * ringCapacity);
    ringActive = true;
    resampleBase = base;
    ringLength = std::clamp(static_cast<int>(base * range), 1, ringCapacity);
    ringSpan = ringLength - 1;
}

void lfoEnv::reset()
{
    for (int c = 0; c < builtChannels; ++c) {
        if (ring[c] != nullptr)
            std::memset(ring[c], 0, sizeof(float) * ringCapacity);
        lastIn[c] = lastOut[c] = follower[c] = lowpass[c] = 0;
        std::fill(std::begin(history[c]), std::end(history[c]), 0.0f);
        channelReadPos[c] = 0;
    }
    level = 0;
    readSpeed = 0.1f;
    speedCounter = 9;
    std::fill(std::begin(direction), std::end(direction), uint8_t{1});
    std::fill(std::begin(phase), std::end(phase), 0.0);
    phase[0] = initialPosition;
    step = 0;
    gain = pan = 0;
    readPos = 0;
    written = 0;
    writeIndex = 0;
    if (filter != nullptr)
        filter->reset();
    freqSlewed = freqTarget;
    qSlewed = qTarget;
}

double lfoEnv::lfoshape(int stepShape, double x)
{
    switch (stepShape) {
    case 0:
        return x;
    case 1:
        return 1 - x;
    case 2:
        if (x > 1)
            return x - 1;
        if (x >= 0.5)
            return (1 - x) * 2;
        return 2 * x;
    default:
        return 0;
    }
}

void lfoEnv::advance(const double* increments)
{
    phase[step] += increments[step];
    if (phase[step] >= 1) {
        double carry = phase[step] - 1;
        phase[step] = 0;
        if (++step >= stepCount || step >= 8)
            step = 0;
        phase[step] = carry;
    }
    value = static_cast<float>(lfoshape(static_cast<int>(shape[step]), phase[step]));
}

void lfoEnv::steer(float** in, int first, int n, bool stereo)
{
    float* left = in[0] + first;
    float* right = stereo ? in[1] + first : nullptr;
    switch (type) {
    case 1: {
        gainTarget = start + depth * value;
        gain = closer(gain, gainTarget, gainStep);
        auto g = static_cast<float>(gain);
        for (int i = 0; i < n; ++i)
            left[i] *= g;
        if (right != nullptr)
            for (int i = 0; i < n; ++i)
                right[i] *= g;
        break;
    }
    case 2:
        if (right == nullptr)
            break;
        panTarget = start / 2 + value * (1 - start / 2);
        if (pan == panTarget) {
            auto gl = static_cast<float>(2 * (1 - pan));
            auto gr = static_cast<float>(2 * pan);
            for (int i = 0; i < n; ++i) {
                left[i] *= gl;
                right[i] *= gr;
            }
        } else {
            for (int i = 0; i < n; ++i) {
                pan = closer(pan, panTarget, panStep);
                left[i] *= static_cast<float>(2 * (1 - pan));
                right[i] *= static_cast<float>(2 * pan);
            }
        }
        break;
    case 4:
        freqTarget = depth * value;
        freqSlewed = closer(freqSlewed, freqTarget, freqStep);
        if (filter != nullptr)
            deq_setparam(filter, 0, static_cast<float>(freqTarget + start));
        break;
    case 5:
        qTarget = depth * value;
        qSlewed = closer(qSlewed, qTarget, qStep);
        if (filter != nullptr)
            deq_setparam(filter, 2, static_cast<float>(qTarget + start));
        break;
    default:
        break;
    }
    if (filter != nullptr) {
        float* chunkPtrs[2] = {in[0] + first, channels == 2 ? in[1] + first : nullptr};
        filter->process(chunkPtrs, nullptr, n);
    }
}

// A frequency sweep: the LFO steps once per chunk and the filter follows it.
// A design costs a sine, a cosine and a hyperbolic sine, so the filter is
// designed exactly every kSpan chunks and on the block's last chunk; in
// between, where the LFO moves the frequency in a straight line, the chunks
// step the coefficients linearly from one design to the next (they differ
// from exact designs by the square of that short step).
void lfoEnv::sweepBlock(float** in, int n)
{
    constexpr int kSpan = 8;
    constexpr int kMaxChunks = 64;
    for (int from = 0; from < n; from += kMaxChunks * chunk) {
        const int frames = std::min(n - from, kMaxChunks * chunk);
        const int count = (frames + chunk - 1) / chunk;
        float freqs[kMaxChunks];
        for (int c = 0; c < count; ++c) {
            advance(incChunk);
            freqTarget = depth * value;
            freqSlewed = closer(freqSlewed, freqTarget, freqStep);
            freqs[c] = static_cast<float>(freqTarget + start);
        }
        rbj::Biquad* design = filter->design;
        auto exact = [&](int c) {
            deq_setparam(filter, 0, freqs[c]);
            return design->normalized();
        };
        auto run = [&](int c) {
            const int first = from + c * chunk;
            float* chunkPtrs[2] = {in[0] + first, channels == 2 ? in[1] + first : nullptr};
            filter->process(chunkPtrs, nullptr, std::min(chunk, n - first));
        };
        rbj::Biquad::Normalized a = exact(0);
        for (int span0 = 0; span0 < count - 1;) {
            const int end = std::min(span0 + kSpan, count - 1);
            const rbj::Biquad::Normalized b = exact(end);
            bool straight = true;
            for (int c = span0 + 1; c < end && straight; ++c) {
                const float t = static_cast<float>(c - span0) / static_cast<float>(end - span0);
                const float line = freqs[span0] + (freqs[end] - freqs[span0]) * t;
                straight = std::fabs(freqs[c] - line) <= 1e-5f * std::fabs(line);
            }
            for (int c = span0; c < end; ++c) {
                if (c == span0) {
                    design->setNormalized(a);
                } else if (straight) {
                    const double t = static_cast<double>(c - span0) / (end - span0);
                    design->setNormalized({a.b0 + (b.b0 - a.b0) * t, a.b1 + (b.b1 - a.b1) * t,
                                           a.b2 + (b.b2 - a.b2) * t, a.a1 + (b.a1 - a.a1) * t,
                                           a.a2 + (b.a2 - a.a2) * t});
                } else {
                    exact(c);
                }
                run(c);
            }
            a = b;
            span0 = end;
        }
        // The last chunk, with the filter holding the exact design of its
        // frequency, as a frame-by-frame sweep leaves it.
        deq_setparam(filter, 0, freqs[count - 1]);
        run(count - 1);
    }
}

void lfoEnv::steerBlock(float** in, int n, bool stereo)
{
    if (bypass != 0 && filter != nullptr)
        return;
    if (type == 4 && filter != nullptr) {
        sweepBlock(in, n);
        return;
    }
    for (int first = 0; first < n; first += chunk) {
        advance(incChunk);
        steer(in, first, std::min(chunk, n - first), stereo);
    }
}

void lfoEnv::processM(float** in, float** /*out*/, int n)
{
    steerBlock(in, n, false);
}

void lfoEnv::processS(float** in, float** /*out*/, int n)
{
    steerBlock(in, n, channels == 2);
}
