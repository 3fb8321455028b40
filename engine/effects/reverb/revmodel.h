// The modulated reverb model behind "Reverb HC": a parallel bank of damped
// combs followed by a series of all-passes, in two stereo halves, with up to
// four LFO envelopes and one band shifter per comb, a look-ahead limiter on
// the output and a level meter per comb for the application's display.
//
// The application loads a table of 14 presets cell by cell (revmodel_lfoSetup
// exports); effect parameters 10 to 29 adjust the modulation at run time.
// lfoMode 1 (modulated) processes whole blocks (processLFOS); lfoMode 0
// (classic) processes sample by sample without envelopes or shifters.
#pragma once

#include "core/mallocsmallards.h"
#include "effects/reverb/reverbcells.h"

class lfoEnv;
class shifts;
struct dcomp;

class revmodel {
public:
    static constexpr int maxCells = 30;
    static constexpr int envSlots = 4;
    static constexpr int presetCount = 14;
    static constexpr int groups = 7;
    static constexpr int rows = 30;
    static constexpr int columns = 50;
    static constexpr int workFrames = 2048;
    static constexpr int filterKinds = 6;

    revmodel(int sampleRate, int lfoMode);
    ~revmodel();
    revmodel(const revmodel&) = delete;
    revmodel& operator=(const revmodel&) = delete;

    void setModel(int unused);
    void clean();
    void updateLFONoPresetDefaults();

    // ---- Controls ----
    void setwet(float x) { wet = x; }
    void setwett(float x);
    void setroomsize(float x);
    void setdry(float x) { dry = x; }
    void setdamp(float x) { damp = 0.4f * x; }
    void setwidth(float x) { width = x; }
    void setmode(float x) { freezeMode = x; }
    // Overrides every comb and all-pass length (the effect's parameter 6).
    void setbuffersize(float x);
    void update();
    // Clears combs, shifters, envelopes and all-passes; nothing while frozen.
    void mute();
    int gettaillength() const;
    int getmode() const { return freezeMode >= 1 ? 1 : 0; }
    float getroomsize() const { return roomsize; }
    float getdamp() const { return damp * 100 / 0.4f; }
    float getwet() const { return wet; }
    float getdry() const { return dry; }
    float getwidth() const { return width; }
    int scalerate(int n) const;

    // ---- Presets and modulation ----
    void setPreset(int p);
    void setParam(int k, double v);
    // The set-up exports: the mutex is held from begin to done.
    void lfoSetupBegin();
    void lfoSetupD(int p, int group, int row, int column, double value);
    void lfoSetupI(int p, int group, int row, int column, int value);
    void lfoSetupDone();

    // ---- Processing ----
    void processLFOS(float** in, float** out, int offset, int wrap, int n);
    void processreplaceS(float* inL, float* inR, float* outL, float* outR, int n, int skip);
    void processreplaceM(float* in, float* unusedIn, float* out, float* unusedOut, int n, int skip);
    void processMS(float** in, float** out, int index, int wrap, int n);
    void processM(float** in, float** out, int index, int wrap, int n);
    void processmix(float* inL, float* inR, float* outL, float* outR, int n, int stride);

    float getCombDispValue(int i);

    struct CombShift {
        double shiftAmount = 0;
        double shiftLength = 0;
    };

    double adjust[20] = {};
    int sampleRate;
    int lfoMode;
    bool clearOnZeroWet = true;
    float wet = 1;
    float wett = 0.0075f;
    float wettMin = 0.5f, wettMax = 0.5f;
    float lastWett = 0;
    int numCombs = 0, numAllpasses = 0;
    int preset = 0;
    double combScale = 0.9;
    double meter[maxCells] = {}, lastShown[maxCells] = {};
    double dispLast = 0, dispCurrent = 0, dispNorm = 1;
    int combTuning[maxCells] = {};
    float combSpread[maxCells] = {};
    CombShift combShift[maxCells];
    int shiftLatency = 0;
    shifts* shifter[maxCells] = {};
    int apTuning[maxCells] = {};
    float apSpread[maxCells] = {};
    float apQ[maxCells] = {};
    int apMode[maxCells] = {};
    int hold = 0;
    // The envelopes in force, taken from `envPool`.
    lfoEnv* envelope[maxCells][envSlots] = {};
    bool allpassOn = true;
    float* work[4] = {};
    bool setupOpen = false;
    int (*presetInts)[groups][rows][columns] = nullptr;
    double (*presetDoubles)[groups][rows][columns] = nullptr;
    int soloComb = -1;
    dcomp* limiter = nullptr;
    int limiterOn = 0;
    mutex* mtx;
    double roomMin = 0.2, roomRange = 0.799;
    float gain = 0.015f;
    float roomsize = 0.85f, roomsize1 = 0.85f;
    float damp = 0.2f, damp1 = 0.2f;
    float wet1 = 1, wet2 = 0;
    float dry = 0;
    float width = 1;
    float freezeMode = 0;
    comb combL[maxCells], combR[maxCells];
    allpass allpassL[maxCells], allpassR[maxCells];
    // The biquad all-passes of the preset cells in biquad mode, made once so
    // that switching presets on the audio thread allocates nothing.
    allpass* biquadL[maxCells] = {};
    allpass* biquadR[maxCells] = {};
    // Every envelope any loaded preset asks for, by comb, slot and filter
    // kind. Made when the presets are loaded; a rebuild renews them.
    lfoEnv* envPool[maxCells][envSlots][filterKinds] = {};

private:
    // Rebuilds the network for `preset`; the caller holds the mutex.
    void updateLFOPreset();
    void updateLFOAdjust();
    void prepareEnvelopes();
    lfoEnv* poolEnvelope(int comb, int slot, int filterKind, bool ring);
    allpass& activeL(int i) { return apMode[i] ? *biquadL[i] : allpassL[i]; }
    allpass& activeR(int i) { return apMode[i] ? *biquadR[i] : allpassR[i]; }
    void processLFOSBlock(float** in, float** out, int n);
    // One sample through the classic comb bank and all-pass series of a side.
    float combSum(comb* combs, float x);
    float allpassSeries(allpass* cells, float x);
};
