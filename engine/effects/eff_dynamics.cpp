// The dynamics types: 11 "Dynam" over the side-chain compressor and
// 19 "Multiband Limiter" over the three-band limiter.
#include "effects/eff.h"
#include "effects/efftypes.h"
#include "effects/mbandlim.h"
#include "effects/zmcompress.h"

namespace {

zmcompress& compressorOf(effect& e)
{
    return objectsOf<zmcompress>(e);
}

void createDynam(effect& e)
{
    e.objects = new zmcompress(e.sampleRate, e.channels, 1);
    for (int i = 0; i < 10; ++i)
        setParamRange(e, i, 0.0001f, 1.0001f, 0.01f);
    for (int k = 0; k < 4; ++k)
        e.iImmediate[k] = 1;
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

// ---- Multiband Limiter ---------------------------------------------------------

mbandlim& limiterOf(effect& e)
{
    return objectsOf<mbandlim>(e);
}

void createLimiter(effect& e)
{
    e.objects = new mbandlim(e.sampleRate, e.channels);
    for (int i = 0; i < 20; ++i)
        setParamRange(e, i, 0, 1, 0.01f);
    for (int k = 0; k < 5; ++k)
        e.iImmediate[k] = 1;
}

void resetLimiter(effect& e, int)
{
    limiterOf(e).reset();
}

// Any change re-sends the switch, the three solos and the dynamics mode.
void intsLimiter(effect& e, int, int)
{
    mbandlim& m = limiterOf(e);
    const int* A = e.iApplied[0];
    m.parami(1, 0, e.enabled ? 1 : 0);
    m.parami(0, 0, A[0]);
    m.parami(0, 1, A[1]);
    m.parami(0, 2, A[2]);
    m.parami(2, 0, A[3]);
}

void handOnLimiter(effect& e)
{
    // Limiter parameter index for each effect parameter 1 .. 19.
    static constexpr int kIndex[20] = {-1, 0, 1, 4, 5, 3, 6, 7, 10, 11, 9, 12, 22, 16, 17, 15, 18, 13, 8, 20};
    mbandlim& m = limiterOf(e);
    const float* R = e.fReal;
    for (int i = 1; i < 20; ++i)
        m.paramf(kIndex[i], R[i]);
    // The drive of every band follows parameter 18.
    m.paramf(2, R[18]);
    m.paramf(14, R[18]);
}

void processLimiter(effect& e, float** ch, int frames)
{
    limiterOf(e).process(ch, frames);
}

void* innerLimiter(effect& e)
{
    return &limiterOf(e);
}

} // namespace

const EffectTypeOps dynamTypeOps = {
    .create = createDynam,
    .destroy = destroyObjects<zmcompress>,
    .reset = resetDynam,
    .immediateInt = intsDynam,
    .handOn = handOnDynam,
    .process = processDynam,
    .reduction = reductionDynam,
};

const EffectTypeOps limiterTypeOps = {
    .create = createLimiter,
    .destroy = destroyObjects<mbandlim>,
    .reset = resetLimiter,
    .immediateInt = intsLimiter,
    .handOn = handOnLimiter,
    .process = processLimiter,
    .inner = innerLimiter,
};
