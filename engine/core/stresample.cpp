/*
 * Converts a stream of sample blocks to another rate, where the step is the number of input frames
 * per output frame. The resampler picks a path per call: linear interpolation when fast is set and
 * the step is at most 1, a plain copy at step 1 without an output limit, or the kernel. For the
 * kernel it appends input to its rings, lets the kernel read from their start, and moves the
 * unread frames back to the front. Fractional position and neighbouring frames carry over between
 * calls, so that blocks join smoothly.
 */
#include "core/stresample.h"

#include <algorithm>
#include <cstring>

#include "core/mallocsmallards.h"

// ---- Kernel ------------------------------------------------------------------------

dres* dres_create(int channels)
{
    dres* kernel = new dres;
    kernel->channels = std::clamp(channels, 1, dres::kMaxChannels);
    return kernel;
}

void dres_setfactor(dres* kernel, float value)
{
    kernel->factor = std::max(0.04f, value);
    kernel->inverse = 1.0f / kernel->factor;
    // The averaging branch needs the factor split: 2.5 becomes 2 whole frames and a part of 0.5.
    kernel->whole = static_cast<int>(kernel->factor);
    kernel->part = kernel->factor - static_cast<float>(kernel->whole);
}

void dres_delete(dres* kernel) { delete kernel; }

int dres::res(float** ring, float** out, int available, int outLimit)
{
    // Frames kept free after the read position: the cubic reads two frames
    // ahead, the average whole + 1 frames.
    const int margin = factor > 1.0f ? std::max(9, whole + 1) : 9;
    double pos = fraction;
    int written = 0;
    while (outLimit == -1 || written < outLimit) {
        const int i = static_cast<int>(pos);
        if (i >= available - margin)
            break;
        const float t = static_cast<float>(pos - i);
        for (int c = 0; c < channels; ++c) {
            const float* r = ring[c];
            float value;
            if (factor <= 1.0f) {
                // The cubic passes through the stored frames: t = 0 gives y0 and t = 1 would give
                // y1. At the ring's start, the frame before comes from the previous call.
                const float ym1 = i == 0 ? previous[c] : r[i - 1];
                const float y0 = r[i], y1 = r[i + 1], y2 = r[i + 2];
                const float a3 = -0.5f * ym1 + 1.5f * y0 - 1.5f * y1 + 0.5f * y2;
                const float a2 = ym1 - 2.5f * y0 + 2.0f * y1 - 0.5f * y2;
                const float a1 = -0.5f * ym1 + 0.5f * y1;
                value = t * t * (a3 * t + a2) + a1 * t + y0;
            } else {
                // Averages the input frames one output frame spans, which softens what the lower
                // rate cannot carry. With factor 2.5 and t = 0 this is (r[i] + r[i+1] + 0.5 *
                // r[i+2]) / 2.5; the weights add up to the factor, so the level is kept.
                float sum = 0.0f;
                for (int k = i; k < i + whole; ++k)
                    sum += r[k] * (1.0f - t) + r[k + 1] * t;
                sum += (r[i + whole] * (1.0f - t) + r[i + whole + 1] * t) * part;
                value = sum / factor;
            }
            out[c][written] = value;
        }
        ++written;
        pos += factor;
    }
    // With 20 frames available, factor 0.75 and fraction 0, the loop writes 15 frames and stops at
    // 11.25: fraction becomes 0.25 and leftover 9.
    const int reached = static_cast<int>(pos);
    fraction = pos - reached;
    leftover = available - reached;
    // The frame before the first one kept, for the next call's cubic. (Taken
    // once here rather than after every output, so that several outputs
    // between the same two frames all see the same neighbour.)
    if (reached > 0)
        for (int c = 0; c < channels; ++c)
            previous[c] = ring[c][reached - 1];
    return written;
}

// ---- Resampler ---------------------------------------------------------------------

resa::resa(int channelCount, int block, int)
    : capacity(2 * block + 278), kernel(dres_create(channelCount)), channels(std::clamp(channelCount, 1, dres::kMaxChannels))
{
    kernel->capacity = capacity;
    allocatedChannels = channels;
    for (int c = 0; c < channels; ++c)
        rings[c] = static_cast<float*>(mallocthru(sizeof(float) * static_cast<unsigned>(capacity), 0));
    reset();
}

resa::~resa()
{
    dres_delete(kernel);
    for (float* ring : rings)
        freethru(ring);
}

void resa::setChansT(int n)
{
    // Rings exist only for the channels allocated at construction, so the count can shrink and
    // return but not exceed that.
    channels = std::clamp(n, 1, allocatedChannels);
    kernel->channels = channels;
}

void resa::reset()
{
    position = 0.0;
    lastLeft = lastRight = 0.0f;
    stored = 0;
    // Must agree with the kernel's factor set next, because resample updates the kernel only when
    // the step differs from this value.
    factor = 1.0f;
    dres_setfactor(kernel, 1.0f);
    kernel->fraction = 0.0;
    kernel->leftover = 0;
    std::fill(kernel->previous, kernel->previous + dres::kMaxChannels, 0.0f);
    fresh = true;
}

int resa::resample(float** in, float** out, float step, int inFrames, int outLimit)
{
    fresh = false;
    if (fast && step <= 1.0f)  // (a factor of 0 would never advance: 0.04 at least, as in the kernel)
        return outputCount = linear(in, out, std::max(0.04f, step), inFrames, outLimit);

    if (inFrames > 0 && step == 1.0f && outLimit == -1) {
        // Pass-through: what is stored, then the input.
        for (int c = 0; c < channels; ++c) {
            std::memcpy(out[c], rings[c], sizeof(float) * static_cast<size_t>(stored));
            std::memcpy(out[c] + stored, in[c], sizeof(float) * static_cast<size_t>(inFrames));
        }
        const int n = stored + inFrames;
        stored = 0;
        kernel->fraction = 0.0;
        // The cubic of a later call looks one frame back, to the last frame copied.
        for (int c = 0; c < channels; ++c)
            kernel->previous[c] = in[c][inFrames - 1];
        return outputCount = n;
    }
    if (step != factor) {
        dres_setfactor(kernel, step);
        factor = step;
    }

    // Input beyond what the rings can hold is taken in parts.
    int fed = 0, produced = 0;
    // Runs once even without input, so that stored frames can still produce output.
    do {
        const int take = std::min(std::max(0, inFrames - fed), capacity - stored);
        for (int c = 0; c < channels; ++c)
            std::memcpy(rings[c] + stored, in[c] + fed, sizeof(float) * static_cast<size_t>(take));
        fed += take;
        const int available = stored + take;
        float* at[dres::kMaxChannels];
        for (int c = 0; c < channels; ++c)
            at[c] = out[c] + produced;
        // The limit covers the whole call, so later parts get what remains: 40 after 60 of 100.
        // The value -1 is passed on unchanged because it means no limit.
        produced += kernel->res(rings, at, available, outLimit == -1 ? -1 : outLimit - produced);
        stored = std::clamp(kernel->leftover, 0, available);
        // The kernel reads from index 0 on the next pass. The ranges may overlap, hence memmove.
        for (int c = 0; c < channels; ++c)
            std::memmove(rings[c], rings[c] + (available - stored), sizeof(float) * static_cast<size_t>(stored));
        if (take == 0)
            break;
    } while (fed < inFrames);
    return outputCount = produced;
}

int resa::linear(float** in, float** out, float step, int inFrames, int outLimit)
{
    // Without input there is nothing to interpolate toward.
    if (inFrames <= 0)
        return 0;
    const int last = inFrames - 1;
    const bool stereo = channels == 2;
    int n = 0;
    // Covers the gap between the last frame of the previous call and the first of this one. With
    // step 0.5, position 0 and two input frames, this loop writes two frames and the next one two
    // more, so the output runs one input frame behind.
    while (position < 1.0) {
        const float p = static_cast<float>(position);
        out[0][n] = lastLeft * (1.0f - p) + in[0][0] * p;
        if (stereo)
            out[1][n] = lastRight * (1.0f - p) + in[1][0] * p;
        ++n;
        position += step;
    }
    position -= 1.0;
    while (outLimit == -1 || n < outLimit) {
        const int i = static_cast<int>(position);
        if (i >= last)
            break;
        const float f = static_cast<float>(position - i);
        out[0][n] = in[0][i] * (1.0f - f) + in[0][i + 1] * f;
        if (stereo)
            out[1][n] = in[1][i] * (1.0f - f) + in[1][i + 1] * f;
        ++n;
        position += step;
    }
    // Keeps the fraction, which the next call measures from the last frame saved below.
    position -= static_cast<int>(position);
    lastLeft = in[0][last];
    if (stereo)
        lastRight = in[1][last];
    return n;
}
