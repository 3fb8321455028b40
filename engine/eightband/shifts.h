// The band shifter: the per-band granular pitch shifter of the eight-band
// modulation engines. It reads its input ring in grains at a speed `ratio`
// while advancing through the input at speed 1, joins the grains by
// overlap-add, diffuses input that a grain reads a second time, and has an
// output stage of gain, pan, phaser, distortion, compression and feedback.
//
// shifts.cpp holds its members, construction, reset and settings, and the
// entry the reverb model uses (processM, outputM; the reverb model's shifter
// runs no grains, so its processM returns silence); shifts_grain.cpp the
// grain engine; shifts_output.cpp the output stage and its effects.
//
// Terms: the band works at the processing rate sampleRate / srQual; rings are
// 57601 floats whose indices 0..57599 wrap (the last float is a spill slot for
// writers that write in pairs). No locks; the owner serialises every call.
#pragma once

#include <cstdint>

class allpass;
class Phaser;
class zmcompress;
class ewLFO;
class eightWeight;

class shifts {
public:
    static constexpr int ringSize = 57600;
    static constexpr int visitTableSize = 13000;
    static constexpr int diffStages = 4;
    static constexpr int diffBufferSize = 700;

    // type 0: no visit diffuser and no output all-pass chain; 1: the visit
    // diffuser; 2: the visit diffuser and the output all-pass chain.
    shifts(int sampleRate, int channels, int type);
    ~shifts();
    shifts(const shifts&) = delete;
    shifts& operator=(const shifts&) = delete;

    // ---- Life ----
    void reset();
    void lenReset();
    // Creates the phasers, the envelope window and the feedback rings (once).
    void enableModulate(int unused);

    // ---- Settings ----
    void setChansInpT(int n) { chansIn = n; }
    void setChansOutT(int n) { chansOut = n; }
    void setsrQual(int q);
    void updateSamplerate();
    // True when the length changed.
    bool setLength(int len);
    void setCrossf(double a, double b);
    void setvisitfade(float x);
    void setvisitinc(float x);
    void updatevisitfade();
    void setAmountN(double a);
    void setLFOPos(double p);
    // The reverb model's setting: amount and grain length.
    void setAmount(double amount, int len);
    void setAmountDir(double r, double dir);
    void setGain(double g);
    void setdw(double x);
    void setMasterVolume(float x);
    void setSoloAmount(float x);
    void setBandDelay(int n);
    void setOutputDelay(int n);
    void setPreset(int p) { preset = p; }
    void setEffParam(int which, float x);
    void phaserParamsUpd();
    void setAllp(int which, double size, double spread);
    void setallpbuffersize(int stage, int channel, float size, float spread);
    void setallpdw(double a, double b);
    void alp_resetspread(int on);
    // Output frames of delay.
    int getLatency() const;
    void storeSomeSettings();
    void storeSomeSettings_Restore();

    // ---- Grain engine ----
    // Continues the grain in progress, or starts one when enough input is
    // buffered; false when no grain could start.
    bool tryProcess(int want);
    bool tryProcessS(int want);
    // Runs grains until no more can start; the frames that can be delivered.
    int outputAvailable(int want);
    int outputAvailableI() const;
    // Whether the first grain could start (latches the grain geometry only).
    bool tryProcessTestSync();
    void beginProcess();
    void contProcess();
    // No shifting: every unconsumed input sample goes to the output ring.
    void eqToOutputBuf();
    // Zeroes the output rings on the first call only.
    void outNULLTest();
    // n samples of input channel 0 from ring index 0 on into p[0][start..].
    void outputEQOnly(float** p, int start, int n);

    // ---- Output stage ----
    bool effOutputDone(int n) const;
    void outputAddStEff(float** bus, int start, int n, int busChannels, float& peak);
    void outputAddStEffDisp(float** bus, int start, int n, float& peak) const;
    void outputAddSt(float** bus, int start, int n, int busChannels);
    void outputAddStS(float** bus, int start, int n);
    void outputAddStM(float** bus, int start, int n);
    void outputAddMute(float** bus, int n, float& peak);
    void compression(int n);
    // Builds the compressors this band can switch between without allocating
    // later: one per processing rate and output channel count (bands 0 and 1
    // of the effect with their output filter).
    void prepareCompressors(bool withPostFilter);
    // Switches to a fresh compressor for the current rate and output channels.
    void enableCompressionInit();
    void compressionUninit();
    void setCompressionSpeed(float s);
    void setCompressionAmount(float a);
    void setCompressionParams(float attack, float release);
    void compressionParamsUpdated();
    void phaser(int n);
    void distortionProcess(int n);
    void storeFeedback(int n);
    void addFeedback(int n);
    void addFeedbackSub(float** bufs, int pos, int count, int wrap, bool repeat);
    void setFeedbackParams(float delayFactor, float amount);
    // Modulates the input by band modSource of the owner.
    void modulate(eightWeight* owner, int n);
    void pannow_panLR();
    bool lfoActive() const;

    // ---- The reverb model's entry ----
    // Writes n samples of p[0] into the input ring, then outputM.
    void processM(float** p, int n);
    // n committed samples of channel 0 times effGain into p[0] when enough
    // are committed, else n zeros.
    void outputM(float** p, int n);

    // ---- Construction values and geometry ----
    int sampleRate;
    int channels;
    int chansIn;
    int chansOut;
    int allpassType;
    int noOutputAllpass = 1;
    int srQual = 1;
    int availLag = 1;
    int inStep = 2;
    int splitStep = 2;
    uint8_t srQualIs4 = 0;
    int bandIndex = 0, bandCount = 1;
    int bandMode = 0;

    // ---- Rings and tables ----
    float* inRing[2] = {nullptr, nullptr};
    float* outRing[2] = {nullptr, nullptr};
    float* visitDryTable = nullptr;
    float* visitWetTable = nullptr;
    float* diffBufL[diffStages] = {};
    float* diffBufR[diffStages] = {};
    allpass* outAllpassL[diffStages] = {};
    allpass* outAllpassR[diffStages] = {};
    Phaser* phasers[2] = {nullptr, nullptr};
    float* envWin = nullptr;
    int envWinLength = 0;
    float* fbRing[2] = {nullptr, nullptr};
    zmcompress* compressor = nullptr;
    // [rate 1, 2, 4][output channels - 1]; compressor points into it.
    zmcompress* compressorPool[3][2] = {};
    uint8_t modEnabled = 0, phasersReady = 0, fbReady = 0;

    // ---- Grain geometry ----
    float grainLen = 0;
    int lengthSetting = -1;
    double fadeInFactor = 0.1, overlapFactor = 0.2;
    float fadeInLen = 0, overlapLen = 0;
    float nextFadeIn = 0, nextOverlap = 0;
    float curFadeIn = 0, curOverlap = 0, invCurFadeIn = 0, invCurOverlap = 0;
    int minFade = 32;
    int searchMin = 64, searchTail = 128, searchHalfMax = 400;
    float searchAmount = 0;
    float searchStart = 1;
    float visitFade = 0.25f;
    int visitFadeLen = 0;
    float visitIncSetting = 0;
    int visitInc = 0;
    float visitWetGain = 1;
    int visitOverride = 0;
    int visitOff = 0;
    int outAllpassOff = 0;
    float diffFeedback = 0.5f;
    int diffLenL[diffStages] = {}, diffLenR[diffStages] = {};
    int diffPosL[diffStages] = {}, diffPosR[diffStages] = {};
    float diffSize[diffStages][2] = {};
    uint8_t hqInterp = 0;

    // ---- Speed ----
    double ratio = 1;
    int ratioInt = 1;
    float ratioFrac = 0, invRatio = 1;
    uint8_t ratioAtMostOne = 1;
    int amountMode = 1;
    double maxRatio = 1;
    double amountN = 0;
    double lfoPos = 0;
    double amountDir = 1;
    uint8_t keepReadOnDirChange = 0;
    uint8_t lookaheadAtMaxRatio = 0;
    uint8_t extraLookahead = 0;

    // ---- Gain and pan ----
    float gain = 1, dw = 1, masterVolume = 1, soloAmount = 1;
    double effGain = 1;
    double smoothStep;
    double panTarget = 0;
    ewLFO* lfo = nullptr;
    int lfoTarget = 0;
    int outputDelay = 0;
    int startThreshold = 0;
    int preset = 0;
    int lookaheadComp = 0;
    int bandDelay = 0;
    int outCountFromInput = 0;

    // ---- Effects of the output stage ----
    float effParam = 0, drive = 0;
    float phaserFeedback = 0, phaserDepth = 0;
    float distAmount = 0, distClean = 1, distWet = 0, distDry = 1;
    int distMixOn = 1;
    float fbAmount = 0, fbDelayFactor = 1;
    int fbAtCrossover = 0;
    float compAmount = 0, compSpeed = 0, compAttack = 0, compRelease = 0;
    int compTune = 0, compTuneForce = 0;
    float compTuneBase = 0, compTuneFreq = 0;
    int modSource = -1, modMode = 0;
    float modDepth = 0, modOffset = 0;
    float envAttack = 1, envRelease = 1;

    // ---- Running state ----
    // The frame counters are 64 bits wide: they grow for as long as the band
    // runs, and their ring positions are taken modulo the ring size.
    int64_t inCount = 0;
    int inWriteIdx = 0;
    double inConsumed = 0;
    double readPos = 0;
    double grainRatio = 1;
    int curGrainLen = 0, grainCommit = 0, grainPos = 0;
    int resumePos = -1;
    int wantOutput = -1;
    int pauseCount = 0;
    int64_t outCount = 0;
    int outWriteIdx = 0;
    int64_t outReadCount = 0;
    int outReadIdx = 0;
    int outTapIdx = 0;
    int grainWrite0 = 0, grainWrite1 = 1;
    int64_t visitRef = 0, visitEnd = 0;
    float readFade = 0;
    int firstGrain = 1;
    int64_t outClearedUpTo = 0;
    uint8_t outClearedDone = 0;
    int64_t modCount = 0;
    double env = 1, envPeak = 1, envSum = 0;
    int envPos = 0;
    uint8_t envFull = 0;
    int64_t fbWriteCount = 0, fbReadCount = 0;
    double fbPeak = 1, fbGain = 1;
    int fbDecimation = 100;
    double gainSmoothed = 1, panSmoothed = 0;
    float panGainL = 1, panGainR = 1;
    double lfoGainTarget = 1, lfoPanTarget = 0;
    int lfoDecimation = 0;
    uint8_t gainSnap = 1;
    // Return to the full rate: the ring samples before and at the current
    // frame, and the frame's phase of srQual.
    float prevOut[2] = {};
    float curOut[2] = {};
    int upPhase = 0;
    int64_t savedReadCount = 0;
    // The output delay in force: the skip applied since the last restart.
    int outputDelayApplied = 0;
    uint8_t outNulled = 0;
    int savedStartThreshold = 0, savedChansOut = 0;

    // Counters pass this before they are lowered by whole rings.
    static constexpr int64_t rebaseAbove = 158760000;

private:
    void ratioDerivations();
    template <int Variant> void grainLoop();
    void grainEnd();
    void spliceSearch();
    void rebaseInput();
    void rebaseOutput(int64_t by);
    void rebaseOutputPair();
    void outputStage(float** bus, int start, int n, bool stereo);
    int ringBlock(int n) const;
    void scaleBlock(int n, bool stereo);
    void addToBus(float** bus, int start, int n, int c);
    void modulateEnvelope(const shifts& source, int64_t m);
    void modulateSign(const shifts& source, int64_t m);
    float roundedFade(double factor) const;
    void clearDiffusers();
};
