// The engine's general-purpose second-order filter: one cookbook design with
// its parameters in engineering units (frequency Hz, gain dB, Q), optional
// gliding toward new parameters in steps every 8 frames, and a bypass while
// the settings make it transparent. Also the knob-to-cutoff maps.
//
// Kinds: 0 low-pass, 1 high-pass, 2 band-pass, 4 band shelf, 5 low shelf,
// 6 high shelf, 7 band stop, 8 all-pass (3 and others do not exist).
// The record takes no lock; its owner serialises every call.
#pragma once

#include "vorta.h"

namespace rbj {
class Biquad;
}

struct deq {
    rbj::Biquad* design;
    float sampleRate;
    float targetGain, targetFreq, targetQ;
    float currentGain, currentFreq, currentQ;
    int channels;  // 2: a two-channel design; anything else one channel
    int kind;
    bool bypass;
    bool glide;
    bool fresh;  // parameter changes apply at once until the next process

    // Filters channel 0 (and 1 for a two-channel design) in place; `second`
    // is not used.
    void process(float** buffers, float** second, int frames);
    // Clears the delay state, takes the targets at once and sets fresh.
    void reset();
};

// A filter of the kind at 19000 Hz, Q 0.01, 0 dB; null for a kind that does
// not exist. The last argument is not used.
deq* deq_create(int sampleRate, int kind, int channels, bool glide, int reserved);
// index 0 target frequency (Hz), 1 target gain (dB), 2 target Q.
void deq_setparam(deq* filter, int index, float value);
void deq_reset(deq* filter);  // does nothing
void deq_freethru(deq* filter);
// Magnitude in dB of the design, with its current values, at a frequency.
float deq_displayfreq(deq* filter, float frequency);

// One glide step toward the targets; true when a step was taken.
bool UpdateParameters(deq* filter);
// Hands the current values to the design and recomputes bypass.
void UpdateParametersSet(deq* filter);
float eCloser(float current, float target, float step);

// Openness 0..1 to a high-pass cutoff (19980 Hz at 0, 5 Hz at 1) and to a
// low-pass cutoff (20 Hz at 0, 21980 Hz at 1).
float capfreqHI(float x);
float capfreqLOW(float x);
