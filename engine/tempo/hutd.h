// Time-domain stretcher with mid buffers: changes tempo without changing
// pitch. Each step picks a block length at the input read position by a
// self-similarity search, fills one of three mid buffers with that block
// (repeated with crossfades when slowing down, once when speeding up),
// advances the read position by the step times the tempo, and overlap-adds
// the mid buffer of the step before into the output ring, optionally shifted
// to line up with the one before it. The caller takes finished frames from
// the output ring.
//
// Tempo mode 2 uses it with its own bypass (tempo exactly 1 passes audio
// through); the multiband stretcher runs one per band, without the bypass,
// the lowest band at half rate. No locks inside: the owner serialises every
// call. Buffers are allocated at construction and when "Very Slow" changes.
#pragma once

class paramsense;

extern int debug_hutd_count;
extern int debug_hutd_inited;

// One mid buffer: a fill of up to `length` frames per channel and what the
// step that made it decided.
class hutdmidcont {
public:
    explicit hutdmidcont(int channels);
    ~hutdmidcont();
    hutdmidcont(const hutdmidcont&) = delete;
    hutdmidcont& operator=(const hutdmidcont&) = delete;

    void setBufLen(int length);

    int channels;
    int length = 0;
    float* data[2] = {};
    int outputLength = 0;
    int fadeIn = 0;
    int fadeOut = 0;
    int hop = 0;
    int shift = 0;
};

class hutd {
public:
    static constexpr int kParams = 14;
    static constexpr int kCross = 2048;  // frames of the bypass crossfades
    static constexpr int kFadeIn = 512;  // output fade-in after a reset

    hutd(int rate, int channels, bool halfRate);
    ~hutd();
    hutd(const hutd&) = delete;
    hutd& operator=(const hutd&) = delete;

    void reset(int level);
    void setParamF(int index, float value);
    void setParamInt(int index, int value);
    void setTempo(float t);
    void setBPM(float bpm);
    void addInput(float** in, int n, bool preDecimated);
    int inputNeeded(int n, int clampAvailable);
    // > 0: input frames needed first; 0: one step made (or n bypass frames).
    int outputMake(int n);
    int outputAvailable() const;
    int outputPasteReplace(float** out, int n, int offset);
    int outputPasteMuted(float** out, int n, int offset);
    int getLatency() const;
    void setMinLatencyMode(int m);
    void inputLimits(int needed, int n);

    // Synchronisation of the bands of the multiband stretcher, in full-rate
    // frames.
    int getSyncLen() const;
    int inrp_get() const;
    void inrp_set(int p);
    void inwrp_set(int p);
    void sync(int p);

    bool ownBypass = true;
    bool fresh = true;
    int minLatencyCount = 0;
    double tempo = 1;

private:
    void alloc();
    void allocInputOutputBuffers();
    void unallocInputOutputBuffers();
    void updateCoeffs();
    int korento();
    int korentomid();
    // The offset of the best of `count` candidates of a search (means_,
    // offsets_).
    int pickMostSimilar(int count) const;
    void fillMid(hutdmidcont& mid, int block, int copyLength, int fillLength);
    void midBufToOutput();
    void outputMakeBypass(int n);
    void outputMakeBypassToTempo();
    float& inputAt(int channel, long long position) const { return inRing_[channel][position % ringLength_]; }
    float& outputAt(int channel, long long position) const { return outRing_[channel][position % ringLength_]; }
    // Sum of the channels (channel 0 alone when mono) of the input ring.
    float inputSum(long long position) const
    {
        const long long i = position % ringLength_;
        return channels_ == 2 ? inRing_[0][i] + inRing_[1][i] : inRing_[0][i];
    }
    // A frame of the output ring at or beyond the high-water mark holds old
    // data: it is cleared before its first addition.
    void clearOutputBeyondHighWater(long long position)
    {
        if (position < outHighWater_)
            return;
        for (int c = 0; c < channels_; ++c)
            outputAt(c, position) = 0;
    }

    int channels_;
    int workRate_;
    bool halfRate_;
    bool verySlow_ = false;
    int minLatencyMode_ = 0;

    // Lengths at the work rate.
    int minBlock_, analysisLength_, searchStepUnit_, decimationUnit_, minLatencyBlock_, outputReserve_,
        inputLimitLength_;

    int ringLength_ = 0;
    float* inRing_[2] = {};
    float* outRing_[2] = {};
    double inReadPos_ = 0;
    long long inWriteCount_ = 0;
    long long outWriteCount_ = 0, outHighWater_ = 0, outReadCount_ = 0;

    int midLength_ = 0;
    hutdmidcont* mids_[3] = {};
    int midIndex_ = 0;
    bool firstMidPending_ = true;
    bool firstOutputPending_ = true;
    int state_ = 0;

    float* bypassCross_[2] = {};
    int bypassCrossLength_ = 0, bypassCrossPos_ = 0;
    int tempoCrossLength_ = 0, tempoCrossPos_ = 0;

    bool toggle_ = false;
    float lastFrame_[2] = {};

    double rawTempoFloor_ = 1;
    double repeatRate_ = 1;
    float bpm_ = 0;
    float params_[kParams] = {};

    int blockLength_ = 0, blockRange_ = 0, searchStep_ = 1, decimation_ = 1;
    float finA_ = 0, foutA_ = 0, finB_ = 0, foutB_ = 0;
    double stepFactor_ = 1;
    int midSearchLength_ = 0, midRefLength_ = 0;

    double stepFactorNow_ = 0;
    double fadeInANow_ = 0;

    double rememberedTempo_ = -1;
    int rememberedBlock_ = -1, rememberedRange_ = -1;

    int limit_ = 0, limitCount_ = 0, limitIteration_ = 0;
    float rampBlock_ = 0, rampRange_ = 0;

    float* reference_ = nullptr;
    double* means_ = nullptr;
    int* offsets_ = nullptr;

    paramsense* stepCurve_;
    paramsense* blockCurve_;
    paramsense* fadeCurve_;
    paramsense* repeatCurve_;
    paramsense* fastCurve_;
};
