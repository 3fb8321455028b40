// Beat-block stretcher (tempo mode 5). The input is cut into blocks whose
// length follows the track's tempo; each block is played at the original
// speed from the input position inReadPos, which then advances by the block
// length times the tempo factor, so that blocks repeat or skip input. A second
// voice plays the crossfade tail of the previous block while the next one
// starts. On its way a block can be read backwards, blend from the dry input
// into a reverberated copy of it, add an echo of the previous block and, in
// the second way of working, a granular texture made from the reverberated
// input. Output is made on demand: a block advances only as far as the tempo
// unit still wants frames in its current pass (`wanted`).
//
// All rings are allocated by the constructor; running allocates nothing.
#pragma once

#include <cstdint>

class old_fverb;

// One voice: the block being made (voice A) or the tail of the previous block
// (voice B). Positions are frame counts since the last reset, 64 bits wide so
// that they never wrap however long the stretcher runs.
struct ccc {
    double xfade = 0;       // tail length: blockLen x overlap
    int fadeStart = 0;      // block frame where the blend into the reverb starts
    int fadeLen = 1;        // length of that blend, at least 1
    int textureHold = 0;    // block frames with the texture at full weight
    double textureFade = 0; // frames over which the texture fades out after that
    double win = 0;         // weight of what the voice writes
    double wout = 0;        // weight kept of what the ring already holds
    double mix = 0;         // share of reverberated input
    double textureW = 0;    // texture weight
    int blockLen = 0;       // block length in output frames
    int needed = 0;         // input frames the voice still lacks
    int neededTexture = 0;  // input frames the texture still lacks
    int64_t inStart = 0;    // input position of the block's start
    int progress = 0;       // block frames made so far
    int total = 0;          // the block with its tail
    double rate = 1;        // input frames per output frame of the block
    int64_t outPos = 0;     // output position written next
    int64_t inIdx = 0;      // input position read next
    int64_t prevOut = 0;    // output position where the previous block started
    int64_t lastOut = 0;    // output position where this block started
    bool ready = true;      // the tail voice has finished its tail

    // Every field of the other voice except lastOut; ready becomes false.
    void copy(const ccc& other);
};

class dst4 {
public:
    // The parameters of the tempo-mode definition at their factory defaults,
    // the start values of the parameters until the tempo unit hands over the
    // application's: integer 0 way of working, 1 reverse; float 0 block
    // factor, 1 feedback, 2 reverb size, 3 reverb wet, 4 floor, 5 overlap,
    // 6 crossfade power, 7 reverb tuning.
    static constexpr int kIntDefaults[2] = {0, 0};
    static constexpr double kFloatDefaults[8] = {0.5, 0, 0.368, 0.35, 0, 0.9, 0.296, 0.912};
    static constexpr int kParams = 99;

    dst4(int sampleRate, int channels, bool unused);
    ~dst4();
    dst4(const dst4&) = delete;
    dst4& operator=(const dst4&) = delete;

    void reset();
    void setRate(double r);
    void setPitch(double) { updateRatePitch(); }
    // The track's tempo in beats per minute; sets the length of the next block.
    void setbpm(double x);
    void blocklengthb();
    // 0 way of working (0 plain blocks, otherwise with texture), 1 reverse.
    void setParamI(int index, int value);
    void setParamF(int index, double x);
    // Applies float parameters 0 .. 7; while live, 0 (block factor), 5
    // (overlap) and 6 (power) wait for the next block start.
    void updParams(bool live);

    void putSamples(float** bufs, int n);
    int getSamplesNeeded() const;
    int outputAvailable();
    // Up to n frames to bufs[ch][index + j], or interleaved at index when bufs
    // is null; the number of frames copied.
    int getSamples(float** bufs, float* interleaved, int index, int n);
    int getlatency() const;

    // One step: start or continue a block; false when the step declined.
    bool checkProcess();
    bool process0();
    bool process1();
    bool process0c(int voice, int n) { return runVoice(voice, n, false); }
    bool process1c(int voice, int n) { return runVoice(voice, n, true); }

    // Frames per channel of every ring: two seconds, and never fewer than
    // 88200.
    int ringFrames() const { return ringFrames_; }

    double rate = 1;
    double pitchFactor = 1;
    double effRate = 1;
    float* outRing[2] = {};
    float* dryRing[2] = {};
    float* wetRing[2] = {};   // the reverberated input, same positions as dryRing
    float* textureBuf[2] = {}; // indexed from the block start, not wrapped
    int channels;
    int64_t inWritten = 0;
    double inReadPos = 0;
    int64_t outWrite = 0;
    int64_t outRead = 0;
    double blockFactor = 1;
    int sampleRate;
    double overlap = 0.8;
    double power;
    double feedback;
    int mode = 0;
    double floor;
    int reverse = 0;
    double grainFadeFrac = 0.2;
    double grainSize = 0;
    double segFactor = 0;
    double readFactor = 0;
    double textureFadeFrac = 0.2;
    old_fverb* reverb;
    double bpm = 0;
    double blockLength = 0;
    double consumedPos = 0;
    // Frames the tempo unit still wants in the current pass; written by the
    // unit before it asks for output.
    int wanted = 0;
    ccc voiceA, voiceB;
    double params[kParams] = {};

private:
    void updateRatePitch() { effRate = rate * pitchFactor; }
    int ringIndex(int64_t position) const;
    bool startBlock(bool textured);
    // The block length in frames for the block about to start, limited so
    // that everything the voices still read stays in the rings.
    int fittedBlockLength() const;
    bool makeTexture();
    bool runVoice(int v, int n, bool textured);

    int ringFrames_;
    // A block has started (its set-up ran) and has not yet been completed.
    bool blockOpen_ = false;
};
