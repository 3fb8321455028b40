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
    bool reducing() const { return reduceMode != 0 && !dynamicsMode; }
};
