// The dynamics types in chains: "Dynam" over the side-chain compressor and
// "Multiband Limiter" over the three-band limiter.
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "effect_fixture.h"
#include "zmcompress.h"

namespace {

zmcompress& compressorOf(VortaEffect* e)
{
    return *static_cast<zmcompress*>(effectOf(e)->objects);
}

// A "Dynam" with input gain 1, threshold knob 0.25 (threshold 0.5), ratio 1,
// output factor 1 and no side-chain filter: a steady level of 1 is held at
// 0.5 and made up by 2.
VortaEffect* dynam()
{
    VortaEffect* e = CreateEffect(44100, 11, false);
    auto set = [e](int i, float real) { UpdateEffectfParam(e, i, userValue(real, 0.0001f, 1.0001f)); };
    set(1, 1 / 7.0f);
    set(2, 0.5f);
    set(6, 0.25f);
    set(7, 1);
    set(8, 1);
    switchOnNow(e);
    return e;
}

// Output level on channel 0 after a second of a steady input.
float settledLevel(VortaEffChain* chain, float input)
{
    Block b(512);
    for (int i = 0; i < 90; ++i) {
        std::fill(b.l.begin(), b.l.end(), input);
        std::fill(b.r.begin(), b.r.end(), input);
        doEffCont(chainOf(chain), b.ch(), nullptr, 512);
    }
    return b.l[511];
}

} // namespace

TEST(DynamType, SettingsReachTheCompressor)
{
    VortaEffect* e = dynam();
    VortaEffChain* chain = chainWith({e});
    Block b(128);
    doEffCont(chainOf(chain), b.ch(), nullptr, 128);
    const zmcompress& c = compressorOf(e);
    EXPECT_NEAR(c.inputGain, 1, 1e-5);
    EXPECT_NEAR(c.thresholdLevel, 0.5, 1e-5);
    EXPECT_NEAR(c.ratioKnob, 1, 1e-5);
    EXPECT_NEAR(c.outputGain, 2, 1e-4) << "the automatic make-up of ratio 1 at threshold 0.5";
    EXPECT_EQ(c.lowPassAmount, 0);
    EXPECT_EQ(c.highPassAmount, 0);
    EXPECT_TRUE(c.sideChainFilters) << "built in side-chain mode";
    DestroyEffect(e);
    effChain_del(chain);
}

TEST(DynamType, HoldsALoudLevelAndReportsItsReduction)
{
    struct Case { float input, output, reduction; };
    for (Case k : {Case{1.0f, 1.0f, 0.25f}, Case{0.2f, 0.4f, 0}}) {
        VortaEffect* e = dynam();
        VortaEffChain* chain = chainWith({e});
        EXPECT_NEAR(settledLevel(chain, k.input), k.output, 0.01) << k.input;
        EXPECT_NEAR(GetEffectLevel(e, 1), k.reduction, 0.01) << k.input;
        DestroyEffect(e);
        effChain_del(chain);
    }
}

// Integer settings of "Dynam" are immediate: a change re-sends all four at
// the next update, and the effect does not fade.
TEST(DynamType, IntegerSettingsApplyAtOnce)
{
    VortaEffect* e = dynam();
    effect* fx = effectOf(e);
    fx->UpdateEffectParameters();
    UpdateEffectiParam(e, 0, 0, 1);  // dynamics mode
    UpdateEffectiParam(e, 0, 3, 1);  // auto-level
    fx->UpdateEffectParameters();
    EXPECT_TRUE(compressorOf(e).dynamicsMode);
    EXPECT_TRUE(compressorOf(e).autoLevel);
    EXPECT_EQ(fx->enableLevel, 1.0f);
    EXPECT_EQ(fx->enableTarget, 1.0f);
    DestroyEffect(e);
}

TEST(DynamType, SimpleEffectsOnlyModePassesItsAudio)
{
    setGlobalEffectPreference(0, 0, 0, 1);
    VortaEffect* e = dynam();
    VortaEffChain* chain = chainWith({e});
    float level = settledLevel(chain, 0.2f);
    setGlobalEffectPreference(0, 0, 0, 0);
    EXPECT_EQ(level, 0.2f);
    DestroyEffect(e);
    effChain_del(chain);
}

TEST(DynamicsTypes, ProcessingNeverAllocates)
{
    for (int type : {11}) {
        VortaEffect* e = type == 11 ? dynam() : CreateEffect(44100, type, false);
        UpdateEffectfParam(e, 0, 1);
        switchOnNow(e);
        VortaEffChain* chain = chainWith({e});
        Block b(512, 0.9f, -0.9f);
        for (int round = 0; round < 2; ++round) {
            AllocationProbe probe;
            for (int i = 0; i < 4; ++i)
                doEffCont(chainOf(chain), b.ch(), nullptr, 512);
            EXPECT_EQ(probe.allocations(), 0) << "type " << type << " round " << round;
            chainOf(chain)->unallocTypes(0, 0);
            chainOf(chain)->createTypes(0, 0);
        }
        DestroyEffect(e);
        effChain_del(chain);
    }
}
