// The eight-band modulation engine: the processing object of the "ZA Rovore"
// effect and the engine behind the eight-band time-stretch mode. A crossover
// splits the input into up to eight bands; each band runs through its own
// band shifter (a granular pitch shifter with gain, pan, LFO, phaser,
// distortion, compressor, feedback and modulation by another band). The band
// outputs are added onto the dry signal, delayed by the bands' latency and
// scaled by 1 - wet; a master limiter may follow, and an output fader hides
// changes that would click.
//
// eightweight.cpp: construction, update requests, block processing, deferred
// changes and reset; eightweight_params.cpp: the parameters, quality and
// presets; eightweight_update.cpp: the recompute; eightweight_align.cpp: the
// band time alignment with its shared cache, the global settings and the
// display; eightweight_tempo.cpp: the time-stretch interface.
//
// The engine holds no lock of its own (only the shared alignment cache is
// locked); its owner serialises every call.
#pragma once

#include <atomic>
#include "eightband/ewfader.h"

class BC;
class delayern;
class eightBandSplit;
class ewLFO;
class paramsense;
class resa;
class shifts;
class zmcompress;

// Process-wide settings of the time-stretch use (setGlobalEWBPreference).
extern int TwoBandsInsteadOfFour;
extern int MonoProcessing;
// Live engines: +1 per construction, -1 per destruction.
// Eight-band engines alive (created minus deleted), on any thread.
extern std::atomic<int> debug_ew_created;
// flag 0 clears the live-engine counter. Returns 0.
int ew_debug_set(int flag);
int ew_debug_get(int unused);

class eightWeight {
public:
    static constexpr int maxBands = 8;
    static constexpr int paramCount = 100;

    // bandCount 8 for the effect; 4 (time-stretch use) otherwise.
    eightWeight(int sampleRate, int channels, int bandCount);
    ~eightWeight();
    eightWeight(const eightWeight&) = delete;
    eightWeight& operator=(const eightWeight&) = delete;

    // ---- Effect use ----
    void setEffectMode();
    // flag non-zero applies at once; otherwise changes that would click wait
    // for the silent point of the output fader.
    void setParamEff(int index, double value, int flag);
    void setiParamEff(int row, int index, int value, int flag);
    static bool iParamEffNoNeedToFadeReset(int row, int index);
    // Float parameters whose changes wait for the fader.
    static bool fadedParam(int index);
    void setParam(int index, double value);
    void setiParam(int row, int index, int value);
    void paramsApply();
    void param1s();
    // Once before every block: the pending update request and the fader.
    // Returns the engine at a fader arrival, else null.
    eightWeight* toss();
    void process(float** buffers, int n);
    void resetFader(float** buffers, int start, int n);
    // mode 0 also applies parked values; 10 only when the dry input is synced.
    void reset(int mode);
    void resetBoing() { synced = 0; }
    void update();
    int updateCoeffs();
    void updateresetset(int level);
    void updateresettest();
    void setQuality(int q);
    void setPreset(int p);
    void compressLookaheadSync();
    // Measures (or takes from the shared cache) the bands' output delays.
    int correlateForTimeDelay();
    double getDispValue(int band);

    // ---- Time-stretch use ----
    void setupT();
    void setTime(float t);
    void setPitch(float p);
    void setBPM(float) {}
    void updatePitchTempo();
    void setParamTF(int index, float value, int flag);
    int setParamTI(int row, int index, int value, int flag);
    void updateChannelModeT();
    void checkGlobalPreferences();
    void putSamples(float** in, int n, int want);
    int outputAvailable(int want);
    int getSamplesNeeded() const { return 512; }
    // Frames delivered, 0 (feed input first) or -1 (ask again).
    int getSamples(float** out, int start, int want, int available);
    int getSamplesNR(float** out, int start, int n);
    int getLatency() const;

    // ---- Structure ----
    int preset = -1;
    int sampleRate;
    int channels;
    eightBandSplit* crossover;
    shifts* bands[maxBands] = {};
    int builtBands;
    int bandCount;
    int activeBands;
    double bandSpan;
    int outputBands;
    int tempoUse;
    int storedLatency = 0;
    double stored[paramCount] = {};
    float pendingFloat[paramCount];
    int pendingInt[2][paramCount];
    delayern* dryDelay;
    int drySync = 1;
    zmcompress* limiter = nullptr;
    float limiterAmount = 0;
    ewLFO* lfos[maxBands] = {};
    int lfoTargets[maxBands] = {};
    float lfoOut6[maxBands], lfoOut5[maxBands] = {}, lfoOut4[maxBands] = {};
    double lfoRates[maxBands] = {};
    double lengths[4];  // A, B (parameters 4, 5), C, D (83, 84)
    int minLength, lengthSpan;
    double knobs[3] = {};
    double lastCorners[3] = {};
    int cornerFreqs[7] = {};
    int rateDivisors[7] = {1, 1, 1, 1, 1, 1, 1};
    int quality = 0;
    int resampleFirstRule = 0;
    int fastResampling = 0;
    int outputDelays[maxBands] = {};
    double outAllpassSizes[maxBands] = {};
    int alignmentRecord = 0;  // id of the record this engine placed in the cache
    double wet = 0, dry = 1;
    double dryWetWeight = 1;
    int singleBandMode = 0;
    int lastSingleBandMode = 0;
    int soloBands[2] = {-1, -1};
    float soloAmount = 0;
    float compAmounts[maxBands] = {}, compSpeeds[maxBands] = {};
    int modulationMode = 0;
    paramsense* envCurves[2] = {};
    int feedbackType = 0;
    float offsetTable[64];
    int offsetPos = 0;
    float sharedPeak = 0;
    double latestLevel[maxBands] = {}, heldLevel[maxBands] = {};
    double displayLevel = 0, displayScale = 0;
    int synced = 0;
    ewFader fader;
    int immediate = 1;
    int updateRequest = -1;
    int forceCorners = 0, forceRestart = 0;
    int mode = 1;
    BC* deck = nullptr;

    // Parameter-derived values.
    double crossfadeKnob = 0;
    double diffuserKnob = 0;
    float rawDiffusion = 0;
    float visitFadeValue = 0, visitIncValue = 0;
    double outAllpassKnob = 0;
    float fbAmountKnob = 0, fbDelayKnob = 0;
    float volumeValue = 1, boostValue = 1;
    float distKnob = 0;
    float envRange[4] = {};
    float lookRange[2] = {};

    // Time-stretch members.
    float time = 1, pitch = 1;
    float pitchWeights[4] = {1, 1, 1, 1};
    double resampleRatio = 1;
    int resampleFirst = 0;
    int stretchKind = 0;
    int pitchOnly = 0;
    int channelMode = 0;
    int chosenMono = 0;
    int monoInForce = 0;
    int crossoverFilters = 3;
    resa* inResampler = nullptr;
    resa* outResampler = nullptr;
    float* resampleBuf[2] = {};
    float* bandSum[2] = {};
    float* pendingBuf[2] = {};
    int pendingFrames = 0;

private:
    void startFader() { fader.start(); }
    void applyCorners(const double f[3]);
    // Fills `delays` with the measured band delays.
    void measureAlignment(int delays[maxBands]);
    float* alignTest = nullptr;
    float* alignResponse = nullptr;
    int alignLength = 0;
};
