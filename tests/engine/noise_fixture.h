// Reproducible uniform noise for the effect tests.
#pragma once

#include <vector>

// Uniform noise between -level and +level, the same for the same seed.
inline void fillNoise(float* x, size_t frames, float level, unsigned seed)
{
    for (size_t i = 0; i < frames; ++i) {
        seed = seed * 1664525u + 1013904223u;
        x[i] = level * (static_cast<float>(seed >> 8) / 8388608.0f - 1.0f);
    }
}

inline std::vector<float> noise(size_t frames, float level, unsigned seed = 1)
{
    std::vector<float> x(frames);
    fillNoise(x.data(), frames, level, seed);
    return x;
}
