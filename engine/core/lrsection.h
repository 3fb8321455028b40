// A fourth-order Linkwitz-Riley low-pass or high-pass section (bilinear
// transform with prewarping), computed in double precision. The building
// block of the three-band splitter and the split filters.
#pragma once

#include "core/denormal.h"

struct LRSection {
    double a0 = 0, a1 = 0, a2 = 0, a3 = 0, a4 = 0;
    double b1 = 0, b2 = 0, b3 = 0, b4 = 0;
    double x1 = 0, x2 = 0, x3 = 0, x4 = 0;
    double y1 = 0, y2 = 0, y3 = 0, y4 = 0;

    // The frequency must lie strictly between 0 and half the sample rate.
    void designLowPass(double frequency, double sampleRate);
    void designHighPass(double frequency, double sampleRate);
    void clear();

    // One sample, with the anti-denormal offset.
    double run(double x) { return step(x, vsa1); }
    // One sample without it.
    double runPlain(double x) { return step(x, 0.0); }

private:
    void designFeedback(double frequency, double sampleRate, double& wc4, double& k4, double& d);
    double step(double x, double offset)
    {
        const double y = a0 * x + a1 * x1 + a2 * x2 + a3 * x3 + a4 * x4 - b1 * y1 - b2 * y2 - b3 * y3 - b4 * y4 + offset;
        x4 = x3;
        x3 = x2;
        x2 = x1;
        x1 = x;
        y4 = y3;
        y3 = y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};
