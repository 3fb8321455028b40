// The equaliser and filter types in chains: settings reach the filters, the
// sound matches the filters' own response, switching off sweeps the filter
// open, deferred settings fade, and automation uses fine steps.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "core/deq.h"
#include "effect_fixture.h"
#include "effects/transpoints.h"

namespace {

deq* const* bandsOf(VortaEffect* e)
{
    return static_cast<deq* const*>(effectOf(e)->objects);  // low, middle, high
}

// The filter stages of a "Filter": low-pass, high-pass, band-pass A and B,
// each twice.
struct FilterStages {
    deq* lowPass[2];
    deq* highPass[2];
    deq* bandPassA[2];
    deq* bandPassB[2];
};

const FilterStages& stagesOf(VortaEffect* e)
{
    return *static_cast<const FilterStages*>(effectOf(e)->objects);
}

// An equaliser band setting: frequency in Hz, Q 0..1, gain in dB.
void setBand(VortaEffect* e, int band, float hz, float q, float db)
{
    UpdateEffectfParam(e, 3 * band, static_cast<float>(std::cbrt((hz - 20) / 19980.0)));
    UpdateEffectfParam(e, 3 * band + 1, q);
    UpdateEffectfParam(e, 3 * band + 2, userValue(db, -24, 24));
}

void runBlock(VortaEffChain* chain, float** ch, int frames)
{
    doEffCont(chainOf(chain), ch, nullptr, frames);
}

} // namespace

TEST(EqualiserTypes, DefaultsAndTheDrySetting)
{
    VortaEffect* e = CreateEffect(44100, 1, false);
    switchOnNow(e);
    VortaEffChain* chain = chainWith({e});
    Block b(256, 0.5f, 0.5f);
    runBlock(chain, b.ch(), 256);
    for (int band = 0; band < 3; ++band) {
        const deq* d = bandsOf(e)[band];
        EXPECT_FLOAT_EQ(d->currentFreq, 20) << band;
        EXPECT_FLOAT_EQ(d->currentQ, 0) << band;
        EXPECT_FLOAT_EQ(d->currentGain, -24) << band;
    }
    EXPECT_FALSE(effectOf(e)->isDry());

    for (int band = 0; band < 3; ++band)
        UpdateEffectfParam(e, 3 * band + 2, 0.5f);
    effectOf(e)->resetA();
    EXPECT_TRUE(effectOf(e)->isDry());
    Block noise(512);
    for (int f = 0; f < 512; ++f)
        noise.l[f] = noise.r[f] = std::sin(f * 0.37f) * 0.7f;
    Block dry = noise;
    runBlock(chain, noise.ch(), 512);
    EXPECT_EQ(noise.l, dry.l) << "three shelves at 0 dB pass the signal bit-exactly";
    EXPECT_EQ(noise.r, dry.r);

    // A chain that skips dry effects does not even update it per step.
    VortaEffect* fresh = CreateEffect(44100, 8, false);
    for (int band = 0; band < 3; ++band)
        UpdateEffectfParam(fresh, 3 * band + 2, 0.5f);
    UpdateEffectEnabled(fresh, true);
    VortaEffChain* skipping = chainWith({fresh});
    chainOf(skipping)->skipDry = true;
    runBlock(skipping, noise.ch(), 256);
    EXPECT_NEAR(effectOf(fresh)->enableLevel, 0.001, 1e-7);

    DestroyEffect(e);
    DestroyEffect(fresh);
    effChain_del(chain);
    effChain_del(skipping);
}

// The gain of a sine through the chain is the response of the effect's own
// filters, which is what the application's equaliser display draws.
TEST(EqualiserTypes, SoundMatchesTheFiltersResponse)
{
    struct Case { int type; int band; float hz, q, db; double probe; };
    const Case cases[] = {
        {1, 0, 200, 0.5f, -12, 60},
        {1, 1, 1000, 0.3f, 9, 1000},
        {1, 2, 5000, 1, 6, 12000},
        {8, 1, 3000, 0.8f, -18, 2500},
        {13, 0, 150, 0.2f, 12, 170},
        {13, 2, 8000, 0.6f, -9, 7000},
    };
    for (int rate : {44100, 48000}) {
        for (const Case& k : cases) {
            VortaEffect* e = CreateEffect(rate, k.type, false);
            for (int band = 0; band < 3; ++band)
                setBand(e, band, 1000, 0.5f, 0);
            setBand(e, k.band, k.hz, k.q, k.db);
            switchOnNow(e);
            VortaEffChain* chain = chainWith({e});
            double measured = toneGainDb([&](float** ch, int n) { runBlock(chain, ch, n); }, rate, k.probe);
            double drawn = deq_displayfreq(bandsOf(e)[k.band], static_cast<float>(k.probe));
            EXPECT_NEAR(measured, drawn, 0.05) << "type " << k.type << " band " << k.band << " at " << rate;
            EXPECT_GT(std::fabs(drawn), 1) << "the probe is where the band acts";
            DestroyEffect(e);
            effChain_del(chain);
        }
    }
}

TEST(FilterType, ModesAndStagesShapeTheSound)
{
    // Cutoff source 0.5: low-pass at capfreqLOW(0.5) = 1200 Hz, high-pass at
    // capfreqHI(0.5) = 1200 Hz; resonance source 0.3: Q 0.1 + 6.9 x 0.09.
    struct Case { const char* name; int mode, extra, design; double probe; double below; };
    const Case cases[] = {
        {"low-pass", 0, 0, 0, 8000, -20},
        {"low-pass, two stages", 0, 1, 0, 8000, -50},
        {"high-pass", 1, 0, 0, 150, -20},
        {"low-pass and high-pass", 2, 0, 0, 8000, -20},
        {"band-pass", 0, 0, 1, 8000, -6},
        {"two band-passes in parallel", 2, 1, 1, 80, -6},
    };
    for (const Case& k : cases) {
        VortaEffect* e = CreateEffect(44100, 2, false);
        UpdateEffectfParam(e, 1, 0.5f);
        UpdateEffectfParam(e, 2, 0.3f);
        UpdateEffectfParam(e, 3, 0.9f);  // second cutoff, mode 2 only
        UpdateEffectfParam(e, 4, 0.3f);
        UpdateEffectiParam(e, 0, 0, k.mode);
        UpdateEffectiParam(e, 0, 1, k.extra);
        UpdateEffectiParam(e, 0, 2, k.design);
        switchOnNow(e);
        VortaEffChain* chain = chainWith({e});
        double measured = toneGainDb([&](float** ch, int n) { runBlock(chain, ch, n); }, 44100, k.probe);
        EXPECT_LT(measured, k.below) << k.name;

        const FilterStages& s = stagesOf(e);
        EXPECT_FLOAT_EQ(s.lowPass[0]->targetFreq, 1200) << k.name;
        EXPECT_NEAR(s.lowPass[1]->targetQ, 0.1 + 6.9 * 0.09, 1e-5) << k.name;
        EXPECT_FLOAT_EQ(s.bandPassA[1]->targetFreq, 1200) << k.name;
        EXPECT_FLOAT_EQ(s.highPass[0]->targetFreq, k.mode == 2 ? capfreqLOW(0.9f) : 1200) << k.name;
        if (k.design == 0 && k.mode != 2) {
            // The sound is the response of the stages that ran.
            deq* stage = k.mode == 0 ? s.lowPass[0] : s.highPass[0];
            double drawn = (k.extra + 1) * deq_displayfreq(stage, static_cast<float>(k.probe));
            EXPECT_NEAR(measured, drawn, 0.05) << k.name;
        }
        DestroyEffect(e);
        effChain_del(chain);
    }
}

TEST(FilterType, SwitchingOffSweepsTheFilterOpen)
{
    VortaEffect* e = CreateEffect(44100, 2, false);
    UpdateEffectfParam(e, 1, 0.3f);
    UpdateEffectiParam(e, 0, 0, 0);
    switchOnNow(e);
    effect* fx = effectOf(e);
    fx->UpdateEffectParameters();
    const FilterStages& s = stagesOf(e);
    EXPECT_FLOAT_EQ(s.lowPass[0]->targetFreq, capfreqLOW(0.3f));

    UpdateEffectEnabled(e, false);
    float previous = s.lowPass[0]->targetFreq;
    int updates = 0;
    while (fx->enableLevel > 0 && updates < 2000) {
        fx->UpdateEffectParameters();
        EXPECT_GE(s.lowPass[0]->targetFreq, previous);
        previous = s.lowPass[0]->targetFreq;
        ++updates;
    }
    EXPECT_NEAR(updates, 1000, 2);
    EXPECT_FLOAT_EQ(s.lowPass[0]->targetFreq, capfreqLOW(1));
    EXPECT_FLOAT_EQ(s.highPass[0]->targetFreq, capfreqHI(1));
    EXPECT_FLOAT_EQ(s.lowPass[0]->currentFreq, 21980) << "the fade ended in a reset: the filter is open";
    DestroyEffect(e);
}

// A change of a deferred integer parameter on an audible effect fades it
// out, applies the change in silence and fades back in.
TEST(FilterType, DeferredSettingsApplyInSilence)
{
    VortaEffect* e = CreateEffect(44100, 2, false);
    switchOnNow(e);
    effect* fx = effectOf(e);
    fx->UpdateEffectParameters();
    UpdateEffectiParam(e, 0, 0, 1);
    int updates = 0;
    while (fx->iApplied[0][0] != 1 && updates < 2000) {
        fx->UpdateEffectParameters();
        ++updates;
    }
    EXPECT_NEAR(updates, 1000, 2);
    // Applied by the update that found the level at 0, which starts the fade in.
    EXPECT_NEAR(fx->enableLevel, 0.001f, 1e-6);
    for (int i = 0; i < 10; ++i)
        fx->UpdateEffectParameters();
    EXPECT_NEAR(fx->enableLevel, 0.011f, 1e-5) << "fading back in";
    DestroyEffect(e);
}

TEST(FilterType, MinimalSmoothingSwitchesTheGlide)
{
    VortaEffect* e = CreateEffect(44100, 2, true);
    VortaEffChain* chain = chainWith({e});
    struct Case { int mode; bool glide; };
    for (Case k : {Case{1, false}, Case{0, true}, Case{2, false}, Case{3, true}}) {
        chainOf(chain)->setMinimalSmoothInt(k.mode);
        EXPECT_EQ(stagesOf(e).bandPassB[1]->glide, k.glide) << k.mode;
        EXPECT_EQ(stagesOf(e).lowPass[0]->glide, k.glide) << k.mode;
    }
    DestroyEffect(e);
    effChain_del(chain);
}

// Automation with an equaliser or filter in the chain runs in 8-frame steps;
// the effects ahead of the first such effect keep 64.
TEST(EqualiserTypes, AutomationUsesFineSteps)
{
    VortaEffect* common = commonEffect(1, 1, 1, 0, 1);
    VortaEffect* eq = CreateEffect(44100, 1, false);
    VortaEffect* after = CreateEffect(44100, 7, false);
    switchOnNow(eq);
    VortaEffChain* chain = chainWith({common, eq, after});
    eff_intm(eq, 0);
    eff_setPointCount(eq, 0, 100);
    eff_allocPoints(eq, 0, 5, 2);
    eff_setPoint(eq, 0, 5, -1, 0, 1);
    eff_setPoint(eq, 0, 5, 0, 0, 0.5);
    eff_setPoint(eq, 0, 5, 1, 1, 1);  // band 1 from 0 to +24 dB
    eff_intm(eq, 1);
    effContInStepsParams params;
    params.loopLength = 4096;
    Block b(512, 0.1f, 0.1f);
    AllocationProbe probe;
    chainOf(chain)->doEffContInSteps(b.ch(), nullptr, 512, &params, 0, 0);
    EXPECT_EQ(probe.allocations(), 0);
    EXPECT_EQ(chainOf(chain)->automationStep, 8);
    EXPECT_EQ(effectOf(common)->stepLength, 64);
    EXPECT_EQ(effectOf(eq)->stepLength, 8);
    EXPECT_EQ(effectOf(after)->stepLength, 8);
    // The last step started at frame 504, with its end at 512 / 4096.
    EXPECT_NEAR(bandsOf(eq)[1]->targetGain, -24 + 48 * (0.5 + 0.5 * 504 / 4096.0), 0.05);
    for (VortaEffect* e : {common, eq, after})
        DestroyEffect(e);
    effChain_del(chain);
}

TEST(EqualiserTypes, ProcessingNeverAllocates)
{
    for (int type : {1, 2, 8, 13}) {
        VortaEffect* e = CreateEffect(44100, type, false);
        switchOnNow(e);
        VortaEffChain* chain = chainWith({e});
        Block b(512, 0.3f, 0.3f);
        for (int round = 0; round < 2; ++round) {
            AllocationProbe probe;
            for (int i = 0; i < 4; ++i)
                runBlock(chain, b.ch(), 512);
            EXPECT_EQ(probe.allocations(), 0) << "type " << type << " round " << round;
            chainOf(chain)->unallocTypes(0, 0);
            chainOf(chain)->createTypes(0, 0);
        }
        DestroyEffect(e);
        effChain_del(chain);
    }
}

TEST(EqualiserTypes, SimpleEffectsOnlyModeStillRunsThem)
{
    setGlobalEffectPreference(0, 0, 0, 1);
    VortaEffect* e = CreateEffect(44100, 13, false);
    setBand(e, 1, 1000, 0.5f, -12);
    switchOnNow(e);
    VortaEffChain* chain = chainWith({e});
    double measured = toneGainDb([&](float** ch, int n) { runBlock(chain, ch, n); }, 44100, 1000);
    setGlobalEffectPreference(0, 0, 0, 0);
    EXPECT_LT(measured, -6);
    DestroyEffect(e);
    effChain_del(chain);
}
