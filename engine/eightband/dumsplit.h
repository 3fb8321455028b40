// The crossover of the reduced eight-band engine: a cascade of fourth-order
// Linkwitz-Riley splits. Filter k splits what is left into band k (its
// low-pass) and a new remainder (its high-pass); the remainder after the last
// filter is the top band. Works on pairs of frames and writes each band
// straight into its band gate's input ring, two samples at a time. A frame
// left over from an odd-length block opens the next block's first pair.
#pragma once

#include "core/lrsection.h"
#include "eightband/framepairs.h"

class dumshifts;

class dumeightBandSplit {
public:
    static constexpr int maxFilters = 7;

    dumeightBandSplit(int sampleRate, int channels);

    // n filters in use (0..7), n + 1 bands.
    void setNFilters(int n);
    // Takes effect at the next initt. A design rate of 0 means the sample rate.
    void setFilterFreq(int index, double frequency, double designRate);
    // Channels split: 1 (channel 0 only) or 2.
    void setChansT(int n);
    // Clears the carried frame and every filter's history, and designs the
    // filters in use from their corners.
    void initt();
    void reset() { initt(); }
    // Designs the filters in use from their corners and keeps their state,
    // so that moving a corner while audio runs does not click.
    void redesign();
    // Splits one block into the band gates' input rings.
    void sample2Shifts(float** buffers, int n);

    double sampleRate;
    int allocatedChannels;
    int splitChannels;
    int filterCount = 0;
    double corner[maxFilters] = {100, 300, 600, 900, 1200, 1900, 2600};
    double designRate[maxFilters] = {};
    // Per filter and channel: the low-pass and high-pass halves.
    LRSection lowPass[maxFilters][2];
    LRSection highPass[maxFilters][2];
    FramePairs pairs;
    dumshifts* bands[maxFilters + 1] = {};

private:
    void splitPair(float pair[2][2]);
};
