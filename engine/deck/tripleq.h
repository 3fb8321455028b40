// The DJ equaliser of the decks and of the master bus: three or four bands
// (low, mid or mid-low and mid-high, high), each controlled by a value 0..1
// with 0.5 neutral.
//
// Filter mode: each band is two cascaded parametric filters whose gain
// follows the control within +-12 dB, scaled by a per-stage mix factor.
// Band-split mode: a crossover separates the bands and each band gets a
// linear gain from 0 (killed) through 1 (neutral at 0.5) to 3.
//
// The filter designs and the mode are process-wide preferences, copied when
// an equaliser is built (and the designs again whenever their counter
// changes). An equaliser has no lock: its owner serialises every call.
#pragma once

#include <atomic>

#include "core/relaxed.h"

class BandSplit;
struct deq;

// Process-wide preferences.
// Set by the interface, read by the output callback.
extern std::atomic<bool> tripleq_bandsplit;
extern std::atomic<int> tripleq_count;
extern int eqpref_counter;
// The designs of the four bands (0 low, 1 mid-low, 2 mid-high, 3 high):
// stage 1 and stage 2 frequency (Hz), Q and mix.
struct EQBandDesign {
    float freq1, q1, mix1, freq2, q2, mix2;
};
extern EQBandDesign eqpref_bands[4];

struct tripleq {
    static constexpr int kChunk = 1024;

    // Filters: 0 low stage 1 (low shelf), 1 low stage 2, 2 high stage 1
    // (high shelf), 3 high stage 2, 4 and 5 mid-low, 6 and 7 mid-high (band
    // shelves).
    deq* filters[8] = {};
    int bandCount = 3;
    float mix[8] = {};
    BandSplit* split = nullptr;
    // Control values set by the owner, and the values applied. The master
    // bus's setter takes no lock: each is a value of its own.
    Relaxed<float> targetLow = 0.5f, targetHigh = 0.5f, targetMidLow = 0.5f, targetMidHigh = 0.5f;
    Relaxed<float> currentMidLow = 0.5f, currentMidHigh = 0.5f, currentLow = 0.5f, currentHigh = 0.5f;
    // Set by an owner that does not serialise with the processing (the
    // master bus's setter) after it stored the targets: the next block takes
    // it in one step and jumps to them.
    std::atomic<bool> instantRequested{false};
    int channels = 2;
    int designsSeen = -1;
    bool ownsSplit = false;

    // Takes the process-wide designs unless they were applied already.
    void applyPrefs(bool force);
    // Moves the applied values toward the targets and hands the gains on.
    void updateparams(bool force);
    // Every applied value jumps to its target.
    void instantGain();
    static float bandsplitGain(float g);
    void reset();
    // In place, in chunks of at most 1024 frames.
    void process(float** buffers, unsigned frames);
    void processSub(float** buffers, unsigned frames);

    // The design of one band (0 low, 1 mid-low, 2 mid-high, 3 high).
    void setBandDesign(int type, const EQBandDesign& design);
    // The design the band's two stages hold now.
    EQBandDesign bandDesign(int type) const;
    bool neutral() const;
};

tripleq* Createtripleq(int rate, int channels, bool forceBandSplit);
void Destructtripleq(tripleq* eq);
// One band's design for this equaliser alone, applied at once.
void SettripleqPreferencesIntern(tripleq* eq, int type, float freq1, float q1, float mix1, float freq2, float q2,
                                 float mix2);
