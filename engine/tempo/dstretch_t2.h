// Block and grain stretcher (tempo mode 4): time domain, block by block, on
// rings of 44100 frames. Every block ends at a quiet point found by an energy
// search. Way 0 copies the first part of each block and rebuilds the rest
// from overlapping grains one pitch period long; way 1 overlap-adds whole
// blocks, each aligned to the continuation of the previous one. Consecutive
// blocks overlap by a crossfade tail; the last 1000 written output frames are
// held back because the next block may move the output position back.
//
// All buffers are made by the constructor; the steps allocate nothing.
#pragma once

#include <cstdint>

class dst2 {
public:
    static constexpr int kRing = 44100;
    static constexpr int kHeld = 1000;

    // Every parameter starts at the default of the tempo-mode definition, so a
    // stretcher that has not yet been handed its parameters runs sensibly.
    dst2(int sampleRate, int channels, bool unused);
    ~dst2();
    dst2(const dst2&) = delete;
    dst2& operator=(const dst2&) = delete;

    void reset();
    void setRate(float r);
    void setPitch(float) { updateRatePitch(); }
    void setbpm(float) {}
    // 0: block step (0 grains, 1 whole blocks, 2 whole blocks when faster);
    // 1: search flag.
    void setParamI(int index, int value);
    // 0 block length, 1 cut search range, 2 split, 3 period scale, 4 period
    // base, 5 fade-in, 6 crossfade, 7 search decimation, 8 alignment span.
    void setParamF(int index, float x);

    void putSamples(float** bufs, int n);
    int getSamplesNeeded() const;
    int outputAvailable();
    int getSamples(float** bufs, float* interleaved, int index, int n);
    int getlatency() const;
    // Moves every frame counter and position on by `frames` (a multiple of
    // kRing), as if that much had played before: for the long-play tests.
    void skipFrames(int64_t frames);

    // One block step; whether a block was made.
    bool checkProcess();
    bool process0();
    bool process1();

    // Default parameters of the tempo-mode definition: index, value.
    static constexpr int kIntDefaults[2] = {2, 1};
    static constexpr float kFloatDefaults[9] = {0.6f, 0.4f, 0.0476f, 0.4325f, 0.6975f, 0.281f, 0.345f, 0.5f, 0.5f};

private:
    struct Cut {
        int64_t start;
        float blk;
    };
    void updateRatePitch() { effRate = rate * pitchFactor; }
    int nominalNeed() const;
    int stepReach() const;
    bool cut(Cut& c) const;
    float x(float** ring, int64_t pos) const;
    int findfreq(float** ring, int64_t pos, int minPeriod, int maxPeriod, int span) const;
    int dosearch0(float** ring, int64_t pos, int range, float stepIn, int len) const;
    int dosearch3(int span, float** ring) const;

    float rate = 1.0f;
    float pitchFactor = 1.0f;
    float effRate = 1.0f;
    float* outRing[2] = {};
    float* inRing[2] = {};
    float* grainBuf[2] = {};
    int channels = 1;
    // Frame counters run for hours: 64 bits, and positions are moved on by
    // whole frames, never through a float.
    int64_t inWritten = 0;
    double inReadPos = 0.0;
    int64_t outWrite = 0;
    int64_t outRead = 0;
    float blockLen = 1.0f;
    int compareLen = 1000;
    int64_t lastCut = 0;
    int step = 3;
    float fadeInFrac = 0.0001f;
    float xfadeFrac = 0.0f;
    float periodScale = 0.0f;
    float periodBase = 0.0f;
    float splitFrac = 0.0f;
    float searchSpan = 400.0f;
    float searchRange = 100.0f;
    float energyLen = 800.0f;
    int mode = 0;
    int searchFlag = 0;
    int prevXfade = 0;
    int reach = 0; // input the pending step reads beyond the read position
};
