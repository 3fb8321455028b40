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
    // out[c][i] += low x gains[0] + mid x gains[1] + high x gains[2] of
    // wet[c][i], through eq[c], for each channel: samplet frame by frame. Two
    // channels run side by side.
    static void addBands(EQSTATE* eq, int channels, const float* const* wet, float* const* out, int n,
                         const float* gains);
    // Only the low-pass at lowFrequency, in place, without the offset.
    void samplet_lp(float* data, int count);
};
