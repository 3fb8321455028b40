// The sampler and its sample pads. A sound system has ten sampler slots;
// each sampler holds 40 rows of 16 pads, mixes the pads that play into one
// block, runs its effect chain, applies its gain and a clip limiter, and
// carries the gain with which the mixer ducks the main bus against it.
//
// A pad plays interleaved stereo float data owned by the application (or its
// own time-stretched copy of it) through a streaming resampler, so that its
// rate and the data's sample rate may differ from the output rate. The same
// pad class serves as the transition sample's preview.
//
// Locks: the mixer pass holds the sampler's mutex for a block and each pad's
// mutex while that pad renders (after the sound system's M). Setters of single
// values (gain, rate, reverse, group size, volumes) take no lock.
#pragma once

#include <atomic>

#include "core/mallocsmallards.h"

class effChain;
class resa;
struct dcomp;

struct SamplerItem {
    static constexpr int kFade = 512;       // frames of the start, stop and jump fades
    static constexpr int kStep = 256;       // source frames per resampler step
    static constexpr int kOut = 44100;      // frames of the rendered block
    static constexpr int kResampled = 5376; // frames of the resampler's output

    explicit SamplerItem(int rate);
    ~SamplerItem();
    SamplerItem(const SamplerItem&) = delete;
    SamplerItem& operator=(const SamplerItem&) = delete;

    // Adds the pad's block to the bus: 0 silent, 1 sounding, 2 just stopped.
    int process(float** bus, int frames, int channels, float outputRate);
    void setData(float* data, int frames, int rate, bool stretch, float tempo, float pitch);
    void setLoopFade(float seconds);
    void playPause(bool play, int mode, bool immediate);
    void setPosition(float fraction);
    float getPosition();
    // Back to the start (the end when reversed) with a fade-in.
    void reset();

    std::atomic<float> gainTarget{0.5f};
    double gain = 0.5;
    std::atomic<double> volumeTarget{1.0};
    double volume = 1.0;
    int position = 0;
    int length = 0;
    float* data = nullptr;
    std::atomic<bool> playing{false};
    float activity = 0.0f;
    int fadeOutCounter = 0;
    int fadeInCounter = 0;
    int afterFadeOut = 0;      // 0 stop, -1 stop and rewind, > 0 jump there and go on
    int loopFadeLength = 0;    // 0: no loop
    int loopFadeStart = 0;
    float loopFadeSeconds = 0.0f;
    std::atomic<int> groupSize{1};
    float* outBuf[2] = {};
    float* resampled[2] = {};
    float* input[2] = {};
    std::atomic<float> rateTarget{1.0f};
    float rate = 1.0f;
    std::atomic<bool> reverse{false};
    bool reverseSeen = false;
    float dataRate;
    int leftover = 0, leftoverOffset = 0;
    bool jumpRate = false;
    resa* resampler;
    bool ownsData = false;
    mutex* mtx;
    // Stored for the application; no stage reads them.
    float tempo = 1.0f, pitch = 0.0f;
    float floats[16] = {};

private:
    void takeTargets();
    void moveRate(float step);
    // One step of source frames into the resampler; returns its output count.
    int step(float outputRate);
    void rewind();
    void applyLoopFade(float seconds);
};

struct sampler {
    static constexpr int kRows = 40;
    static constexpr int kColumns = 16;
    static constexpr int kPiece = 1024; // frames processed at a time

    sampler();
    ~sampler();
    sampler(const sampler&) = delete;
    sampler& operator=(const sampler&) = delete;

    // The clip limiter for the sound system's rate and channels.
    void createLim(int rate, int channels);
    // Renders the sampler's block into bus (cleared first); true when
    // anything sounded.
    bool process(float** bus, int frames);

    mutex* mtx;
    std::atomic<double> gainTarget{1.0};
    std::atomic<double> duckTarget{1.0}; // gain of the main bus against the sampler
    double gain = 1.0;
    double duckGain = 1.0;               // its ramp state, moved by the mixer pass
    int channels = 2;
    int outputRate = 44100;
    effChain* chain = nullptr;           // set by the mixer pass each block
    SamplerItem* pads[kRows][kColumns] = {};
    dcomp* limiter = nullptr;
    std::atomic<int> limiterOn{0};

private:
    bool processi(float** bus, int frames);
    bool chainReset = false;
};
