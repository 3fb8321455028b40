// Loop-and-mix stretcher (tempo mode 10), time domain on one input and one
// output ring. At tempo exactly 1 it copies the input; slower, it finds a
// loop in the coming input whose end matches its start (a correlation search
// over candidate starts and lengths) and repeats it as often as the tempo
// needs, crossfading each repetition in from the material after the loop;
// faster, it lays successive input segments over the output with a
// crossfade, each at the offset where it best correlates with the output
// already written. Only channel 0 is analysed; all channels follow the same
// decisions.
//
// Rings and the loop buffer (88200 frames per channel) are made by the
// constructor; nothing allocates afterwards.
#pragma once

#include <cstdint>

class doublestretch {
public:
    static constexpr int kRing = 88200;
    static constexpr int kHistory = 100;
    static constexpr int kParams = 14;

    // Parameters without a default of their own start at the application's.
    static constexpr float kDefaults[kParams] = {0.05f, 0.4f, 1.0f, 0.068f, 0.118f, 0.5f, 0.9f,
                                                 0.5f, 1.0f, 1.0f, 1.0f, 0.25f, 0.33f, 0.064f};

    doublestretch(int sampleRate, int channels);
    ~doublestretch();
    doublestretch(const doublestretch&) = delete;
    doublestretch& operator=(const doublestretch&) = delete;

    int reset();
    int setParamF(int number, float value);
    int setParamInt(int, int) { return 0; }
    int setBPM(float) { return 0; }
    int setTempo(float t);
    int setPitch(float p);

    int addInput(float** in, int frames);
    int numSamplesNeeded(int) const;
    int faster_samplesNeeded() const;
    // Input frames still missing (> 0), or 0 when one step was made.
    int outputMake();
    int outputAvailable() const { return static_cast<int>(outWritten - outRead); }
    int outputPasteReplace(float** out, int frames, int offset);
    int outputPasteMuted(float**, int frames, int);
    int outputPasteAddition(float**, int, int) { return 0; }
    int getLatency() const;
    // Moves every frame counter and position on by `frames` (a multiple of
    // kRing), as if that much had played before: for the long-play tests.
    void skipFrames(int64_t frames);

    // The steps, in the order outputMake runs them.
    int bypass_make();
    int slower_findLoop();
    int slower_invalidateLoop();
    int slower_makeLoop();
    int slower_loopToOut(int);
    int faster_makeMixCorrelate();
    int faster_makeMix();

    int loopStartFrames() const { return loopStart; }
    int loopLengthFrames() const { return loopLen; }
    int loopFill() const { return loopFillFrames; }
    int mixLength() const { return mixLen; }
    double timingDebt() const { return debt; }
    int64_t inputPosition() const { return inPos; }

private:
    void recompute();
    int frames(float v) const { return static_cast<int>(v * static_cast<float>(sampleRate) * 0.2f); }
    float in0(int64_t pos) const { return inRing[0][pos % kRing]; }
    // Blends one output frame with a pending handover crossfade.
    float handover(float existing, float fresh) const;
    void lay(float* const* src, int64_t from, int n, float fadeIn, int settled);

    int sampleRate = 44100;
    float tempo = 1.0f;
    float pitch = 1.0f;
    int channels = 1;
    // Frame counters run for hours: 64 bits.
    float* inRing[2] = {};
    int64_t inWritten = 0;
    int inWriteIdx = 0;
    int64_t inPos = 0;
    float* loopBuf[2] = {};
    int loopFillFrames = 0;
    float* outRing[2] = {};
    int64_t validEnd = 0;
    int64_t outWritten = 0;
    int64_t outRead = 0;
    bool firstBlock = true;
    int hoState = -1;
    int hoCounter = 0, hoLength = 0;
    double debt = 0.0;
    int loopStart = 0, loopLen = 1;
    float scoreHist[kHistory] = {};
    float scoreSum = 0.0f;
    int scoreIdx = 0;
    float levelHist[kHistory] = {};
    float levelSum = 0.0f;
    float peakFollower = 0.0f;
    float loopThreshold = 0.0f;
    int rejectedCount = 0;
    float rejectedFrames = 0.0f;
    int levelIdx = 0;
    float params[kParams] = {};
    // Derived.
    int mixMaxOffset = 1;
    float thresholdFactor = 0.0f;
    int maxLoopStart = 1, minLoopLen = 1, maxLoopLen = 2;
    int scoreCount = 1;
    int levelCount = kHistory;
    int mixLen = 1, mixOffsetStep = 1, mixSampleStep = 1, mixOffset = 0;
    int startStep = 1, lengthStep = 1, sampleStep = 1;
};
