// The equaliser and filter types over the parametric filter: 1 "EQ" and
// 8 "EQ Big" (low shelf, band shelf, high shelf), 13 "Eq Big Param" (three
// band shelves) and 2 "Filter" (low-pass, high-pass and band-pass stages whose
// cutoffs follow the cutoff maps and open as the effect fades out).
#include <initializer_list>

#include "core/common76.h"
#include "core/deq.h"
#include "effects/eff.h"
#include "effects/efftypes.h"

namespace {

// ---- Three-band equalisers ---------------------------------------------------

struct Bands {
    // Band b owns effect parameters 3b (frequency), 3b + 1 and 3b + 2 (gain), so the third band
    // uses 6, 7 and 8.
    deq* band[3];
};

Bands& bandsOf(effect& e)
{
    return objectsOf<Bands>(e);
}

void createBands(effect& e, const int (&kinds)[3])
{
    auto* b = new Bands;
    for (int i = 0; i < 3; ++i)
        b->band[i] = deq_create(e.sampleRate, kinds[i], e.channels, false, 0);
    e.objects = b;
    for (int band = 0; band < 3; ++band) {
        // handOnBands computes the frequency from the smoothed value with its own constants 20 and
        // 19980 (20000 - 20). A change of these limits has to be made there as well.
        setParamRange(e, 3 * band, 20, 20000, 0.00295f);
        setParamRange(e, 3 * band + 1, 0, 1, 0.01f);
        setParamRange(e, 3 * band + 2, -24, 24, 0.01f);
    }
}

void createShelves(effect& e)
{
    // Kind 5 is the low shelf, 4 the band shelf and 6 the high shelf.
    createBands(e, {5, 4, 6});
}

void createBandShelves(effect& e)
{
    createBands(e, {4, 4, 4});
}

void destroyBands(effect& e)
{
    Bands& b = bandsOf(e);
    // The filters go first, as the pointers to them live in the struct that is deleted last.
    for (deq* band : b.band)
        deq_freethru(band);
    delete &b;
}

void resetBands(effect& e, int)
{
    for (deq* band : bandsOf(e).band)
        band->reset();
}

void handOnBands(effect& e)
{
    const float* S = e.fSmoothed;
    const float* R = e.fReal;
    for (int b = 0; b < 3; ++b) {
        deq* band = bandsOf(e).band[b];
        // The cube leaves more of the control's travel to low frequencies: 0.5 gives 20 + 19980 *
        // 0.125 = 2517.5, where a linear range would give 10010.
        float s = S[3 * b];
        // The frequency follows the cube of the smoothed value, not its range.
        deq_setparam(band, 0, 20 + 19980 * s * s * s);
        // The filter's indices 1 and 2 are crossed against the effect's order: parameter 3b + 1
        // goes to 2, the gain 3b + 2 to 1.
        deq_setparam(band, 2, R[3 * b + 1]);
        // The gain follows the enable ramp, so 12 is handed on as 3 at level 0.25 and as 0 once
        // the effect is off. This avoids a jump on switching.
        deq_setparam(band, 1, R[3 * b + 2] * e.enableLevel);
    }
}

void processBands(effect& e, float** ch, int frames)
{
    for (deq* band : bandsOf(e).band)
        band->process(ch, nullptr, frames);
}

// ---- Filter --------------------------------------------------------------------

struct Filters {
    // Two copies of each stage, for the optional second stage.
    deq* lowPass[2];
    deq* highPass[2];
    deq* bandPassA[2];
    deq* bandPassB[2];
    // Second signal path for the parallel band-pass mode, one buffer per channel.
    float* scratch[2];
};

Filters& filtersOf(effect& e)
{
    return objectsOf<Filters>(e);
}

template <class Fn>
void eachFilter(Filters& f, Fn fn)
{
    for (int k = 0; k < 2; ++k)
        for (deq* d : {f.lowPass[k], f.highPass[k], f.bandPassA[k], f.bandPassB[k]})
            fn(d);
}

void createFilter(effect& e)
{
    // The braces null the pointers. A mono effect leaves scratch[1] null, and destroyFilter still
    // passes it to freethru.
    auto* f = new Filters{};
    for (int k = 0; k < 2; ++k) {
        f->lowPass[k] = deq_create(e.sampleRate, 0, e.channels, true, 0);
        f->highPass[k] = deq_create(e.sampleRate, 1, e.channels, true, 0);
        f->bandPassA[k] = deq_create(e.sampleRate, 2, e.channels, true, 0);
        f->bandPassB[k] = deq_create(e.sampleRate, 2, e.channels, true, 0);
    }
    // processFilter writes up to `frames` samples here, so a block must not exceed kMaxStep.
    for (int c = 0; c < e.channels; ++c)
        f->scratch[c] = fmal(effect::kMaxStep);
    e.objects = f;
    setParamRange(e, 0, 0, 1, 0.01f);
    // handOnFilter maps the smoothed values itself, so the limits of parameters 1 to 4 do not
    // bound what the filters receive. The Q limits 0.1 and 7 reappear there as 0.1 + 6.9.
    setParamRange(e, 1, 5, 2185, 0.00295f);
    setParamRange(e, 2, 0.1f, 7, 0.00795f);
    setParamRange(e, 3, 5, 2185, 0.00295f);
    setParamRange(e, 4, 0.1f, 7, 0.00795f);
}

void destroyFilter(effect& e)
{
    Filters& f = filtersOf(e);
    eachFilter(f, deq_freethru);
    for (float* s : f.scratch)
        freethru(s);
    delete &f;
}

void resetFilter(effect& e, int)
{
    eachFilter(filtersOf(e), [](deq* d) { d->reset(); });
}

// Tunes both copies of all stages, including those processFilter skips at present, so that adding
// the second stage or changing to band-pass finds them already set.
void handOnFilter(effect& e)
{
    const float* S = e.fSmoothed;
    const int mode = e.iApplied[0][0];
    const float L = e.enableLevel;
    // As the level falls to 0 the cutoffs open fully: switching the effect
    // off sweeps it out.
    float fA = capfreqLOW(1 - L + S[1] * L);
    // Q grows with the square: a smoothed 0.5 at full level gives 0.1 + 6.9 * 0.25 = 1.825. It
    // sinks to 0.1 as the level reaches 0.
    float qA = 0.1f + 6.9f * S[2] * S[2] * L;
    float fB, qB;
    if (mode == 2) {
        // Mode 2 has a second cutoff and Q of its own. Here the argument falls to 0 with the level
        // while that of fA rises to 1, so the two cutoffs move apart.
        fB = capfreqLOW(S[3] * L);
        qB = 0.1f + 6.9f * S[4] * S[4] * L;
    } else {
        // One control serves both single-filter modes; the high side just uses the other map.
        fB = capfreqHI(1 - L + S[1] * L);
        qB = qA;
    }
    Filters& f = filtersOf(e);
    for (int k = 0; k < 2; ++k) {
        for (deq* d : {f.bandPassA[k], f.lowPass[k]}) {
            deq_setparam(d, 0, fA);
            deq_setparam(d, 2, qA);
        }
        for (deq* d : {f.bandPassB[k], f.highPass[k]}) {
            deq_setparam(d, 0, fB);
            deq_setparam(d, 2, qB);
        }
    }
}

void processFilter(effect& e, float** ch, int frames)
{
    Filters& f = filtersOf(e);
    const int mode = e.iApplied[0][0];
    const int last = e.iApplied[0][1] != 0 ? 1 : 0;  // one extra stage at most
    const bool bandPass = e.iApplied[0][2] == 1;
    for (int k = 0; k <= last; ++k) {
        if (bandPass) {
            if (mode == 0) {
                f.bandPassA[k]->process(ch, nullptr, frames);
            } else if (mode == 1) {
                f.bandPassB[k]->process(ch, nullptr, frames);
            } else if (mode == 2) {
                // Both paths need the unfiltered input, so scratch takes it before bandPassA
                // overwrites ch. A refill at k = 1 would discard the output of the first
                // bandPassB.
                if (k == 0)
                    addBuf1(f.scratch, ch, e.channels, frames);
                f.bandPassA[k]->process(ch, nullptr, frames);
                f.bandPassB[k]->process(f.scratch, nullptr, frames);
                // The paths are summed after their last stage; summing earlier would send the
                // mixture through the second bandPassA.
                if (k == last)
                    addBuf(ch, f.scratch, e.channels, frames);
            }
        } else if (mode == 0) {
            f.lowPass[k]->process(ch, nullptr, frames);
        } else if (mode == 1) {
            f.highPass[k]->process(ch, nullptr, frames);
        } else if (mode == 2) {
            // Unlike the two band-passes, these run in series, leaving what both let through.
            f.lowPass[k]->process(ch, nullptr, frames);
            f.highPass[k]->process(ch, nullptr, frames);
        }
    }
}

void smoothingFilter(effect& e, int mode)
{
    bool glide = mode != 1 && mode != 2;
    eachFilter(filtersOf(e), [glide](deq* d) { d->glide = glide; });
}

// The three-band types differ only in their kinds of shelves.
constexpr EffectTypeOps bandOps(void (*create)(effect&))
{
    return {.create = create,
            .destroy = destroyBands,
            .reset = resetBands,
            .handOn = handOnBands,
            .process = processBands};
}

} // namespace

const EffectTypeOps shelvesTypeOps = bandOps(createShelves);
const EffectTypeOps bandShelvesTypeOps = bandOps(createBandShelves);

const EffectTypeOps filterTypeOps = {
    .create = createFilter,
    .destroy = destroyFilter,
    .reset = resetFilter,
    .handOn = handOnFilter,
    .process = processFilter,
    .smoothing = smoothingFilter,
};
