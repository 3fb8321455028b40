/*
 * Implements a damped feedback comb and an all-pass on circular buffers. Reserving allocates the
 * memory and opens its full length, after which the size calls only move the active length or
 * retune the all-pass's biquad. Processing reads the oldest sample before overwriting it, so the
 * delay equals the active length.
 */
#include "effects/reverb/reverbcells.h"

#include <algorithm>
#include <limits>

#include "core/zeroedblock.h"
#include "platform/rbj.h"

namespace {

// n + 200 silent samples, or none when the allocator fails.
void reserve(float*& buffer, int n, int& allocated)
{
    freethru(buffer);
    allocated = std::max(0, n) + 200;
    buffer = zeroedFloats(allocated);
    if (!buffer)
        allocated = 0;
}

float sizeFraction(float size) { return std::clamp(static_cast<float>(size / 3000.0), 0.0f, 1.0f); }

// Active length for a size (out of 3000) and a stereo spread.
int lengthFor(int allocated, float size, float spread, int spreadSide)
{
    // With 1200 allocated, size 1500 and spread 0.5, the right side gets 500 + 100 = 600 samples.
    // The clamp keeps large spreads inside the reservation.
    float base = static_cast<float>(allocated - 200) * sizeFraction(size);
    if (spreadSide == 1)
        base += spread * 200.0f;
    return std::clamp(static_cast<int>(base), 1, std::max(1, allocated));
}

} // namespace

// ---- comb ----------------------------------------------------------------------

comb::~comb() { freethru(buffer); }

void comb::setbuffer(int n)
{
    reserve(buffer, n, allocated);
    length = allocated;
    pos = 0;
}

// After shortening, pos may lie past the new length. It is still inside the reservation, and the
// next process call wraps it.
void comb::setbuffersize(float size, float spread) { length = lengthFor(allocated, size, spread, spreadSide); }

// filterStore survives, so a little damped signal can re-enter the line.
void comb::mute() { std::fill(buffer, buffer + length, 0.0f); }

void comb::setdamp(float d)
{
    damp1 = d;
    damp2 = 1.0f - d;
}

float comb::process(float x)
{
    const float out = buffer[pos];
    lastOutput = out;
    filterStore = out * damp2 + filterStore * damp1;
    buffer[pos] = x + filterStore * feedback;
    if (++pos >= length)
        pos = 0;
    return out;
}

void comb::processBuffer(float* samples, int n)
{
    for (int i = 0; i < n; ++i) {
        lastInput = samples[i];
        samples[i] = process(samples[i]);
    }
}

// ---- allpass ---------------------------------------------------------------------

allpass::allpass() { setMode(0, 44100); }

allpass::~allpass()
{
    delete filter;
    freethru(buffer);
}

void allpass::setbuffer(int n)
{
    reserve(buffer, n, allocated);
    length = allocated;
    pos = 0;
}

void allpass::setbuffersize(float size, float spread, float q)
{
    // Mode 0 clears the line below, so repeating an unchanged size must not get that far.
    if (size == lastSize && spread == lastSpread)
        return;
    lastSize = size;
    lastSpread = spread;
    if (mode == 0) {
        length = lengthFor(allocated, size, spread, spreadSide);
        mute();
    } else if (mode == 1) {
        float frequency = sizeFraction(size) * 9000.0f + 50.0f;
        if (spreadSide == 1)
            frequency += spread * 300.0f;
        filter->setup(sampleRate, frequency, std::clamp(q + 0.1f, 0.1f, 7.0f));
    }
}

void allpass::resetbuffersize()
{
    const float size = lastSize, spread = lastSpread;
    lastSize = std::numeric_limits<float>::quiet_NaN();  // equals nothing
    setbuffersize(size, spread, 0.0f);
}

void allpass::mute()
{
    if (buffer)
        std::fill(buffer, buffer + length, 0.0f);
    pos = 0;
}

void allpass::setMode(int newMode, int rate)
{
    mode = newMode;
    sampleRate = rate;
    // The new biquad is not tuned here. If size and spread stay the same, only resetbuffersize
    // gets past the early return to set it up.
    if (mode == 1 && previousMode != 1) {
        delete filter;
        filter = new rbj::AllPass(1);
    } else if (mode == 0 && previousMode != 0) {
        delete filter;
        filter = nullptr;
    }
    previousMode = mode;
}

float allpass::process(float x)
{
    // With feedback 0.5, an impulse of 1 returns -1 at once, 1 after length samples and 0.5 after
    // another length.
    const float b = buffer[pos];
    lastOutput = b;
    buffer[pos] = x + b * feedback;
    if (++pos >= length)
        pos = 0;
    return b - x;
}

float allpass::processdw(float x)
{
    const float wet = process(x);
    return dwWet * wet + dwDry * x;
}

void allpass::processBuffer(float* samples, int n)
{
    // Taken before the block is overwritten in place.
    if (n > 0)
        lastInput = samples[n - 1];
    if (mode == 1) {
        float* channel[1] = {samples};
        filter->process(n, channel);
        return;
    }
    for (int i = 0; i < n; ++i)
        samples[i] = process(samples[i]);
}
