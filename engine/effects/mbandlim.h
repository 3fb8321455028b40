// Three-band multiband limiter: splits a mono or stereo stream at two
// crossovers, runs each band through its own compressor and up to two effect
// chains, and sums the bands again. Bands are aligned in time after a
// crossover change, faded for solo and crossover changes, and the limiter
// idles after about four seconds of silence. The master limiter of the sound
// system, effect type 19 and the limiter of every composition player.
//
// Processing runs on the thread that renders the owner's bus; parameter
// changes must not run at the same time. The owner serialises its own
// changes; for the exports, which the application calls from its own
// thread, it names the lock its processing runs under (ownerLock).
// Nothing allocates after construction.
#pragma once

#include "core/relaxed.h"
#include "effects/eqstate.h"

class effChain;
class zmcompress;

struct mbandlim {
    static constexpr int kChunk = 512;         // frames per band buffer
    static constexpr int kIdleAfter = 176400;  // frames of silence before idling
    static constexpr int kLags = 50;           // lags tried by the band alignment

    mbandlim(int sampleRate, int channels);
    ~mbandlim();
    mbandlim(const mbandlim&) = delete;
    mbandlim& operator=(const mbandlim&) = delete;

    void process(float** buffers, int frames);
    void reset();
    // index 0 low, 1 high crossover (Hz), at once.
    void setting(int index, int value);
    void updateEQ(int flag);
    void updatePostEQs();
    // Measures each band's delay and aligns the band compressors.
    void korentoEq();
    void updateCoeffs();
    void parami(int index, int band, int value);
    void paramf(int index, float value);
    // The band compressor's gain reduction; band -1 the largest; 0 while idle.
    float reduction(int band) const;

    int lowCrossover = 880, highCrossover = 2600;
    int pendingLow = 880, pendingHigh = 2600;
    int sampleRate, channels;
    Relaxed<float> outputLevel = 0.7f;  // the application sets it while the mixer pass runs
    EQSTATE splitEq[2];
    EQSTATE postEq[2];
    float* bandBuffer[3][2] = {};
    zmcompress* bandCompressor[3];
    effChain* bandChain[3][2] = {};  // not owned
    bool solo[3] = {};
    float bandFade[3] = {1, 1, 1};
    float bandFadeTarget[3] = {1, 1, 1};
    bool enabled = true;
    int dynamicsmode = 0;
    bool bypassmic = false;
    int reducebelow = 0;
    int autogain = 0;
    int bandLookahead[3] = {1, 1, 1};  // 0 off, 1 0.0032 s, 2 0.0064 s
    float bandParams[4][3] = {};       // attack, release, threshold, ratio knob of each band
    float bandDrive[3] = {1, 1, 0.25f};
    float bandOutput[3] = {1, 1, 1};
    float masterOutput = 1;
    float highDriveBoost = 1;
    float averageTime = 0.01f;
    bool postEqActive = false;
    int postEqOffset = 120;
    int splitShift = 20;
    int silenceCount = 0;
    int measuredLow = 0, measuredHigh = 0;
    int bandDelay[3] = {};

    // The lock the owner processes under, taken by the exports around a
    // change; without one the caller serialises.
    struct OwnerLock {
        void (*lock)(void*) = nullptr;
        void (*unlock)(void*) = nullptr;
        void* owner = nullptr;
    };
    OwnerLock ownerLock;

private:
    int measureLength_;       // frames of the alignment test signal
    float* testSignal_;       // work buffers of the alignment, made once
    float* testResponse_;
    int bandDelayOf(int band, int lo, int hi);
};
