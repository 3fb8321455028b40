// Peak-triggered copy stretcher (tempo mode 9), an effect-like tempo mode.
// The dry signal plays at the new tempo by plain varispeed (each input frame
// is spread over 1 / speed output frames, so its pitch follows the tempo).
// A level detector watches the input, optionally through a high-pass or
// low-pass filter; when the level crosses a threshold and stays across it
// for a set time, a copy of the input at unchanged speed is laid over the
// output, starting a little before the trigger, with its own attack and
// release. Rings of 88200 frames at every sample rate.
//
// All buffers and filters are made by the constructor; nothing allocates
// afterwards.
#pragma once

#include <cstdint>

#include "tempo/stretchspeed.h"

namespace rbj {
class HighPass;
class LowPass;
}

class tdpeaks {
public:
    static constexpr int kRing = 88200;
    static constexpr int kChunk = 512;
    static constexpr int kFullCopy = 999999;

    tdpeaks(int sampleRate, int channels, bool unused);
    ~tdpeaks();
    tdpeaks(const tdpeaks&) = delete;
    tdpeaks& operator=(const tdpeaks&) = delete;

    void reset();
    // 0 "thr att", 1 "thr rel", 2 "thresh", 3 "atte att", 4 "atte rel",
    // 5 "attenua", 6 "minlen", 7 "lo filt h", 8 "prepos".
    void setParamF(int index, float v);
    // 0 "Mode" (1 triggers below the threshold), 1 "Level".
    void setParamI(int index, int v);
    void setRate(float r) { sp.setRate(r); }
    void setPitch(float) { sp.update(); }
    void setbpm(float) {}

    void putSamples(float** in, int n);
    int getSamplesNeeded() const { return framesReady() == 0 ? 1024 : 0; }
    int outputAvailable();
    int getSamples(float** out, float* interleaved, int offset, int n);
    int getlatency() const;
    // Moves every frame counter and position on by `frames` (a multiple of
    // kRing), as if that much had played before: for the long-play tests.
    void skipFrames(int64_t frames);

    bool copying() const { return copyLevel > 0; }
    float lowPassCutoff() const;
    float highPassCutoff() const;

private:
    void designFilters();
    int framesReady() const;
    bool checkProcess();
    void moveBack();
    void outputFrame();
    void clearTo(int64_t p);
    void addAt(int64_t p, float left, float right);

    stretchSpeed sp;
    int channels = 1;
    int sampleRate = 44100;
    float* inRing[2] = {};
    float* detRing[2] = {};
    float* outRing[2] = {};
    float* scratch[2] = {};
    rbj::HighPass* highPass = nullptr;
    rbj::LowPass* lowPass = nullptr;
    // Parameters and what they set.
    float attStep = 0.0f, relStep = 0.0f;
    float threshold = 0.0f;
    int copyAtt = 0, copyRel = 0;
    float wetTarget = 0.0f, dryCutTarget = 0.0f;
    float scanLen = 0.0f;
    float lpAmount = 0.0f, hpAmount = 0.0f;
    int prePos = 0;
    bool triggerBelow = false;
    float trigLevel = 0.0f;
    // Detector and copy state.
    double envelope = 0.0;
    float envAtTrigger = 0.0f;
    float counter = -1.0f;
    int armed = 0;
    int holdOff = 0;
    int copyLevel = 0;
    float dryCut = 0.0f, wet = 0.0f;
    // Frame counters run for hours: 64 bits. The output position moves on by
    // fractions of a frame; its whole frames and its fraction are kept apart,
    // so that the fraction keeps its precision however long the track plays.
    int64_t inWritten = 0;
    double inReadPos = 0.0;
    int64_t outWhole = 0;
    double outFraction = 0.0;
    int64_t outRead = 0;
    int64_t highWater = -1;
    double scanMark = 0.0;
    double scanStart = 0.0; // input read position of the trigger
    int64_t copySrc = 0, copyOut = 0;
};
