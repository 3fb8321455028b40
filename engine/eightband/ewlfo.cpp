/*
 * Turns a running phase into a shaped control value. The value is computed before the phase
 * advances, so the first one after a reset belongs to phase 0.
 */
#include "eightband/ewlfo.h"

#include <cmath>

void ewLFO::reset()
{
    counter = 100;
    phase = 0;
    half = 0;
    held = 0;
}

float ewLFO::incrementAndGet(int n, int selector, int mode)
{
    if (phase >= 1) {
        phase -= 1;
        half = (half + 1) % 2;
    }
    int h = half;
    auto p = static_cast<float>(phase);
    auto a = static_cast<float>(selector == 1 ? amount2 : amount);
    if (shape[h] == 0)
        h = 1 - h;
    if (multiplier[h] == 1 || multiplier[h] == 2) {
        // The phase repeats faster within its half: with multiplier 1, 0.75 becomes 1.5 and wraps
        // to 0.5.
        p *= static_cast<float>(multiplier[h] + 1);
        while (p > 1)
            p -= 1;
    }
    auto triangle = [](float v) { return v <= 0.5f ? 2 * v : 1 - 2 * (v - 0.5f); };
    switch (shape[h]) {
    case 1:
        p = 1 - p;
        break;
    case 2:
        break;
    case 3:
        p = triangle(p);
        break;
    case 4:
        p = std::pow(triangle(p), 1.6f);
        break;
    case 5:
        p = p <= 0.5f ? 0 : 1;
        break;
    case 0:
    case 6:
        p = 0;
        if (mode == 0)
            a = 0;
        break;
    default:
        break;
    }
    phase += step * n;
    // With an amount of 0.4, mode 0 spans -0.4..0.4 and mode 1 spans 0.6..1.
    return mode == 0 ? (2 * p - 1) * a : p * a + (1 - a);
}

float ewLFO::incrementAndGetwCounter(int n, int selector, int mode, int every)
{
    if (++counter >= every) {
        counter = 0;
        // Advances by the frames of the skipped calls too, so the speed does not depend on every.
        held = incrementAndGet(n * every, selector, mode);
    }
    return held;
}
