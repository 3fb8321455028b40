// The deck player: one per deck, prelisten or editor player of the
// application and one per voice of a composition layer. It reads its decoded
// file through three play items, mixes them in 256-frame steps at the file's
// rate, resamples to the output rate at its speed, runs its tempo stage,
// gains, automix fades, sweep filters, equaliser, balance, meter, effect
// chains, limiter and recording, and renders into its own ring that up to two
// sound systems empty at their own pace.
//
// Sources: player.cpp (object and buffers), playeritem.cpp (read-ahead),
// player_transport.cpp, player_loop.cpp, player_render.cpp,
// player_tempo.cpp (every call into the tempo-mode unit), player_gain.cpp,
// player_filters.cpp, player_settings.cpp, player_rec.cpp.
//
// Lock order: the sound system's locks come first; the player mutex is taken
// inside them, and the tempo-mode unit's lock inside the player mutex.
#pragma once

#include <cstdint>

#include "core/mallocsmallards.h"
#include "core/relaxed.h"

struct SC;
struct compLayer;
class effChain;
class mplayeritem;
class resa;
class tempoMode;
class vun;
struct convs;
struct dcomp;
struct deq;
struct econv;
struct EQfreqsSTRUCT;
struct pplaSetting;
struct tripleq;

// Player-wide globals, read when a player is built (the fade steps) or by
// every pass (the pause delay).
extern float playinf_set;
extern float playoutf_set;
extern float playinf_set_m;
extern float playoutf_set_m;
extern int pauseddelay_set;

// What BC::openFile needs to open a stream in a composition voice.
struct BCopenstruct {
    convs* reader = nullptr;
    int outputRate = 0;
    compLayer* composition = nullptr;
    int stretchType = 0;
};

class BC {
public:
    static constexpr int kEffectParams = 99;
    static constexpr int kStep = 256;           // frames of one mixing step
    static constexpr int kResampled = 7168;     // frames of the resampled and overflow buffers
    static constexpr int kLoopList = 200;

    // A player of a file at fileRate playing at outputRate. Nothing is
    // allocated here (see player_create).
    BC(int lengthFrames = 0, int fileRate = 44100, int outputRate = 44100, bool plain = false, bool mono = false,
       bool direct = false, int secondary = 0);
    ~BC();
    BC(const BC&) = delete;
    BC& operator=(const BC&) = delete;

    // ---- object and buffers (player.cpp) ----
    void allocSamplerate();
    void unallocSamplerate();
    void alloc();
    void unalloc();
    void NULL_afterunalloc();
    void allocsOnFileOpen(BCopenstruct* open);
    void unallocsOnFileOpen();
    void resetFile();
    void openFile(BCopenstruct* open);
    void setConv(convs* reader);
    int duration() const;
    int durationSecs() const;
    int totalLength() const;
    void cl_isfree_set(bool free, int keep);
    void debug_set_isprelisten(bool on);
    // Gathers the tempo-control effects of a chain: parameters 110 to 139 go
    // to effParams 0 to 29, parameters 101 to 109 combine into rate, tempo
    // and pitch factors. mode 1 applies the factors to the base factors;
    // otherwise `direct` sets the effect factors, else the base factors.
    void setEffParams(effChain* chain, int mode, bool direct);

    // ---- read-ahead (playeritem.cpp) ----
    void setcurm(int a);
    // One fill-thread step; true when it did any work.
    bool fill(bool flag);
    // One conversion step on the player's decoded file; true when it worked.
    bool write();
    // Read position: current item's position + wait count.
    int mrp() const;
    void resetToNext();
    void setCurItemEmpty();
    void setBuffer(int index, float** buffers, int frames);
    float** getBuffer(int index);

    // ---- transport and positions (player_transport.cpp) ----
    void _controls(int play, int position, int itemLoop, int reverse, float fadeSeconds);
    void controls(int play, int position, int itemLoop, int reverse, float fadeSeconds, bool lock, bool hardStop);
    void controls_play();
    void controls_stop();
    void controls_brake(int frames);
    void reverseMode(bool on);
    void monoMode(bool on);
    bool paused() const;
    bool playing() const { return !paused(); }
    bool state_playing(int playOnly) const;
    bool state_playinga() const;
    bool state_playinga2() const;
    bool pausedDirect() const;
    bool playingF() const;
    bool state_playingf() const;
    int state_position() const { return 0; }
    int getPosition() const;
    int positionDispNoExtLat() const;
    void positionDispSet();
    int state_positiondisplay() const;
    int positionSecs() const;
    int positionSecsTempo() const;
    double outputTempoRate() const;
    void setPosLatency(int frames);
    // The sound system's pre-render latency, taken into the display position.
    void posLatencyBSet(SC* sc, int frames);
    void removePosLatency();
    void resetPlayback();
    void resetPlaybackM();
    void resetPlay();
    void resetPlayZero();
    void resettersB();
    void resetStretch();
    void resetter();
    // The brake's speed factor (1 without a brake).
    double brakeFactor() const;
    // Moves the brake on by n rendered output frames.
    void brakeAdvance(int n);

    // ---- loops (player_loop.cpp) ----
    void loopin(int start, float length, int mode, float fraction);
    void loopout();
    void loopoutm();
    void clearloop() { loopout(); }
    void loopParam(int which, float value);
    float loopcrossfb() const;
    bool loopMuted() const;
    void nextloopitem();
    void copyLoop(BC* other);
    void loopListUpdate(int advance);
    void loopListStart();
    bool state_loopwithin(int kind) const;
    // Loop repeat, shift, halve and double before a mixing step.
    void loopStep(bool spareReady);
    // Frames the current item may render in this step before the loop end.
    int loopLimit(int wanted, bool spareReady) const;

    // ---- render pass (player_render.cpp) ----
    // Delivers frames into dst[channel] + offset; returns the frames handled.
    int output(float** dst, unsigned frames, int offset, bool secondReader);
    void outputMake(int frames, float** dst, int offset);
    void ReadInternal(float** dst, unsigned frames, int offset);
    void ReadInternalCopyRes();
    int ProcessResampler(int feed);
    float GetSampleRate();
    void resetResampler();
    float lastsettempo() const;
    double bpmr() const;
    double rater() const;
    tempoMode* activeTempoMode() const { return tempoUnit; }
    // Whether the player's effect chains produced output in its last pass.
    bool effectsRan() const { return effectsRanFlag != 0; }
    // The application's handle of the decoded file behind the player's
    // reader (0 without a reader).
    int readerCallerHandle() const;

    // ---- tempo stage (player_tempo.cpp: every call into the unit) ----
    void outputMakeTempo(float** dst);
    void tempoCreate(BCopenstruct* open);
    void tempoRelease();
    void tempoReset();
    void tempoSetBPM(double bpm);
    bool tempoPauseDone() const;
    void tempoSetMode(int mode);
    void tempoSetParamI(int row, int index, int value);
    float tempoSetParamF(int row, int index, float value);

    // ---- gains and fades (player_gain.cpp) ----
    void ReadInternalVolumeGain();
    void silentAB_targetGain(int position, bool setCurrent);
    void silentAB_beforePlay(int position) { silentAB_targetGain(position, true); }
    float fadeOutGain(float progress) const;
    float fadeInGain(float progress) const;
    // The fade-out and fade-in gain at a file position, unshaped (the sweep
    // filters follow it); fadeOutActive says whether the fade-out has begun.
    float automixGainAt(double position, bool& fadeOutActive) const;
    int amixFadeOutScaled() const { return fadeOutLength; }
    float amixFadeInScaledf() const { return fadeInReciprocal; }
    bool reversewAutomix() const { return reverse && noAutomixInReverse; }
    void updateAutogain();

    // ---- filters, equaliser and effects (player_filters.cpp) ----
    void filters(float** buffers, int frames, int offset);
    void ProcessFilter(float** buffers, unsigned frames);
    void ProcessHPFilter(float** buffers, unsigned frames);
    void outputAdditional(float** buffers, int frames, int offset);
    void outputEffects(float** buffers, int frames, int offset);
    void resetFilters();

    // ---- recording and microphone (player_rec.cpp) ----
    convs* startRec(int slot);
    econv* stopRec(int slot);
    void micInputSet(bool on);
    // Hands an input block to the player (input callback).
    void micInputWrite(float** input, int frames);
    void micInputRead(float** dst, int frames, int first);

    // ---- members ----
    Relaxed<float> jumpFadeStep;
    float playInFadeStep;
    float playOutFadeStep;
    float shortFadeInStep;
    float shortFadeOutStep;
    convs* attachedReader = nullptr;  // not owned
    float loopCrossfadeFraction = 0.1f;
    Relaxed<int> displayPosition = 0;
    mplayeritem* items[3] = {};
    // The items' roles change under the player mutex; the state questions
    // read them without it.
    Relaxed<mplayeritem*> current = nullptr;
    Relaxed<mplayeritem*> previous = nullptr;
    Relaxed<mplayeritem*> spare = nullptr;
    Relaxed<bool> monoOutput = false;
    int currentIndex = 1;
    int idleFrames = 0;
    bool freeInPool = false;
    float* ownRing[2] = {};
    // Unsmoothed automix gain of the last step as the mixer sees it.
    float automixOutputGain = 1;
    float outputRate;
    bool plain;
    mutex* mtx;
    int framesWanted = 0;
    Relaxed<float> currentRate = 1;
    bool itemBufferMode = false;
    bool bypass = false;
    tempoMode* tempoUnit = nullptr;
    int loopShiftRequest = 0;
    int loopHalveRequest = 0;
    int loopDoubleRequest = 0;
    Relaxed<double> fadeInStart = 0;    // seconds of the file
    Relaxed<double> resamplingStep = 0; // file frames per output frame in the last block
    Relaxed<double> fileBPM = 0;
    // Tempo-control effect factors, -1 = unset.
    float effRate = -1;
    float effTempo = -1;
    float baseEffRate = -1;
    float baseEffTempo = -1;
    float effParams[kEffectParams];
    bool autogainOff = false;
    // Silent gates A and B: points (file frames, -1 off), targets, gains.
    Relaxed<int> gatePoint[2] = {-1, -1};
    double gateTarget[2] = {1, 1};
    double gateGain[2] = {1, 1};
    Relaxed<double> gateStep = 0.01;
    uint64_t renderedTotal = 0;
    uint64_t readCursor[2] = {};
    EQfreqsSTRUCT* spectrum = nullptr;
    tripleq* equaliser = nullptr;
    // Sweep filters: low-pass (0) and high-pass (1).
    struct SweepFilter {
        deq* filter = nullptr;
        float position = 1;
        float appliedPosition = 1;
        float resonance = 0.5f;
        float appliedResonance = 0.5f;
        bool bypassed = true;
    };
    SweepFilter sweep[2];
    float* filterScratch[2] = {};
    float loopLengthF = 0;
    float loopStartF = 0;
    int loopStart = 0;
    int loopLength = 0;  // non-zero while a loop is set
    int activeLoopLength = 0;
    int activeLoopStart = 0;
    resa* resampler = nullptr;
    float* resampled[2] = {};
    float* mixBuffer[2] = {};
    Relaxed<bool> braking = false;
    int brakeCounter = 0;
    int brakeLength = 0;
    float gainTarget = 1;
    float volumeTarget = 1;
    float gain = 1;
    float volume = 1;
    vun* meter = nullptr;
    // Automix properties (SetAutomixProperties).
    int fadeOutStart = -1;
    int fadeOutLength = 0;
    float fadeOutKnee = 0;
    float fadeOutKneeDepth = 0;
    int fadeInLength = -1;
    float fadeInReciprocal = 1;
    float fadeInKnee = 0;
    float fadeInKneeLevel = 0;
    int fadeKind = 0;
    int mixOutPoint = -1;
    int nextStart = 0;
    bool transitionPreviewFilter = false;
    float autogainTarget = 1;
    float autogain = 1;
    bool autogainOn = false;
    float automixGain = 0;
    bool startedByTransition = false;
    bool noFiltersSpectrum = false;
    float* overflow[2] = {};
    int overflowCount = 0;
    int endFadeStart = 0;
    int endFadeLength = 0;
    float pan = 0.5f;
    float panTarget = 0.5f;
    int panCounter = 0;
    Relaxed<float> targetRate = 1;
    float lastAutomixGain = 0;
    int channels;
    int allocatedChannels = 0;
    int allocRate = 0;
    bool allocated = false;
    // Set by the application (SetTempo), read once per pass.
    Relaxed<bool> tempoOn = false;
    Relaxed<float> tempo = 1;
    Relaxed<float> appliedTempo = 1;
    bool tempoIdle = false;
    bool loopPause = false;
    bool wasPaused = true;
    Relaxed<float> pitch = 0;
    float appliedPitch = 0;
    uint64_t passFrames = 0;
    uint64_t passOffset = 0;
    bool reduced = false;
    int framesSincePause = 44100;
    int secondary = 0;
    uint64_t framesDelivered = 0;
    float* outputPointers[2] = {};
    int fileRate;
    int autogainClock = 0;
    dcomp* limiter = nullptr;
    compLayer* poolOwner = nullptr;
    pplaSetting* slotSettings = nullptr;
    int tempoLatency = 0;
    Relaxed<bool> active = true;
    // Composition voices: the voice belongs to the current half of its part;
    // the application started it itself (player_controls_play), which every
    // _controls call undoes.
    bool activeHalf = false;
    Relaxed<bool> startedDirectly = false;
    int channelMode = 0;
    bool direct;
    Relaxed<bool> reverse = false;
    Relaxed<int> silent = 0;
    float loopListStarts[kLoopList] = {};
    float loopListLengths[kLoopList] = {};
    int loopListIndex = 0;
    int loopListCount = 0;
    int loopListMode = 0;
    int sampleStarts[2] = {-1, -1};
    float sampleValues[2] = {0, 0};
    bool loopMute = false;
    int bounceStop = 0;
    int skipCount = 0;
    bool noAutomixInReverse = false;
    Relaxed<int> positionLatency = 0;
    Relaxed<int> externalLatency = 0;
    effChain* effChains[10] = {};
    int effChainCount = 0;
    econv* recording = nullptr;
    // Held by a fill step, and by whoever replaces the items' readers or
    // takes the recording away: a fill never works on a reader or recording
    // that is being deleted. Taken before the player mutex.
    mutex* fillMutex;
    float* effScratch[2] = {};
    int effectsRanFlag = 0;
    int ringLength = 44100;
    // Microphone input into the player's file-rate mix.
    struct MicInput {
        int reading = 0;
        int inputActive = 0;
        float* ring[2] = {};
        int ringLength = 0;
        int written = 0;
        int writeIndex = 0;
        int readIndex = 0;
        int read = 0;
        int delay = 0;
    };
    MicInput mic;

private:
    // Ring frames the render pass writes per pass; scratch of no-input chains.
    static constexpr int kEffectScratch = 1024;
    void copyFromRing(float** dst, unsigned frames, int offset, int reader);
    void deliverResampled(int produced);
    void sweepFilter(int which, float** buffers, unsigned frames);
    void applyBalance(float** buffers, int frames);
};
