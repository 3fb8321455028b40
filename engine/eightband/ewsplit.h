// The crossover of the eight-band engine: a cascade of up to seven
// fourth-order Linkwitz-Riley splits. Stage k's low-pass becomes band k, its
// high-pass feeds stage k + 1, and the last high-pass is the top band. Bands
// that run at half or quarter rate receive their low-pass decimated (from a
// low-pass designed for the reduced rate). Each band's part is appended to
// the input ring of its band shifter.
//
// Because the filters delay each band differently, the crossover measures a
// per-band delay with test tones whenever the first three corners change.
//
// Feeds: the effect feed (sample2Shifts3, chunks of at most 64 frames, with
// the bands' feedback injected at the crossover) and the time-stretch feeds
// (sample2ShiftsT pair by pair, sample2ShiftsTBroken block-wise), which also
// have a single-band mode that hands the input unfiltered to the first band.
// No locks; the owner serialises every call.
#pragma once

#include "core/lrsection.h"
#include "eightband/framepairs.h"

class shifts;

class eightBandSplit {
public:
    static constexpr int maxStages = 7;
    static constexpr int chunk = 64;
    static constexpr int blockLimit = 2048;

    eightBandSplit(int sampleRate, int channels);
    ~eightBandSplit();
    eightBandSplit(const eightBandSplit&) = delete;
    eightBandSplit& operator=(const eightBandSplit&) = delete;

    // n filters in use (1..7), n + 1 bands.
    void setNFilters(int n);
    // Takes effect at the next initt; a design rate of 0 means the sample rate.
    void setFilterFreq(int stage, double corner, double designRate);
    void setChansT(int n);
    // initt(0) and the work buffers cleared.
    void reset();
    // Clears the running state and designs the stages in use. Mode 1 designs
    // every low-pass for the sample rate; mode 0 also measures the band delays.
    void initt(int mode);
    // Measures the band delays when the first three corners changed.
    void korentoEq(int unused);
    // One sample through the cascade (channel 0's state); the given band's signal.
    float samplet(float x, int band);

    void sample2Shifts3(float** buffers, int n);
    void sample2Shifts3sub(int n);
    void sample2ShiftsT(float** buffers, int n);
    void sample2ShiftsTBroken(float** buffers, int n);

    double sampleRate;
    int channels;
    int allocatedChannels;
    double corners[maxStages] = {100, 300, 600, 900, 1200, 1900, 2600};
    double designRates[maxStages] = {};
    int filterCount = 0;
    int bandCount = 1;
    shifts* bands[maxStages + 1] = {};
    shifts* firstBand = nullptr;

    // Time-stretch feeds.
    FramePairs pairs;
    int skipToggle[maxStages][2] = {};
    int singleBand = 0;
    float* blockScratch[2] = {nullptr, nullptr};

    // Effect feed: up to three frames wait for the next call, so that every
    // chunk is a multiple of 4 frames and quarter-rate bands keep one grid.
    int heldEffect = 0;
    float heldEffectFrames[2][3] = {};
    float* work[3][2] = {};

    // [stage][0 low-pass, 1 high-pass][channel]
    LRSection filters[maxStages][2][2];

    int cornersMeasured[3] = {-1, -1, -1};
    int bandDelays[maxStages + 1] = {};

private:
    void writeSingleBand(float pair[2][2]);
    void splitPair(float pair[2][2]);
    void append(shifts& band, float* const* from, int count);
    void design(int mode);

    int testLength;
    float* testSignal = nullptr;
    float* testResponse = nullptr;
};
