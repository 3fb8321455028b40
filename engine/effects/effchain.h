// An effect chain: up to 50 effects run one after the other over one audio
// stream, block by block and in place, with a start delay, a bypass switch,
// tails that outlast the input, a gain fade and stepwise automation.
#pragma once

#include <atomic>

#include "core/mallocsmallards.h"
#include "vorta.h"

class effect;
class effContInStepsParams;
class BC;

// The C interface's handle is a chain.
struct VortaEffChain {};

class effChain : public VortaEffChain {
public:
    static constexpr int kSlots = 50;
    static constexpr int kResetStartDelay = 13000;
    static constexpr int kFadeLength = 44100;
    static constexpr int kTailCap = 13230000;
    static constexpr int kDefaultTail = 5000;
    static constexpr int kEightBandTailMargin = 12000;
    static constexpr float kTailSilence = 0.07f;
    static constexpr int kTailSilenceFrames = 88200;

    effChain();
    ~effChain();
    effChain(const effChain&) = delete;
    effChain& operator=(const effChain&) = delete;

    void reset();
    void waiting_reset_apply();
    effChain* clear();
    // Puts an effect into a slot (the body of UpdateEffectChainIndex).
    void put(int index, effect* e);
    void setBPM(double bpm);
    void setValues(int channelCount, int length);
    void setInt(int index, int value);
    void bypassDry(bool flag);
    void initialize();
    void initializeF();
    void createTypes(int a, int b);
    void unallocTypes(int a, int b);
    void compLayerEffectDefaults(int);
    void setMinimalSmooth(bool flag) { setMinimalSmoothInt(flag ? 1 : 0); }
    void setMinimalSmoothInt(int mode);

    int getTailLen();
    bool tailCalc(int mode);
    bool setTail();
    void tails_silentResetTest(float** buffers, int frames, int channelCount);
    // Ends the tail and, when a deletion was deferred, destroys the chain.
    void deleter();

    // Whether the tail rings, and whether the application deleted the chain
    // while it rang, are one word: effChain_del and the end of a tail each
    // change it in one step, so exactly one of them frees the chain.
    bool tailActive() const { return (tailState.load() & kTailRinging) != 0; }
    bool deletePending() const { return (tailState.load() & kDeletePending) != 0; }
    void setTailActive(bool on);
    // The application's deletion: true when the chain's tail rings, and the
    // engine frees it once the tail has ended; false when the caller frees
    // it now.
    bool deferDeletion();
    // Ends the tail. True when the application deleted the chain while it
    // rang (the caller frees it); when false, the chain is the
    // application's again and the caller must not touch it any more.
    bool finishTail();

    // Automation (transpoints.cpp).
    void transParams(int row, effContInStepsParams* params, int length, double offset, int mode,
                     float blend);
    void transParamsS(int frames);
    bool hasTransParams();
    bool doEffContInSteps(float** buffers, float* aux, int frames, effContInStepsParams* params,
                          int mode, float blend);

    // Runs the chain over a block (doEffCont holds the mutex meanwhile).
    bool run(float** buffers, float* aux, int frames);

    int silentFrames = 0;
    int freshReset = 1;
    bool skipDry = false;
    static constexpr unsigned kTailRinging = 1;
    static constexpr unsigned kDeletePending = 2;
    std::atomic<unsigned> tailState{0};
    int resetRequested = 0;
    int fineSteps = 0;
    int tailRemaining = 0;
    int fadePos = 0;
    int tailMax = 0;
    int fadeOut = 0;
    int settings[10] = {};  // settings[0]: bypass
    BC* deck = nullptr;
    int automationLength = 0;
    int channels = 0;
    effect* effects[kSlots] = {};
    int startDelay = 0;
    int effectCount = 0;
    mutex* mtx;
    double nextPosition = 0;
    int positionLength = 0;
    bool noInput = false;
    int automationStep = 64;
    effContInStepsParams* ownParams;

private:
    void applyFade(float** buffers, int frames);
    void endTail();
};

bool doEffCont(effChain* chain, float** buffers, float* aux, int frames);
bool IseffChain(effChain* chain);
void UpdateeffChainParameters(effChain* chain);
