// A composition part is kept as a pair of halves (clPartAB): two complete
// parts over the same layers, each with its own players, buffers, counters
// and automation state, so that the next pass of a part, or the next part,
// can start sample-accurately in one half while the other still sounds.
//
// Operations whose names end in _wmut take the half's own lock (partLock)
// around the operation without the suffix and do nothing while the half is
// being given players (busy). Locks taken here come after the composition's
// (see complayer.h); two halves' locks are taken in one order everywhere
// (lockHalves).
//
// A half's players change only while it is busy, and each entry of players
// changes under partLock. busy is set under the composition's outputLock as
// well: a block render holds that lock throughout, so a half it finds idle
// keeps its players until the block ends, and the render may read them
// without the half's lock.
#pragma once

#include <atomic>
#include <vector>

#include "core/mallocsmallards.h"
#include "core/relaxed.h"

class BC;
class effChain;
class effContInStepsParams;
class vun;
struct clPartAB;
struct clStreamInfo;
struct compLayer;
struct compVocoder;

// Layers skip by their mute and solo flags (set by setCompLayer_globalSetting 1).
extern bool compskipmuted;

struct clLayer {
    bool mute = false;
    bool solo = false;
    bool skip = false;
    double muteGain = 1.0;
    effChain* chains[2] = {};  // not owned
    int loopBeats = 0;
    float loopSecs = 0;
    clStreamInfo* streamInfo = nullptr;  // not owned
};

struct clPart {
    static constexpr int kBlock = 8192;  // frames of the mix and layer buffers

    clPart(int channelCount, int rate);
    ~clPart();
    clPart(const clPart&) = delete;
    clPart& operator=(const clPart&) = delete;

    // ---- shape and queries (clpart.cpp) ----
    void setnLayers(int n);
    int len() const;
    int counterLat() const { return counter; }
    int getwLatency() const { return 0; }
    bool disabledOrZero() const;
    int nSolosGet() const;
    // Mute and solo predicates (see the composition's layer rules).
    bool silenced(int layer, bool anySolo) const;
    bool audible(int layer, bool anySolo) const;
    void activate(bool on);
    bool active() const;
    void partmutlo() { mutlo(partLock); }
    void partmutun() { mutun(partLock); }
    void partmutlo_playback() { mutlo(partLock); }
    void partmutun_playback() { mutun(partLock); }

    // ---- output (clpart_output.cpp) ----
    void outputW_wmut(float** dest, int frames, int offset, bool flag);
    void outputW(float** dest, int frames, int offset, bool flag);
    void output(float** dest, int frames, int offset, bool flag, int mode);
    void fadeinfadeout_of_layers(float** buf, int start, int n);
    int includefadefx() const;
    void calculateCurrentPositionPart(effContInStepsParams* record, int mode, int back);
    void calculateCurrentPositionLayer(effContInStepsParams* record, int layer, int back);

    // ---- playback and resources (clpart_playback.cpp) ----
    void isActiveForOutput(int half, int far);
    void clearBuffers(int half);
    void setPlayers(bool release, int half, int far);
    // The memory pass's release of a distant half: not resident, its buffers
    // and players given back, busy meanwhile when it held players.
    void releasePlayers(int half);
    bool hasPlayers() const;
    bool fill();
    bool fill_wmut();
    int write();
    void removePosLatency(int n);
    void cue(int mode, float fade, clPart* other, bool resetPasses);
    void cue_wmut(int mode, float fade, clPart* other, bool resetPasses, bool unlessCued);
    void reset_wmut();
    void resetKeepFX();
    void resetKeepFXwmut();
    void resetPlayers();
    void playPause(bool stopOnly);
    void playPause_wmut(bool stopOnly);
    void setLayersActiveIfNot_wmut();
    bool paused(int mode) const;
    bool paused_wmut(int mode);
    bool isPlayingp(int how, int exclude, int rule, int test) const;
    bool isPlayingAny(int exclude, int rule) const { return isPlayingp(1, exclude, rule, 0); }
    bool isPlayingAll(int exclude, int rule) const { return isPlayingp(0, exclude, rule, 0); }
    bool hasEffTails();
    void resetFXtails();
    void resetFXtails_wmut();
    void fadeOutFX();
    void autoCue();

    // ---- ownership ----
    compLayer* owner = nullptr;
    int channels;
    int sampleRate;
    // ---- layers ----
    int nLayers = 0;
    std::vector<clLayer*> layers;  // owned
    std::vector<BC*> players;      // borrowed from the composition's pools
    // ---- timing ----
    int lenFrames = 0;
    float fadeMaxSecs = 0;
    float fadeInFrames = 1024;
    float fadeOutFrames = 1024;
    int fxLenFrames = 0;
    float bpm = 0;
    // ---- passes ----
    int counter = 0;
    int startDelay = 0;
    int nPlays = 0;
    int repeatIndex = 0;
    int fxRepeatIndex = 0;
    int fxwRepeat = 0;
    // ---- gains ----
    double gainTarget = 1.0;
    double gainCurrent = 1.0;
    float fadeInGain = 0;
    float fadeOutGain = 0;
    // ---- flags ----
    int disabled = 0;
    bool isCue = false;
    std::atomic<bool> busy{false};
    int resident = 0;
    bool isCurrent = false;
    bool cued = false;
    // Written by each block of the half, read by the part sequencing.
    Relaxed<int> allPlaying = -1;
    Relaxed<int> anyPlaying = 0;
    int autoCueTicks = 0;
    int selectedLayer = 0;
    bool aboutToDelete = false;
    // ---- effects ----
    effChain* partChain = nullptr;  // not owned
    effContInStepsParams* partFxPos;
    effContInStepsParams* partViewPos;
    effContInStepsParams* layerFxPos;
    effContInStepsParams* layerViewPos;
    effContInStepsParams* layerInitPos;
    int tailPos = 0;
    int tailStartPos = 0;
    // ---- audio ----
    float* mixBuf[2] = {};
    float* layerBuf[2] = {};
    vun* meter;
    compVocoder* vocoder = nullptr;  // not owned
    // ---- locks ----
    mutex* partLock;
    mutex* fxLock;
    mutex* mainLock = nullptr;
    // The pair this half belongs to and its place in it (0 or 1): the order
    // in which two halves' locks are taken.
    const clPartAB* pair = nullptr;
    int halfIndex = 0;

private:
    // busy on (under the composition's outputLock and partLock) or off.
    void setBusy(bool on);
    double layerBpm(int layer) const;
};

// Takes the locks of two distinct halves in the one order every thread uses:
// by pair, and within a pair the first half before the second.
void lockHalves(clPart* a, clPart* b);
void unlockHalves(clPart* a, clPart* b);

struct clPartAB {
    clPartAB(int channelCount, int rate);
    ~clPartAB();
    clPartAB(const clPartAB&) = delete;
    clPartAB& operator=(const clPartAB&) = delete;

    // 0: the current half; -1: the other half when it is active, else none;
    // any other value: the other half.
    clPart* nGet(int which);
    void switchAB();
    void reset_wmut();
    void resetKeepFX();
    void resetKeepFXwmut();

    clPart* parts[2];
    int current = 0;
};
