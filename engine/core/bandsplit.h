// Band split: two to four frequency bands from a cascade of fourth-order
// Linkwitz-Riley crossovers, optional per-band delay lines that line the
// bands up in time (their lengths calibrated once per calibration table and
// set of crossover frequencies), and recombination with smoothed band gains.
//
// No lock of its own: it runs under the lock of its owner.
#pragma once

#include <cstdint>

#include "core/lrsection.h"

// Crossover frequencies copied by every band split when it is built.
extern int tripledisplay_freq1, tripledisplay_freq2, tripledisplay_freq3;

// A delay of a whole number of samples, silence first.
class BandSplitDelay {
public:
    BandSplitDelay(int channels, int length);
    ~BandSplitDelay();
    BandSplitDelay(const BandSplitDelay&) = delete;
    BandSplitDelay& operator=(const BandSplitDelay&) = delete;

    void setDelay(int d);
    void reset();
    void process(float** buffers, int frames);
    int length() const { return length_; }

private:
    int length_;
    int delay_ = 0;
    int readCounter_ = 0;
    int readIndex_ = 0;
    int writeIndex_ = 0;
    int channels_;
    float* ring_[2] = {};
};

class BandSplit {
public:
    BandSplit(int rate, int inputChannels, int channels, int splits, bool halfRate, bool delayCompensation,
              bool mixedBuffers, bool spare, int table, int block);
    ~BandSplit();
    BandSplit(const BandSplit&) = delete;
    BandSplit& operator=(const BandSplit&) = delete;

    void setNFilters(int n);
    void alloc(int frames);
    void unalloc();
    void reset();
    void setFreq(int index, int hz);
    void initt(int inner);
    void updateCoeffs();

    // Splits planar input into the band buffers.
    void processSep(float** in, int frames);
    // Splits 16-bit or interleaved float input (planar null), else planar.
    void processSep(const int16_t* in16, const float* interleaved, float** planar, int frames);
    void copytoInput(const int16_t* in16, const float* interleaved, float** planar, int frames);
    void processDelay(int frames);
    void setBypass(bool on);
    void copyToOutput(float** out, int frames);
    void setMixedBand(int split, bool on, float level);
    void processMixedBand(int frames, const float* level, float target);
    // One sample through the cascade on channel 0 (calibration).
    float samplet(float x, int band);

    // The band signal of the current block (band 0 = lowest), per channel.
    float* bandBuffer(int band, int channel) const { return bands_[band][channel]; }
    float** bandBuffers(int band) { return bands_[band]; }
    int bandDelay(int band) const { return bandDelays_[band]; }
    // The bypass has fully taken over: the output is the caller's dry signal.
    bool bypassed() const { return bypassTarget_ == 1 && bypassCurrent_ == 1; }
    float bandGainTarget[4] = {1, 1, 1, 1};
    float bandGainCurrent[4] = {1, 1, 1, 1};
    // Per split: its low-pass output is produced at half rate.
    bool halfRateLowBand[4] = {};
    // Per split: design rate of the split (0: the sample rate).
    double splitRate[3] = {};

private:
    float filter(int split, int kind, int channel, float x);
    void runSplit(int split, float* const* input, int inputStride, int n);
    void korentoEq();
    void freeBlockBuffers();
    void deleteDelays();

    bool halfRate_;
    double sampleRate_;
    int inputChannels_;
    int channels_;
    double freqs_[3] = {};
    int splits_ = 1;
    int bandCount_ = 2;
    int bandDelays_[4] = {};
    bool mixedBand_[4] = {};
    bool mixedBuffers_;
    float mixedLevel_ = 0;
    bool mixedFirst_ = true;
    int allocatedBlock_ = 0;
    int table_;
    float* scratch_[2] = {};
    float* bands_[4][2] = {};
    float* mixedCopies_[4][2] = {};
    BandSplitDelay* delays_[4] = {};
    float bypassTarget_ = 0, bypassCurrent_ = 0;
    // Per split, low-pass (0) and high-pass (1), and channel.
    LRSection filters_[3][2][2];
    float* input_[2] = {};
    bool delayCompensation_;
};
