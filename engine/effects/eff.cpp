/*
 * Runs one audio effect of a given type, leaving the type's own work to a table of hooks and
 * keeping lifetime, parameters, fades and metering here. Setters only store values;
 * UpdateEffectParameters() later smooths the floats, applies the integers, moves the enable ramp
 * and passes changes to the type through handOn. doEffect() then processes the buffers in place
 * and measures them. createType() must have run before either does anything. The mutex covers the
 * reference count, the building and freeing of objects, resets and parameter updates.
 */
#include "effects/eff.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "core/common76.h"
#include "effects/efftypes.h"
#include "effects/transpoints.h"

int disableEffectsOtherThanSimple = 0;
int MonoProcessingSwitch = 0;

int monoProcessingSwitchGet()
{
    return MonoProcessingSwitch != 0 ? 1 : -1;
}

effect::effect(int rate, int effectType, bool mono)
    : type(effectType), mtx(newmut()), channels(mono ? 1 : 2), sampleRate(rate),
      ops_(effectTypeOps(effectType))
{
    for (int i = 0; i < kParams; ++i) {
        fAuto[i] = -1;
        fAutoTarget[i] = -1;
    }
    for (int s = 0; s < kIntSets; ++s) {
        iApplied[s] = static_cast<int*>(mallocthru(kParams * sizeof(int), 0));
        for (int i = 0; i < kParams; ++i)
            iApplied[s][i] = 0;
    }
    const EffectTypeInfo& info = effectTypeInfo(type);
    floatCount = info.floatCount;
    intCount = info.intCount;
    intSetCount = type == 15 ? 2 : 1;
}

effect::~effect()
{
    // The type's objects go first, since unallocType() takes the mutex and uses the hook table;
    // the mutex itself is destroyed last.
    unallocType(0, 0);
    for (int* applied : iApplied)
        freethru(applied);
    delete points[0];
    delete points[1];
    destroymut(mtx);
}

int effect::refer()
{
    MutLock hold(mtx);
    return ++refCount;
}

void effect::release(int count, bool tailEnds)
{
    // The decision is made under the lock but the deletion comes after it, because the destructor
    // takes the same mutex and then destroys it.
    bool destroy = false;
    {
        MutLock hold(mtx);
        // References dropped during a tail are only counted. Two derefer() calls leave
        // deferredDelete at 2, and endTail() then takes both off refCount; leaveChain() adds one
        // of its own.
        if (tailEnds) {
            inTail = false;
            count += deferredDelete;
            deferredDelete = 0;
        }
        if (inTail) {
            deferredDelete += count;
            return;
        }
        refCount -= count;
        // The test on count keeps an endTail() with nothing deferred from deleting the object.
        destroy = count > 0 && refCount <= 0;
    }
    if (destroy)
        delete this;
}

void effect::derefer()
{
    release(1, false);
}

void effect::endTail()
{
    release(0, true);
}

void effect::leaveChain()
{
    release(1, true);
}

void effect::setInTail(bool on)
{
    // Clearing the flag here does not settle deferred releases; endTail() and leaveChain() do
    // that.
    MutLock hold(mtx);
    inTail = on;
}

void effect::createType(int, int)
{
    MutLock hold(mtx);
    // A second call changes nothing, so existing buffers and objects are not replaced.
    if (typesAllocated)
        return;
    // Written here, so the first block does not touch them first.
    for (int c = 0; c < channels; ++c) {
        wetBuffers[c] = fmal(kMaxStep);
        std::fill_n(wetBuffers[c], kMaxStep, 0.0f);
    }
    // This is the step per parameter update: a full fade takes about 100 updates at 0.01 and about
    // 1000 at 0.001.
    enableSpeed = (type == 7 || type == 12) ? 0.01f : 0.001f;
    fineAutomation = effectTypeInfo(type).fineAutomation;
    if (ops_->create)
        ops_->create(*this);
    for (int i = 0; i < floatCount; ++i)
        speed[i] = 4 * speedBase[i];
    typesAllocated = true;
}

void effect::unallocType(int, int)
{
    MutLock hold(mtx);
    if (!typesAllocated)
        return;
    typesAllocated = false;
    for (float*& wet : wetBuffers) {
        freethru(wet);
        wet = nullptr;
    }
    if (ops_->destroy)
        ops_->destroy(*this);
    objects = nullptr;
}

void effect::resetA()
{
    MutLock hold(mtx);
    resetB(0);
}

void effect::resetB(int mode)
{
    // firstRun makes the parameter update jump to the current values instead of gliding. No lock
    // is taken here: resetA() and UpdateEffectParameters() call this with mtx already held.
    firstRun = true;
    justReset = true;
    if (enabled)
        enableLevel = 1;
    if (typesAllocated && ops_->reset)
        ops_->reset(*this, mode);
}

bool effect::isDry() const
{
    // Judged by the stored user values alone; automation and fixed values are not considered.
    switch (effectTypeInfo(type).dry) {
    case DryRule::FirstIsZero:
        return fParam[0] == 0;
    case DryRule::GainsAtHalf:
        return fParam[2] == 0.5f && fParam[5] == 0.5f && fParam[8] == 0.5f;
    case DryRule::Never:
        break;
    }
    return false;
}

void effect::setEnabled(bool on)
{
    // Only the target moves here, and the ramp follows in UpdateEffectParameters(). enabled keeps
    // the caller's wish separately, because a deferred integer change pulls enableTarget to 0 for
    // a while.
    enableTarget = on ? 1 : 0;
    enabled = on;
}

// The automation value (-1: none), else a fixed value (0: none), else the
// user value.
static float valueSource(float automation, float fixed, float user)
{
    if (automation != -1)
        return automation;
    return fixed != 0 ? fixed : user;
}

float effect::fParamGet(int i) const
{
    return valueSource(fAuto[i], fixedValue[i], fParam[i]);
}

float effect::fParamGetSliding(int i) const
{
    return valueSource(fAutoTarget[i], fixedValue[i], fParam[i]);
}

void effect::fParamSet(int i, float value, const effContInStepsParams* params)
{
    // The two values are the ends of a slide across one step. Whether automation is active at all
    // is read from fAuto, not from fAutoTarget.
    if (params->targetPass)
        fAutoTarget[i] = value;
    else
        fAuto[i] = value;
}

void effect::setRealEffectfParam(int i)
{
    // With a minimum of 100 and a span of 900, a smoothed 0.5 gives 550; an automation target of
    // 0.75 makes the slide end at 775. Without automation both ends are equal.
    fReal[i] = rangeMin[i] + fSmoothed[i] * rangeSpan[i];
    fRealTarget[i] = fAuto[i] == -1 ? fReal[i] : rangeMin[i] + fAutoTarget[i] * rangeSpan[i];
}

bool effect::fParamAltAny() const
{
    for (int i = 0; i < floatCount; ++i)
        if (fAuto[i] != -1)
            return true;
    return false;
}

void effect::fpr_precision_samplepos(int k)
{
    // At frame 64 of a 256-frame step t is 0.25, so a slide from 100 to 200 stands at 125. The
    // clamp holds positions outside the step at its ends.
    float t = static_cast<float>(k) / static_cast<float>(stepLength);
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    for (int i = 0; i < floatCount; ++i)
        fRealStep[i] = fReal[i] != fRealTarget[i] ? fReal[i] * (1 - t) + fRealTarget[i] * t : fReal[i];
}

void effect::applySmoothingMode(int mode)
{
    smoothingMode = mode;
    for (int i = 0; i < floatCount; ++i) {
        // The speeds are always derived from speedBase, so switching modes back and forth does not
        // accumulate. An unknown mode leaves them unchanged.
        switch (mode) {
        case 0: speed[i] = speedBase[i]; break;
        case 1: speed[i] = speedBase[i] * 5; break;
        case 2: speed[i] = 1000; break;
        case 3: speed[i] = speedBase[i] * 0.33f; break;
        default: break;
        }
    }
    if (ops_->smoothing)
        ops_->smoothing(*this, mode);
}

// One smoothing step of float parameter i toward its current source.
void effect::smoothStep(int i)
{
    float s = speed[i];
    float target = fParamGet(i);
    // Speed 0 means no smoothing. The sliding target is compared as well, because fRealTarget
    // needs a new value even when only the end of the slide has moved.
    if (s == 0) {
        if (fSmoothed[i] != target || fSmoothed[i] != fParamGetSliding(i)) {
            dirty[i] = true;
            fSmoothed[i] = target;
            setRealEffectfParam(i);
        }
        return;
    }
    if (fSmoothed[i] > target) {
        dirty[i] = true;
        fSmoothed[i] -= s;
        // The clamp prevents overshoot and lets the value land exactly on the target: going down
        // from 0.55 to 0.52 in steps of 0.02 gives 0.53, then 0.52.
        if (fSmoothed[i] < target)
            fSmoothed[i] = target;
        setRealEffectfParam(i);
    } else if (fSmoothed[i] < target) {
        dirty[i] = true;
        fSmoothed[i] += s;
        if (fSmoothed[i] > target)
            fSmoothed[i] = target;
        setRealEffectfParam(i);
    }
}

void effect::UpdateEffectParameters()
{
    if (type == 6)
        return;
    MutLock hold(mtx);
    if (!typesAllocated)
        return;

    changed = false;
    applyInts = false;
    for (bool& d : dirty)
        d = false;

    // The setting thread stores the integer parameters while this runs.
    auto storedInt = [this](int s, int i) { return std::atomic_ref<int>(iParam[s][i]).load(std::memory_order_acquire); };
    auto copyInts = [&] {
        for (int s = 0; s < kIntSets; ++s)
            for (int i = 0; i < kParams; ++i)
                iApplied[s][i] = storedInt(s, i);
    };

    if (firstRun || resync) {
        for (int i = 0; i < kParams; ++i)
            fSmoothed[i] = fParamGet(i);
        resync = false;
    }
    if (firstRun)
        copyInts();

    // Integer parameters: immediate ones go on at once; a deferred change on
    // an audible effect fades it out first and is applied in silence.
    bool intChanged = false;
    bool immediateChanged = false;
    for (int s = 0; s < intSetCount; ++s) {
        for (int i = 0; i < intCount; ++i) {
            const int stored = storedInt(s, i);
            // The first run treats every integer as changed, so the immediate hooks see them all.
            // A fade begun by this loop is cancelled below, where applyInts raises the target
            // again.
            if (!firstRun && stored == iApplied[s][i])
                continue;
            intChanged = true;
            if (iImmediate[i]) {
                iApplied[s][i] = stored;
                immediateChanged = true;
                if (ops_->immediateInt)
                    ops_->immediateInt(*this, s, i);
            } else if (enableLevel == 0) {
                applyInts = true;
            } else if (enableTarget == 1) {
                enableTarget = 0;
            }
        }
    }
    if (immediateChanged && ops_->immediateIntsApplied)
        ops_->immediateIntsApplied(*this);
    // Reached when the stored value went back to the applied one during the fade: nothing is
    // pending any more, so the effect fades in again.
    if (!intChanged && enableTarget < 1 && enabled) {
        applyInts = true;
        enableTarget = 1;
    }
    if (firstRun)
        applyInts = true;
    if (applyInts) {
        // The copy comes before the hook so that deferredInts finds the new values in iApplied.
        copyInts();
        if (enabled)
            enableTarget = 1;
        if (ops_->deferredInts)
            ops_->deferredInts(*this);
    }

    // Enable ramp.
    bool levelMoved = false;
    if (enableLevel > enableTarget) {
        enableLevel = std::fmax(enableTarget, enableLevel - enableSpeed);
        levelMoved = changed = true;
    } else if (enableLevel < enableTarget) {
        enableLevel = std::fmin(enableTarget, enableLevel + enableSpeed);
        levelMoved = changed = true;
    }
    // The test on enabled separates a real switch-off from the silent moment of a deferred change,
    // which must not reset the effect. resetB() sets firstRun, so the block further down refreshes
    // every parameter in this same update.
    if (levelMoved && enableLevel == 0 && enableTarget == 0 && !enabled) {
        // Just faded out after being switched off.
        resetB(10);
        for (int i = 0; i < kParams; ++i)
            fSmoothed[i] = fParamGet(i);
        copyInts();
    }

    for (int i = 0; i < floatCount; ++i) {
        // A parameter already at its source (and, without smoothing, at its
        // sliding target) does not move: smoothStep would leave it as it is.
        const float at = fSmoothed[i];
        if (at == fParamGet(i) && (speed[i] != 0 || at == fParamGetSliding(i)))
            continue;
        smoothStep(i);
        if (dirty[i])
            changed = true;
    }

    if (firstRun) {
        firstRun = false;
        changed = true;
        for (int i = 0; i < kParams; ++i) {
            dirty[i] = true;
            fSmoothed[i] = fParamGet(i);
            setRealEffectfParam(i);
        }
    }
    // After integers are applied every float counts as dirty, so handOn can pass on the full set
    // and not just those that moved.
    if (applyInts)
        for (bool& d : dirty)
            d = true;

    if (changed && ops_->handOn)
        ops_->handOn(*this);
}

// Level meter on every 10th frame and, on every 20th channel block, the test
// for invalid samples, which silences the block and resets the effect.
void effect::measure(float** at, int frames, bool checkNaN)
{
    for (int c = 0; c < channels; ++c) {
        const float* x = at[c];
        for (int f = 0; f < frames; f += 10) {
            float a = std::fabs(x[f]);
            if (a != a)
                continue;  // the meter never shows an invalid value
            // Once GetEffectLevel() has read the peak, the next valid sample replaces it even if
            // smaller, so the meter shows the maximum since the last reading.
            if (peakRead || a > peak) {
                peak = a;
                peakRead = false;
            }
        }
        if (!checkNaN)
            continue;
        if (++nanCheckCounter < 20)
            continue;
        nanCheckCounter = 0;
        if (testnanset(at[c], frames)) {
            // The countdown drops only on blocks found invalid. After a reset, ten seconds' worth
            // of such blocks must pass before the next one, while each of them is still silenced.
            nanCountdown -= frames;
            if (nanCountdown <= 0) {
                nanCountdown = 10 * sampleRate;
                resetA();
            }
        }
    }
}

void effect::doEffect(float** buffers, float* /*aux*/, int start, int frames)
{
    if (!typesAllocated)
        return;
    if (disableEffectsOtherThanSimple == 1 && !effectTypeInfo(type).simple)
        return;
    if (type == 6)
        return;

    float* at[2] = {};
    for (int c = 0; c < channels; ++c)
        at[c] = buffers[c] + start;

    // For types 2 and 11 a zero in parameter 0 does not stop processing; for the others it can.
    bool firstGated = type != 2 && type != 11;
    if (firstGated) {
        // Returning early leaves the buffers as they are, so the dry signal passes through.
        if (dryBypass && fReal[0] == 0) {
            silenced = true;
            return;
        }
        // The reset on waking keeps signal from before the pause out of the new output.
        if (silenced && dryBypass && fReal[0] > 0) {
            silenced = false;
            resetA();
        }
        if (enableLevel == 0 && fReal[0] == 0) {
            measure(at, frames, false);
            return;
        }
    }

    justReset = false;
    if (ops_->process)
        ops_->process(*this, at, frames);
    measure(at, frames, true);
}

// ---- Exports --------------------------------------------------------------

static effect* effectOf(VortaEffect* handle)
{
    return static_cast<effect*>(handle);
}

static bool validIndex(int index)
{
    return index >= 0 && index < effect::kParams;
}

VORTA_API VortaEffect* CreateEffect(int sampleRate, int type, bool mono)
{
    if (sampleRate <= 0 || type < 0 || type >= effect::kTypes)
        return nullptr;
    auto* e = new effect(sampleRate, type, mono);
    // The processing objects are built here, on the caller's thread, so that
    // no audio thread ever allocates them.
    e->createType(0, 0);
    return e;
}

VORTA_API int DestroyEffect(VortaEffect* handle)
{
    // This drops one reference only; the object lives on while others remain or a tail is running.
    if (handle != nullptr)
        effectOf(handle)->derefer();
    return 0;
}

VORTA_API void UpdateEffectfParam(VortaEffect* handle, int index, float value)
{
    if (handle != nullptr && validIndex(index))
        effectOf(handle)->fParam[index] = value;
}

VORTA_API void UpdateEffectiParam(VortaEffect* handle, int set, int index, int value)
{
    if (handle == nullptr || set < 0 || set >= effect::kIntSets || !validIndex(index))
        return;
    effect* e = effectOf(handle);
    // prepareInt runs before the release store. The acquire load in UpdateEffectParameters() pairs
    // with it, so a thread that sees the new value also sees what the hook wrote.
    if (e->ops()->prepareInt)
        e->ops()->prepareInt(*e, set, index, value);
    std::atomic_ref<int>(e->iParam[set][index]).store(value, std::memory_order_release);
}

VORTA_API void UpdateEffectEnabled(VortaEffect* handle, bool on)
{
    if (handle != nullptr)
        effectOf(handle)->setEnabled(on);
}

VORTA_API float GetEffectLevel(VortaEffect* handle, int mode)
{
    if (handle == nullptr)
        return 0;
    effect* e = effectOf(handle);
    if (mode == 0) {
        if (e->enableLevel == 0)
            return 0;
        e->peakRead = true;
        return e->peak / 2;
    }
    if (mode == 1 && e->type == 11) {
        // The lock keeps unallocType() from freeing the type's objects while the hook reads them.
        MutLock hold(e->mtx);
        if (!e->typesAllocated || e->ops()->reduction == nullptr)
            return 0;
        return e->ops()->reduction(*e);
    }
    return 0;
}

VORTA_API void SetReverbHold(VortaEffect* handle, bool hold)
{
    if (handle != nullptr)
        effectOf(handle)->reverbHold = hold;
}

VORTA_API float effect_GetBPM(VortaEffect* handle)
{
    return handle != nullptr ? static_cast<float>(effectOf(handle)->bpm) : 0.0f;
}

VORTA_API int eff_setOption(VortaEffect* handle, int option, int value)
{
    if (handle != nullptr && option == 0)
        effectOf(handle)->smoothingMode = value;
    return 0;
}

VORTA_API void* eff_getptr(VortaEffect* handle, int which)
{
    if (handle == nullptr || which != 0)
        return nullptr;
    effect* e = effectOf(handle);
    if (!e->typesAllocated || e->ops()->inner == nullptr)
        return nullptr;
    return e->ops()->inner(*e);
}

VORTA_API void setGlobalEffectPreference(int setting, int /*a*/, int /*b*/, int value)
{
    if (setting == 0)
        disableEffectsOtherThanSimple = value;
    else if (setting == 1)
        MonoProcessingSwitch = value;
}
