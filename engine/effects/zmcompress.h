// Look-ahead compressor with three gain laws: compression toward a threshold,
// a reduce mode that works on the gain itself, and a dynamics mode relative
// to the recent peak; with an optional filtered and normalised side-chain
// (mode 1), detector auto-level, moving-average detector, hold rule and an
// optional output filter. The compressor of the "Dynam" effect, of each band
// of the multiband limiter and of the eight-band engines.
//
// Blocks are planar with 1 or 2 channels. The owner serialises every call;
// nothing allocates after construction.
#pragma once

class paramsense;
class splitfilther;
namespace rbj {
class HighPass;
class LowPass;
}

class zmcompress {
public:
    static constexpr int kRing = 4192;     // frames of the delay rings
    static constexpr int kAverage = 8192;  // frames of the moving average

    // mode 1: a side-chain input ring and side-chain filters.
    zmcompress(int sampleRate, int channels, int mode);
    ~zmcompress();
    zmcompress(const zmcompress&) = delete;
    zmcompress& operator=(const zmcompress&) = delete;

    // 0 attack knob, 1 release knob, 2 threshold knob, 3 ratio, 4 look-ahead
    // (s), 5 input gain, 6 and 7 output gain factors, 8 averaging time, 9
    // side-chain low-pass, 10 side-chain high-pass, 11 one-knob side-chain
    // filter, 12 output filter frequency.
    void setParamF(int index, float value);
    // 0 dynamics mode, 1 look-ahead on, 2 reduce mode, 3 auto-level, 4 hold,
    // 5 output filter on.
    void setParamI(int index, int value);
    void updateCoeffs();
    void reset(int unused = 0);
    // Gain reduction 0..1 for meters.
    float reduction() const;
    void initGeneralLimiter();
    void enablePostFilterInit(int type, int frequency);

    // In place, chunk by chunk.
    void process(float** buffers, int frames);
    // One chunk: sideChain may be null without a side-chain input; gainOut
    // (per frame) may be null.
    void processt(float** in, float** out, float** sideChain, float* gainOut, int frames);
    // Brings a resting detector up to date: autoPeak, autoNorm, autoCounter
    // and the moving average are then what the skipped scans would have
    // left, up to rounding. Processing calls it when the detector must look
    // again; a reader of those fields calls it first.
    void wake();

    int sampleRate, channels;
    bool sideChainInput, sideChainFilters;
    float* audioRing[2] = {};
    float* detectRing[2] = {};
    int written = 0, writeIndex = 0, readCount = 0;
    bool lookaheadOn = true;
    int lookaheadFrames = 0;
    int baseDelay = 0;  // set by the owner (band alignment), then updateCoeffs
    int totalDelay = 0;
    int chunkUnit, chunkLength;
    float* sideChainBuffer[2] = {};
    rbj::HighPass* highPass = nullptr;
    rbj::LowPass* lowPass = nullptr;
    paramsense* attackMap;
    paramsense* releaseMap;
    double attackCoef = 0, releaseCoef = 0;
    float thresholdLevel = 0, effectiveRatio = 0, dynamicsExponent = 1, autoMakeup = 1, outputGain = 1;
    bool dynamicsMode = false;
    int reduceMode = 0;
    bool autoLevel = false, holdRequested = false, holdActive = false;
    double levelState = 0;
    float holdTarget = 0;
    bool rearm = true;
    float currentGain = 1;
    double bestOver = 0;
    int bestDistance = 0;
    double approachRate = 0;
    double slowPeak = 1, slowMean = 1;
    int averageLength = 0;
    float* averageBuffer;
    double averageSum = 0;
    int averageIndex = 0;
    bool averageFull = false;
    double autoPeak = 1;
    float autoNorm = 1;
    int autoCounter = 0, autoLevelLength;
    double autoDecay;
    double sideChainPeak = 1;
    float sideChainNorm = 1;
    int sideChainCounter = 0, sideChainNormEvery;
    double sideChainPeakDecay;
    // Unless the scan re-runs the detector (rescans), the detector's level
    // of every frame in the scan range, from when it first entered the
    // range; scannedTo is the next frame to take (counted like readCount).
    float* scanLevel = nullptr;
    int scannedTo = 0;
    // The frames in the scan range whose level is above hotThreshold (the
    // threshold they were found for), oldest first: kRing positions in a
    // ring from hotFirst.
    int* hotFrames = nullptr;
    int hotFirst = 0, hotCount = 0;
    float hotThreshold = 0;
    // Frames of the coming chunks already in the rings: process stores a
    // whole block at once.
    int prewritten = 0;
    // While no level of a re-scanned range can pass the threshold, the
    // detector rests instead of running every step (zmcompress_rest.cpp).
    // false: every scan runs it step by step, the plain form that the rest
    // is checked against.
    bool detectorRests = true;
    splitfilther* postFilter = nullptr;

    // Float parameters as set.
    float attackKnob = 0, releaseKnob = 0, thresholdKnob = 1, ratioKnob = 1;
    float lookaheadTime = 0.002f, inputGain = 1, outputFactor = 1, outputFactor2 = 1;
    double averageTime;
    float lowPassAmount = 0, highPassAmount = 0;

private:
    struct Detector;
    template <bool AutoLevel, bool Average, int Channels>
    void detectRun(int end);
    // Stores frames into the rings from ring index `at`.
    void store(float** in, float** sideChain, int at, int frames);
    // Passes the frames up to `end` (counted like readCount) through the
    // detector.
    void detectUpTo(int end);
    // hotFrames for the current threshold.
    void findHot();
    // With the look-ahead on, auto-level and averaging have a memory and
    // advance on every scan of a frame, and each chunk's scan covers the
    // look-ahead again; without them a frame's level is its own and the
    // scan can keep it.
    bool rescans() const { return lookaheadFrames > 0 && (autoLevel || averageLength > 0); }
    // The scan with the detector run over the `count` frames from `first`;
    // true when a frame was above the threshold.
    template <bool AutoLevel, bool Average, int Channels>
    bool rescanRun(int first, int count);
    bool rescan(int first, int count);
    // Frame i of a scan, `over` above the threshold: keeps the steepest
    // rise in bestOver and bestDistance.
    void consider(double over, int i, bool& found);
    // Outputs the chunks of a stored block from `pos` on while nothing
    // would change the gain: it has settled where a search that finds
    // nothing leaves it, and their scan ranges hold no frame above the
    // threshold. Returns the frames done (whole chunks, or up to the end).
    int settledRun(float** buffers, int pos, int frames);
    void wrapCounts();

    // The detector at rest. restSteps: the detector steps skipped since its
    // fields were last up to date; restPeak: the auto-level peak after them.
    long long restSteps = 0;
    double restPeak = 1;
    // The latest skipped scan whose levels are not yet in averageBuffer:
    // its first frame, its frames, the average's index and the rest's step
    // count when it began.
    struct Skipped {
        int first = 0, count = 0, index = 0;
        long long step = 0;
    };
    Skipped pending;
    // How many of the newest levels pushed into the moving average are at
    // or below quietLevel (kAverage: all of them).
    int quietPushes = kAverage;
    float quietLevel = 0;
    // The largest frame level of each block of kBlock frames in the rings
    // (kRing / kBlock blocks), noted as the frames are stored.
    static constexpr int kBlock = 16;
    static_assert(kRing % kBlock == 0);
    float* blockLevel = nullptr;
    double decayFactor = 1;  // autoDecay to the power decayCount
    int decayCount = 0;
    // true when the scan of `count` frames from `first` can find nothing
    // over the threshold; the detector then skips it.
    bool rest(int first, int count);
    // At least the largest frame level from `first` to `end` (counted like
    // readCount): the largest of the blocks that hold them.
    float rangeLevel(int first, int end) const;
    // Notes the levels of the `frames` frames stored from ring index `at`.
    void noteLevels(int at, int frames);
    // A frame's level before auto-level and averaging, as the scan reads it.
    float frameLevel(int frame) const;
    // Writes the levels of the pending skipped scan into averageBuffer.
    void flushPending();
    // Before `frames` frames are stored after those in the rings: writes
    // the pending skipped scan's levels if the store would overwrite its
    // frames.
    void beforeStore(int frames);
    // The auto-level factor that the skipped step `step` applied.
    float normAt(long long step) const;
    // quietPushes for the level `quiet`, from the window.
    void countQuiet(float quiet);

    bool reducing() const { return reduceMode != 0 && !dynamicsMode; }
};
