/*
 * Scales, mixes, copies and clears blocks of float samples, mostly with one buffer per channel.
 * Members that take a target compare it with the current gain: when equal they pass the block to
 * their constant-gain counterpart, otherwise they ramp frame by frame. The ramp value lives with
 * the caller and is written back after the block, so the next call continues where this one
 * stopped. The Pow members ramp a base and raise it to a power to get the factor. Nothing here
 * allocates or keeps state.
 */
#include "core/common76.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Constant-gain members treat channel 0, and channel 1 only for exactly 2.
inline int constantChannels(int channels) { return channels == 2 ? 2 : 1; }

// One ramp step toward the target, never past it.
inline double moveToward(double value, double target, double step)
{
    // The min and max land exactly on the target, which lets callers detect the end of a ramp with
    // ==: 0.95 toward 1 by 0.1 gives 1. The step must be positive, as 0 would leave the value
    // where it is.
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

inline void scale(float* samples, int frames, float gain)
{
    for (int i = 0; i < frames; ++i)
        samples[i] *= gain;
}

// Multiplies frames start .. start + frames - 1 of `channels` channels by the
// ramp, frame by frame, and leaves the final value in `gain`.
void rampInPlace(float** buffers, int channels, int start, int frames, double& gain, double target, double step)
{
    double g = gain;
    // The step follows the multiply, so the first frame still uses the old gain. From 0 to 1 by
    // 0.25 over 3 frames the factors are 0, 0.25 and 0.5, and 0.75 is left for the next block.
    for (int i = start; i < start + frames; ++i) {
        for (int c = 0; c < channels; ++c)
            buffers[c][i] = static_cast<float>(buffers[c][i] * g);
        g = moveToward(g, target, step);
    }
    gain = g;
}

void powRampInPlace(float** a, float** b, int channels, int frames, double& base, double target, double step,
                    double power)
{
    double v = base;
    for (int i = 0; i < frames; ++i) {
        const double factor = std::pow(v, power);
        for (int c = 0; c < channels; ++c) {
            a[c][i] = static_cast<float>(a[c][i] * factor);
            if (b)
                b[c][i] = static_cast<float>(b[c][i] * factor);
        }
        v = moveToward(v, target, step);
    }
    base = v;
}

// dest[destStart + i] += src[srcStart + i] x (ramp value)^power.
void addRamp(float** dest, float** src, int channels, int destStart, int srcStart, int frames, double& gain,
             double target, double step, double power)
{
    double g = gain;
    for (int i = 0; i < frames; ++i) {
        // The plain gain members pass a power of 1, which makes the factor the ramp value itself.
        const double factor = std::pow(g, power);
        for (int c = 0; c < channels; ++c)
            dest[c][destStart + i] += static_cast<float>(src[c][srcStart + i] * factor);
        g = moveToward(g, target, step);
    }
    gain = g;
}

void addScaled(float** dest, float** src, int channels, int destStart, int srcStart, int frames, float gain)
{
    for (int c = 0; c < constantChannels(channels); ++c) {
        float* d = dest[c] + destStart;
        const float* s = src[c] + srcStart;
        for (int i = 0; i < frames; ++i)
            d[i] += s[i] * gain;
    }
}

} // namespace

// ---- Gains in place ----------------------------------------------------------

void applyGain(float** buffers, int channels, int frames, double& gain, double target, double step)
{
    // Once the ramp has landed on the target, a block needs just one fixed multiply per sample.
    if (gain == target)
        applyGainS(buffers, channels, frames, static_cast<float>(gain));
    else
        rampInPlace(buffers, constantChannels(channels), 0, frames, gain, target, step);
}

void applyGainS(float** buffers, int channels, int frames, float gain)
{
    applyGainS_st(0, buffers, channels, frames, gain);
}

// frames counts from start, so 64 frames from 100 end at 163. The ramp covers all given channels,
// while the constant path follows the rule of constantChannels.
void applyGain_st(float** buffers, int channels, int start, int frames, double& gain, double target, double step)
{
    if (gain == target)
        applyGainS_st(start, buffers, channels, frames, static_cast<float>(gain));
    else
        rampInPlace(buffers, channels, start, frames, gain, target, step);
}

void applyGainS_st(int start, float** buffers, int channels, int frames, float gain)
{
    for (int c = 0; c < constantChannels(channels); ++c)
        scale(buffers[c] + start, frames, gain);
}

void applyGainDyn(float** buffers, int channels, int frames, double& gain, double target, double step, int start)
{
    applyGain_st(buffers, channels, start, frames, gain, target, step);
}

void applyGainDynS(float** buffers, int channels, int frames, float gain, int start)
{
    applyGainS_st(start, buffers, channels, frames, gain);
}

// One ramp serves both sets frame by frame; two applyGain calls would advance gain twice and give
// a and b different curves.
void applyGainB(float** a, float** b, int channels, int frames, double& gain, double target, double step)
{
    if (gain == target) {
        applyGainSB(a, b, channels, frames, static_cast<float>(gain));
        return;
    }
    double g = gain;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            a[c][i] = static_cast<float>(a[c][i] * g);
            b[c][i] = static_cast<float>(b[c][i] * g);
        }
        g = moveToward(g, target, step);
    }
    gain = g;
}

void applyGainSB(float** a, float** b, int channels, int frames, float gain)
{
    applyGainS(a, channels, frames, gain);
    applyGainS(b, channels, frames, gain);
}

void applyGainPow(float** buffers, int channels, int frames, double& base, double target, double step, double power)
{
    // A settled base needs a single powf for the whole block instead of a pow per frame.
    if (base == target)
        applyGainPowS(buffers, channels, frames, static_cast<float>(base), static_cast<float>(power));
    else
        powRampInPlace(buffers, nullptr, channels, frames, base, target, step, power);
}

void applyGainPowS(float** buffers, int channels, int frames, float base, float power)
{
    applyGainS(buffers, channels, frames, powf(base, power));
}

void applyGainPowB(float** a, float** b, int channels, int frames, double& base, double target, double step,
                   double power)
{
    if (base == target)
        applyGainPowSB(a, b, channels, frames, static_cast<float>(base), static_cast<float>(power));
    else
        powRampInPlace(a, b, channels, frames, base, target, step, power);
}

void applyGainPowSB(float** a, float** b, int channels, int frames, float base, float power)
{
    applyGainSB(a, b, channels, frames, powf(base, power));
}

// The buffers are rings: with ring 8 and start 6, 4 frames touch samples 6, 7, 0 and 1. ring must
// be above 0 and start not negative, and frames up to ring keep each sample to one multiply.
void applyGainPow_SM(float** buffers, int channels, int frames, double& base, double target, double step, double power,
                     int start, int ring)
{
    if (base == target) {
        applyGainPowS_SM(buffers, channels, frames, static_cast<float>(base), static_cast<float>(power), start, ring);
        return;
    }
    double v = base;
    for (int i = 0; i < frames; ++i) {
        const double factor = std::pow(v, power);
        const int at = (start + i) % ring;
        for (int c = 0; c < channels; ++c)
            buffers[c][at] = static_cast<float>(buffers[c][at] * factor);
        v = moveToward(v, target, step);
    }
    base = v;
}

void applyGainPowS_SM(float** buffers, int channels, int frames, float base, float power, int start, int ring)
{
    const float factor = powf(base, power);
    for (int c = 0; c < constantChannels(channels); ++c)
        for (int i = 0; i < frames; ++i)
            buffers[c][(start + i) % ring] *= factor;
}

void applyGainMono(float* buffer, int frames, float gain) { scale(buffer, frames, gain); }

void applyGainSSi(float* buffer, int frames, float gain) { scale(buffer, frames, gain); }

// ---- Adds ----------------------------------------------------------------------

void addBufG(float** dest, float** src, int channels, int frames, double& gain, double target, double step)
{
    if (gain == target)
        addBufGS(dest, src, channels, frames, static_cast<float>(gain));
    else
        addRamp(dest, src, channels, 0, 0, frames, gain, target, step, 1.0);
}

void addBufGS(float** dest, float** src, int channels, int frames, float gain)
{
    addScaled(dest, src, channels, 0, 0, frames, gain);
}

// The two offsets are independent, so a stretch of src can be mixed into a different place of
// dest; both paths read src without changing it.
void addBufG_startstart(float** dest, float** src, int channels, int destStart, int srcStart, int frames,
                        double& gain, double target, double step)
{
    if (gain == target)
        addBufGS_startstart(dest, src, channels, destStart, srcStart, frames, static_cast<float>(gain));
    else
        addRamp(dest, src, channels, destStart, srcStart, frames, gain, target, step, 1.0);
}

void addBufGS_startstart(float** dest, float** src, int channels, int destStart, int srcStart, int frames, float gain)
{
    addScaled(dest, src, channels, destStart, srcStart, frames, gain);
}

// Ramps the base as applyGainPow does, but adds the scaled source to dest and leaves src as it
// was.
void addBufGPow(float** dest, float** src, int channels, int frames, double& base, double target, double step,
                double power)
{
    if (base == target)
        addBufGPowS(dest, src, channels, frames, static_cast<float>(base), static_cast<float>(power));
    else
        addRamp(dest, src, channels, 0, 0, frames, base, target, step, power);
}

void addBufGPowS(float** dest, float** src, int channels, int frames, float base, float power)
{
    addScaled(dest, src, channels, 0, 0, frames, powf(base, power));
}

void addBuf(float** dest, float** src, int channels, int frames)
{
    for (int c = 0; c < constantChannels(channels); ++c)
        addBufSi(dest[c], src[c], frames);
}

void addBufSi(float* dest, float* src, int frames)
{
    for (int i = 0; i < frames; ++i)
        dest[i] += src[i];
}

// One offset serves both sides, and all given channels are added, where addBuf follows
// constantChannels.
void addBufS(float** dest, float** src, int channels, int frames, int start)
{
    for (int c = 0; c < channels; ++c)
        addBufSi(dest[c] + start, src[c] + start, frames);
}

// Only dest is offset; src is read from its first sample.
void addBufDestStart(float** dest, float** src, int channels, int frames, int destStart)
{
    for (int c = 0; c < channels; ++c)
        addBufSi(dest[c] + destStart, src[c], frames);
}

// Spreads a mono source: channel 0 of src goes into each dest channel.
void addBufS2X(float** dest, float** src, int channels, int frames, int start)
{
    for (int c = 0; c < channels; ++c)
        addBufSi(dest[c] + start, src[0] + start, frames);
}

// dest is interleaved with `channels` samples per frame, src is not: in stereo, frame 3 of channel
// 1 lands at index 7.
void addBufT1(float* dest, float** src, int channels, int frames)
{
    for (int c = 0; c < constantChannels(channels); ++c) {
        const float* s = src[c];
        for (int i = 0; i < frames; ++i)
            dest[c + i * channels] += s[i];
    }
}

// Doubles one source channel into interleaved stereo. The channel count is ignored, so dest must
// hold 2 * frames samples whatever is passed.
void addBufT1SM(float* dest, float** src, int, int frames)
{
    const float* s = src[0];
    for (int i = 0; i < frames; ++i) {
        dest[2 * i] += s[i];
        dest[2 * i + 1] += s[i];
    }
}

// Overwrites dest and adds nothing. memcpy requires that the two do not overlap, and a negative
// count is raised to 0 because the cast to size_t would turn it into a huge one.
void addBuf1(float** dest, float** src, int channels, int frames)
{
    for (int c = 0; c < channels; ++c)
        std::memcpy(dest[c], src[c], sizeof(float) * static_cast<size_t>(std::max(0, frames)));
}

void clearBuf(float** buffers, int channels, int frames) { clearBuf(buffers, channels, 0, frames); }

void clearBuf(float** buffers, int channels, int start, int frames)
{
    // A negative count becomes an empty range; std::fill needs an end that is not before its
    // start.
    for (int c = 0; c < channels; ++c)
        std::fill(buffers[c] + start, buffers[c] + start + std::max(0, frames), 0.0f);
}

void addScalar(float** buffers, int channels, int frames, float value)
{
    for (int c = 0; c < constantChannels(channels); ++c)
        addScalarSi(buffers[c], frames, value);
}

void addScalarSi(float* buffer, int frames, float value)
{
    for (int i = 0; i < frames; ++i)
        buffer[i] += value;
}

// ---- Guards and small helpers --------------------------------------------------

bool testnan(float* buffer, int frames)
{
    // Only not-a-number differs from itself, so infinities are not reported. Compiler options that
    // assume finite math can remove this test.
    for (int i = 0; i < frames; ++i)
        if (buffer[i] != buffer[i])
            return true;
    return false;
}

bool testnanset(float* buffer, int frames)
{
    if (!testnan(buffer, frames))
        return false;
    // A single not-a-number silences the whole buffer, good samples included; true tells the
    // caller that this happened.
    std::fill(buffer, buffer + frames, 0.0f);
    return true;
}

// With not-a-number on either side the comparison is false and the first argument comes back: (1,
// NaN) gives 1, (NaN, 1) gives NaN.
float fminb(float a, float b) { return b < a ? b : a; }
double fminb(double a, double b) { return b < a ? b : a; }
// Here a false comparison returns the second argument, so (NaN, 1) gives 1 and (1, NaN) gives NaN.
float fmaxb(float a, float b) { return a > b ? a : b; }
double fmaxb(double a, double b) { return a > b ? a : b; }
