// What each effect type builds, hands on and runs. An effect dispatches to
// the hooks of its type; a hook left empty means the type has nothing to do
// there. Types whose processing classes are not part of the engine yet have
// no hooks and pass the audio unchanged.
#pragma once

#include "effects/eff.h"

enum class DryRule { Never, FirstIsZero, GainsAtHalf };

struct EffectTypeInfo {
    int floatCount;
    int intCount;
    bool fineAutomation;
    bool simple;  // still runs with disableEffectsOtherThanSimple
    DryRule dry;
};

struct EffectTypeOps {
    // Builds the processing objects into e.objects and sets the parameters'
    // ranges, steps, fixed values and immediate flags.
    void (*create)(effect& e) = nullptr;
    void (*destroy)(effect& e) = nullptr;
    void (*reset)(effect& e, int mode) = nullptr;
    // Integer parameter `index` of set `set` is about to take `value`, on
    // the thread that sets it, before an audio thread can see the value: the
    // type builds there what the value needs.
    void (*prepareInt)(effect& e, int set, int index, int value) = nullptr;
    // Integer parameter `index` of set `set` changed and is immediate.
    void (*immediateInt)(effect& e, int set, int index) = nullptr;
    // Once per parameter update in which immediate integers changed, after
    // all of them were applied.
    void (*immediateIntsApplied)(effect& e) = nullptr;
    // The deferred integer parameters are being applied.
    void (*deferredInts)(effect& e) = nullptr;
    // Hands the real values on to the processing objects (something changed).
    void (*handOn)(effect& e) = nullptr;
    // Processes `frames` frames (at most 128) in place.
    void (*process)(effect& e, float** channels, int frames) = nullptr;
    // Smoothing mode of the chain (after the speeds were recomputed).
    void (*smoothing)(effect& e, int mode) = nullptr;
    // Gain reduction for the level meter (GetEffectLevel mode 1).
    float (*reduction)(effect& e) = nullptr;
    // The inner object the application's displays reach (eff_getptr 0).
    void* (*inner)(effect& e) = nullptr;
    // Tail in frames; without this hook the chain assumes 5000.
    int (*tailLength)(effect& e) = nullptr;
    // The chain handed in a new tempo (e.bpm is already stored).
    void (*bpmChanged)(effect& e) = nullptr;
    // Composition parts keep delay and reverb contents at a level of 0.
    void (*compLayerDefaults)(effect& e) = nullptr;
};

const EffectTypeInfo& effectTypeInfo(int type);
// Never null; an empty set of hooks for types without processing.
const EffectTypeOps* effectTypeOps(int type);

// Hooks of the type families.
extern const EffectTypeOps commonTypeOps;     // 7 "Common"
extern const EffectTypeOps tempoConTypeOps;   // 12 "Tempo Con"
extern const EffectTypeOps shelvesTypeOps;    // 1 "EQ", 8 "EQ Big"
extern const EffectTypeOps bandShelvesTypeOps; // 13 "Eq Big Param"
extern const EffectTypeOps filterTypeOps;     // 2 "Filter"
extern const EffectTypeOps dynamTypeOps;      // 11 "Dynam"
extern const EffectTypeOps reverbTypeOps;     // 5 "Reverb"
extern const EffectTypeOps reverbHCTypeOps;   // 14 "Reverb HC"
extern const EffectTypeOps reverbFadeTypeOps; // 16 "Reverb Fade"
extern const EffectTypeOps limiterTypeOps;    // 19 "Multiband Limiter"
extern const EffectTypeOps delayTypeOps;      // 0 "Delay"
extern const EffectTypeOps chorusTypeOps;     // 3 "Chorus/Flanger"
extern const EffectTypeOps phaserTypeOps;     // 4 "Phaser"
extern const EffectTypeOps distortionTypeOps; // 10 "Distort"
extern const EffectTypeOps lofiTypeOps;       // 18 "Lo-Fi"
extern const EffectTypeOps eightBandTypeOps;   // 15 "ZA Rovore"
extern const EffectTypeOps reducedEightBandTypeOps; // 17 "Vo Rezezu"

// Sets the range and base smoothing step of float parameter i.
void setParamRange(effect& e, int i, float min, float max, float step);

// The type's processing objects, as the type built them.
template <class T>
T& objectsOf(effect& e)
{
    return *static_cast<T*>(e.objects);
}

// Destroys processing objects that are one object of class T.
template <class T>
void destroyObjects(effect& e)
{
    delete static_cast<T*>(e.objects);
}
