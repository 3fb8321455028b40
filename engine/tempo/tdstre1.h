// Block overlap stretcher (tempo mode 7): cuts the input into fixed blocks
// with linear fades and overlap-adds them into an output ring, the input and
// the output advancing by steps whose ratio is the tempo. No similarity
// search. Rings of 44100 frames at every sample rate; two channels take the
// stereo path, any other count channel 0 only.
//
// All buffers are made by the constructor; nothing allocates afterwards.
#pragma once

#include <cstdint>

#include "tempo/stretchspeed.h"

class tdstre1 {
public:
    static constexpr int kRing = 44100;

    // Every parameter starts at the default of the tempo-mode definition.
    tdstre1(int sampleRate, int channels, bool unused);
    ~tdstre1();
    tdstre1(const tdstre1&) = delete;
    tdstre1& operator=(const tdstre1&) = delete;

    void reset();
    // 0 block length, 1 input step, 2 fade-in, 3 fade-out.
    void setParamF(int index, float value);
    // 0: which side takes the tempo (0 output, else input); 1: narrower ranges.
    void setParamI(int index, int value);
    void setRate(float r) { sp.setRate(r); }
    void setPitch(float) { sp.update(); }
    void setbpm(float) {}

    void putSamples(float** in, int n);
    int getSamplesNeeded() const;
    int outputAvailable();
    int getSamples(float** out, float* interleaved, int offset, int n);
    int getlatency() const;
    // Moves every frame counter and position on by `frames` (a multiple of
    // kRing), as if that much had played before: for the long-play tests.
    void skipFrames(int64_t frames);

    int blockLength() const { return blockLen; }
    float inputStep() const { return inStep; }

    static constexpr int kIntDefaults[2] = {0, 1};
    static constexpr float kFloatDefaults[4] = {0.15f, 0.2f, 0.15f, 0.2f};

private:
    void updateFadep();
    bool checkProcess();

    stretchSpeed sp;
    int channels = 1;
    int sampleRate = 44100;
    float* inRing[2] = {};
    float* outRing[2] = {};
    int blockLen = 8;
    float params[4] = {};
    int nMode = 0;
    int limits = 0;
    float fadeIn = 0.0f, fadeOut = 0.0f, fadeOutStart = 8.0f;
    float inStep = 4.0f;
    // Frame counters run for hours: 64 bits.
    int64_t inWritten = 0;
    double inReadPos = 0.0;
    double outWritePos = 0.0;
    int64_t outRead = 0;
    int64_t highWater = -1;
};
