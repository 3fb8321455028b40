/*
 * Computes the section's coefficients; the low-pass and high-pass designs share one feedback half
 * and differ only in the feedforward terms. Designing leaves the sample history alone, so clear is
 * a separate call for starting on a new signal.
 */
#include "core/lrsection.h"

#include <cmath>

void LRSection::designFeedback(double f, double fs, double& wc4, double& k4, double& d)
{
    const double pi = M_PI, sqrt2 = M_SQRT2;
    const double wc = 2 * pi * f;
    // Prewarping: this k puts the digital cutoff exactly at f. At f = 0 it would be 0/0.
    const double k = wc / std::tan(pi * f / fs);
    const double wc2 = wc * wc, wc3 = wc2 * wc;
    const double k2 = k * k, k3 = k2 * k;
    wc4 = wc2 * wc2;
    k4 = k2 * k2;
    const double s1 = sqrt2 * wc3 * k, s2 = sqrt2 * wc * k3;
    d = 4 * wc2 * k2 + 2 * s1 + k4 + 2 * s2 + wc4;
    b1 = 4 * (wc4 + s1 - k4 - s2) / d;
    b2 = (6 * wc4 - 8 * wc2 * k2 + 6 * k4) / d;
    b3 = 4 * (wc4 - s1 + s2 - k4) / d;
    b4 = (k4 - 2 * s1 + wc4 - 2 * s2 + 4 * wc2 * k2) / d;
}

void LRSection::designLowPass(double frequency, double sampleRate)
{
    double wc4, k4, d;
    designFeedback(frequency, sampleRate, wc4, k4, d);
    // The weights 1, 4, 6, 4, 1 give a gain of 1 at 0 Hz.
    a0 = a4 = wc4 / d;
    a1 = a3 = 4 * wc4 / d;
    a2 = 6 * wc4 / d;
}

void LRSection::designHighPass(double frequency, double sampleRate)
{
    double wc4, k4, d;
    designFeedback(frequency, sampleRate, wc4, k4, d);
    a0 = a4 = k4 / d;
    a1 = a3 = -4 * k4 / d;
    a2 = 6 * k4 / d;
}

void LRSection::clear() { x1 = x2 = x3 = x4 = y1 = y2 = y3 = y4 = 0.0; }
