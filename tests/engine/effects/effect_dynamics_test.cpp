// The dynamics types in chains: "Dynam" over the side-chain compressor and
// "Multiband Limiter" over the three-band limiter.
#include <cmath>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "effect_fixture.h"
#include "effects/mbandlim.h"
#include "effects/zmcompress.h"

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

// A "Multiband Limiter" with its level parameter at 1 (at 0 the dry bypass
// would skip it) and the given other values.
VortaEffect* multiband(std::initializer_list<std::pair<int, float>> values = {})
{
    VortaEffect* e = CreateEffect(44100, 19, false);
    UpdateEffectfParam(e, 0, 1);
    for (auto [i, v] : values)
        UpdateEffectfParam(e, i, v);
    switchOnNow(e);
    return e;
}

mbandlim* limiterOf(VortaEffect* e)
{
    return static_cast<mbandlim*>(eff_getptr(e, 0));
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

TEST(MultibandLimiterType, SettingsReachTheLimiter)
{
    VortaEffect* e = multiband({{1, 0.5f}, {2, 1}, {5, 0.4f}, {16, 0.7f}, {18, 0.8f}, {19, 0.25f}});
    VortaEffChain* chain = chainWith({e});
    Block b(128);
    doEffCont(chainOf(chain), b.ch(), nullptr, 128);
    const mbandlim* m = limiterOf(e);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->pendingLow, 660);
    EXPECT_EQ(m->pendingHigh, 10800);
    EXPECT_NEAR(m->bandParams[2][0], 0.4f, 1e-6) << "threshold knob of band 0";
    EXPECT_NEAR(m->bandParams[3][2], 0.7f, 1e-6) << "ratio of band 2";
    for (int band = 0; band < 3; ++band)
        EXPECT_NEAR(m->bandDrive[band], 0.8f, 1e-6) << "every band's drive follows parameter 18";
    EXPECT_NEAR(m->masterOutput, 0.5f, 1e-6);
    EXPECT_EQ(eff_getptr(e, 1), nullptr);
    DestroyEffect(e);
    effChain_del(chain);
}

// Integer settings are immediate: solo and the switch reach the limiter at
// the next update without a fade.
TEST(MultibandLimiterType, IntegerSettingsApplyAtOnce)
{
    VortaEffect* e = multiband();
    effect* fx = effectOf(e);
    fx->UpdateEffectParameters();
    UpdateEffectiParam(e, 0, 1, 1);
    UpdateEffectiParam(e, 0, 3, 2);
    fx->UpdateEffectParameters();
    const mbandlim* m = limiterOf(e);
    EXPECT_FALSE(m->solo[0]);
    EXPECT_TRUE(m->solo[1]);
    EXPECT_EQ(m->dynamicsmode, 2);
    EXPECT_TRUE(m->enabled);
    EXPECT_EQ(fx->enableLevel, 1.0f);
    DestroyEffect(e);
}

// A loud low tone drives the low band's compressor; the high band stays
// untouched and the output stays finite and bounded.
TEST(MultibandLimiterType, ALoudLowToneReducesTheLowBand)
{
    VortaEffect* e = multiband({{1, 0.5f}, {2, 0.5f}, {5, 0.1f}, {10, 0.1f}, {15, 0.1f}, {6, 1}, {11, 1}, {16, 1}, {18, 0.3f}, {19, 0.5f}});
    VortaEffChain* chain = chainWith({e});
    Block b(512);
    float peak = 0;
    for (int block = 0; block < 120; ++block) {
        for (int f = 0; f < 512; ++f)
            b.l[f] = b.r[f] = 0.9f * std::sin(2 * M_PI * 80 * (block * 512 + f) / 44100.0);
        doEffCont(chainOf(chain), b.ch(), nullptr, 512);
        for (float x : b.l) {
            ASSERT_TRUE(std::isfinite(x));
            peak = std::max(peak, std::fabs(x));
        }
    }
    mbandlim* m = limiterOf(e);
    EXPECT_GT(mbandlim_getf(m, 0), 0.05f);
    EXPECT_LT(mbandlim_getf(m, 2), mbandlim_getf(m, 0) / 4);
    EXPECT_LT(peak, 4.0f);
    DestroyEffect(e);
    effChain_del(chain);
}

// Also while the limiter moves its crossovers, which realigns the bands.
TEST(DynamicsTypes, ProcessingNeverAllocates)
{
    for (int type : {11, 19}) {
        VortaEffect* e = type == 11 ? dynam() : multiband();
        VortaEffChain* chain = chainWith({e});
        Block b(512, 0.9f, -0.9f);
        for (int round = 0; round < 2; ++round) {
            AllocationProbe probe;
            for (int i = 0; i < 40; ++i) {
                if (i == 4)
                    UpdateEffectfParam(e, 1, 0.2f + 0.3f * round);  // the low crossover
                doEffCont(chainOf(chain), b.ch(), nullptr, 512);
            }
            EXPECT_EQ(probe.allocations(), 0) << "type " << type << " round " << round;
            chainOf(chain)->unallocTypes(0, 0);
            chainOf(chain)->createTypes(0, 0);
        }
        DestroyEffect(e);
        effChain_del(chain);
    }
}
