// The dynamics types: 11 "Dynam" over the side-chain compressor.
#include "eff.h"
#include "efftypes.h"
#include "zmcompress.h"

namespace {

// objects is an untyped pointer; for this type it holds the zmcompress made in createDynam, and
// these functions depend on that.
zmcompress& compressorOf(effect& e)
{
    return *static_cast<zmcompress*>(e.objects);
}

void createDynam(effect& e)
{
    e.objects = new zmcompress(e.sampleRate, e.channels, 1);
    for (int i = 0; i < 10; ++i)
        setParamRange(e, i, 0.0001f, 1.0001f, 0.01f);
    // Marks the four integer settings that intsDynam forwards.
    for (int k = 0; k < 4; ++k)
        e.iImmediate[k] = 1;
}

void destroyDynam(effect& e)
{
    // Pairs with the new in createDynam; no other function here may touch the effect's compressor
    // afterwards.
    delete &compressorOf(e);
}

void resetDynam(effect& e, int)
{
    compressorOf(e).reset(0);
}

// Any change of an integer setting re-sends all four at once, without a fade.
void intsDynam(effect& e, int, int)
{
    for (int k = 0; k < 4; ++k)
        compressorOf(e).setParamI(k, e.iApplied[0][k]);
}

void handOnDynam(effect& e)
{
    // The effect's parameters 1 to 8 go to the compressor under other indices, so the two
    // numberings must not be mixed up. The first is scaled as well: 0.5 arrives as 3.5. Parameters
    // 0 and 9 are not handed on here.
    zmcompress& c = compressorOf(e);
    const float* R = e.fReal;
    c.setParamF(5, 7 * R[1]);
    c.setParamF(11, R[2]);
    c.setParamF(8, R[3]);
    c.setParamF(0, R[4]);
    c.setParamF(1, R[5]);
    c.setParamF(2, R[6]);
    c.setParamF(3, R[7]);
    c.setParamF(6, R[8]);
}

void processDynam(effect& e, float** ch, int frames)
{
    compressorOf(e).process(ch, frames);
}

float reductionDynam(effect& e)
{
    return compressorOf(e).reduction();
}

} // namespace

const EffectTypeOps dynamTypeOps = {
    .create = createDynam,
    .destroy = destroyDynam,
    .reset = resetDynam,
    .immediateInt = intsDynam,
    .handOn = handOnDynam,
    .process = processDynam,
    .reduction = reductionDynam,
};
