// Phase-vocoder stretcher (tempo mode 6): changes tempo, keeps pitch.
//
// Every analysis frame stores, per channel and bin, the magnitude and the
// measured true frequency in a history of 300 frames. Synthesis reads that
// history at a fractional position that advances by the tempo factor per
// output hop (interpolating between frames) and rebuilds the phase by
// accumulating the frequency. Optionally each bin replays its history in runs
// as long as the period of its frequency ("runs"), and the accumulated phase
// can be damped. Analysis and synthesis hops are equal: a quarter or an
// eighth of the 2048-point transform. The per-bin phase work runs over a
// frame's bins side by side in vectors (tempo/binmaths.h), and the history
// holds one frame's bins per row for it.
//
// All buffers are made by the constructor; nothing allocates afterwards.
#pragma once

#include <cstdint>

#include "tempo/binmaths.h"

class RealFFT;

class venyyt2 {
public:
    static constexpr int kMaxLen = 2048;
    static constexpr int kBins = kMaxLen / 2 + 1;
    static constexpr int kHistory = 300;
    // Per-bin rows hold whole vectors of bins (see tempo/binmaths.h).
    static constexpr int kRow = binmaths::roundedBins(kBins);

    // stride: distance between the samples of one channel in the caller's
    // buffers (1 for separate channel buffers).
    venyyt2(int sampleRate, int channels, int stride, int fftLen, int hop);
    ~venyyt2();
    venyyt2(const venyyt2&) = delete;
    venyyt2& operator=(const venyyt2&) = delete;

    // len 2048 makes the transform, 0 releases it; hop -1 keeps the divider.
    void setfftlength(int len, int hop);
    void reset();
    void settime(float t) { tempo = t; }
    void setpitch(float p) { pitch = p; }
    void setquality(float q);
    // 0: hop (0 a quarter, 1 an eighth of the transform); 1: runs (1 on).
    void setParamI(int index, int value);
    // 0 run amount, 1 run range, 2 quality, 3 and 4 damping, 5 damping scale,
    // 6 damping power.
    void setParamF(int index, float value);

    // Input frames the next input call takes: 0 while output is ready.
    int inputNeeded();
    // Analyses one frame from bufs (fftLen frames before priming, hop after).
    void input(float** bufs, int n);
    int outputAvailable();
    // Copies n <= outputAvailable() frames to bufs[ch] from index on.
    int output(float** bufs, int n, int index);
    // Interleaved stereo forms of input and output.
    void inputs(float* interleaved, int n);
    int outputs(float* interleaved, int n);
    // Input frames between the newest input and the audio being output.
    int getLatency() const;

    int hopSize() const { return hop; }
    int topBinIndex() const { return topBin; }
    int64_t analysedFrames() const { return framesAnalysed; }
    // Moves the history on by `frames` analysis frames (a multiple of
    // kHistory), every read position with it, as if that much input had been
    // played before: for the long-play tests.
    void skipFrames(int64_t frames);

private:
    void createOutput();
    // Bin j of the channel's history at frame position x, interpolated
    // between the two frames around it.
    static float mu(const float* ring, int j, double x);
    // The position p, or the oldest frame still held when a long run has
    // left p further behind than the history reaches.
    double held(double p) const;
    static float* row(float* ring, int ch, int slot) { return ring + (ch * kHistory + slot) * kRow; }

    int fftLen = 0;
    int overlap = 0;
    int half = 0;
    int ratio = 4;
    float invRatio = 0.25f;
    int hop = 512;
    int topBin = 1;
    float holdAmount = 0.0f;
    RealFFT* fft = nullptr;
    float tempo = 1.0f;
    float olaGain = 0.5f;
    float dampA = 0.0f, dampB = 0.0f;
    float dampScale = 0.01f;
    float dampPower = 1.8f;
    float pitch = 1.0f;
    float* spectrum = nullptr;
    float* frame = nullptr;
    float* inFrame[2] = {};
    int channels = 1;
    int sampleRate = 44100;
    int outAvail = 0;
    int stride = 1;
    float* magRing = nullptr;   // [channel][history][kRow]: one frame's bins side by side
    float* freqRing = nullptr;
    double* outPhase = nullptr; // [channel][kRow]
    float* lastPhase = nullptr;
    // One frame's bins on their way to and from the transform: the
    // imaginary parts, the magnitudes and frequencies read from the history,
    // the real and imaginary parts made of them (kRow each).
    float* imParts = nullptr;
    float* mags = nullptr;
    float* freqs = nullptr;
    float* reOut = nullptr;
    float* imOut = nullptr;
    float* window = nullptr;
    float binHz = 0.0f;
    float* binFreq = nullptr;   // [kRow]
    float hopAdvPerBin = 0.0f;
    float* expectedAdv = nullptr; // [kRow]
    float* runOffset = nullptr; // [channel][bin]
    float* holdLen = nullptr;   // [bin]
    float holdRange = 50.0f;
    float holdFactor = 1.0f;
    float* outAccum[2] = {};
    // Counters and positions in analysis frames, 64 bits and double: a float
    // position would round every step to its own precision after minutes of
    // play, and the tempo would drift.
    int64_t framesAnalysed = 0;
    bool runsOn = true;
    double* readPos = nullptr;  // [channel][bin]
    bool primed = false;
};
