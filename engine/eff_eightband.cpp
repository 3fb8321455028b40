// The effect types over the eight-band engines: 17 "Vo Rezezu" over the
// reduced engine. Every float parameter is handed to the engine, which
// applies changes at its own block boundary (toss).
#include "dumbeddy.h"
#include "eff.h"
#include "efftypes.h"

namespace {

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
