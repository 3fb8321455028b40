// One effect of an effect chain: a type that selects its processing objects,
// 100 float and 5 x 100 integer parameters, their smoothing and automation, an
// enable ramp, a level meter, a guard against invalid samples and a reference
// count. The application sets values from its threads; the chain runs
// UpdateEffectParameters and doEffect on an audio thread.
#pragma once

#include "core/mallocsmallards.h"
#include "vorta.h"

class pointArrCont;
class effContInStepsParams;
struct EffectTypeOps;

// The C interface's handle is an effect.
struct VortaEffect {};

// Settings for the whole library (setGlobalEffectPreference).
extern int disableEffectsOtherThanSimple;
extern int MonoProcessingSwitch;
// 1 when mono processing is switched on, else -1.
int monoProcessingSwitchGet();

class effect : public VortaEffect {
public:
    static constexpr int kTypes = 20;
    static constexpr int kParams = 100;
    static constexpr int kIntSets = 5;
    static constexpr int kMaxStep = 128;  // frames a chain hands on at once

    effect(int sampleRate, int type, bool mono);
    ~effect();
    effect(const effect&) = delete;
    effect& operator=(const effect&) = delete;

    int refer();
    // Releases one reference; while the owning chain plays a tail the release
    // is only recorded, and applied when the tail ends or the effect leaves
    // the chain. The last release destroys the effect.
    void derefer();
    // The chain's tail ended: releases recorded meanwhile are applied.
    void endTail();
    // A chain drops its slot's reference (and the releases recorded while
    // the effect was in its tail). May destroy the effect.
    void leaveChain();
    void setInTail(bool on);

    // Builds (or frees) the processing objects of the type. Never called on
    // an audio thread inside a block.
    void createType(int a, int b);
    void unallocType(int a, int b);
    void resetA();
    void resetB(int mode);
    bool isDry() const;
    void UpdateEffectParameters();
    void doEffect(float** buffers, float* aux, int start, int frames);
    void setEnabled(bool on);

    // Value stages of float parameters.
    float fParamGet(int i) const;
    float fParamGetSliding(int i) const;
    void fParamSet(int i, float value, const effContInStepsParams* params);
    void setRealEffectfParam(int i);
    bool fParamAltAny() const;
    void fpr_precision_samplepos(int k);
    // Evaluates automation row `row` at the record's position.
    void transParams(int row, effContInStepsParams* params, double offset, int mode, float blend);

    // The chain's smoothing mode: recomputes every parameter's step.
    void applySmoothingMode(int mode);

    const EffectTypeOps* ops() const { return ops_; }

    bool dryBypass = true;
    bool silenced = false;
    int smoothingMode = 0;
    bool inTail = false;
    // Releases that arrived while inTail was set; nonzero marks the effect
    // for deletion after the tail.
    int deferredDelete = 0;
    int refCount = 1;
    int type;

    float fParam[kParams] = {};
    float fAuto[kParams];
    float fAutoTarget[kParams];
    float fSmoothed[kParams] = {};
    float fReal[kParams] = {};
    float fRealStep[kParams] = {};
    float fRealTarget[kParams] = {};
    int stepLength = kMaxStep;
    int iParam[kIntSets][kParams] = {};
    int* iApplied[kIntSets] = {};
    int iImmediate[kParams] = {};
    bool enabled = false;
    float enableTarget = 0;
    float enableLevel = 0;
    float enableSpeed = 0.001f;
    float* wetBuffers[2] = {};
    float speedBase[kParams] = {};
    float speed[kParams] = {};
    float rangeMin[kParams] = {};
    float rangeSpan[kParams] = {};
    float fixedValue[kParams] = {};
    bool firstRun = true;
    bool justReset = false;
    bool resync = false;
    int floatCount = 0;
    int intCount = 0;
    double bpm = 0;
    float wetEqGain[3] = {};
    // Processing objects of the type, owned; their layout belongs to the type.
    void* objects = nullptr;
    mutex* mtx;
    float peak = 0;
    bool peakRead = false;
    bool reverbHold = false;
    bool reverbHoldApplied = false;
    int channels;
    int sampleRate;
    bool typesAllocated = false;
    pointArrCont* points[2] = {};
    bool hasPoints[2] = {};
    bool fineAutomation = false;
    int nanCountdown = 0;
    int nanCheckCounter = 0;
    int intSetCount = 1;

    // Per-update flags of UpdateEffectParameters, read by the type's hand-on.
    bool dirty[kParams] = {};
    bool changed = false;
    bool applyInts = false;

private:
    void smoothStep(int i);
    void measure(float** at, int frames, bool checkNaN);
    void release(int count, bool tailEnds);

    const EffectTypeOps* ops_;
};
