// Grain shift unit: per step it repeats one pitch period of the input as
// overlapping grains, can diffuse them through a bank of allpasses,
// resamples them by pitch / tempo, re-applies the input's level contour and
// lays them into an output ring where they best match what is already
// there. An optional compressor conditions the input. No tempo mode builds
// it: a class of the library on its own.
//
// No locks inside: the owner serialises every call. Rings are made at
// construction; parameter changes that alter the allpass bank rebuild it.
#pragma once

class allpass;
class ampenvelope;
class zmcompress;

class hougmbshift {
public:
    static constexpr int kRing = 441000;  // frames per channel of every ring
    static constexpr int kParams = 28;
    static constexpr int kAllpasses = 100;
    static constexpr int kPiece = 4096;   // input is conditioned in pieces of this

    hougmbshift(int sampleRate, int channels);
    ~hougmbshift();
    hougmbshift(const hougmbshift&) = delete;
    hougmbshift& operator=(const hougmbshift&) = delete;

    void defaults();
    void reset();
    void updateCoeffs();
    void setParamF(int number, float value);
    void setParamInt(int, int) {}
    void setTempo(float tempo);
    void setPitch(float pitch);
    void setBPM(float) {}

    void addInput(float** in, int frames);
    int numSamplesNeeded(int) const;
    // The input still missing, or 0 after one step.
    int outputMake();
    int outputAvailable() const { return outWritten_ - outRead_; }
    int outputPasteAddition(float** out, int frames, int offset);
    int outputPasteMuted(float**, int frames, int);
    int outputPasteReplace(float**, int, int) { return 0; }
    int getLatency() const { return inWritten_ - inPosition_; }

    // The steps of outputMake.
    void makeMidCorrelate();
    void makeMid();
    void processAllpass1();
    void shiftMid();
    void applyEnvelope();
    void makeMixCorrelate();
    void makeMix();
    void initAllpass();
    void initCompressor();

    int m_numsamples() const;
    int m_numsamples_needed() const;
    int period() const { return period_; }
    int grain() const { return grain_; }
    int mixOffset() const { return mixOffset_; }

private:
    float inputAt(int channel, int position) const;
    // Linear interpolation of a history ring at a fractional input position.
    float historyAt(const float* ring, double position) const;

    int sampleRate_;
    float tempo_ = 1, pitch_ = 1, ratio_ = 1;
    int channels_;
    float* inRing_[2] = {};
    float* compressed_[2] = {};
    float* gainHistory_;
    float* envelopeHistory_;
    float* gainBlock_;
    float* envelopeBlock_;
    int inWritten_ = 0, inPosition_ = 0;
    float* mid_[2] = {};
    float* resampled_[2] = {};
    int midLength_ = 0, resampledLength_ = 0;
    float* outRing_[2] = {};
    float* tail_[2] = {};
    int tailLength_ = 0, validEnd_ = 0, outWritten_ = 0, outRead_ = 0;

    float p_[kParams] = {};
    int periodStep_ = 1, correlationStep_ = 1, correlationLength_ = 0;
    int minPeriod_ = 4, maxPeriod_ = 4, longestGrain_ = 0, longestWithFade_ = 0;
    int mixRange_ = 0, mixStep_ = 1;
    int period_ = 4, grain_ = 4, mixOffset_ = 0, head_ = 0;
    int allpassCount_ = 1;
    float allpassGain_ = 1, outputGain_ = 1;
    int appliedCount_ = -1;
    float appliedFirst_ = -1, appliedLast_ = -1, appliedFeedback_ = -1;

    allpass* allpasses_[2][kAllpasses] = {};
    ampenvelope* envelope_;
    zmcompress* compressor_;
};
