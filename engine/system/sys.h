// The sound system: one opened output device (and optionally one input), the
// mixer of 40 player slots into its buses, the engine threads that feed the
// players, the locks that order them, and the master dynamics and meters.
//
// Lock order: W0, W1, W2, then F, then M; released M, F, W0, W1, W2. The
// bounce lock comes before all of them. Players, decoded files, effect chains
// and composition layers take their own locks only inside these.
#pragma once

#include <pthread.h>

#include <array>
#include <atomic>
#include <cstdint>

#include "core/mallocsmallards.h"
#include "core/relaxed.h"
#include "system/mixturns.h"
#include "vorta.h"

struct PaStreamCallbackTimeInfo;
struct PaStreamParameters;
class BC;
struct compLayer;
struct compVocoder;
struct convThread;
struct dcomp;
struct econv;
class effChain;
class effContInStepsParams;
struct mbandlim;
struct sampler;
struct SamplerItem;
class slowLoud;
class vun;
struct MicStruct;
struct pplaSetting;
struct TransitionSampler;
struct tripleq;

// A clip played once into a bus (SC_setSimpleSound).
struct SimpleSound {
    float* buffers[2] = {nullptr, nullptr};
    int length = 0; // frames, 0 = empty
    int position = 0;
    int parameter = 0;
    bool finished = false;
};

struct SC {
    static constexpr int kSlots = 40;
    static constexpr int kScratchFrames = 44100;
    static constexpr int kMaxBlock = 1536; // frames per pre-render step

    SC();
    ~SC();
    SC(const SC&) = delete;
    SC& operator=(const SC&) = delete;

    // ---- life cycle (sys.cpp) ----
    int setSimpleSound(int slot, short* samples, int frames, int stride, int parameter);

    // ---- settings by number (sys_settings.cpp) ----
    void setInt(int number, int value, int value2);
    void setf(int number, float value);
    int getInt(int number);
    int setPtr(int kind, void* pointer);
    void* getPtr(int kind);
    void wake();

    // ---- threads and locks (sys_threads.cpp) ----
    void startFillThread();
    void startDSPBThread();
    void startConvThreads();
    void startConvThreadSub(int i);
    // Ends and joins every engine thread (the running flags are cleared).
    void joinThreads();
    void setPlayer(int slot, BC* player);
    void fill();
    void fillrun();
    void convrunsub(int i);
    void dspbRun();
    int dspb_latencyDuring();

    void lockW();
    void unlockW();
    void lockF();
    void unlockF();
    // Lock M, as every thread but the output callback takes it.
    void lockM();
    void unlockM();
    // The output callback's take of M for one device block: after a thread
    // that asked for M has had its turn (system/mixturns.h).
    void lockMForBlock();
    void lockWF();
    void unlockWF();
    void lockWM();
    void unlockWM();
    void lockWFM();
    void unlockWFM();

    // ---- output (sys_output.cpp) ----
    // Delivers one device block (rendering it first in direct mode or while
    // bouncing); a null device renders without delivering.
    void output(float* device, unsigned long frames);
    // The same with the mode the caller decided on (the callback decides
    // once per device block, so a change of the buffered setting in between
    // never runs the pass outside M).
    void deliver(float* device, unsigned long frames, bool direct);
    void outputMake(float* ignored, unsigned long frames);
    void processComps(bool post, int frames, bool toMain, bool toHeadphone);
    bool hasTails();
    // The chains of all 40 tail places, taken out by stopTails.
    using StoppedTails = std::array<effChain*, 40>;
    // Empties every tail place into `stopped` (lock M held); mode 1 also
    // resets the transition and slot chains. The caller hands `stopped` to
    // freeTails once M is released, so the mixer pass never waits on frees.
    void stopTails(int mode, StoppedTails& stopped);
    static void freeTails(StoppedTails& stopped);
    void removeTeTail(int deck, int chain, int place);

    // ---- automix hand-over and transition state (sys_handover.cpp) ----
    int setNowPlaying(int current);
    // The current and next deck pointers taken again from slots 0 and 1.
    void refreshNowPlaying();
    bool setIsCloseToTransition(int);
    bool isCloseToTransition(int);
    bool hasTrans(int);
    bool setTransitionDoneSub(int margin, int force);
    bool setTransitionDone(int, int);
    bool transitionDoneGet(int, int);
    bool transitionDone(int, int);

    // ---- transition sample, previews and the headphone stage
    // (sys_transsample.cpp) ----
    void transitionPreviews(int frames);
    bool transitionSampleLoaded();

    // ---- further decks, master chains, simple sounds and the microphone
    // stage (sys_decks.cpp) ----
    int decksCDE(int frames);
    int mainEffects(int kind, int frames, int first, int last);
    void simpleSoundOutput(int frames);
    int micOutput(float** bus, unsigned long frames);

    // ---- recording (sys_levels.cpp) ----
    bool recordStart(bool waitForSound, float markerFraction);

    // ---- transition effect chains and their tails (sys_transchains.cpp) ----
    int setTransEff(int set, int deck, int slot, effChain* chain, int mode);
    void transitionChainStep(int frames, const double bpm[2], const double before[2], const double after[2],
                             const int fileRate[2], bool effectOutput[2]);
    void tailStep(int frames);
    // Takes a tail that has died away out of its place (mixer pass). A chain
    // the application deleted while it rang is handed to finishedTails,
    // since the audio thread frees nothing.
    void retireTail(int deck, int chain, int place);
    // Frees the chains handed over (conversion thread 0, the next chain
    // export, the system's end; never the audio thread).
    void freeFinishedTails();

    // ---- input (sys_input.cpp) ----
    void micStart(bool recordOnly);
    void micStop();
    void setRecorder(int index, econv* recorder, int mode);
    void setRecorderStop(int index);

    // ---- members ----
    int outputRate = 44100;
    int inputRate = 44100;
    // Channels of the output device; after the two-channel fallback the
    // stream's real count (2), so nothing writes past the device buffer.
    int deviceChannels = 2;
    BC* mixSlots[kSlots] = {};
    pplaSetting* slotSettings[kSlots] = {};
    BC* fillSlots[kSlots] = {};
    BC* nowPlayingPlayer = nullptr;
    BC* nextPlayer = nullptr;
    PaStreamParameters* outputParameters = nullptr;
    PaStreamParameters* inputParameters = nullptr;
    void* outputStream = nullptr;
    void* inputStream = nullptr;
    int throttleCounter[3] = {};
    int mainChannel = -1;
    int cueChannel = -1;
    int mainChannel2 = 0;
    int cueChannel2 = 0;
    float* deckBuf[2][2] = {};
    float* scratchBuf[2] = {};
    // The microphone stage's block: its own, since in buffered mode the
    // output callback mixes the microphone while the pre-render thread runs
    // the pass on the scratch buffer.
    float* micBuf[2] = {};
    float* mainBus[2] = {};
    float* auxBus[2] = {};
    SimpleSound simpleSounds[10];
    float* headphoneBus[2] = {};
    // Targets and switches that the application's setters write without a
    // lock and the mixer pass reads once per block are Relaxed.
    Relaxed<double> talkoverTarget = 1;
    double talkoverGain = 1;
    Relaxed<double> masterTarget = 0;
    double masterGain = 0;
    double headphoneTarget = 0, headphoneGain = 0;
    double crossfaderTarget[17] = {}, crossfaderGain[17] = {};
    Relaxed<double> cueActive[17];
    double cueGain[17] = {};
    Relaxed<double> masterToHeadphone = 0;
    double masterToHeadphoneGain = 0;
    bool splitMode = false;
    dcomp* busLimiter[2] = {};
    dcomp* headphoneLimiter = nullptr;
    int simpleSoundPlaying = 0; // 1 while a simple sound plays in this block
    Relaxed<bool> limiterActive = false;
    bool externalMixer = false;
    vun* masterMeter = nullptr;
    vun* headphoneMeter = nullptr;
    MicStruct* mic = nullptr;
    int nowPlayingSlot = 0;
    int nextSlot = 1;
    // Microphone to application memory.
    bool micToMemory = false;
    short* micMemory = nullptr;
    int micMemoryCapacity = 0;
    int micMemoryPosition = 0;
    float micPeak = 0; // 16-bit units
    bool micPeakReset = false;
    // Solo gains of the two transition preview decks: targets and the
    // smoothed gains that follow them.
    float previewSoloTarget[2] = {1, 1};
    float previewSoloGain[2] = {1, 1};
    tripleq* masterEq[2] = {};
    int pauseAfterCurrentSong = 0;
    Relaxed<int> inputParameter = 0;
    float* clipHigh = nullptr;
    float* clipLow = nullptr;
    effContInStepsParams* transitionParams = nullptr;
    dcomp* masterCompressor[2] = {};
    bool compressorActive = false;
    dcomp* sideChainCompressor[10][2] = {};
    Relaxed<bool> sideChainOn[10];
    SamplerItem* previewItem = nullptr;
    TransitionSampler* transitionSampler = nullptr;
    effChain* slotChains[kSlots][10] = {};
    effChain* transitionChains[2][2][2] = {};
    effChain* tailChains[2][2][10] = {}; // owned
    // Deleted chains whose tails are over, waiting to be freed: the mixer
    // pass fills an empty entry, freeFinishedTails takes entries out. As
    // many as there are tail places.
    static constexpr int kFinishedTails = 40;
    std::atomic<effChain*> finishedTails[kFinishedTails] = {};
    sampler* samplers[10] = {};
    Relaxed<bool> samplerEnabled[10] = {true, true, true, true, true, true, true, true, true, true};
    mutex* lockMix = nullptr; // M
    Relaxed<bool> headphoneToMain = false;
    std::atomic<bool> closing{false};
    // Offset play, per pair (0: main slots 0 and 1, 1: preview slots 2, 3).
    int offsetTarget[2] = {0, 0};
    int offsetMaster[2] = {0, 0};
    int offsetTrigger[2] = {-1, -1};
    int offsetStart[2] = {0, 0};
    bool offsetOneShot[2] = {};
    std::atomic<bool> works{false};
    Relaxed<bool> monoMic = false;
    int busChannels = 2;
    bool inputOpen = false;
    Relaxed<bool> reduced = false;
    mbandlim* masterMultiband[2] = {};
    bool headphoneOnly = false;
    bool borrowsLocks = false; // W0-W2 and F belong to the main system
    mutex* lockFill = nullptr; // F
    std::atomic<bool> fillRunning{false};
    pthread_t fillThread{};
    bool fillStarted = false;
    pthread_t convThreads[3] = {};
    bool convStarted[3] = {};
    pthread_t dspbThread{};
    bool dspbStarted = false;
    econv* outputRecorder = nullptr;
    std::atomic<bool> convRunning[3] = {};
    mutex* lockConv[3] = {}; // W0-W2
    convThread* convList = nullptr;
    std::atomic<bool> off{false};
    mutex* bounceLock = nullptr;
    std::atomic<bool> bouncing{false};
    std::atomic<bool> bounceOutput{false};
    Relaxed<float> bounceRate = 0;
    // Changed under the bounce lock; the conversion thread's first look is
    // without it.
    Relaxed<bool> bounceLocked = false;
    Relaxed<int> mixMode = 0;  // setting 0
    Relaxed<int> setting4 = 0;
    std::atomic<bool> fullSpeedBackground{false};
    std::atomic<bool> fastConversion{false};
    Relaxed<int> setting3 = 0;
    std::atomic<int> lastDecoded{-1};
    int conversionPeriodMs = 20;
    Relaxed<int> setting7 = 0;
    std::atomic<bool> closeToTransition{false};
    std::atomic<int> slowDownDivisor{1};
    std::atomic<int> slowDownCounter{0};
    econv* layerRecorders[3] = {};
    int layerRecorderModes[3] = {};
    // Working channel pointers: the block being rendered and the block being
    // delivered (at the pre-render ring's write and read positions).
    float* workHeadphone[2] = {};
    float* workMain[2] = {};
    float* workAux[2] = {};
    float* outHeadphone[2] = {};
    float* outMain[2] = {};
    float* outAux[2] = {};
    int conversionThreadsEnabled = 0;
    compLayer* compLayers[3] = {};
    Relaxed<int> setting12 = 0, setting13 = 0;
    Relaxed<float> floatSetting1 = 0, floatSetting2 = 0;
    std::atomic<long> conversionSleepNs{20'000'000};
    std::atomic<bool> transitionDoneFlag{false};
    slowLoud* levellers[3] = {};
    std::atomic<int> sleepState{0}; // 0 awake, 1 asleep, 2 awake with auto-sleep armed
    std::atomic<int> silenceWatch{-1};
    bool mainAssigned = false, mainAssigned2 = false, cueAssigned = false;
    // Pre-render ring (buffered mode). Frames written change only on the
    // pre-render thread, frames read only in the output callback.
    std::atomic<bool> dspbRunning{false};
    std::atomic<int> buffered{0};
    std::atomic<int64_t> framesWritten{0};
    std::atomic<int64_t> framesRead{0};
    int ringLength = 0;
    int lowMark = 0;
    std::atomic<int> target{0};
    std::atomic<int> framesRendering{0};
    Relaxed<int> micInPass = 1;        // setting 16
    int currentDeckFadedOut = 0;
    Relaxed<int> inputLimiter = 0;     // setting 17
    std::atomic<int> notAskingForOutput{0};
    // Device faults the stream callbacks were told of since the system was
    // made: blocks the output device ran out of (underflows) and blocks of
    // input it dropped (overflows). Read by tests and benchmarks.
    std::atomic<uint64_t> outputUnderflows{0};
    std::atomic<uint64_t> inputOverflows{0};
    // Blocks, and frames, the output callback has delivered.
    std::atomic<uint64_t> outputBlocks{0};
    std::atomic<uint64_t> outputFrames{0};
    // Who waits for M, so that the output callback lets them take it.
    MixTurns mixTurns;
    std::atomic<int> largestBlock2{0};
    // Master-to-headphone ring, read by a linked headphone system.
    int mthWritten = 0;
    int mthPosition = 0;
    int mthLength = 0;
    int mthReset = 1;
    float* mthRing[2] = {};
    // This system's reading of its main system's ring (a headphone system).
    int mthReadCount = 0;
    int mthReadIndex = 0;
    SC* other = nullptr;
    compVocoder* vocoder = nullptr;
};

// Holds lock M of a sound system for one scope.
class MixHold {
public:
    explicit MixHold(SC* sc) : sc_(sc) { sc_->lockM(); }
    ~MixHold() { sc_->unlockM(); }
    MixHold(const MixHold&) = delete;
    MixHold& operator=(const MixHold&) = delete;

private:
    SC* sc_;
};

// The output and input stream callbacks (user data: the SC).
int portAudioCallback(const void* input, void* output, unsigned long frames,
                      const PaStreamCallbackTimeInfo* timeInfo, unsigned long statusFlags, void* sc);
int portAudioInputCallback(const void* input, void* output, unsigned long frames,
                           const PaStreamCallbackTimeInfo* timeInfo, unsigned long statusFlags, void* sc);

// The file frame after the last frame a deck delivered into the block just
// rendered: its display position less what its render pass has read ahead
// (resampled frames waiting in its overflow, input its resampler holds).
int deliveredPosition(const BC* deck);
// The output frames of a block that lie after `point`, for a deck at
// `position` that consumed `step` file frames per output frame; at least 0.
int overshootFrames(int position, int point, double step);

// The tail phase of a chain run in the pass: ringOut starts its tail once
// (the current deck has faded out under a recording); otherwise it keeps
// none.
void chainTailPhase(effChain* chain, bool ringOut);

// Stages of the mixer pass that are free functions.
int AmixOffsetCalculation(SC* sc, int frames);
int OffsetPlayCalculation(SC* sc, BC** pairSlots, int frames, int pair);
int AmixOffsetCalculationPreview(SC* sc, BC** previewSlots, int frames);
void TransitionSampleOffsetCalculation(SC* sc, int frames, TransitionSampler* sampler);
void ProcessTransitionSampler(TransitionSampler* sampler, int frames, float** bus, int channels);
int smpPlayOffsetTry(SC* sc, int sample, int frames, bool preview);
int ProcessMic(SC* sc, float** out, int frames);
