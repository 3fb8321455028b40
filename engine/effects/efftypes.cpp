/*
 * Looks up an effect type's fixed properties and the hooks that do its work, and stores parameter
 * ranges on an effect. Both lookups hand out objects of static storage, so a result stays valid
 * while the program runs. The property table is ordered by type number but the hooks are picked by
 * a switch, so a new type needs an entry in both.
 */
#include "effects/efftypes.h"

#include "effects/eff.h"

namespace {

using D = DryRule;

// float / integer parameter counts, fine automation, simple, dry rule.
const EffectTypeInfo kInfo[effect::kTypes] = {
    {11, 4, false, false, D::FirstIsZero},   // 0 "Delay"
    {9, 1, true, true, D::GainsAtHalf},      // 1 "EQ"
    {5, 3, true, true, D::Never},            // 2 "Filter"
    {8, 1, false, false, D::FirstIsZero},    // 3 "Chorus/Flanger"
    {6, 1, false, false, D::FirstIsZero},    // 4 "Phaser"
    {10, 1, false, false, D::FirstIsZero},   // 5 "Reverb"
    {0, 0, false, false, D::Never},          // 6 "Empty"
    {9, 1, false, true, D::Never},           // 7 "Common"
    {9, 1, true, true, D::GainsAtHalf},      // 8 "EQ Big"
    {0, 0, false, false, D::Never},          // 9 "Distort-"
    {20, 2, false, false, D::FirstIsZero},   // 10 "Distort"
    {10, 4, false, false, D::Never},         // 11 "Dynam"
    {40, 0, false, false, D::Never},         // 12 "Tempo Con"
    {9, 1, true, true, D::GainsAtHalf},      // 13 "Eq Big Param"
    {25, 2, false, false, D::FirstIsZero},   // 14 "Reverb HC"
    {99, 47, false, false, D::Never},        // 15 "ZA Rovore"
    {14, 5, false, false, D::FirstIsZero},   // 16 "Reverb Fade"
    {51, 2, false, false, D::Never},         // 17 "Vo Rezezu"
    {10, 2, false, false, D::FirstIsZero},   // 18 "Lo-Fi"
    {20, 5, false, false, D::Never},         // 19 "Multiband Limiter"
};

// The struct's default initializers leave each hook null, so a caller has to test a hook before
// calling it.
const EffectTypeOps kNoOps{};

} // namespace

const EffectTypeInfo& effectTypeInfo(int type)
{
    // The index is not checked: type has to lie in 0 to kTypes - 1, whereas effectTypeOps accepts
    // any number.
    return kInfo[type];
}

const EffectTypeOps* effectTypeOps(int type)
{
    switch (type) {
    case 0: return &delayTypeOps;
    case 1:
    case 8: return &shelvesTypeOps;
    case 2: return &filterTypeOps;
    case 3: return &chorusTypeOps;
    case 4: return &phaserTypeOps;
    case 5: return &reverbTypeOps;
    case 7: return &commonTypeOps;
    case 10: return &distortionTypeOps;
    case 11: return &dynamTypeOps;
    case 12: return &tempoConTypeOps;
    case 13: return &bandShelvesTypeOps;
    case 14: return &reverbHCTypeOps;
    case 15: return &eightBandTypeOps;
    case 16: return &reverbFadeTypeOps;
    case 17: return &reducedEightBandTypeOps;
    case 18: return &lofiTypeOps;
    case 19: return &limiterTypeOps;
    // Types 6 and 9 end up here, as does a number outside the table.
    default: return &kNoOps;
    }
}

void setParamRange(effect& e, int i, float min, float max, float step)
{
    e.rangeMin[i] = min;
    // The width is kept instead of the upper end: min 20 and max 220 store 20 and 200.
    e.rangeSpan[i] = max - min;
    e.speedBase[i] = step;
}
