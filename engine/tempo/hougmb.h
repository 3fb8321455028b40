// Multiband stretcher of tempo mode 1: splits the input into two or three
// bands and stretches each with its own time-domain stretcher (the lowest
// band at half rate), then sums them. A transient follower on the top band
// folds it into the middle band where it carries no transients. At tempo
// exactly 1 it plays the raw input from a history ring instead, with
// 2048-frame crossfades into and out of the processed sound.
//
// No locks inside: the tempo-mode unit serialises every call. Buffers are
// made at construction; a change of the band count rebuilds the units.
#pragma once

class BandSplit;
class hutd;
class paramsense;
class thresholdenvelope;

class hougmb {
public:
    static constexpr int kUnits = 3;
    static constexpr int kParams = 99;
    static constexpr int kBlock = 88200;  // largest output block
    static constexpr int kPiece = 1024;   // input is split in pieces of this
    static constexpr int kCross = 2048;
    static constexpr int kFadeIn = 512;
    static constexpr int kMinLatencyFrames = 16384;

    hougmb(int sampleRate, int channels);
    ~hougmb();
    hougmb(const hougmb&) = delete;
    hougmb& operator=(const hougmb&) = delete;

    int reset(int level);
    // unit 0 .. 2, or -1 for every active unit.
    int setParamF(int unit, int number, float value);
    int setParamInt(int unit, int type, int value);
    int setTempo(float tempo);
    int setPitch(float pitch);
    int setBPM(float bpm);
    int addInput(float** in, int frames);
    int outputAvailable(int frames);
    int inputNeeded(int frames);
    int inputLimits(int need, int frames);
    // Runs every active unit until it asks for input; that count of the last.
    int outputMake(int frames);
    int outputPasteReplace(float** out, int frames, int offset);
    int getLatency();

    int bandCount() const { return bandCount_; }
    int lowCrossover() const { return lowFreq_; }
    int highCrossover() const { return highFreq_; }
    hutd* unit(int k) const { return units_[k]; }

private:
    void updateCoeffs();
    void updateTempoCoeff();
    void recreateUnits();
    void syncUnits();
    void outputAvailableSub();
    void tempoToBypass_init();
    void tempoToBypass_init2();
    void tempoToBypass_finish();
    void bypassToTempo_init();
    void bypassToTempo_finish();
    bool minLatencyFinished() const;
    void addInputSub(float** in, int frames);
    bool inBypass() const { return coeff_ == 1 && toBypassLength_ == 0; }
    int buffered() const { return writeCount_ - readCount_; }
    // out = out x (1 - w) + history x w over the block, w rising over the
    // crossfade (or out x w + history x (1 - w) with `toProcessed`).
    void crossfadeWithHistory(int frames, int& counter, int length, bool toProcessed);

    BandSplit* split_;
    thresholdenvelope* envelope_;
    hutd* units_[kUnits] = {};
    int lowFreq_ = 300, lowApplied_ = -1;
    int highFreq_ = 1000, highApplied_ = -1;
    int bandCount_ = 3, bandCountApplied_ = 3;
    float stored_[kUnits][kParams] = {};
    int channels_, sampleRate_;
    int playMode_[kUnits] = {};
    float tempo_ = 1, coeff_ = 1, pitch_ = 1;
    float* accum_[2] = {};
    float* unitOut_[2] = {};
    float* envelopeBuffer_;
    int historyLength_;
    float* history_[2] = {};
    paramsense* weightMap_;
    float weight_ = 1;
    int writeCount_ = 0, readCount_ = 0;
    int fadeIn_ = 0;
    bool tempoToBypassStarted_ = false;
    int outputState_ = 0;  // 0 none yet, 1 bypass, 2 processed
    // The crossfades from the raw input to the processed sound and back.
    int toTempoLength_ = 0, toTempoCount_ = 0;
    int toBypassLength_ = 0, toBypassCount_ = 0;
};
