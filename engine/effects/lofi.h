// Lo-fi: degrades a signal in four stages, each mixed with what it received
// by the same dry/wet amount: a sample-rate reducer that averages the input
// over each output period and glides between successive averages, a hold
// stage, a search through the last 0.4 s of history, and an amplitude
// quantiser. The "Lo-Fi" effect type's processing object.
#pragma once

class paramsense;

class lofieff {
public:
    static constexpr int maxFrames = 8192; // frames per block; more are cut off

    lofieff(int sampleRate, int channels);
    ~lofieff();
    lofieff(const lofieff&) = delete;
    lofieff& operator=(const lofieff&) = delete;

    // 0 mix, 1 rate, 2 levels, 3 hold, 4 search, 5 curve; always returns 0.
    int setParamF(int index, float value);
    void updateCoeffs();
    // Clears the signal state; history and work buffers keep their contents.
    void reset();
    // In place, at most maxFrames frames.
    void process(float** buffers, int frames);
    // Frames the output goes on sounding after the input stops.
    int taillen() const;

    int sampleRate;
    int channels;
    int lastChannel;
    float mix = 0.0f;
    float rate = 0.0f;
    float levelsParam = 0.0f;
    float hold = 0.0f;
    float search = 0.0f;
    float spanFactor = 0.0f; // copy of the curve
    float curve = 0.0f;
    float* history;
    int searchUnit;
    int historyLength;
    int historyWritten = 0;
    int historyRead = 0;
    int searchWindow = 0;
    int holdCounter = 0;
    int holdLength = 0;
    float peak = 0.0f;
    float heldValue = 0.0f;
    int holdMode = 0;
    double curveExponent = 1.0;
    double rateIncrement = 1.0;
    double ratePhase = 0.0;
    double accumulator[2] = {};
    double previous[2] = {};
    double current[2] = {};
    float* work[2] = {nullptr, nullptr};
    float dryGain = 1.0f;
    float wetGain = 0.0f;
    int levels = 1;
    float levelsF = 1.0f;
    paramsense* levelMap;

private:
    void reduceRate(float** buffers, int frames);
    void holdPeaks(int frames);
    void searchHistory(float** buffers, int frames);
    void quantise(float** buffers, int frames);
};
