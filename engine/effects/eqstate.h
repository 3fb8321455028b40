// Splits one channel into a low, a mid and a high band with fourth-order
// Linkwitz-Riley sections. The low band and the path to mid and high overlap
// by the shift plus 60 Hz; the bands do not sum to an all-pass. The owner
// allocates the record (initialised false) and uses it from one thread.
#pragma once

#include "core/lrsection.h"

struct EQSTATE {
    int lowFrequency = 0;   // Hz
    int highFrequency = 0;  // Hz
    int sampleRate = 0;
    int lowShift = 0;       // Hz the mid/high path's high-pass sits below low - 60
    bool initialised = false;
    LRSection lowPass;        // at lowFrequency
    LRSection splitHighPass;  // at the split frequency
    LRSection highHighPass;   // at highFrequency
    LRSection highLowPass;    // at highFrequency

    // Frequencies must lie strictly between 0 and half the sample rate.
    void old_initt(int low, int high, int rate, int shift, bool clear);
    // Nothing (false) when low, high and shift are unchanged on an initialised
    // record (the rate is not compared); else old_initt and true.
    bool reInitt(int low, int high, int rate, int shift, bool clear);
    // Clears the histories and drops the shift.
    void reset();
    double splitFrequency() const;

    void samplet(float x, float& low, float& mid, float& high);
    // samplet over a block.
    void split(const float* in, float* low, float* mid, float* high, int count);
    // samplet over a block of two channels at once, each with its own
    // record (the left's in lane 0, the right's in lane 1 of the same
    // arithmetic; with 256-bit vectors, the sections after the split's
    // high-pass in a second vector, a frame behind).
    static void splitPair(EQSTATE& left, EQSTATE& right, const float* const in[2], float* const low[2],
                          float* const mid[2], float* const high[2], int count);
    // Only the low-pass at lowFrequency, in place, without the offset.
    void samplet_lp(float* data, int count);
};
