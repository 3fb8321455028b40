// The reverb effect types: 5 "Reverb" and 16 "Reverb Fade" over the older
// reverb, 14 "Reverb HC" over the modulated reverb. Types 5 and 14 pass their
// wet signal through a three-band equaliser per channel.
//
// All three share one mix rule: the mix m goes to the reverb, whose wet output
// is added to the dry signal; the dry signal keeps full level up to m = 0.5
// and falls linearly to 0 at m = 1.
#include <algorithm>
#include <cmath>

#include "core/simd.h"
#include "effects/eff.h"
#include "effects/effcurves.h"
#include "effects/efftypes.h"
#include "effects/eqstate.h"
#include "effects/reverb/delayern.h"
#include "effects/reverb/fverb.h"
#include "effects/reverb/old_fverb.h"
#include "effects/reverb/old_revmodel.h"
#include "effects/reverb/old_revmodel_presets.h"
#include "effects/reverb/revmodel.h"

namespace {

// The integer parameters an older reverb's model is built from: 5 "Reverb"
// uses the first (its preset), 16 "Reverb Fade" all five.
constexpr int kModelInts = 5;

int modelIntsOf(int type)
{
    return type == 16 ? kModelInts : 1;
}

// Those a change of rebuilds the model for: the preset, and of "Reverb
// Fade" its quality, detune and all-pass order too (its fifth, the taps'
// bypass, is set without a rebuild).
int rebuildIntsOf(int type)
{
    return type == 16 ? 4 : 1;
}

int kindSelectorOf(int type)
{
    return type == 16 ? 1 : 0;
}

// An older reverb as its effect type creates it.
old_fverb* makeOldVerb(int type, int channels, int sampleRate)
{
    old_fverb* v = old_fverb_Create(channels, sampleRate, kindSelectorOf(type));
    old_fverb_SetParameter(v, 3, 1);
    v->setParam(6, 0.5f);
    old_fverb_SetParameter(v, 4, 0);
    return v;
}

// Hands the rebuild integers A to a model and rebuilds and clears it.
void rebuildFor(old_revmodel* model, int type, const int* A)
{
    model->modelNumber = A[0];
    if (type == 16) {
        model->setQuality(0, A[1]);
        model->setQuality(1, A[3]);
        model->setDetuneMode(0, A[2]);
    }
    model->setModel(-1);
}

// The re-send of the integer parameters to the model, which rebuilds and
// clears it in place.
void resendModelInts(old_fverb* v, int type, const int* A)
{
    rebuildFor(v->model, type, A);
    if (type == 16)
        v->model->setQualityOption(0, A[4]);
}

// A model rebuilt on the thread that set the integers `ints`, waiting to take
// the live model's place; once it has, it holds the model it replaced until
// that thread frees it.
struct PreparedModel {
    explicit PreparedModel(old_revmodel* m) : model(m) {}
    PreparedModel(const PreparedModel&) = delete;
    PreparedModel& operator=(const PreparedModel&) = delete;
    ~PreparedModel() { delete model; }
    old_revmodel* model;
    int ints[kModelInts] = {};
};

// Replaced models that may wait for the setting thread at once: a swap needs
// a prepared model, and the setting thread frees the replaced ones before it
// hands in the next.
constexpr int kReplacedSlots = 4;

// An older reverb and, for type 5, its wet equalisers.
struct OldReverbObjects {
    OldReverbObjects(int type, int channels, int sampleRate) : verb(makeOldVerb(type, channels, sampleRate))
    {
        // The first parameter update re-sends the integers; re-sent here, on
        // the creating thread, the update finds the model built for them.
        resendModelInts(verb, type, built);
    }
    ~OldReverbObjects()
    {
        delete prepared;
        for (PreparedModel* r : replaced)
            delete r;
        old_fverb_Destroy(verb);
    }
    OldReverbObjects(const OldReverbObjects&) = delete;
    OldReverbObjects& operator=(const OldReverbObjects&) = delete;
    old_fverb* verb;
    EQSTATE eq[2];
    int built[kModelInts] = {}; // what the model was last built for
    // Behind the effect's lock: the model rebuilt for the integers last set,
    // and the models it and its forerunners replaced.
    PreparedModel* prepared = nullptr;
    PreparedModel* replaced[kReplacedSlots] = {};
};

OldReverbObjects& oldOf(effect& e)
{
    return objectsOf<OldReverbObjects>(e);
}

// On the thread that sets integer `index` to `value`, before the audio
// thread can see it: a model rebuilt for the integers it makes, with the
// live model's controls, is handed to the audio thread, and the models
// replaced since the last call are freed. A model still waiting is rebuilt
// again rather than made anew. A preset number outside the presets keeps the
// preset in force, which only the live model knows: that change is rebuilt
// in place.
void prepareOldReverb(effect& e, int set, int index, int value)
{
    const int n = rebuildIntsOf(e.type);
    if (set != 0 || index >= n)
        return;
    int key[kModelInts];
    for (int i = 0; i < kModelInts; ++i)
        key[i] = i == index ? value : e.iParam[0][i];
    PreparedModel* drop[kReplacedSlots + 1] = {};
    PreparedModel* next = nullptr;
    bool wanted = false;
    {
        MutLock hold(e.mtx);
        if (e.typesAllocated) {
            OldReverbObjects& o = oldOf(e);
            std::copy(std::begin(o.replaced), std::end(o.replaced), drop);
            std::fill(std::begin(o.replaced), std::end(o.replaced), nullptr);
            wanted = !std::equal(key, key + n, o.built) &&
                     (o.prepared == nullptr || !std::equal(key, key + n, o.prepared->ints)) &&
                     old_revpresetFor(e.type == 16, key[0]) != nullptr;
            if (wanted)
                std::swap(next, o.prepared);
        }
    }
    for (PreparedModel*& d : drop) {
        delete d;
        d = nullptr;
    }
    if (!wanted)
        return;
    if (next == nullptr)
        next = new PreparedModel(new old_revmodel(e.sampleRate, e.channels, kindSelectorOf(e.type)));
    std::copy_n(key, kModelInts, next->ints);
    bool live = false;
    {
        MutLock hold(e.mtx);
        live = e.typesAllocated;
        if (live)
            next->model->copyControls(*oldOf(e).verb->model);
    }
    if (live)
        rebuildFor(next->model, e.type, next->ints);
    {
        MutLock hold(e.mtx);
        if (live && e.typesAllocated) {
            OldReverbObjects& o = oldOf(e);
            drop[0] = o.prepared;
            o.prepared = next;
            next = nullptr;
        }
    }
    delete drop[0];
    delete next;
}

// On the audio thread, under the effect's lock: the prepared model takes the
// live one's place when it was built for the integers A. Swaps pointers and
// copies the state the model keeps; allocates and frees nothing.
bool swapInPrepared(effect& e, const int* A)
{
    OldReverbObjects& o = oldOf(e);
    PreparedModel* p = o.prepared;
    const int n = rebuildIntsOf(e.type);
    if (p == nullptr || !std::equal(A, A + n, p->ints))
        return false;
    PreparedModel** slot = std::find(std::begin(o.replaced), std::end(o.replaced), nullptr);
    if (slot == std::end(o.replaced))
        return false;
    old_revmodel* live = o.verb->model;
    p->model->takeOver(*live);
    if (e.type == 16)
        p->model->setQualityOption(0, A[4]);
    o.verb->model = p->model;
    p->model = live;
    o.prepared = nullptr;
    *slot = p;
    return true;
}

// The re-send of the integers A (on the audio thread). The first update
// after the creation or a reset finds a clear reverb: when its model was
// built for the same rebuild integers, it is left as it is (only the taps'
// bypass is set), so a transition that starts a reverb rebuilds nothing in
// the output callback. Otherwise the model the setting thread rebuilt for
// them takes the live one's place; only without one (a preset number outside
// the presets) is the model rebuilt here.
void resendOldReverb(effect& e, const int* A)
{
    OldReverbObjects& o = oldOf(e);
    const int n = modelIntsOf(e.type);
    if (e.firstRun && std::equal(A, A + rebuildIntsOf(e.type), o.built)) {
        if (e.type == 16 && A[4] != o.built[4])
            o.verb->model->setQualityOption(0, A[4]);
    } else if (!swapInPrepared(e, A)) {
        resendModelInts(o.verb, e.type, A);
    }
    std::copy_n(A, n, o.built);
}

float dryGain(float m)
{
    return 1 - (2 * m - 1);
}

// Hands a changed hold (freeze) request on to the reverb.
template <typename Verb> void applyHold(effect& e, Verb* verb, void (*setHold)(Verb*, bool))
{
    if (e.reverbHold != e.reverbHoldApplied) {
        e.reverbHoldApplied = e.reverbHold;
        setHold(verb, e.reverbHold);
    }
}

// Adds the wet signal to the (possibly attenuated) dry signal: unfiltered
// when the three band gains are equal, else through the channel's equaliser.
void addWet(effect& e, float** ch, int frames, float m, const float* gains, EQSTATE* eq)
{
    const float d = dryGain(m);
    const bool flat = gains[0] == gains[1] && gains[1] == gains[2];
    for (int c = 0; c < e.channels; ++c) {
        float* out = ch[c];
        const float* wet = e.wetBuffers[c];
        // Four frames to a vector (the compiler leaves these loops scalar,
        // for out and wet might overlap).
        if (m > 0.5f) {
            int i = 0;
            for (; i + 4 <= frames; i += 4)
                simd::store(out + i, simd::load<simd::f4>(out + i) * d);
            for (; i < frames; ++i)
                out[i] *= d;
        }
        if (flat || eq == nullptr) {
            const float g = gains[0];
            int i = 0;
            for (; i + 4 <= frames; i += 4)
                simd::store(out + i, simd::load<simd::f4>(out + i) + simd::load<simd::f4>(wet + i) * g);
            for (; i < frames; ++i)
                out[i] += wet[i] * g;
        }
    }
    if (flat || eq == nullptr)
        return;
    // The bands of both channels' wet signals at once, a piece at a time.
    constexpr int kPiece = 128;
    float bands[3][2][kPiece];
    for (int at = 0; at < frames; at += kPiece) {
        const int n = std::min(kPiece, frames - at);
        const float* wet[2] = {e.wetBuffers[0] + at, e.channels == 2 ? e.wetBuffers[1] + at : nullptr};
        float* low[2] = {bands[0][0], bands[0][1]};
        float* mid[2] = {bands[1][0], bands[1][1]};
        float* high[2] = {bands[2][0], bands[2][1]};
        if (e.channels == 2)
            EQSTATE::splitPair(eq[0], eq[1], wet, low, mid, high, n);
        else
            eq[0].split(wet[0], low[0], mid[0], high[0], n);
        for (int c = 0; c < e.channels; ++c) {
            float* out = ch[c] + at;
            for (int i = 0; i < n; ++i)
                out[i] += low[c][i] * gains[0] + mid[c][i] * gains[1] + high[c][i] * gains[2];
        }
    }
}

void makeOldReverb(effect& e)
{
    e.objects = new OldReverbObjects(e.type, e.channels, e.sampleRate);
}

int tailOld(effect& e)
{
    return old_fverb_getTailTime(oldOf(e).verb);
}

void compLayerOld(effect& e)
{
    oldOf(e).verb->model->muteOnSilence = false;
}

void processOld(effect& e, float** ch, int frames, const float* gains, EQSTATE* eq)
{
    old_fverb* verb = oldOf(e).verb;
    applyHold(e, verb, old_fverb_SetHold);
    verb->setchanstt(monoProcessingSwitchGet());
    auto m = static_cast<float>(std::pow(static_cast<double>(e.fReal[0] * e.enableLevel), 1.35));
    old_fverb_SetParameter(verb, 8, m);
    old_fverb_Process(verb, ch, e.wetBuffers, frames);
    addWet(e, ch, frames, m, gains, eq);
}

// ---- 5 "Reverb" --------------------------------------------------------------

void createReverb(effect& e)
{
    makeOldReverb(e);
    for (EQSTATE& eq : oldOf(e).eq)
        eq.old_initt(440, 3120, e.sampleRate, 0, true);
    for (int i = 0; i < 10; ++i)
        setParamRange(e, i, 0, i == 7 ? 4 : 1, 0.01f);
    e.fixedValue[9] = 1;
}

void resetReverb(effect& e, int)
{
    old_fverb_Reset(oldOf(e).verb);
    for (EQSTATE& eq : oldOf(e).eq)
        eq.reset();
}

void deferredReverb(effect& e)
{
    resendOldReverb(e, e.iApplied[0]);
}

void handOnReverb(effect& e)
{
    OldReverbObjects& o = oldOf(e);
    const float* R = e.fReal;
    const float* S = e.fSmoothed;
    for (int k = 0; k < 3; ++k)
        e.wetEqGain[k] = static_cast<float>(5 * std::pow(static_cast<double>(R[5 + k]), 1.4));
    double low = 100 + 800.0 * S[8];
    double high = low + 200 + 2000 * knobComb41(S[8], 1, 0);
    bool moved = false;
    for (int c = 0; c < e.channels; ++c)
        moved |= o.eq[c].reInitt(static_cast<int>(low), static_cast<int>(high), e.sampleRate, 0, true);
    if (moved && !e.justReset)
        e.enableLevel = 0; // fades in again over the new split
    old_fverb* v = o.verb;
    old_fverb_SetParameter(v, 0, R[1]);
    old_fverb_SetParameter(v, 6, 1);
    old_fverb_SetParameter(v, 1, R[2]);
    old_fverb_SetParameter(v, 2, static_cast<float>(1 - knobComb31(R[2], 1, 0)));
    old_fverb_SetParameter(v, 5, R[4]);
    old_fverb_SetParameter(v, 10, static_cast<float>(knobComb31(R[3], 1, 0.3)));
    old_fverb_SetParameter(v, 18, 0.6f + 0.4f * R[3]);
    old_fverb_SetParameter(v, 19, R[9]);
}

void processReverb(effect& e, float** ch, int frames)
{
    processOld(e, ch, frames, e.wetEqGain, oldOf(e).eq);
}

// ---- 16 "Reverb Fade" --------------------------------------------------------

void createReverbFade(effect& e)
{
    makeOldReverb(e);
    for (int i = 0; i < 14; ++i) {
        bool fine = i == 0 || i == 7 || i == 8 || i == 10;
        setParamRange(e, i, 0, 1, fine ? 0.001f : 0.01f);
    }
    e.fixedValue[13] = 1;
    for (int k = 0; k < 4; ++k)
        e.iImmediate[k] = 1;
}

void resetReverbFade(effect& e, int)
{
    old_fverb_Reset(oldOf(e).verb);
}

// Any change of integers 0 to 3 re-sends every model setting, once per
// update however many changed; integer 4 is deferred and reaches the model
// with the next re-send.
void intsReverbFade(effect& e)
{
    resendOldReverb(e, e.iApplied[0]);
}

void handOnReverbFade(effect& e)
{
    old_fverb* v = oldOf(e).verb;
    const float* R = e.fReal;
    old_fverb_SetParameter(v, 0, R[1]);
    old_fverb_SetParameter(v, 16, R[11]);
    old_fverb_SetParameter(v, 1, R[2]);
    old_fverb_SetParameter(v, 2, static_cast<float>(1 - knobComb31(R[2], 1, 0)));
    old_fverb_SetParameter(v, 5, R[4]);
    old_fverb_SetParameter(v, 9, R[8]);
    old_fverb_SetParameter(v, 10, R[3]);
    old_fverb_SetParameter(v, 18, R[5]);
    old_fverb_SetParameter(v, 11, R[6]);
    old_fverb_SetParameter(v, 12, R[7]);
    old_fverb_SetParameter(v, 13, R[9]);
    old_fverb_SetParameter(v, 14, R[10]);
    old_fverb_SetParameter(v, 15, R[12]);
    old_fverb_SetParameter(v, 19, R[13]);
}

void processReverbFade(effect& e, float** ch, int frames)
{
    const float unity[3] = {1, 1, 1};
    processOld(e, ch, frames, unity, nullptr);
}

// ---- 14 "Reverb HC" -----------------------------------------------------------

constexpr int kDryDelayFrames = 16000;

struct ReverbHCObjects {
    ReverbHCObjects(int channels, int sampleRate)
        : verb(fverb_Create(channels, sampleRate, 1)), dryDelay(channels)
    {
        dryDelay.setDelayInit(kDryDelayFrames, 0);
    }
    ~ReverbHCObjects() { fverb_Destroy(verb); }
    ReverbHCObjects(const ReverbHCObjects&) = delete;
    ReverbHCObjects& operator=(const ReverbHCObjects&) = delete;
    fverb* verb;
    // Delays the dry signal by the latency of the model's band shifters.
    delayern dryDelay;
    EQSTATE eq[2];
};

ReverbHCObjects& hcOf(effect& e)
{
    return objectsOf<ReverbHCObjects>(e);
}

void createReverbHC(effect& e)
{
    auto* o = new ReverbHCObjects(e.channels, e.sampleRate);
    fverb_SetParameter(o->verb, 3, 1);
    fverb_SetParameter(o->verb, 4, 0);
    for (EQSTATE& eq : o->eq)
        eq.old_initt(440, 3120, e.sampleRate, 0, true);
    e.objects = o;
    for (int i = 0; i < 25; ++i)
        setParamRange(e, i, 0, i == 5 || i == 7 || i == 9 ? 4 : 1, 0.01f);
}

void resetReverbHC(effect& e, int)
{
    fverb_Reset(hcOf(e).verb);
    for (EQSTATE& eq : hcOf(e).eq)
        eq.reset();
}

void deferredReverbHC(effect& e)
{
    revmodel* model = hcOf(e).verb->model;
    model->setPreset(e.iApplied[0][0]);
    model->limiterOn = e.iApplied[0][1];
}

void handOnReverbHC(effect& e)
{
    ReverbHCObjects& o = hcOf(e);
    const float* R = e.fReal;
    fverb_SetParameter(o.verb, 0, R[1]);
    fverb_SetParameter(o.verb, 1, R[2]);
    fverb_SetParameter(o.verb, 2, R[3]);
    fverb_SetParameter(o.verb, 5, R[4]);
    for (int c = 0; c < e.channels; ++c)
        o.eq[c].reInitt(static_cast<int>(100 + 1100 * R[6]), static_cast<int>(1200 + 2400 * R[8]),
                        e.sampleRate, 0, true);
    for (int j = 0; j < 15; ++j)
        fverb_SetParameter(o.verb, 10 + j, R[10 + j]);
}

void processReverbHC(effect& e, float** ch, int frames)
{
    ReverbHCObjects& o = hcOf(e);
    applyHold(e, o.verb, fverb_SetHold);
    const float m = e.fReal[0] * e.enableLevel;
    fverb_SetParameter(o.verb, 30, m);
    fverb_Process(o.verb, ch, e.wetBuffers, frames);
    const int latency = o.verb->model->shiftLatency;
    if (latency > 0) {
        o.dryDelay.setDelay(std::min(latency, kDryDelayFrames), frames);
        o.dryDelay.process(ch, frames, 0);
    }
    const float gains[3] = {e.fReal[5], e.fReal[7], e.fReal[9]};
    addWet(e, ch, frames, m, gains, o.eq);
}

int tailReverbHC(effect& e)
{
    return fverb_getTailTime(hcOf(e).verb);
}

void* innerReverbHC(effect& e)
{
    return hcOf(e).verb->model;
}

void compLayerReverbHC(effect& e)
{
    hcOf(e).verb->model->clearOnZeroWet = false;
}

} // namespace

const EffectTypeOps reverbHCTypeOps = {
    .create = createReverbHC,
    .destroy = destroyObjects<ReverbHCObjects>,
    .reset = resetReverbHC,
    .deferredInts = deferredReverbHC,
    .handOn = handOnReverbHC,
    .process = processReverbHC,
    .inner = innerReverbHC,
    .tailLength = tailReverbHC,
    .compLayerDefaults = compLayerReverbHC,
};

const EffectTypeOps reverbTypeOps = {
    .create = createReverb,
    .destroy = destroyObjects<OldReverbObjects>,
    .reset = resetReverb,
    .prepareInt = prepareOldReverb,
    .deferredInts = deferredReverb,
    .handOn = handOnReverb,
    .process = processReverb,
    .tailLength = tailOld,
    .compLayerDefaults = compLayerOld,
};

const EffectTypeOps reverbFadeTypeOps = {
    .create = createReverbFade,
    .destroy = destroyObjects<OldReverbObjects>,
    .reset = resetReverbFade,
    .prepareInt = prepareOldReverb,
    .immediateIntsApplied = intsReverbFade,
    .handOn = handOnReverbFade,
    .process = processReverbFade,
    .tailLength = tailOld,
    .compLayerDefaults = compLayerOld,
};
