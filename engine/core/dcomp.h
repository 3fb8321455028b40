// The engine's look-ahead dynamics unit: a compressor, an upward expander, a
// look-ahead clip limiter with a ceiling of 0.9 and a block clip limiter
// without delay. Used by the master compressors and limiters, the deck,
// microphone, sampler and composition limiters and the reverb's output.
//
// Blocks are planar with 1 or 2 channels (2 selects the stereo paths). The
// object takes no lock; the thread that renders its bus serialises calls.
// Nothing allocates after construction.
#pragma once

namespace rbj {
class HighPass;
class LowPass;
}

// Soft clipper: x up to 1, then 1 + 0.3 (x - 1) up to 2, then rising slowly
// (about 1.41 at 3); odd-symmetric.
float clips1(float x);

struct dcomp {
    static constexpr int kRing = 16384;     // frames of the delay ring
    static constexpr int kScratch = 128;    // frames of the side-chain scratch

    dcomp(int sampleRate, int channels);
    ~dcomp();
    dcomp(const dcomp&) = delete;
    dcomp& operator=(const dcomp&) = delete;

    float sampleRate;
    int channels;
    float threshold = 1.0f;     // linear amplitude (parameter 0)
    float attackTime = 1.0f;    // seconds (parameter 1)
    float releaseTime = 1.0f;   // seconds (parameter 2)
    float ratio = 0.0f;         // 0..1 (parameter 3)
    float makeupGain = 1.0f;    // parameter 4
    float attackCoef = 0.0f, releaseCoef = 0.0f, expandReleaseCoef = 0.0f;
    float expandThreshold = 1.0f, expandGain = 1.0f, expandCompensation = 1.0f;
    int lookahead = 0;          // frames between input and output
    float* delayRing[2] = {};
    int written = 0, readCount = 0;
    int writeIndex = 0, readIndex = 0;
    float* sideChainScratch[2] = {};
    float highPassAmount = 0.0f, lowPassAmount = 0.0f;  // 0: filter not run
    rbj::HighPass* highPass;
    rbj::LowPass* lowPass;
    float envelope = 0.0f;
    float gain = 0.0f;
    bool softClip = false;
    float reductionMeter = 0.0f;
    float clipGain = 1.0f, clipTarget = 1.0f, clipStep = 0.5f, clipStepCap = 0.0f;
    // Tuning of the look-ahead limiter's scan, which creators may change
    // right after creation (peakScale stays 1/8).
    int peakWindow = 8;
    float peakScale = 0.125f;
    int stride = 1;
    int riseWindow = 64;
    float blockDownStep, blockUpStep;
    int kind = 0;  // stored for the creator; no processing reads it

    // Empties the ring and the compressor's envelope; the clip limiters keep
    // their gain.
    void reset();
    void updateFilterParams();
    // Normalised setter: index 1..7, value 0..1.
    void setValue(int index, float v);
    void setvalue(int index, float value);

    // Look-ahead compressor; sideChain may be null, out may be in.
    void process(float** in, float** sideChain, float** out, int frames);
    // Upward expander with the compressor's delay.
    void processExpand(float** in, float** sideChain, float** out, int frames);
    // Look-ahead clip limiter in place on frames first .. first + frames - 1.
    void processClipLimit(float** buffers, int frames, int first);
    void processClipLimitM(float** buffers, int frames, int first);
    void processClipLimitS(float** buffers, int frames, int first);
    // Block clip limiter without delay, in place.
    void processClipLimitB(float** buffers, int frames, int first);
    void processClipLimitBM(float** buffers, int frames, int first);
    void processClipLimitBS(float** buffers, int frames, int first);
    // Per-frame step that brings the clip gain to a safe level in time, or
    // -1 when the window needs none.
    float getMinLen(float level, int distance, float ceiling);

private:
    // The look-ahead limiter's search keeps the scaled sum of every window
    // it will look at again (sum, by ring position) and the windows above
    // 1.0 (hot, oldest first), so that a block sums only the windows new to
    // the look-ahead. Windows start at the read point's parity (the search
    // steps by two frames); another parity, or other window settings, start
    // them afresh. A window whose frames are all at most `quiet` cannot sum
    // above 1.0 and is not summed: lastLoud is the last frame above it, of
    // the frames checked up to loudTo.
    struct Windows {
        float* sum = nullptr;   // kRing, by ring position
        int* hot = nullptr;     // kHot positions, a ring from hotFirst
        int hotFirst = 0, hotCount = 0;
        int parity = 0;         // of the positions summed
        int summedTo = 0;       // next window start to sum, counted like readCount
        int window = -1, step = 0;  // window -1: nothing kept
        float scale = 0;
        float quiet = 0;
        int lastLoud = 0, loudTo = 0;
    };
    // The recovery estimate's windows, riseWindow apart from the read point,
    // cached while the read point moves by whole windows (kRise slots).
    struct RiseWindows {
        float* mean = nullptr;
        int head = 0, count = 0;
        int from = 0;           // position of the first, counted like readCount
        int window = -1, step = 0;  // window -1: nothing kept
    };
    static constexpr int kHot = kRing / 2 + 1;
    static constexpr int kNoFrame = -(1 << 30);
    static constexpr int kRise = 1024;
    Windows windows_;
    RiseWindows rise_;
    float windowLevel(int position, int length) const;
    void sumWindows();
    float quietLevel() const;
    void findLoud();
    float loudestStretch();

    template <bool Expand>
    void processDelayed(float** in, float** sideChain, float** out, int frames);
    template <int Channels>
    void clipLimit(float** buffers, int frames, int first);
    template <int Channels>
    void blockLimit(float** buffers, int frames, int first);
    void writeRing(float** in, int first, int frames);
    float ringLevel(int position) const;
    void wrapCounts();
};

dcomp* dcomp_create(int sampleRate, int channels, int kind);
void dcomp_delete(dcomp* unit);
void dcomp_setlookahead(dcomp* unit, float seconds);
// index 0 threshold, 1 attack (s), 2 release (s), 3 ratio, 4 makeup gain.
void dcomp_setvalue(dcomp* unit, int index, float value);
void dcomp_update(dcomp* unit);
// The clip limiter of the sampler and of compositions: kind 1, side-chain
// filter amounts 0.45 and 0.3, look-ahead 0.02 s, threshold 0.92, makeup
// 0.96, attack 0.005 s, release 5 s, ratio 1.
dcomp* dcomp_createClipLimiter(int sampleRate, int channels);
