// A preset for the reverb model of "Reverb HC", loaded through the
// application's set-up exports.
#pragma once

#include "vorta.h"

// A preset of a "Reverb HC": eight combs of the classic tunings, four
// all-passes (the last a biquad), a band shifter on comb 2, and envelopes of
// every slot: delay wobble on combs 0 and 1, a swept low-pass before comb 3,
// pan after comb 4, a gain envelope through a band-pass after comb 5 and a
// gain envelope after comb 6.
inline void loadTestPreset(void* model, int preset = 1)
{
    auto d = [model, preset](int g, int r, int c, double v) { revmodel_lfoSetupd(model, preset, g, r, c, v); };
    auto i = [model, preset](int g, int r, int c, int v) { revmodel_lfoSetupi(model, preset, g, r, c, v); };
    revmodel_lfoSetupbegin(model, 0);
    i(6, 0, 0, 8);
    i(6, 0, 1, 4);
    i(6, 0, 2, -1);
    i(6, 0, 3, 1);
    d(6, 0, 0, 1.0);   // comb scale
    d(6, 0, 1, 0.5);   // wet at 0.5
    d(6, 0, 2, 0.2);   // room minimum
    d(6, 0, 3, 0.95);  // room maximum
    d(6, 0, 4, 1.0);   // wet at 1
    const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    for (int k = 0; k < 8; ++k) {
        d(4, 0, k, combs[k]);
        d(4, 1, k, 0.115);
    }
    d(4, 2, 2, 0.3);
    d(4, 3, 2, -1);
    const int allpasses[4] = {556, 441, 341, 225};
    for (int k = 0; k < 4; ++k) {
        d(5, 0, k, allpasses[k]);
        d(5, 1, k, 0.115);
    }
    d(5, 3, 3, 1);
    // An envelope: slot, comb, filter kind, type, start, range, filter Hz, Q.
    auto envelope = [&](int slot, int comb, int kind, int type, double start, double range,
                        double hz, double q) {
        i(slot, comb, 0, kind);
        i(slot, comb, 1, type);
        i(slot, comb, 2, 2);
        i(slot, comb, 3, 2);
        i(slot, comb, 4, 0);
        d(slot, comb, 0, hz);
        d(slot, comb, 1, q);
        d(slot, comb, 2, start);
        d(slot, comb, 3, range);
        d(slot, comb, 4, 0.5);
        d(slot, comb, 5, 0.8);
        d(slot, comb, 12, 0.6);
        d(slot, comb, 13, 0.9);
    };
    envelope(3, 0, 0, 3, 0, 0.01, 0, 0);
    envelope(3, 1, 0, 3, 0, 0.02, 0, 0);
    envelope(0, 3, 1, 4, 2000, 4000, 3000, 0.7);
    envelope(1, 4, 0, 2, 1, 1, 0, 0);
    envelope(1, 5, 3, 1, 0.5, 0.5, 1500, 1);
    envelope(2, 6, 0, 1, 1, 0.3, 0, 0);
    revmodel_lfoSetupdone(model, 0);
}
