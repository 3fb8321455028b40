// Test signals shared by the engine's signal-processing tests.
#pragma once

#include <random>
#include <vector>

// n samples of uniform noise in [-amplitude, amplitude], the same for a seed.
inline std::vector<float> uniformNoise(int n, unsigned seed, float amplitude)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-amplitude, amplitude);
    std::vector<float> x(n);
    for (float& v : x)
        v = value(random);
    return x;
}
