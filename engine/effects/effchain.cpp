/*
 * Holds effects in numbered slots and runs them one after another over each audio block, in pieces
 * of at most 128 frames. Control enters through doEffCont, which counts down the start delay and
 * the remaining tail before run takes the chain's mutex and lets every active effect work on the
 * same buffers. Edits from the application are bracketed: UpdateEffectChainStart locks and empties
 * the chain, UpdateEffectChainIndex fills slots, UpdateEffectChainStop unlocks. Deletion is shared
 * with a ringing tail through the atomic tailState, so that exactly one side frees the chain.
 */
#include "effects/effchain.h"

#include <algorithm>
#include <cmath>

#include "effects/eff.h"
#include "effects/efftypes.h"
#include "effects/transpoints.h"

effChain::effChain() : mtx(newmut()), ownParams(new effContInStepsParams) {}

effChain::~effChain()
{
    delete ownParams;
    destroymut(mtx);
}

// Takes no lock itself: applyFade calls it from inside run, where the mutex is already held.
void effChain::reset()
{
    silentFrames = 0;
    freshReset = 1;
    for (int i = 0; i < effectCount; ++i)
        if (effects[i] != nullptr)
            effects[i]->resetA();
}

void effChain::waiting_reset_apply()
{
    if (resetRequested == 1) {
        resetRequested = 0;
        reset();
    }
}

// Drops the chain's hold on its effects, the counterpart of refer() in put. The destructor does
// not do this, so both deletion paths call clear first.
effChain* effChain::clear()
{
    for (effect*& e : effects) {
        if (e != nullptr)
            e->leaveChain();
        e = nullptr;
    }
    effectCount = 0;
    return this;
}

// Slots are meant to be filled in ascending order, since a put discards everything from its index
// up: put(1, e) on a chain of four keeps slot 0, stores e and leaves effectCount at 2. A null e
// still counts as a slot, which is why the loops over effects test for null. It takes no lock; the
// exports hold the mutex around it.
void effChain::put(int index, effect* e)
{
    if (index >= kSlots)
        return;
    // Slots at and above the index drop out of the chain; index -1 empties it.
    for (int i = std::max(index, 0); i < kSlots; ++i) {
        if (effects[i] != nullptr)
            effects[i]->leaveChain();
        effects[i] = nullptr;
    }
    if (index < 0) {
        effectCount = 0;
        return;
    }
    if (e != nullptr) {
        e->refer();
        // Built here, on the application's thread, if it was freed meanwhile.
        e->createType(0, 0);
    }
    effects[index] = e;
    effectCount = index + 1;
}

void effChain::setBPM(double value)
{
    MutLock hold(mtx);
    for (int i = 0; i < effectCount; ++i) {
        effect* e = effects[i];
        if (e == nullptr || !e->typesAllocated)
            continue;
        e->bpm = value;
        if (e->ops()->bpmChanged)
            e->ops()->bpmChanged(*e);
    }
}

void effChain::setValues(int channelCount, int length)
{
    channels = channelCount;
    automationLength = length;
}

// Setting 0 at value 1 stops run and IseffChain, while any nonzero value makes getTailLen report
// no tail. Indices other than 0 and 1 are ignored.
void effChain::setInt(int index, int value)
{
    if (index == 0)
        settings[0] = value;
    else if (index == 1)
        noInput = value != 0;
}

void effChain::bypassDry(bool flag)
{
    for (int i = 0; i < effectCount; ++i)
        if (effects[i] != nullptr)
            effects[i]->dryBypass = flag;
}

void effChain::initialize()
{
    for (int i = 0; i < effectCount; ++i)
        if (effects[i] != nullptr)
            effects[i]->firstRun = true;
}

void effChain::initializeF()
{
    for (int i = 0; i < effectCount; ++i)
        if (effects[i] != nullptr)
            effects[i]->resync = true;
}

void effChain::createTypes(int a, int b)
{
    MutLock hold(mtx);
    for (int i = 0; i < effectCount; ++i)
        if (effects[i] != nullptr)
            effects[i]->createType(a, b);
}

void effChain::unallocTypes(int a, int b)
{
    MutLock hold(mtx);
    for (int i = 0; i < effectCount; ++i)
        if (effects[i] != nullptr)
            effects[i]->unallocType(a, b);
}

void effChain::compLayerEffectDefaults(int)
{
    MutLock hold(mtx);
    for (int i = 0; i < effectCount; ++i) {
        effect* e = effects[i];
        if (e != nullptr && e->typesAllocated && e->ops()->compLayerDefaults)
            e->ops()->compLayerDefaults(*e);
    }
}

// A chain holding nothing but types 11 and 19, which includes an empty one, goes back to the
// coarse 128-frame steps and its effects keep their smoothing mode.
void effChain::setMinimalSmoothInt(int mode)
{
    MutLock hold(mtx);
    bool onlyDynamics = true;
    for (int i = 0; i < effectCount; ++i) {
        effect* e = effects[i];
        if (e != nullptr && e->type != 11 && e->type != 19)
            onlyDynamics = false;
    }
    if (onlyDynamics) {
        fineSteps = 0;
        return;
    }
    for (int i = 0; i < effectCount; ++i) {
        effect* e = effects[i];
        if (e != nullptr && e->typesAllocated)
            e->applySmoothingMode(mode);
    }
}

bool effChain::run(float** buffers, float* aux, int frames)
{
    MutLock hold(mtx);
    if (effectCount == 0 || settings[0] == 1)
        return false;
    freshReset = 0;
    // This pass also reaches the effects that the loop below skips, so their parameters keep
    // following.
    for (int i = 0; i < effectCount; ++i)
        if (effects[i] != nullptr)
            effects[i]->UpdateEffectParameters();

    bool ran = false;
    int position = 0;
    do {
        // With fineSteps at 0, a block of 300 frames runs as 128, 128 and 44; otherwise as four
        // pieces of 64 and one of 44. Parameters are updated again before each piece.
        int step = std::min(fineSteps != 0 ? 64 : 128, frames - position);
        for (int i = 0; i < effectCount; ++i) {
            effect* e = effects[i];
            // An effect without processing objects (freed while its part was
            // idle) passes the audio: they are never built inside a block.
            if (e == nullptr || !e->typesAllocated || (skipDry && e->isDry()))
                continue;
            e->UpdateEffectParameters();
            // A disabled effect keeps running until its enableLevel has reached 0, so it can fade
            // out instead of being cut off.
            if (e->enabled || e->enableLevel != 0) {
                e->doEffect(buffers, aux, position, step);
                ran = true;
            }
        }
        position += step;
    } while (position < frames);

    if (fadePos > 0 && buffers != nullptr)
        applyFade(buffers, frames);
    return ran;
}

// The 44100-frame gain fade of composition parts: upward, or downward into a
// reset when the tail phase runs.
void effChain::applyFade(float** buffers, int frames)
{
    bool resetDone = false;
    for (int f = 0; f < frames; ++f) {
        // The gain is taken before fadePos moves, so halfway through the fade it is 0.5. On the
        // way down, the frames left in the block after fadePos reaches 0 are multiplied by 0 and
        // stay silent.
        float gain = static_cast<float>(fadePos) / kFadeLength;
        for (int c = 0; c < channels; ++c)
            buffers[c][f] *= gain;
        if (fadeOut == 0) {
            if (++fadePos >= kFadeLength) {
                // Faded in: the rest of the block keeps its full level.
                fadePos = 0;
                return;
            }
        } else if (fadePos > 0) {
            if (--fadePos == 0 && !resetDone) {
                reset();
                resetDone = true;
            }
        }
    }
}

// The longest single tail counts, not the sum, and it is capped at kTailCap. Effects that are
// disabled or have no processing objects add nothing; a type without a tailLength operation counts
// as kDefaultTail.
int effChain::getTailLen()
{
    if (effectCount == 0)
        return 0;
    MutLock hold(mtx);
    if (settings[0] != 0)
        return 0;
    int longest = 0;
    for (int i = 0; i < effectCount; ++i) {
        effect* e = effects[i];
        if (e == nullptr || !e->enabled || !e->typesAllocated)
            continue;
        int t = e->ops()->tailLength ? e->ops()->tailLength(*e) : kDefaultTail;
        longest = std::max(longest, t);
    }
    return std::min(longest, kTailCap);
}

void effChain::endTail()
{
    for (int i = 0; i < effectCount; ++i)
        if (effects[i] != nullptr)
            effects[i]->endTail();
    tailRemaining = 0;
    tailMax = 0;
    setTailActive(false);
}

void effChain::setTailActive(bool on)
{
    if (on)
        tailState.fetch_or(kTailRinging);
    else
        tailState.fetch_and(~kTailRinging);
}

// Marks the chain for deletion only while its tail still rings. A failed exchange reloads state,
// so if the tail ends in between, the loop stops and the caller frees the chain itself.
bool effChain::deferDeletion()
{
    unsigned state = tailState.load();
    while ((state & kTailRinging) != 0)
        if (tailState.compare_exchange_weak(state, state | kDeletePending))
            return true;
    return false;
}

// Does the work of endTail, but needs the previous value of tailState, which setTailActive throws
// away. When it returns false the chain may already be gone, so the caller must not touch it
// again.
bool effChain::finishTail()
{
    for (int i = 0; i < effectCount; ++i)
        if (effects[i] != nullptr)
            effects[i]->endTail();
    tailRemaining = 0;
    tailMax = 0;
    // The last touch: once the tail no longer rings, effChain_del frees the
    // chain at once.
    return (tailState.fetch_and(~kTailRinging) & kDeletePending) != 0;
}

// Mode 1 ends the tail, mode 0 starts it and marks it as ringing, and other modes only measure it
// again. Mode 3 restarts the countdown only if the tail has grown: with tailMax at 1000, a new
// length of 800 leaves tailRemaining alone, but tailMax becomes 800.
bool effChain::tailCalc(int mode)
{
    if (mode == 1) {
        endTail();
        return false;
    }
    int t = getTailLen();
    if (t == 0)
        return false;
    if (mode == 0)
        for (int i = 0; i < effectCount; ++i)
            if (effects[i] != nullptr)
                effects[i]->setInTail(true);
    if (mode != 3 || t > tailMax)
        tailRemaining = t;
    tailMax = t;
    if (mode == 0)
        setTailActive(true);
    return true;
}

// Any running fade-in is cancelled even when there turns out to be no tail.
bool effChain::setTail()
{
    if (fadeOut == 1)
        return false;
    fadePos = 0;
    if (!tailCalc(2))
        return false;
    fadeOut = 1;
    return true;
}

void effChain::tails_silentResetTest(float** buffers, int frames, int channelCount)
{
    float peak = 0;
    // Every fourth frame is enough for a level estimate. The quiet blocks must follow one another,
    // as a single louder one restarts the count.
    for (int c = 0; c < channelCount; ++c)
        for (int f = 0; f < frames; f += 4)
            peak = std::max(peak, std::fabs(buffers[c][f]));
    if (peak < kTailSilence) {
        silentFrames += frames;
        if (silentFrames >= kTailSilenceFrames) {
            silentFrames = 0;
            tailRemaining = 0;
        }
    } else {
        silentFrames = 0;
    }
}

void effChain::deleter()
{
    if (finishTail()) {
        clear();
        delete this;
    }
}

bool doEffCont(effChain* chain, float** buffers, float* aux, int frames)
{
    if (chain == nullptr)
        return false;
    // While the delay lasts, the buffers stay untouched and the tail does not count down. The
    // block in which it runs out is processed whole: a delay of 1000 with blocks of 512 skips one
    // block and runs the second from its first frame.
    if (chain->startDelay > 0) {
        chain->startDelay -= frames;
        if (chain->startDelay > 0)
            return true;
    }
    chain->tailRemaining = std::max(0, chain->tailRemaining - frames);
    return chain->run(buffers, aux, frames);
}

bool IseffChain(effChain* chain)
{
    if (chain == nullptr || chain->settings[0] == 1)
        return false;
    MutLock hold(chain->mtx);
    for (int i = 0; i < chain->effectCount; ++i) {
        effect* e = chain->effects[i];
        if (e != nullptr && (e->enabled || e->enableLevel != 0))
            return true;
    }
    return false;
}

void UpdateeffChainParameters(effChain* chain)
{
    MutLock hold(chain->mtx);
    for (int i = 0; i < chain->effectCount; ++i) {
        effect* e = chain->effects[i];
        if (e != nullptr) {
            // Set before the update, so that the update treats the values as a first run.
            e->firstRun = true;
            e->UpdateEffectParameters();
        }
    }
}

// ---- Exports --------------------------------------------------------------

static effChain* chainOf(VortaEffChain* handle)
{
    return static_cast<effChain*>(handle);
}

VORTA_API VortaEffChain* effChain_new(void)
{
    return new effChain;
}

VORTA_API int effChain_del(VortaEffChain* handle)
{
    if (handle == nullptr)
        return 0;
    effChain* chain = chainOf(handle);
    // A ringing tail is freed by the engine when it is over (deleter).
    if (chain->deferDeletion())
        return 0;
    chain->clear();
    delete chain;
    return 0;
}

VORTA_API VortaEffChain* effChain_reset(VortaEffChain* handle, int mode)
{
    if (handle == nullptr)
        return nullptr;
    effChain* chain = chainOf(handle);
    chain->reset();
    // Set after the reset, which leaves startDelay alone; any mode other than 1 cancels a delay
    // still running.
    chain->startDelay = mode == 1 ? effChain::kResetStartDelay : 0;
    return handle;
}

VORTA_API void effChain_setInt(VortaEffChain* handle, int index, int value)
{
    if (handle != nullptr)
        chainOf(handle)->setInt(index, value);
}

// Returns with the mutex held, so run waits until UpdateEffectChainStop; each call with a valid
// handle needs that matching stop.
VORTA_API VortaEffChain* UpdateEffectChainStart(VortaEffChain* handle)
{
    if (handle == nullptr)
        return nullptr;
    effChain* chain = chainOf(handle);
    DMutexLock(chain->mtx);
    chain->clear();
    return handle;
}

VORTA_API void UpdateEffectChainIndex(VortaEffChain* handle, int index, VortaEffect* e)
{
    if (handle != nullptr)
        chainOf(handle)->put(index, static_cast<effect*>(e));
}

VORTA_API void UpdateEffectChainStop(VortaEffChain* handle)
{
    if (handle != nullptr)
        DMutexUnlock(chainOf(handle)->mtx);
}
