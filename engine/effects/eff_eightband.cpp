// The effect types over the eight-band engines: 15 "ZA Rovore" over the
// eight-band engine in effect mode and 17 "Vo Rezezu" over the reduced
// engine. Every float parameter is handed to the engine, which applies
// changes at its own block boundary (toss).
#include "effects/eff.h"
#include "effects/efftypes.h"
#include "eightband/dumbeddy.h"
#include "eightband/eightweight.h"

namespace {

// ---- 15 "ZA Rovore" -------------------------------------------------------------

constexpr int kEightFloats = 99;
constexpr int kEightInts = 47;

eightWeight* eightOf(effect& e) { return static_cast<eightWeight*>(e.objects); }

void createEight(effect& e)
{
    auto* engine = new eightWeight(e.sampleRate, e.channels, 8);
    engine->setEffectMode();
    e.objects = engine;
    for (int i = 0; i < kEightFloats; ++i)
        setParamRange(e, i, 0, 1, 0.01f);
    for (int k = 0; k < kEightInts; ++k)
        e.iImmediate[k] = 1;
}

void eightInt(effect& e, int set, int index)
{
    // The engine has no use for index 0; it is handed on as index 4.
    eightOf(e)->setiParamEff(set, index == 0 ? 4 : index, e.iApplied[set][index], e.firstRun ? 11 : 0);
}

void handOnEight(effect& e)
{
    // Index 99 has no range and carries nothing.
    for (int i = 0; i < kEightFloats; ++i)
        eightOf(e)->setParamEff(i, e.fReal[i], 0);
}

void processEight(effect& e, float** ch, int frames)
{
    eightWeight* w = eightOf(e);
    w->toss();
    w->process(ch, frames);
}

// ---- 17 "Vo Rezezu" ---------------------------------------------------------

dumbeddy* reducedOf(effect& e) { return static_cast<dumbeddy*>(e.objects); }

void createReduced(effect& e)
{
    e.objects = new dumbeddy(e.sampleRate, e.channels, 8);
    for (int i = 0; i < 51; ++i)
        setParamRange(e, i, 0, 1, 0.01f);
    e.iImmediate[0] = e.iImmediate[1] = 1;
}

void reducedInts(effect& e, int, int)
{
    dumbeddy* d = reducedOf(e);
    d->setiParamEff(0, e.iApplied[0][0], 0);
    d->setiParamEff(1, e.iApplied[0][1], 0);
}

void handOnReduced(effect& e)
{
    // The engine reads indices below 30; the rest carry nothing.
    for (int i = 0; i < dumbeddy::paramCount; ++i)
        reducedOf(e)->setParamEff(i, e.fReal[i], 0);
}

void processReduced(effect& e, float** ch, int frames)
{
    dumbeddy* d = reducedOf(e);
    d->toss();
    d->process(ch, frames);
}

} // namespace

const EffectTypeOps eightBandTypeOps = {
    .create = createEight,
    .destroy = destroyObjects<eightWeight>,
    .reset = [](effect& e, int mode) { eightOf(e)->reset(mode == 10 ? 10 : 0); },
    .immediateInt = eightInt,
    .handOn = handOnEight,
    .process = processEight,
    .inner = [](effect& e) -> void* { return e.objects; },
};

const EffectTypeOps reducedEightBandTypeOps = {
    .create = createReduced,
    .destroy = destroyObjects<dumbeddy>,
    .reset = [](effect& e, int) { reducedOf(e)->reset(0); },
    .immediateInt = reducedInts,
    .handOn = handOnReduced,
    .process = processReduced,
    .inner = [](effect& e) -> void* { return e.objects; },
};

// ---- Exports --------------------------------------------------------------

VORTA_API float du_DispValue(void* engine, int band)
{
    if (engine == nullptr)
        return 0;
    return static_cast<float>(static_cast<dumbeddy*>(engine)->getDispValue(band));
}
