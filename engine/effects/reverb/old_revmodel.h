// The older reverb model: a comb-bank and all-pass reverb in the Freeverb
// manner with three presets per kind, economy levels, and (kinds 1 and 2) a
// network of modulated delay taps summed into its output.
//
// Kind 1 ("Reverb Fade") has three bands of taps with a second envelope per
// tap and tone, band and shelf filters; kind 2 ("Reverb") one band of taps;
// kind 0 (the reverb tempo mode) no taps. Blocks are at most 128 frames.
#pragma once

#include "effects/reverb/delayern.h"
#include "effects/reverb/lfoEnv.h"
#include "effects/reverb/old_reverb_cells.h"

struct old_revpreset;
namespace rbj {
class HighPass;
class HighShelf;
}

class old_revmodel {
public:
    static constexpr int maxBlock = 128;
    static constexpr int maxCombs = 20;
    static constexpr int maxAllpasses = 12;
    static constexpr int maxTaps = 10;
    static constexpr int maxBands = 3;
    // A tap's delay line holds a block beyond its delay, and the frames of
    // its read heads' ring, so that the heads can read them from the line.
    static constexpr int tapLineExtra = maxBlock + lfoEnv::ringCapacity;

    // kindSelector 1 makes kind 1, 0 kind 2, anything else kind 0.
    old_revmodel(int sampleRate, int channels, int kindSelector);
    ~old_revmodel();
    old_revmodel(const old_revmodel&) = delete;
    old_revmodel& operator=(const old_revmodel&) = delete;

    // ---- Set-up ----
    // Rebuilds the model for its preset and economy settings, and clears it.
    void setModel(int n);
    // A model rebuilt on another thread (from copyControls of the live one,
    // then setModel) takes the live one's place: it takes over what the
    // processing set and what a rebuild keeps, and applies the controls
    // handed on to the live one since. Allocates nothing.
    void takeOver(const old_revmodel& live);
    // The controls a rebuild applies again: the numbered parameters, room,
    // dry, wet, width, damping, the size knob and the silence mute.
    void copyControls(const old_revmodel& from);
    bool sameControls(const old_revmodel& other) const;
    void setQuality(int selector, int value);
    void setDetuneMode(int selector, int value);
    void setQualityOption(int selector, int value);
    void mute(int force);
    void clean();
    int gettaillength() const;
    int scalerate(int n) const;
    float getroomsize() const { return roomSize; }
    float getdamp() const { return damp; }
    float getwet() const { return wet; }
    float getdry() const { return dry; }
    float getwidth() const { return width; }
    float getmode() const { return mode; }

    // ---- Parameters ----
    void setroomsize(float x);
    void setroomsizen(float x);
    void setdamp(float x) { damp = x * 0.4f; }
    void setwet(float x) { wet = x; }
    void setdry(float x) { dry = x; }
    void setwidth(float x) { width = x; }
    void setmode(float x) { mode = x; }
    void update();
    void setwett(float x);
    void setchanstt(int s);
    void setParam(int index, float value);
    // Comb and all-pass lengths from two knobs (parameter 16, and the
    // effect's parameter 6 with both knobs at one value).
    void resizeLengths(float c, float b);

    // ---- Processing ----
    void processreplaceS(float* inL, float* inR, float* outL, float* outR, long n, int a, int b,
                         float** outs);
    void processreplaceM(float* inL, float* inR, float* outL, float* outR, long n, int a, int b,
                         float** outs);
    void processMS(float** in, float** ring, int pos, int ringLength, long n);
    void processM(float** in, float** ring, int pos, int ringLength, long n);
    void processmix(float* inL, float* inR, float* outL, float* outR, long n, int stride);

    // ---- Construction values ----
    int sampleRate;
    int channels;
    int modelKind;
    int bandCount;
    int combRows = 2;

    // ---- Preset and economy settings ----
    int modelNumber = 1;
    int quality = 1;
    bool halfRate = false;
    int detuneMode = 0;
    int allpassFirst = 1;
    int allpassLayout = 0;
    float lengthScale = 1;
    float presetWetScale = 1;
    float wetTrim = 1;
    float roomScale = 0.5f, roomOffset = 0.5f, roomExponent = 0.3f;
    float params[30] = {};

    // ---- Reverb core ----
    int combCount = 0;
    int allpassCount = 0;
    int combTuning[maxCombs + 1] = {};
    int allpassTuning[maxAllpasses] = {};
    int sharedCombs = 1;
    old_comb combs[2][maxCombs];
    old_allpass allpasses[2][maxAllpasses];
    old_allpass allpassThird[maxAllpasses];
    int combsBypassed = 0;

    // ---- Tap network ----
    int stageCount[maxBands] = {};
    int bandDelay[maxBands] = {};
    float lfoTimeA[maxBands] = {}, lfoTimeB[maxBands] = {}, tapDepth[maxBands] = {};
    float sweepTimeA[maxBands] = {}, sweepTimeB[maxBands] = {};
    float sweepLow[maxBands] = {}, sweepHigh[maxBands] = {}, sweepDepth[maxBands] = {};
    float qHigh[maxBands] = {}, qLow[maxBands] = {};
    // The taps of band b are tapDelay[j][b], tapEnv[j][b] and tapFilter[j][b]
    // for j below stageCount[b]. Every tap object the kind's presets can use
    // is made at construction, so a rebuild on the audio thread renews them
    // instead of allocating.
    delayern* tapDelay[maxTaps][maxBands] = {};
    // Kind 1: the taps of a band delay one input, so their lines share one
    // ring per channel that every tap carries from the band's input (the
    // channels below bandWidthOf), at the capacity of the band's longest
    // delay: a block is written into it once instead of once per tap.
    delayern::SharedRing tapRings[maxBands][2];
    // Whether rebuilt taps share their band's rings (tests compare the
    // output with separate rings).
    static inline bool shareTapRings = true;
    lfoEnv* tapEnv[maxTaps][maxBands] = {};
    lfoEnv* tapFilter[maxTaps][maxBands] = {};
    int tapSlots = 0;
    // Kind 1: the second envelopes to choose from: band-pass envelopes of one
    // and of two channels, and pan envelopes.
    lfoEnv* tapBandPass[2][maxTaps][maxBands] = {};
    lfoEnv* tapPan[maxTaps][maxBands] = {};
    // Band delays of the preset in force, at the sample rate.
    int presetBandDelay[maxBands] = {};
    // Work buffers of taps 0 to 9; 10 holds a copy of the network's input,
    // 11 the sum of band 2.
    float* tapBuf[12][2] = {};
    // Kind 1: every band's taps have buffers of their own, so that the taps
    // of all bands run side by side (one allocation, bandTapMemory).
    float* bandTap[maxBands][maxTaps][2] = {};
    float* bandTapMemory = nullptr;
    float* monoIn = nullptr;
    // The outputs of every comb ([row][comb], a block each) and the comb
    // bank's scratch.
    float* combOut = nullptr;
    float* combScratch = nullptr;
    // The read positions of every tap's head for the block, and what
    // stepping them found.
    double* headPositions = nullptr;
    lfoEnv::HeadSteps headSteps[maxTaps][maxBands] = {};
    float* monoOut = nullptr;
    float* halfOut[2] = {nullptr, nullptr};
    rbj::HighPass* toneFilter = nullptr;
    rbj::HighPass* bandFilter = nullptr;
    rbj::HighShelf* shelfFilter = nullptr;

    // ---- Freeverb controls and the parameters' state ----
    float roomKnob = 0.5f;
    float roomSize = 0.85f, roomSize2 = 0.85f;
    float feedback1 = 0.85f;
    float damp = 0.2f, damp1 = 0.2f;
    float gain = 0.015f;
    float wet = 1, wet1 = 1, wet2 = 0;
    float dry = 0;
    float width = 1;
    float mode = 0;
    float wetKnob = 0;
    float wetCurve = 0, lastWetCurve = 0;
    float wetOut = 0, wetOutHalf = 0;
    bool muteOnSilence = true;
    int toneDirection = 0;
    float tapLevel = 0;
    float tapGain = 0;
    float directScale = 1;
    float band0Gain = 0, band2Gain = 0;
    bool band2Split = false;
    bool filterSweepOn = false;
    float tapAmount = 0;
    int echoFree = 1;
    float shelfLevel = 0;
    float outputGain = 1;
    float inputGain = 1;
    float sizeKnob = -1, sizeKnobApplied = -1;
    int channelState;

    // ---- Upsampling memories of the half-rate mode, per channel ----
    float upOutMemory[2] = {};
    float upBandMemory[2] = {};

private:
    void makeNetworkObjects();
    // The end of a rebuild: the controls (the numbered parameters only when
    // `numbered`), then the model is cleared.
    void applyControls(bool numbered);
    void applyPreset(const old_revpreset& p);
    void buildTaps(float shapeV, const float* headFactor);
    bool isMonoTap(int band, int tap) const;
    // Calls f(tap delay, first envelope, second envelope or null, band, tap)
    // for every tap in use.
    template <typename F> void forEachTap(F&& f);
    // Calls f on every all-pass in use: the rows below `channels` and the
    // third row of kind 2.
    template <typename F> void forEachAllpass(F&& f);
    void setModulationAmounts(float v);
    void setModulationSpeed(float v);

    void runCombs(float* L, float* R, int m, int S);
    void runCombsHeld(float* L, float* R, int m, int S);
    void processAllp(float* L, float* R, float** pair, int m, bool stereo);
    // leaveGain: the first kind leaves its output gain to the caller.
    void addFilters(float* L, float* R, int m, float** pair, float** outs, bool leaveGain);
    void addFiltersKind1(float* L, float* R, int m, float** pair, float** outs, bool leaveGain);
    void addFiltersKind2(int m, float** pair, float** outs);
    void runFirstEnvelope(int band, int tap, float** buf, int frames);
    void runTap(int band, int j, int frames);
    int bandWidthOf(int band) const;
    void runTaps(int m);
    void stepTapHeads(int m);
    double* headPositionsOf(int tap, int band)
    {
        return headPositions + (band * maxTaps + tap) * lfoEnv::headBlock;
    }
    // One frame through both comb rows and all-pass chains.
    void stereoFrame(float x, float& a, float& b);
    void downsamplebf(int n);
    void upsamplebf(float** outs, int m);
};

template <typename F> void old_revmodel::forEachTap(F&& f)
{
    for (int b = 0; b < bandCount; ++b)
        for (int j = 0; j < stageCount[b]; ++j)
            f(tapDelay[j][b], tapEnv[j][b], tapFilter[j][b], b, j);
}

template <typename F> void old_revmodel::forEachAllpass(F&& f)
{
    for (int i = 0; i < allpassCount; ++i) {
        for (int row = 0; row < channels; ++row)
            f(allpasses[row][i], i);
        if (modelKind == 2)
            f(allpassThird[i], i);
    }
}
