// A small modulation unit driven by its own step LFO of up to eight steps. It
// sits in the signal path of a reverb comb or of a tap of the older reverb and
// changes the gain or stereo position of what passes, sweeps the frequency or
// Q of an optional filter, or reads the signal back from a delay ring at a
// moving position (pitch and delay wobble). The ring variants colour the
// signal in fixed ways for the older reverb model.
#pragma once

#include <cstdint>

#include "platform/rbj.h"

class delayern;
struct deq;

// The settings and running state of an envelope: everything but its sample
// rate, channels, filter and rings, with the values construction gives them.
struct lfoEnvState {
    int type = 0;
    int stepCount = 1;
    int step = 0;
    double phase[8] = {};
    double stepRate[8] = {};
    double waitRate[8] = {};
    double shape[8] = {};
    double incSample[8] = {};
    double incChunk[8] = {};
    double speed = 0.5;
    double blend = 0;
    double initialPosition = 0;
    float amountFloor = 0.2f;
    double start = 0;
    double range = 1;
    double depth = 0;
    float value = 0;
    double qHigh = 0.2, qLow = 0.2;
    double startHigh = 0, startLow = 0;
    double freqTarget = 400, qTarget = 0.2;
    double freqSlewed = 400, qSlewed = 0.2;
    double gain = 0, gainTarget = 0;
    double pan = 0, panTarget = 0;
    int ringLength = 1;
    int ringSpan = 0;
    int resampleBase = 0;
    int written = 0;
    int writeIndex = 0;
    double readPos = 0;
    double channelReadPos[2] = {};
    float lastIn[2] = {}, lastOut[2] = {}, follower[2] = {}, lowpass[2] = {};
    float history[2][4] = {};
    float level = 0;
    float slowDepth[8] = {}, fastDepth[8] = {}, fold[8] = {};
    uint8_t echoOn = 0;
    float echoGain = 0;
    float inFeedback = 0;
    uint8_t direction[3] = {1, 1, 1};
    float readSpeed = 0.1f;
    int speedCounter = 9;
    float bypass = 0;
    // initResample made (or cleared) the rings for this configuration.
    bool ringActive = false;
    // The filter took values it has not been designed for yet.
    bool designPending = false;
    // A frequency sweep designs its filter exactly about twice a block
    // instead of every eighth chunk (set by the owner).
    bool coarseSweep = false;
    // A sweep in whole blocks: the design of the last chunk of the block
    // before, at carryFreq and carryQ, when sweepCarry.
    bool sweepCarry = false;
    float carryFreq = 0, carryQ = 0;
    // The read heads over a tap's delay line (readHeadsFromLine): the latest
    // lineRun frames of this ring, up to ring index lineHeadAt, are those of
    // the line's ring up to its index lineAt; the latest ringStale of them
    // were read from there and never written into this ring.
    int lineRun = 0;
    int lineHeadAt = 0, lineAt = 0;
    int ringStale = 0;
};

class lfoEnv : public lfoEnvState {
public:
    // filterKind 0 none, 1 low-pass, 2 high-pass, 3 band-pass, 4 band-stop,
    // 5 all-pass.
    lfoEnv(int sampleRate, int channels, int filterKind);
    ~lfoEnv();
    lfoEnv(const lfoEnv&) = delete;
    lfoEnv& operator=(const lfoEnv&) = delete;

    // Returns every setting and state to its construction value, keeping the
    // filter and the rings, so that a network rebuilt on the audio thread
    // reuses envelopes instead of allocating new ones. An envelope without a
    // filter may then run on fewer channels than it was built with.
    void renew(int channelCount);
    // Makes the delay rings (once); initResample then only clears them.
    void allocateRings();

    void initFilter(double freq, double qA, double qB);
    void updateFilter();
    void designNow();
    void setq(double x);
    void setstart(double x);
    void amount(double x);
    void freq(double x);
    void waits(double x);
    void setLFOStep(int k, double stepTime, double waitTime, int shape);
    void initialPos(double x);
    void initrsfreq(int k, double x);
    void initResample(int base);
    void reset();
    static double lfoshape(int shape, double x)
    {
        switch (shape) {
        case 0:
            return x;
        case 1:
            return 1 - x;
        case 2:
            if (x > 1)
                return x - 1;
            if (x >= 0.5)
                return (1 - x) * 2;
            return 2 * x;
        default:
            return 0;
        }
    }

    // A pan moving from `from` toward `target` by `delta` a frame (its step,
    // signed toward the target), at its frame i: from + i delta until that
    // passes the target, then the target. Worked out from the chunk's start
    // instead of step after step, so that a chunk's frames need not wait for
    // each other; the same as the steps added one by one but for rounding.
    static double panAt(double from, double target, double delta, int i)
    {
        const double q = from + delta * i;
        return delta > 0 ? (target < q ? target : q) : (target > q ? target : q);
    }
    // Gain, pan and filter steering, in place on in[0] (and in[1]).
    void processM(float** in, float** out, int n);
    void processS(float** in, float** out, int n);
    // Delay modulation, in[0] -> out[0].
    void processMResample(float** in, float** out, int n);
    // Ring variants, in -> out per channel.
    void processSResample(float** in, float** out, int n);
    void processSResampleLP(float** in, float** out, int n);
    void processSResampleLPHP(float** in, float** out, int n);
    void processSResampleHP(float** in, float** out, int n);
    void processSResampleHPLow(float** in, float** out, int n);
    void processSResampleNoise(float** in, float** out, int n);
    void processSResample2(float** in, float** out, int n);
    void processSResample2Dit(float** in, float** out, int n);
    void processSResample2Stereo(float** in, float** out, int n);
    // processSResample2 of `count` envelopes, each in place on its own
    // buffers bufs[k], with the same results as one after the other.
    // `positions` holds count x headBlock values.
    static void processSResample2Many(lfoEnv* const* envs, float** const* bufs, int count, int n,
                                      double* positions);
    static constexpr int headBlock = 128;
    // processSResample2 in two steps, for an owner of many envelopes:
    // stepHeads steps the read heads of `count` envelopes over n frames (at
    // most headBlock) side by side, envelope k's read positions into
    // positions[k]; readHeads then writes one envelope's block into its ring
    // and reads it back at them.
    struct HeadSteps {
        int writtenBefore;
        bool folded; // the counters were lowered within the block
        bool ran;    // the envelope has a ring
        // The stepping found whether every read lies where the block can be
        // written first (inRing), so the reads need no check of their own.
        bool checked = false;
        bool inRing = false;
        // With checked: the greatest distance of a read behind the writer.
        double furthest = 0;
    };
    static void stepHeads(lfoEnv* const* envs, int count, int n, double* const* positions, HeadSteps* steps);
    void readHeads(float** in, float** out, const double* positions, int n, const HeadSteps& steps);
    // Fetches into the caches the ring frames readHeads writes and reads.
    void prefetchHeads(const double* positions, int n) const;
    // A tap: `line` delays from[c] into out[c] (processFrom) and readHeads
    // reads that back in place, the heads stepped for the block. The heads
    // read what the line outputs, which the line's ring holds too: where the
    // line runs with a steady backlog and its ring still holds every frame
    // the block's reads reach, the line only writes its block and the heads
    // read from its ring, so that neither the line's output nor this ring's
    // block is written. This ring then lacks those frames, and they are
    // written into it before anything else reads it (restoreFromLine).
    void readHeadsThrough(delayern& line, const float* const* from, float** out, const double* positions, int n,
                          const HeadSteps& steps);
    // Before line.processFrom without the heads (or with another envelope):
    // writes into this ring the frames it lacks. With noteLineBlock(line,
    // false, n) after it, so that the heads read from the line again only
    // once the two rings agree anew.
    void restoreFromLine(const delayern& line);
    void noteLineBlock(const delayern& line, bool whole, int n);
    // Fetches into the caches the line's frames that readHeadsFromLine would
    // write and read, where it likely reads from the line (the last block
    // did); returns whether it did.
    bool prefetchFromLine(const delayern& line, const double* positions, int n) const;

    // The same for processSResample2Stereo, whose two channels have heads of
    // their own: envelope k's into positions[k][0] and positions[k][1].
    static void stepStereoHeads(lfoEnv* const* envs, int count, int n, double* const (*positions)[2],
                                HeadSteps* steps);
    void readStereoHeads(float** in, float** out, double* const* positions, int n, const HeadSteps& steps)
    {
        readRings(in, out, positions, n, steps, false);
    }
    static constexpr int maxHeads = 10;
    // processM of `count` envelopes, each in place on its own buffers, with
    // the results of one after the other; the frequency sweeps among them
    // filter side by side.
    static void processMMany(lfoEnv* const* envs, float** const* bufs, int count, int n);
    static constexpr int maxSweeps = 30;
    // processS of `count` envelopes, each in place on its own buffers, with
    // the results of one after the other; the pans among them move side by
    // side.
    static void processSMany(lfoEnv* const* envs, float** const* bufs, int count, int n);
    static constexpr int maxPans = 30;

    // A ring holds ringCapacity frames and one more place, where the read
    // heads put a copy of its first frame.
    static constexpr int ringCapacity = 20000;
    // The ring counters are lowered by this multiple of the ring size to keep
    // them, and the read positions built from them, small and exact.
    static constexpr int counterFold = 105840000;

    int sampleRate;
    int channels;
    int builtChannels;
    int filterKind;
    deq* filter = nullptr;
    // The coefficients of a sweep's chunks (with a filter); the last entry
    // holds the design a whole-block sweep ends on.
    rbj::Coefficients* plan = nullptr;
    // A whole-block band-pass sweep's coefficients as the filter steps them
    // (batchedSweep): the changes of the block's chunks, for
    // rbj::Biquad::processSweptBands.
    rbj::Biquad::BandStep* bandSteps = nullptr;
    int chunk;
    double freqStep, gainStep, qStep, panStep;
    float* ring[2] = {nullptr, nullptr};
    // The rings hold nothing but zeros (as reset and initResample leave
    // them), so that clearing them again can be left out. Whatever writes
    // into the rings clears this.
    bool ringClean = false;

private:
    // Sets every frame of the rings to zero, unless they are clean.
    void clearRings();
    // readHeadsThrough from the line's ring; false, having changed nothing,
    // where that cannot be done.
    bool readHeadsFromLine(delayern& line, const float* const* from, float** out, const double* positions,
                           int n, const HeadSteps& steps);
    // Whether the line's next n frames are all read from its ring, at the
    // backlog it has (none passes undelayed).
    static bool lineReadsWhole(const delayern& line, int n);
    // One LFO step: the phase moves on, carrying into the next step.
    void advance(const double* increments)
    {
        phase[step] += increments[step];
        if (phase[step] >= 1) {
            double carry = phase[step] - 1;
            phase[step] = 0;
            if (++step >= stepCount || step >= 8)
                step = 0;
            phase[step] = carry;
        }
        value = static_cast<float>(lfoshape(static_cast<int>(shape[step]), phase[step]));
    }
    void steer(float** in, int first, int n, bool stereo);
    // The block in chunks: one LFO step and one steering per chunk.
    void steerBlock(float** in, int n, bool stereo);
    // A sweep runs in passes of at most sweepFrames frames, sweepChunks
    // chunks of 4 (the chunk of an envelope with a filter).
    static constexpr int sweepFrames = 256, sweepChunks = sweepFrames / 4;
    // The changes of a pass: at most one at each chunk and the one before
    // them, a second at the last, and the end.
    static constexpr int bandStepRoom = sweepChunks + 4;
    // The coefficients of every chunk of a sweep over n frames (at most
    // sweepFrames), and whether the filter passes the chunk unchanged.
    // `stepped`: the chunks' frequencies, the LFO already stepped through
    // them (else the LFO steps here). Returns whether any chunk is skipped.
    // `knots`: for a whole-block band-pass sweep (batchedSweep), the designs
    // of sweepKnots' frequencies, made by the owner (else made here).
    // `straight`: the stepped frequencies lie on a line from the carried
    // design's to the last chunk's, and perhaps only those of them that
    // sweepWhole reads were written.
    bool sweepPlan(int n, rbj::Coefficients* plan, bool* skip, const float* stepped = nullptr,
                   const rbj::Coefficients* knots = nullptr, bool straight = false);
    // A sweep's LFO in locals: its step, that step's shape and phase, the
    // frequency's target and slewed value and the LFO's value.
    struct SweepLfo {
        int at, form;
        double ph, target, slewed;
        float v;
    };
    SweepLfo sweepLfo() const
    {
        return {step, static_cast<int>(shape[step]), phase[step], freqTarget, freqSlewed, value};
    }
    void keepSweepLfo(const SweepLfo& s);
    // One chunk's step; returns the chunk's frequency.
    float sweepChunk(SweepLfo& s);
    static void sweepPair(lfoEnv& a, lfoEnv& b, int count, float* freqsA, float* freqsB);
    // The same for quads x 4 envelopes (at most 16), four to a 256-bit
    // vector (on processors with AVX2; lfoEnv_wide.cpp), the quads side by
    // side so that their chains of steps overlap; an envelope may stand in
    // more than one lane (and writes the same frequencies from each).
    // With `straight`: straight[l] says whether lane l's frequencies lie on
    // a line through the block; of some such lanes only the frequencies of
    // the first, middle and last chunks are written (sweepLinesOf).
    static void sweepQuads(lfoEnv* const* e, int quads, int count, float* const* freqs, bool* straight = nullptr);
    template <int Q> static void sweepQuadsOf(lfoEnv* const* e, int count, float* const* freqs);
    template <int Q> static void sweepLinesOf(lfoEnv* const* e, int count, float* const* freqs, bool* straight);
    void sweepRun(float** in, int n, const rbj::Coefficients* plan, const bool* skip);
    void sweepWhole(int count, const float* freqs, rbj::Coefficients* plan, const rbj::Coefficients* knots,
                    bool lined);
    // A frequency sweep of a band-pass in whole blocks: its designs come
    // from rbj::BandPass1::designMany.
    bool batchedSweep() const;
    // The frequencies sweepWhole starts from designed, for count chunks of
    // the frequencies freqs, into knots (at most 3; returns how many): the
    // last chunk's, the first's (without a carry from the block before) and
    // the middle's. Leaves the filter's values as deq_setparam would for the
    // last chunk.
    int sweepKnots(int count, const float* freqs, float* knots);
    bool sweeps() const;
    bool pans() const;
    // Lowers `written` by counterFold once it is far above it, so it never
    // overflows; ring positions do not move.
    void foldWritten()
    {
        if (written >= 2 * counterFold)
            written -= counterFold;
    }
    void writeFrame(float** in, int i);
    // The writer's counters after one frame. The read-head variants keep a
    // read position of their own and fold it together with `written` instead.
    void commitFrame(bool foldCounter)
    {
        if (foldCounter)
            foldWritten();
        ++written;
        if (++writeIndex >= ringCapacity)
            writeIndex = 0;
    }
    bool hasRing() const { return ringActive && ring[0] != nullptr; }
    double modulatedRead(int lag) const;
    float ringAt(int c, int64_t index) const
    {
        int64_t at = index % ringCapacity;
        return ring[c][at < 0 ? at + ringCapacity : at];
    }
    float ringBack(int c, int frames) const;
    void pushHistory(int c, float x);
    void ringLowPass(float** in, float** out, int n, bool stepped);
    template <typename Write, typename Read>
    void ringLoop(float** in, int chans, int n, int startAfter, int lag, Write write, Read read);
    void nextStepOnBounce();
    // The read head of the read-head variants: recomputes the speed from the
    // head's distance behind the writer.
    float headFold(double distance, bool triangle) const;
    void headSpeed(double distance, float foldValue, float slow, float fast, uint8_t& dir,
                   bool stepOnBounce);
    void foldHeads(double* positions, int count);
    // A read position in the ring: the sample at or before it, the one after
    // (wrapping) and how far between them it stands.
    struct RingPoint {
        int first, next;
        float fraction;
    };
    static RingPoint ringPoint(double position);
    float interpolated(int c, const RingPoint& p) const;
    // The read head of processSResample2 while its positions are stepped.
    struct Head {
        double pos;
        float speed, fold;
        int written, counter, step;
        uint8_t dir;
        bool folded; // the counters were lowered
    };
    static void stepNarrow(lfoEnv* const* e, Head* h, const int (*lanes)[maxHeads * 3], const int* counts,
                           double* const* out, int n);
    static void stepWide(lfoEnv* const* e, Head* h, const int (*lanes)[maxHeads * 3], const int* counts,
                         double* const* out, int n, HeadSteps* steps);
    void loadHead(Head& h) const;
    void storeHead(const Head& h);
    double stepHead(Head& h);
    bool steadyHead(const Head& h, int n) const;
    struct StereoHeads;
    void readRings(float** in, float** out, const double* const* positions, int n, const HeadSteps& steps,
                   bool plusZero);
};
