// One modulated delay line serving two effect types: "Chorus/Flanger"
// (process) sweeps the delay between a minimum and a maximum by switching the
// read speed; "Delay" (processDelay) steers the read head toward a target that
// a triangle LFO moves, the delay time following the tempo and a note length,
// or given in seconds for very long (extended) delays. Both paths high-pass
// the wet signal, place it in the stereo field and mix it with the dry one.
#pragma once

#include <cstdint>

namespace rbj {
class HighPass;
}

struct dflang {
    float sampleRate;
    float* lines[2] = {nullptr, nullptr};
    bool clearOnSilence = true; // empty the lines when the mix returns to 0
    int mixWasOn = 0;
    uint32_t writeCounter = 0; // frames written, in step with readPosition
    bool extended = false;
    int writeIndex = 0;
    double readPosition = 0.0;
    double readRate = 1.0;
    bool filterOn = false;
    float* wetCells[2];
    float mix = 0.0f;
    float wetGain = 0.0f;
    float feedback = 0.0f;
    float inputFactor = 1.0f;
    float delayAmount = 0.0f;
    float depth = 0.0f;
    int lineKind;     // 0 chorus/flanger line, 1 delay line
    int bufferLength = 0;
    float rateTerm = 0.0f;
    double upRate = 1.0, downRate = 1.0, slew = 0.005, inverseSlew = 200.0;
    float minimumDelay = 2.0f;
    float sweepLimit = 0.0f; // chorus: the maximum delay; delay: the LFO depth
    float panAmount = 0.0f;
    float panIncrement = 0.0f;
    float panRate = 0.0f;
    float panPhase = 0.0f;
    bool sweepDirection = false;
    float highPassQ = 0.2f;
    float highPassCutoff = 20.0f;
    rbj::HighPass* highPass = nullptr;
    int channels;
    int delayMode = 0; // 0 short modulated timing; otherwise tempo or seconds
    int noteLength = 6;
    double hostTempo = 0.0;     // beats per minute handed in before each delay block
    double tempoOverride = 0.0; // from parameter 8; 0 none
    int tail = 0;
    int started = 0;
    double lfoPhase = 0.0;
    double rateTrim = 0.0;
    float inputGain = 0.0f;
    float wetLevel = 0.0f;

    // Frames allocated per channel; bufferLength of them are in use.
    int capacity = 0;
    // The line is empty before this frame count: what was written before it
    // counts as cleared. Emptying a line is thus a matter of moving this mark,
    // never of writing over megabytes of buffer on the audio thread.
    int64_t emptyBefore = 0;

    void updateParams();
    void setDelLen(int length);
    void setDelayMode(int mode);
    void setExtendedDelay(int on);
    void extendedDelayAlloc();
    void reset();
    void updFilter();
    void setTailt();
    int gTailt();
    void process(float** in, float** out, int frames);
    void processDelay(float** in, float** out, int frames);

    // Frames per channel the current settings need.
    int requiredLength() const;

private:
    float wetStore[2] = {0.0f, 0.0f};

    void forget();
    float sampleAt(const float* line, int64_t position) const;
    void flangSamples(float** in, int frame);
    void flangSamplesDelay(float** in, int frame);
    // Reads every channel's delayed sample at the read head, writes the
    // frame (input x inputScale plus feedback) into the line, keeps the wet
    // sample (x wetScale) and moves both heads on.
    void moveHead(float** in, int frame, float inputScale, float wetScale);
    void placeAndMix(float** in, float** out, int frame, bool delayPath);
    void keepCountersSmall();
    template <bool delayPath>
    void run(float** in, float** out, int frames);

    friend dflang* dflang_create(int, int, int);
};

// Null when memory runs out.
dflang* dflang_create(int sampleRate, int channels, int lineKind);
void dflang_delete(dflang* record);
// 0 mix, 1 delay amount, 2 feedback, 3 modulation rate, 4 depth, 5 pan
// amount, 6 pan rate (Hz), 7 high-pass cutoff (Hz), 8 beat length (s),
// 9 wet level, 10 high-pass Q, 11 input gain. Other indices only recompute.
void dflang_setvalue(dflang* record, int index, float value);
void dflang_setdelay(dflang* record, int value);
void dflang_process(dflang* record, float** in, float** out, int frames);

float LI(float a, float b, float t);
double adjustrate(double rate, double target, double step);
