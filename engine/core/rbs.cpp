// Buffer conversion and normalisation functions: the few the engine uses
// itself and those the application calls on buffers it holds.

#include "core/rbs.h"

#include <algorithm>
#include <cmath>

#include "vorta.h"

int bufModLimit(int position, int count, int length)
{
    int inRing = position % length;
    return length - inRing < count ? length - inRing : count;
}

short Float2Short(float x)
{
    if (x < -1.0f)
        return -32767;
    if (x > 1.0f)
        return 32767;
    if (x != x)
        return 0;
    return static_cast<short>(x * 32767.0f);
}

VORTA_API float Normalize(float* samples, int frames)
{
    float peak = 0;
    for (int i = 0; i < frames; ++i)
        peak = std::max(peak, std::max(std::fabs(samples[2 * i]), std::fabs(samples[2 * i + 1])));
    // Mean level of the loudest frames (those above 0.8 of the peak).
    double sum = 0;
    int counted = 0;
    for (int i = 0; i < frames; ++i) {
        float v = std::max(std::fabs(samples[2 * i]), std::fabs(samples[2 * i + 1]));
        if (v > 0.8f * peak) {
            sum += v;
            ++counted;
        }
    }
    double mean = sum / std::max(counted, 1);
    float gain = mean > 0 ? static_cast<float>(1.0 / mean) : 1.0f;
    for (int i = 0; i < 2 * frames; ++i)
        samples[i] *= gain;
    return gain;
}

VORTA_API float extFindMaxSample(float* samples, int frames, int channels)
{
    float peak = 0;
    for (int i = 0; i < frames * channels; ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

VORTA_API void extNormalizeFloat2Short(float* in, short* out, int frames, int channels, float gain)
{
    // Clipped, so that a gain that lifts a sample past full scale never wraps
    // it around to the opposite sign.
    for (int i = 0; i < frames * channels; ++i)
        out[i] = Float2Short(in[i] * gain);
}

VORTA_API void rd_NormalizeFadeIn(short* data, int frames, int first, int fadeStart, int fadeLength,
                                  int channels)
{
    for (int i = 0; i < frames; ++i) {
        int frame = first + i;
        if (frame >= fadeStart + fadeLength)
            continue;
        float factor = std::max(0.0f, static_cast<float>(frame - fadeStart) / static_cast<float>(fadeLength));
        if (factor >= 1.0f)
            continue;
        for (int c = 0; c < channels; ++c) {
            short& s = data[i * channels + c];
            s = Float2Short(s / 32767.0f * factor);
        }
    }
}

VORTA_API int cSyncSafeInt(int value)
{
    auto v = static_cast<unsigned>(value);
    return static_cast<int>(((v >> 24) & 0x7F) << 21 | ((v >> 16) & 0x7F) << 14 | ((v >> 8) & 0x7F) << 7
                            | (v & 0x7F));
}
