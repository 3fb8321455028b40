// The tempo and pitch unit of a player: it holds at most one stretcher, chosen
// by a mode number from 0 to 10, keeps the player's tempo, pitch, BPM and
// numbered parameters and hands them on, feeds the stretcher the player's
// plain audio and pulls stretched audio from it block by block (make), fades
// a pausing player out and, on a deck, fades between plain and stretched
// playback (the crossover).
//
// Lock order: the player's mutex, then the unit's. The pass, the mode switch
// (setMode_wmut) and the resets (reset_wmut) run under the unit's mutex, and so
// do setTempo, setPitch, setBPM and latency, so that none of them can reach a
// stretcher that a switch is destroying. Parameters are stored without a lock
// and taken up by the next pass.
#pragma once

#include <atomic>

#include "core/mallocsmallards.h"

class BC;
class tempoStretcher;

// Number of units alive.
extern std::atomic<int> debug_tempomodes_created;
// Pause fade: change of the pause gain per frame.
extern double apgainsl_set;
// Faded-pause option.
extern bool fadedPause_set;

class tempoMode {
public:
    static constexpr int kModes = 11;
    static constexpr int kRows = 4;
    static constexpr int kIntParams = 21;
    static constexpr int kFloatParams = 99;
    static constexpr int kInBuf = 40960;   // largest chunk handed to a stretcher at once
    static constexpr int kRing = 44100;    // frames per channel of the crossover rings
    static constexpr int kFade = 22050;    // length of either crossfade
    static constexpr int kPrefetch = 1024; // chunk of the prefetch of the fade to plain

    // Where the unit reads plain audio when no player feeds it (tests and
    // benchmarks): `frames` frames into bufs[0] (and bufs[1] for stereo).
    using feedFunction = void (*)(void* context, float** bufs, int frames);

    tempoMode(int sampleRate, int channels, int reserved, bool crossover);
    ~tempoMode();
    tempoMode(const tempoMode&) = delete;
    tempoMode& operator=(const tempoMode&) = delete;

    void alloc1(int);
    void delMode(int mode);

    // Switches the stretcher; nothing happens when the mode is the current
    // one. A mode without a stretcher (outside 0 .. 10, or not built in this
    // engine) leaves the unit without one: it passes silence.
    void setModen(int mode, int);
    void setMode_wmut(int mode, int);

    void setParamI(int row, int index, int value);
    void setParamF(int row, int index, float value);
    // mode -1: the current mode.
    void setTempo(float tempo, int mode, int);
    void setPitch(float pitch, int mode, int);
    void setBPM(float bpm);
    int latency();
    int numSumParams() const;
    // mode -2: the current mode.
    void setPlayer(BC* player, int mode);
    // Resets the stretcher unless a reset is already pending (resetDone).
    void resetn(int mode, int, int);
    void reset_wmut(int mode, int, int);
    bool idleOK() const;
    bool pauseDone() const;
    void testAlloc() {}
    bool differs(tempoMode* other, int mode);

    // ---- The pass and the crossover ----
    // Writes frames offset .. offset + frames - 1 of each channel of bufs.
    void make(int, float** bufs, int frames, int offset, bool paused, bool);
    // Reads n (at most kInBuf) frames of plain audio into inBuf and hands them
    // to the stretcher; want goes to the stretchers that ask for it.
    void putSamples(int n, int want);
    // n frames of plain audio: source 0 is the stretcher's input, 1 the
    // prefetch of the fade to plain, 2 the plain side of that fade.
    void readInternal(float** bufs, int n, int source);
    void putSamplesBypass(float** bufs, int n);
    void pasteBypassToTempo(float** bufs, int frames);
    void pasteTempoToBypass(float** bufs, int frames, int offset);
    void initBypassToTempo(int);
    void initTempoToBypass(int);
    void setBypassOff(int);
    void tempoToBypassSeek();
    bool tempoToBypassBusy(int) const;
    int tempoToBypassRemainingSamples(int n) const;
    void bypassFill(bool, int) {}

    void setFeed(feedFunction feed, void* context);

    int resetDone = 0;
    int sampleRate;
    int channels;
    bool crossover;
    BC* player = nullptr;
    // The stretcher of the current mode, behind the unit's own adapter.
    tempoStretcher* stretcher = nullptr;
    float* inBuf[2] = {};
    float* bypassRing[2] = {};
    float* fadeScratch[2] = {};
    int crossState = 0;
    int bypassWritten = 0, bypassWriteIdx = 0, fadePos = 0, bypassReadIdx = 0;
    int feedReadIdx = 0, feedCount = 0, fadeLength = 0;
    mutex* mtx;
    bool allocated = false;
    // Read by the player's render path without the unit's lock.
    std::atomic<int> mode{-1};
    std::atomic<int> intParams[kRows][kIntParams];
    int sentIntParams[kRows][kIntParams];
    std::atomic<float> floatParams[kRows][kFloatParams];
    // Replacements of row 0's float parameters (-1 = none), written by the
    // player before every pass.
    float overrideParams[kFloatParams];
    float sentFloatParams[kRows][kFloatParams];
    float tempo = 1;
    double pauseGain = 1;
    float pitch = 0;
    float bpm = 0;

private:
    // Whether a call for `mode` (-1: the current one) reaches the stretcher.
    bool reaches(int mode) const;
    void handTempo(int mode);
    void handPitch(int mode);
    void handParameters();
    void resetStretcher(int mode);
    void pauseFade(float** block, int frames, bool paused);
    void readPlain(float** bufs, int n);
    void endFade();
    int latencyLocked() const;

    int stretcherMode_ = -1;  // the mode the stretcher was built for
    feedFunction feed_ = nullptr;
    void* feedContext_ = nullptr;
};

tempoMode* newtempoMode(int sampleRate, int channels, int reserved, bool crossover);
int tempomode_debug_set(int what);
int tempomode_debug_get(int what);
