// The older reverb as a processing unit: one older reverb model with a
// pre-delay line of up to 44190 frames, a short fade-in of the reverb after a
// reset, and numbered parameters. The "Reverb" and "Reverb Fade" effects and
// the reverb tempo mode drive it through the old_fverb_ functions.
#pragma once

#include <cstdint>

class old_revmodel;

class old_fverb {
public:
    static constexpr int maxPreDelay = 44190;
    // The longest pre-delay plus one block, so that a block written at the
    // longest pre-delay never overwrites frames not yet read.
    static constexpr int ringFrames = maxPreDelay + 128;

    old_fverb(int channels, int sampleRate, int kindSelector);
    ~old_fverb();
    old_fverb(const old_fverb&) = delete;
    old_fverb& operator=(const old_fverb&) = delete;

    void setParam(int index, float value);
    // Block path with pre-delay; out holds the reverb only. n <= 128.
    void process(float** in, float** out, int n);
    // In place, without pre-delay.
    void processB(float** bufs, int a, int n);
    // The ring path of the reverb tempo mode.
    void processM(float** in, float** ring, int pos, int ringLength, int n);
    void processAS(float& left, float& right);
    void reset();
    void resetthis();
    // -1: the model is fed both channels; anything else: the left one.
    void setchanstt(int s);

    old_revmodel* model;
    int channels;
    float* preDelayRing[2] = {nullptr, nullptr};
    float* frameBuffer[2] = {nullptr, nullptr};
    int preDelay = 0;
    int currentDelay = 0;
    // Frames read from and written to the ring since the last reset; 64 bits
    // wide, so the two never wrap apart however long the reverb runs.
    uint64_t readCount = 0;
    uint64_t writeCount = 0;
    int combsBypassed = 0;
    int fadeLength;
    int fadeCount = 0;

private:
    void runModel(float** out, int n);
    void runModel(float* const* in, float** out, int n);
    // Scales frames [from, from + count) of out by the fade-in after a reset.
    void fadeIn(float** out, int from, int count);
};

old_fverb* old_fverb_Create(int channels, int sampleRate, int kindSelector);
void old_fverb_Destroy(old_fverb* f);
void old_fverb_Process(old_fverb* f, float** in, float** out, int n);
void old_fverb_SetParameter(old_fverb* f, int index, float value);
// Freeze on or off.
void old_fverb_SetHold(old_fverb* f, bool hold);
// Frames the reverb keeps sounding after its input stops; 0 when dry.
int old_fverb_getTailTime(old_fverb* f);
void old_fverb_Reset(old_fverb* f);
void old_fverb_ProcessB(old_fverb* f, float** bufs, int a, int n);
