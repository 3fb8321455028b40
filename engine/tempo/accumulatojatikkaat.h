// Accumulating beat stretcher (tempo mode 8), an effect-like tempo mode tied
// to the track's BPM. Each step takes a block of input a fraction or multiple
// of one beat long, adds it (faded) into an accumulator that decays by a set
// gain, normalises the accumulator and overlap-adds it, forwards or backwards,
// into an output ring. The output advances by a step fraction of the block,
// the input by that advance times the tempo. A triangle LFO can move the
// input read offset or vary the reading rate.
//
// Rings of 26 s and an accumulator of 8 s per channel are made by the
// constructor; nothing allocates afterwards.
#pragma once

#include <cstdint>

class accumulato {
public:
    accumulato(int rate, int channels);
    ~accumulato();
    accumulato(const accumulato&) = delete;
    accumulato& operator=(const accumulato&) = delete;

    void reset();
    // 0 "len1", 1 "len2", 2 "step", 3 "fin", 4 "fout", 5 "newgain",
    // 6 "oldgain", 7 "max or aver", 8 "range1", 9 "speed1", 10 "reverse".
    void setParamF(int index, float value);
    // 0 "LFO Mode": 0 the LFO moves the input offset, 1 it varies the rate.
    void setParamInt(int index, int value);
    void setTempo(float t);
    void setBPM(float bpm);
    int getLatency() const;
    // Moves every frame counter and position on by `frames` (a multiple of
    // ringLength()), as if that much had played before: for the long-play
    // tests.
    void skipFrames(int64_t frames);

    void addInput(float** in, int n);
    // Input frames needed first (> 0), or 0 when one step was made.
    int outputMake();
    int outputAvailable() const;
    int outputPasteReplace(float** out, int n, int offset);
    int outputPasteAddition(float** out, int n, int offset);
    static float LFOtoresample(float x, float depth);

    int blockLength() const { return blockLen; }
    int ringLength() const { return ringLen; }
    float bpmUsed() const { return bpm; }

private:
    void updateCoeffs();
    float gainAt(int i) const;
    float stepFraction() const { return params[2] < 0.05f ? 0.05f : params[2]; }
    float triangle() const { return static_cast<float>(lfoPhase <= 1.0 ? lfoPhase : 2.0 - lfoPhase); }

    int channels = 1;
    int rate = 44100;
    int ringLen = 0;
    int maxBlock = 0;
    float* inRing[2] = {};
    float* outRing[2] = {};
    float* acc[2] = {};
    // Frame counters run for hours: 64 bits.
    double inReadPos = 0.0;
    int64_t inWritten = 0;
    int64_t outWritten = 0;
    int64_t highWater = 0;
    int64_t outRead = 0;
    float bpm = 0.0f;
    float tempo = 1.0f;
    float params[11] = {};
    int lfoMode = 0;
    double lfoPhase = 0.0;
    int toggle = 0;
    // Derived by updateCoeffs.
    int blockLen = 16;
    int barLen = 0;
    int fadeInLen = 0, fadeOutLen = 0;
    float peakWeight = 1.0f, meanWeight = 0.0f;
    float posDepth = 0.0f;
    double lfoStepBlock = 0.0, lfoStepFrame = 0.0;
    int direction = 0; // 0 forward, 1 backward, 2 alternate
};
