// The composition player: plays one composition document inside a sound
// system's threads and renders it to a recording on a thread of its own. It
// owns the parts (pairs of halves, clpart.h), 2 x 200 pooled players that the
// layers borrow, a pool of up to 200 tempo-mode units those players borrow,
// the metronome, a clip limiter, a multiband limiter, two output rings and
// the render state.
//
// While it sits in a sound-system slot, the fill thread calls fill (under the
// system's F lock), a conversion thread calls write (under its W lock) and the
// mixer calls outputn (under M).
//
// Locks, outer first: mainLock, writeLock, fillLock, memLock, ringLock,
// outputLock, then a part half's own lock. All are plain non-recursive
// mutexes except mainLock, which its holder may take again (the part setters
// take it inside compLayer_mut).
#pragma once

#include <pthread.h>

#include <atomic>
#include <vector>

#include "core/mallocsmallards.h"

class BC;
struct clPart;
class effChain;
class effContInStepsParams;
struct metronome;
class tempoMode;
struct clPartAB;
struct clStreamInfo;
struct dcomp;
struct econv;
struct mbandlim;

// Module-wide settings (setCompLayer_globalSetting).
extern int compwidebuffer;
extern int compwidebufferlen;
extern int compwidebufferlenha;
extern bool debug_playback_trylock_enable;

struct compLayer {
    static constexpr int kPoolPlayers = 200;
    static constexpr int kTempoUnits = 200;
    static constexpr int kRing = 96000;        // frames of each output ring
    static constexpr int kRenderBlock = 1024;  // frames per render-thread block
    static constexpr int kBackgroundFrames = 8192;

    compLayer(int channelCount, int rate);
    ~compLayer();
    compLayer(const compLayer&) = delete;
    compLayer& operator=(const compLayer&) = delete;

    // ---- object and pools (complayer.cpp) ----
    void createLim();
    void setNParts(int n);
    clPart* half(int part, int which);  // which: 0 or 1 by position
    clPart* currentHalf(int part);
    BC* getFreePlayer(clStreamInfo* info, int half, int pool);
    void returnPlayer(BC* player, clStreamInfo* info, int half);
    void unallocPlayer(BC* player);
    void unallocPlayers();
    void unreturnedPlayers();
    tempoMode* tempomodelist_getUnit(int rate, int channelCount, int type);
    void tempomodelist_returnUnit(tempoMode* unit);
    void tempomodelist_init();
    void tempomodelist_uninit();
    void tempomodelist_unreturnedUnits();
    void releaseActivePlayersMemory();
    void openingNewclFile();

    // ---- output mix (complayer_output.cpp) ----
    void outputn(float** bus, int frames, bool headphone);
    int outputMake(float** buffers, int frames);
    int outputMakeSub(float** buffers, int frames);
    bool renderPlaybackDone();
    void setCrossf(int mode, float x);
    void setHeadphonef(float x, int mode);

    // ---- part sequencing (complayer_sequence.cpp) ----
    int playMode() const;
    int renderMode() const;
    int repeatMode(const clPart* half) const;
    int nPartsEnabled() const;
    bool isPlayingAny(clPart* except);
    // The same asked from outside the block render (the sound system's
    // pre-render thread): under outputLock, so that a structure update never
    // changes the parts under it; a busy composition counts as playing.
    bool isPlayingAnyFromSystem();
    void setCurPart(int index, int step, int locked);
    bool overOffset(clPart* next, clPart* cur, int frames) const;
    int testStartNext(clPart* next, clPart* cur, int frames, bool toNext);
    int testStartNext_wmut(clPart* next, clPart* cur, int frames, bool toNext);
    void testThisDone(clPartAB* pair, bool advance);
    // Step 4 of a block render: every part that has to sound adds into the
    // destination (null: the ring at its write index).
    void partsOutput(float** destination, int frames);

    // ---- transport and positions (complayer_transport.cpp) ----
    void sub(int command);
    void stopAll();
    void stopAllReset();
    void jump(float x, int lastPlay);
    void testLen(int lastPlay);
    void setFirstPlayingAsCurPart();
    BC* selLayer(int which);
    BC* getBCHandle(int flag, int which);
    int totalPosition();
    int totalDuration();
    float totalPositionSecs();
    float totalDurationSecs();
    void bkFileCueToPosition();
    void bkFilePlayPauseAccordingTo();

    // ---- rendering (complayer_render.cpp) ----
    void renderStart(int mode);
    void renderRun();
    float renderProgress(int type, int repeats, int mode);
    int reset();
    // Cancels and joins a running render and drops a recording that was
    // never handed over (before the composition is deleted).
    void endRender();

    // ---- memory, fill and write passes (complayer_memory.cpp) ----
    void memoryObjects();
    void clearBeforeUpdateLayers();
    int fill();
    int write();

    // ---- fields ----
    int layerBpmFromPart = 0;
    std::vector<clPartAB*> parts;
    BC* playerPool[2][kPoolPlayers] = {};
    mutex* memLock;
    mutex* outputLock;
    int noAllocation = 0;
    std::atomic<bool> muted{false};
    float* renderBlock[2] = {};
    mutex* mainLock;
    mutex* fillLock;
    mutex* writeLock;
    int playModeSetting = 0;
    int repeatModeSetting = 0;
    int manualMode = 0;
    tempoMode* tempoUnits[kTempoUnits] = {};
    bool tempoUnitFree[kTempoUnits] = {};
    int outputBusy = 0;
    int debugOptions[2] = {};
    int noAutoCue = 0;
    int smallBlocks = 0;
    std::atomic<int> nParts{0};
    int selPart = 0;
    std::atomic<int> curPart{0};
    int partCueMode = 0;
    std::atomic<int> prevPart{0};
    int channels;
    int sampleRate;
    metronome* metro;
    int metronomePartSync = 1;
    bool metronomeOn = false;
    int renderLayer = -1;
    int renderRepeats = 1;
    int renderRepeatsDone = 0;
    int renderDry = 0;
    std::atomic<bool> renderCancel{false};
    std::atomic<bool> rendering{false};
    int renderModeSetting = 0;
    float compGainTarget = 0;
    double otherGainTarget = 0;
    double otherGainCurrent = 0;
    double volumeTarget = 1.0;
    double compGainCurrent = 0;
    double volumeCurrent = 1.0;
    float headphoneTarget = 0;
    float headphoneCurrent = 0;
    float* ring[2] = {};
    unsigned ringWritten = 0;
    int ringMoved = 0;
    unsigned ringRead = 0;
    bool directOutput = true;
    bool compToHeadphones = false;
    float* shareRing[2] = {};
    int shareWritten = 0;
    unsigned shareWrite = 0;
    int mainConsumed = 0;
    int headphoneConsumed = 0;
    unsigned mainRead = 0;
    unsigned headphoneRead = 0;
    dcomp* limiter = nullptr;
    bool limiterOn = false;
    effChain* masterChain = nullptr;
    mutex* ringLock;
    int wideLatency = 0;
    // Write passes since the memory pass; the block render zeroes it when
    // the current part changes.
    std::atomic<int> writeCount{0};
    mbandlim* multibandLimiter;
    int renderNoFile = 0;
    int renderMaxFrames = 0;
    int playerAutoGainMode = 1;
    int renderedFrames = 0;
    effContInStepsParams* masterPosition;
    econv* renderFile = nullptr;
    bool layerTails = false;
    int fadeFxMode = 0;
    int timelineRate = 44100;
    int minimalSmooth = 1;
    BC* backgroundPlayer = nullptr;
    float* backgroundBuffers[2] = {};
    pthread_t renderThread{};
    // A render thread was started and has not been joined yet.
    bool renderThreadLive = false;
};
