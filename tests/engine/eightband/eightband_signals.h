// Measurements shared by the eight-band engine tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

// Largest deviation in dB from unity gain of the impulse response h, over
// log-spaced frequencies from low to high Hz.
inline double flatnessDb(const std::vector<float>& h, double rate, double low, double high, int points = 160)
{
    double worst = 0;
    for (int p = 0; p < points; ++p) {
        const double f = low * std::pow(high / low, p / (points - 1.0));
        const std::complex<double> step = std::polar(1.0, -2 * M_PI * f / rate);
        std::complex<double> z = 1, sum = 0;
        for (float v : h) {
            sum += static_cast<double>(v) * z;
            z *= step;
        }
        worst = std::max(worst, std::fabs(20 * std::log10(std::abs(sum))));
    }
    return worst;
}

// Largest difference between neighbouring samples.
inline float largestStep(const std::vector<float>& x)
{
    float m = 0;
    for (size_t i = 1; i < x.size(); ++i)
        m = std::max(m, std::fabs(x[i] - x[i - 1]));
    return m;
}

inline float peakOf(const std::vector<float>& x)
{
    float m = 0;
    for (float v : x)
        m = std::max(m, std::fabs(v));
    return m;
}
