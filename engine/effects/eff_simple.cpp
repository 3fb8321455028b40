// The types without processing objects that do something: 7 "Common" (gain,
// pan and mono sum done by the effect itself) and 12 "Tempo Con" (the deck
// player reads its automation).
#include <cmath>

#include "effects/eff.h"
#include "effects/efftypes.h"

namespace {

void createCommon(effect& e)
{
    // Every value is taken at once (step 0); the effect interpolates per frame.
    setParamRange(e, 0, 0, 1, 0);   // mix
    setParamRange(e, 1, 0, 1, 0);
    setParamRange(e, 2, 0, 10, 0);
    setParamRange(e, 3, -1, 1, 0);  // pan
    setParamRange(e, 4, 0, 2, 0);
    for (int i = 5; i <= 8; ++i)
        setParamRange(e, i, 0, 1, 0);
}

void processCommon(effect& e, float** ch, int frames)
{
    float amount = 0, keep = 1, mix = 0;
    float send[2] = {};
    bool perFrame = e.fParamAltAny();
    for (int k = 0; k < frames; ++k) {
        if (k == 0 || perFrame) {
            e.fpr_precision_samplepos(k);
            const float* V = e.fRealStep;
            mix = V[0] * e.enableLevel;
            amount = V[1] * V[2] * V[4] * mix;
            float pan = V[3];
            keep = 1 - std::fabs(pan);
            send[0] = pan < 0 ? std::fabs(pan) : 0;
            send[1] = pan >= 0 ? pan : 0;
        }
        float sum = e.channels == 2 ? ch[0][k] + ch[1][k] : ch[0][k];
        for (int c = 0; c < e.channels; ++c)
            ch[c][k] = ch[c][k] * (amount * keep + 1 - mix) + amount * sum * send[c];
    }
}

void createTempoCon(effect& e)
{
    for (int i = 1; i <= 39; ++i)
        setParamRange(e, i, 0, 1, 0.01f);
}

} // namespace

const EffectTypeOps commonTypeOps = {
    .create = createCommon,
    .process = processCommon,
};

const EffectTypeOps tempoConTypeOps = {
    .create = createTempoCon,
};
