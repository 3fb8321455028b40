// The effect types that own one delay line, phaser, distortion or lo-fi unit:
// 0 "Delay" and 3 "Chorus/Flanger" (dflang), 4 "Phaser" (dphas),
// 10 "Distort" (dist2) and 18 "Lo-Fi" (lofieff).
#include <algorithm>

#include "effects/dflang.h"
#include "effects/dist2.h"
#include "effects/eff.h"
#include "effects/effchain.h"
#include "effects/efftypes.h"
#include "effects/lofi.h"
#include "effects/phaser.h"

namespace {

// These casts hold only for an effect whose own type created the object: dflang belongs to types 0
// and 3, the others to one type each.
dflang* lineOf(effect& e) { return static_cast<dflang*>(e.objects); }
dphas* phaserOf(effect& e) { return static_cast<dphas*>(e.objects); }
dist2* distortionOf(effect& e) { return static_cast<dist2*>(e.objects); }
lofieff* lofiOf(effect& e) { return static_cast<lofieff*>(e.objects); }

// Hands real value R[i] to setter index `to` when parameter i moved.
void ifDirty(effect& e, int i, int to)
{
    if (e.dirty[i])
        dflang_setvalue(lineOf(e), to, e.fReal[i]);
}

// ---- 0 "Delay" ----------------------------------------------------------

void createDelay(effect& e)
{
    // The last argument is 1 here and 0 for the chorus. Both types share the dflang class and its
    // destroy, reset and tail hooks.
    e.objects = dflang_create(e.sampleRate, e.channels, 1);
    if (e.objects != nullptr)
        lineOf(e)->setDelayMode(1);
    setParamRange(e, 0, 0, 1, 0.01f);           // mix
    setParamRange(e, 1, 0.0001f, 0.9801f, 0.01f); // feedback
    setParamRange(e, 2, 0.0001f, 1.0001f, 0.01f); // modulation and pan rate
    setParamRange(e, 3, 0, 1, 0.01f);           // pan amount
    setParamRange(e, 4, 20, 6000, 0.0005f);     // high-pass cutoff
    setParamRange(e, 5, 0.01f, 1.01f, 0.01f);   // delay amount
    setParamRange(e, 6, 0, 1, 0.01f);           // depth
    setParamRange(e, 7, 0, 1, 0.01f);           // beat length
    setParamRange(e, 8, 0, 4, 0.01f);           // wet level
    setParamRange(e, 9, 0.1f, 5, 0.01f);        // high-pass Q
    setParamRange(e, 10, 0, 1, 0.01f);          // input gain (automation only)
    // The two indices marked here are the ones immediateDelayInt handles. Index 1 is not marked
    // and is applied in deferredDelayInts.
    e.iImmediate[0] = 1;                        // note length
    e.iImmediate[3] = 1;                        // extended delay
}

void immediateDelayInt(effect& e, int set, int index)
{
    dflang* d = lineOf(e);
    if (index == 0)
        d->setDelLen(e.iApplied[set][0]);
    else if (index == 3)
        d->setExtendedDelay(e.iApplied[set][3]);
}

// Sends the note length together with the mode, which is inverted: setting 0 selects mode 1, the
// one createDelay starts with, and setting 1 selects mode 0.
void deferredDelayInts(effect& e)
{
    dflang* d = lineOf(e);
    d->setDelLen(e.iApplied[0][0]);
    d->setDelayMode(1 - e.iApplied[0][1]);
}

void handOnDelay(effect& e)
{
    const float* R = e.fReal;
    dflang* d = lineOf(e);
    // Sent on each call without a look at the dirty flag, because the enable ramp can move while
    // the parameter rests. A mix of 0.8 at level 0.5 is handed on as 0.4.
    dflang_setvalue(d, 0, R[0] * e.enableLevel);
    // From here on the numbering differs between effect and line: feedback is parameter 1 but
    // index 2, the delay amount parameter 5 but index 1.
    ifDirty(e, 1, 2);
    // One parameter drives two rates of the line, modulation (3) and pan (6), so ifDirty with its
    // single target does not fit.
    if (e.dirty[2]) {
        dflang_setvalue(d, 3, R[2]);
        dflang_setvalue(d, 6, R[2]);
    }
    ifDirty(e, 3, 5);
    ifDirty(e, 4, 7);
    ifDirty(e, 5, 1);
    ifDirty(e, 6, 4);
    ifDirty(e, 7, 8);
    ifDirty(e, 8, 9);
    ifDirty(e, 9, 10);
    // An fAuto of -1 means that no automation is present. The input gain is then 1, whatever value
    // the parameter itself holds. Sending it on each call also restores 1 after automation ends.
    dflang_setvalue(d, 11, e.fAuto[10] != -1 ? R[10] : 1.0f);
}

void processDelay(effect& e, float** ch, int frames)
{
    dflang* d = lineOf(e);
    // The tempo has to be in place before the block is processed, as processDelay does not receive
    // it as an argument.
    d->hostTempo = e.bpm;
    // Input and output are the same buffers, so the line works in place.
    d->processDelay(ch, ch, frames);
}

void delayTempo(effect& e)
{
    // Recompute with the tempo just handed in, not the last block's.
    dflang* d = lineOf(e);
    // updateParams takes no tempo argument, so the member must be set first.
    d->hostTempo = e.bpm;
    d->updateParams();
}

void delayKeepsContents(effect& e)
{
    // Reached through the compLayerDefaults hook; createDelay itself leaves this flag as the line
    // set it.
    lineOf(e)->clearOnSilence = false;
}

// ---- 0 and 3: the line's common hooks -------------------------------------

void destroyLine(effect& e) { dflang_delete(lineOf(e)); }
void resetLine(effect& e, int) { lineOf(e)->reset(); }
int lineTail(effect& e) { return lineOf(e)->gTailt(); }

// ---- 3 "Chorus/Flanger" -----------------------------------------------------

void createChorus(effect& e)
{
    e.objects = dflang_create(e.sampleRate, e.channels, 0);
    setParamRange(e, 0, 0, 3, 0.01f);            // mix
    setParamRange(e, 1, 0.0001f, 0.9801f, 0.01f); // feedback
    setParamRange(e, 2, 0.0001f, 1.0001f, 0.01f); // modulation rate
    setParamRange(e, 3, 0.0001f, 1.0001f, 0.01f); // depth
    setParamRange(e, 4, 0, 1, 0.01f);            // pan amount
    setParamRange(e, 5, 0.01f, 10, 0.01f);       // pan rate
    setParamRange(e, 6, 20, 6000, 0.0005f);      // high-pass cutoff
    setParamRange(e, 7, 0, 1, 0.01f);            // delay amount
}

void handOnChorus(effect& e)
{
    // Parameter 0 carries the enable ramp, as in handOnDelay. Parameters 1 to 6 go to the index
    // one higher, and the delay amount, 7, goes to index 1. Modulation rate and pan rate are
    // separate parameters here.
    dflang_setvalue(lineOf(e), 0, e.fReal[0] * e.enableLevel);
    ifDirty(e, 1, 2);
    ifDirty(e, 2, 3);
    ifDirty(e, 3, 4);
    ifDirty(e, 4, 5);
    ifDirty(e, 5, 6);
    ifDirty(e, 6, 7);
    ifDirty(e, 7, 1);
}

void processChorus(effect& e, float** ch, int frames)
{
    dflang_process(lineOf(e), ch, ch, frames);
}

// ---- 4 "Phaser" ---------------------------------------------------------------

void createPhaser(effect& e)
{
    e.objects = dphaser_create(e.sampleRate, e.channels);
    setParamRange(e, 0, 0, 1, 0.01f);           // depth
    setParamRange(e, 1, 0, 0.992f, 0.01f);      // feedback
    setParamRange(e, 2, 0.0001f, 4.0001f, 0.01f); // rate (Hz)
    setParamRange(e, 3, 0, 1, 0.01f);           // depth scale
    setParamRange(e, 4, 0, 1, 0.01f);           // low
    setParamRange(e, 5, 0, 1, 0.01f);           // high
}

void destroyPhaser(effect& e) { dphas_delete(phaserOf(e)); }
void resetPhaser(effect& e, int) { phaserOf(e)->reset(); }
int phaserTail(effect& e) { return phaserOf(e)->taillen(); }
// createPhaser marks no integer as immediate, so the phaser's one integer setting arrives by this
// deferred route.
void deferredPhaserInts(effect& e) { dphas_setivalue(phaserOf(e), 0, e.iApplied[0][0]); }

void handOnPhaser(effect& e)
{
    dphas* p = phaserOf(e);
    const float* R = e.fReal;
    // Index 0 carries the enable ramp and is therefore sent on each call, even when the parameter
    // did not move.
    dphas_setvalue(p, 0, R[0] * e.enableLevel);
    // Parameter i goes to setter index to[i].
    static constexpr int to[6] = {0, 2, 3, 1, 4, 5};
    // Starts at 1 because the scaled value 0 has already been sent; an unscaled one would undo the
    // ramp. For example, parameter 3 goes to index 1 and parameter 1 to index 2.
    for (int i = 1; i < 6; ++i)
        if (e.dirty[i])
            dphas_setvalue(p, to[i], R[i]);
}

void processPhaser(effect& e, float** ch, int frames)
{
    dphas_process(phaserOf(e), ch, ch, frames);
}

// ---- 10 "Distort" ---------------------------------------------------------------

void createDistortion(effect& e)
{
    e.objects = new dist2(e.sampleRate, e.channels);
    for (int i = 0; i < 20; ++i)
        setParamRange(e, i, 0, 1, 0.01f);
}

void destroyDistortion(effect& e) { delete distortionOf(e); }
void resetDistortion(effect& e, int) { distortionOf(e)->reset(); }
// Never shorter than what the chain assumes for a type without a tail.
int distortionTail(effect& e) { return std::max(effChain::kDefaultTail, distortionOf(e)->taillen()); }

void handOnDistortion(effect& e)
{
    dist2* d = distortionOf(e);
    // Parameter 0 fades with the enable level. The other 19 keep their index and are sent without
    // a dirty check, so this hook does not depend on the flags.
    d->setValue(0, e.fReal[0] * e.enableLevel);
    for (int i = 1; i < 20; ++i)
        d->setValue(i, e.fReal[i]);
}

void processDistortion(effect& e, float** ch, int frames)
{
    distortionOf(e)->process(ch, ch, frames);
}

// ---- 18 "Lo-Fi" -------------------------------------------------------------------

void createLofi(effect& e)
{
    e.objects = new lofieff(e.sampleRate, e.channels);
    // Ten parameters get a range, but handOnLofi passes on just 0 to 5.
    for (int i = 0; i < 10; ++i)
        setParamRange(e, i, 0, 1, 0.01f);
}

void destroyLofi(effect& e) { delete lofiOf(e); }
void resetLofi(effect& e, int) { lofiOf(e)->reset(); }
// Takes the longer of the two lengths, as distortionTail does, so a short tail of the unit cannot
// cut below the chain's default.
int lofiTail(effect& e) { return std::max(effChain::kDefaultTail, lofiOf(e)->taillen()); }

void handOnLofi(effect& e)
{
    lofieff* l = lofiOf(e);
    // Parameter 0 again carries the enable ramp; 1 to 5 keep their index and go out unscaled.
    l->setParamF(0, e.fReal[0] * e.enableLevel);
    for (int k = 1; k <= 5; ++k)
        l->setParamF(k, e.fReal[k]);
}

void processLofi(effect& e, float** ch, int frames)
{
    lofiOf(e)->process(ch, frames);
}

} // namespace

// Of the types in this group, the delay alone reacts to tempo changes and has an immediate integer
// hook. A new integer setting needs its index in immediateDelayInt or deferredDelayInts to reach
// the line.
const EffectTypeOps delayTypeOps = {
    .create = createDelay,
    .destroy = destroyLine,
    .reset = resetLine,
    .immediateInt = immediateDelayInt,
    .deferredInts = deferredDelayInts,
    .handOn = handOnDelay,
    .process = processDelay,
    .tailLength = lineTail,
    .bpmChanged = delayTempo,
    .compLayerDefaults = delayKeepsContents,
};

// There are no integer hooks, so integer settings do not reach the line for this type, and no
// tempo hook, as processChorus does not use the tempo.
const EffectTypeOps chorusTypeOps = {
    .create = createChorus,
    .destroy = destroyLine,
    .reset = resetLine,
    .handOn = handOnChorus,
    .process = processChorus,
    .tailLength = lineTail,
};

const EffectTypeOps phaserTypeOps = {
    .create = createPhaser,
    .destroy = destroyPhaser,
    .reset = resetPhaser,
    .deferredInts = deferredPhaserInts,
    .handOn = handOnPhaser,
    .process = processPhaser,
    .tailLength = phaserTail,
};

const EffectTypeOps distortionTypeOps = {
    .create = createDistortion,
    .destroy = destroyDistortion,
    .reset = resetDistortion,
    .handOn = handOnDistortion,
    .process = processDistortion,
    .tailLength = distortionTail,
};

const EffectTypeOps lofiTypeOps = {
    .create = createLofi,
    .destroy = destroyLofi,
    .reset = resetLofi,
    .handOn = handOnLofi,
    .process = processLofi,
    .tailLength = lofiTail,
};
