// Distortion that rebuilds the signal through banks of short comb filters:
// per sample it rectifies or flips polarity on a counted rhythm of sign
// changes, folds the part above a threshold, drives an LFO-swept comb bank
// with the part above a second threshold, runs a bank of 16 combs, optionally
// blends in a decaying held sample and soft-clips. Optional high- and
// low-pass filters act on the input first; an optional delayed copy of the
// input (the lookahead) is the reference for folding, combs and holds.
// The "Distort" effect type's processing object.
#pragma once

namespace rbj {
class LowPass;
class HighPass;
}

// A comb filter with a damped (low-passed) feedback path.
struct combold {
    int spread = 0; // set on the combs of the second channel
    float feedback = 0.0f;
    float store = 0.0f; // the feedback low-pass
    float damp = 0.0f;
    float damp1 = 1.0f; // 1 - damp
    float* buffer = nullptr;
    int allocated = 0;
    int active = 0;
    int position = 0;

    combold() = default;
    ~combold();
    combold(const combold&) = delete;
    combold& operator=(const combold&) = delete;

    // Allocates length (plus spreadBy when the spread flag is set) frames.
    void setbuffer(int length, int spreadBy);
    // Active length = that fraction of the allocated length, at least 1.
    void setbuffersize(float fraction);
    void setdamp(float d);
    float getdamp() const { return damp; }
    void setfeedback(float f) { feedback = f; }
    float getfeedback() const { return feedback; }
    // Zeroes the buffer, the feedback store and the position.
    void mute();
    float process(float x);
};

class dist2 {
public:
    static constexpr int maxFrames = 128;
    static constexpr int lineLength = 44100;

    dist2(int sampleRate, int channels);
    ~dist2();
    dist2(const dist2&) = delete;
    dist2& operator=(const dist2&) = delete;

    // Parameters 0 to 19, each 0 to 1: 0 mix, 1 drive, 2 comb feedback,
    // 3 bank A length, 4 flip, 5 high-pass, 6 low-pass, 7 resonance,
    // 8 fold threshold, 9 fold, 10 hold, 11 sweep threshold, 12 sweep rate,
    // 13 soft clip, 14 lookahead; 15 to 19 are stored only.
    void setValue(int index, float value);
    void update();
    void updateFilterParams();
    // Clears the signal state and mutes the combs; the delay lines keep
    // their samples. Silent until parameter 0 is set again.
    void reset();
    void process(float** in, float** out, int frames);
    // Frames the output goes on sounding after the input stops.
    int taillen() const;

    int lookahead = 0;
    float sampleRate;
    float* lines[2] = {nullptr, nullptr};
    float* scratch[2] = {nullptr, nullptr};
    float lowPassAmount = 0.0f;
    float highPassAmount = 0.0f;
    double drive = 0.0;
    double params[20] = {};
    int lastFoldSign[2] = {};
    int foldCounter[2] = {};
    int lastFlipSign[2] = {};
    bool flip = false;
    int flipCounter[2] = {};
    double sweepPhase[2] = {};
    double sweepIncrement = 0.0;
    double smoothedExcess[2] = {};
    double clipExponent = 1.0;
    double foldMix = 0.0;
    double foldMix1 = 1.0;
    int holdCounter[2] = {};
    double decayStep = 0.0;
    double envelope[2] = {};
    double heldValue[2] = {};
    float clipMemory = -1.0f;
    int flipPeriod = 0;
    int foldPeriod = 0;
    int holdLength = 0;
    combold* combs[64] = {};
    float wetGain = 0.0f;
    float dryGain = 0.0f;
    int written = 0;
    int readCount = 0;
    int writeIndex = 0;
    int readIndex = 0;
    int channels;
    float outputGain = 1.0f;
    rbj::LowPass* lowPass = nullptr;
    rbj::HighPass* highPass = nullptr;

private:
    void processBlock(float** in, float** out, int frames);
    float shape(int c, float input);
};

// Lookahead in seconds.
void dist2_setlookahead(dist2* record, float seconds);
