// The low-frequency oscillator of one band of the eight-band engine. Each
// cycle has two halves with their own wave shape and speed multiplier; the
// phase runs 0..1 through a half. Owned by the engine, read by the engine and
// by the band's shifter; no locks.
#pragma once

class ewLFO {
public:
    // Shapes: 0 off (the half plays the other half's settings), 1 saw down,
    // 2 saw up, 3 triangle, 4 pow, 5 square, 6 zero.
    // Multipliers: 0 x1, 1 x2, 2 x3.
    ewLFO() { reset(); }

    void reset();
    // The value for a block of n frames; advances the phase by n steps.
    // selector 1 uses the second amount. mode 0: bipolar -a..a; mode 1:
    // unipolar 1 - a..1.
    float incrementAndGet(int n, int selector, int mode);
    // Computes a new value only every `every`-th call (at once after a reset).
    float incrementAndGetwCounter(int n, int selector, int mode, int every);

    int shape[2] = {3, 0};
    int multiplier[2] = {0, 0};
    int half = 0;
    double step = 0;
    double phase = 0;
    double amount = 0, amount2 = 0;
    int counter = 100;
    float held = 0;
};
