// Effects through the C interface: the "Common" type, the enable ramp, the
// level meter, the guard against invalid samples, and processing that never
// allocates.
#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "effect_fixture.h"
#include "effects/effcurves.h"

// Each case follows one constant stereo input through the "Common" gain, pan and mix. The three
// gain factors multiply, so 0.5 x 1 x 0.5 gives 0.25. The mix blends dry and processed sound, so
// half of 0.3 plus half of 0.6 gives 0.45.
TEST(Effect, CommonAppliesGainAndPan)
{
    struct Case {
        const char* name;
        float mix, a, b, pan, c;
        bool mono;
        float outL, outR;  // for the input 0.3, -0.2
    };
    // Panning folds the fading side into the other instead of just muting it: fully right leaves 0
    // on the left and 0.3 - 0.2 = 0.1 on the right, and half right gives 0.15 and -0.2 + 0.15 =
    // -0.05. A mono effect processes channel 0 alone, so the right input of -0.2 comes out
    // untouched.
    const Case cases[] = {
        {"unity", 1, 1, 1, 0, 1, false, 0.3f, -0.2f},
        {"gain 2", 1, 1, 2, 0, 1, false, 0.6f, -0.4f},
        {"gain 0.25", 1, 0.5f, 1, 0, 0.5f, false, 0.075f, -0.05f},
        {"pan right", 1, 1, 1, 1, 1, false, 0, 0.1f},
        {"pan left", 1, 1, 1, -1, 1, false, 0.1f, 0},
        {"pan half right", 1, 1, 1, 0.5f, 1, false, 0.15f, -0.05f},
        {"half mix, gain 2", 0.5f, 1, 2, 0, 1, false, 0.45f, -0.3f},
        {"mono, gain 2", 1, 1, 2, 0, 1, true, 0.6f, -0.2f},
    };
    for (const Case& k : cases) {
        VortaEffect* e = commonEffect(k.mix, k.a, k.b, k.pan, k.c, k.mono);
        VortaEffChain* chain = chainWith({e});
        // The second block checks that the result holds once the effect has left its first run.
        // The input is built anew each time because processing overwrites the buffers in place.
        for (int block = 0; block < 2; ++block) {
            Block b(300, 0.3f, -0.2f);
            EXPECT_TRUE(doEffCont(chainOf(chain), b.ch(), nullptr, 300));
            // 300 frames run as steps of 128, 128 and 44, so these frames cover the start, both
            // sides of a step boundary and the end of the short last step.
            for (int f : {0, 127, 128, 299}) {
                EXPECT_NEAR(b.l[f], k.outL, 1e-6) << k.name << " frame " << f;
                EXPECT_NEAR(b.r[f], k.outR, 1e-6) << k.name << " frame " << f;
            }
        }
        DestroyEffect(e);
        effChain_del(chain);
    }
}

// The level rises by a fixed amount per parameter update, not per frame. Types 7 and 12 move by
// 0.01 and the others listed by 0.001, so a full fade takes about 100 or 1000 updates.
TEST(Effect, SwitchingOnRampsTheLevelPerUpdate)
{
    struct Case { int type; float step; };
    for (Case k : {Case{7, 0.01f}, Case{12, 0.01f}, Case{0, 0.001f}, Case{11, 0.001f}, Case{19, 0.001f}}) {
        VortaEffect* h = CreateEffect(48000, k.type, false);
        effect* e = effectOf(h);
        UpdateEffectEnabled(h, true);
        e->UpdateEffectParameters();
        EXPECT_NEAR(e->enableLevel, k.step, 1e-7) << k.type;
        e->UpdateEffectParameters();
        e->UpdateEffectParameters();
        EXPECT_NEAR(e->enableLevel, 3 * k.step, 1e-6) << k.type;
        DestroyEffect(h);
    }
}

TEST(Effect, SwitchingOffFadesOutThenResets)
{
    VortaEffect* h = commonEffect(1, 1, 1, 0, 1);
    effect* e = effectOf(h);
    // One update first takes the effect out of its first-run state, so the reset seen below can
    // only come from the fade-out.
    e->UpdateEffectParameters();
    ASSERT_FALSE(e->firstRun);
    UpdateEffectEnabled(h, false);
    int updates = 0;
    // The limit of 1000 keeps a fade that never ends from hanging the test. Steps of 0.01 from
    // level 1 need about 100 updates, with one either way for float rounding.
    while (e->enableLevel > 0 && updates < 1000) {
        e->UpdateEffectParameters();
        ++updates;
    }
    EXPECT_NEAR(updates, 100, 1);
    EXPECT_TRUE(e->justReset) << "the update that reached silence reset the effect";
    EXPECT_EQ(e->enableLevel, 0.0f) << "a reset of a switched-off effect keeps it silent";
    DestroyEffect(h);
}

TEST(Effect, LevelIsHalfThePeakSinceTheLastRead)
{
    VortaEffect* e = commonEffect(1, 1, 1, 0, 1);
    VortaEffChain* chain = chainWith({e});
    Block loud(256, 0.1f, 0.1f);
    // Frame 138 is frame 10 of the second step, so it is among the measured ones. The peak uses
    // the absolute value over both channels: |-0.8| / 2 = 0.4.
    loud.r[138] = -0.8f;  // every 10th frame of each 128-frame step is measured
    doEffCont(chainOf(chain), loud.ch(), nullptr, 256);
    EXPECT_NEAR(GetEffectLevel(e, 0), 0.4f, 1e-6);
    // This block is quieter than the first, so a reading of 0.1 is possible only if the previous
    // read cleared the old peak of 0.8.
    Block soft(256, 0.2f, 0.2f);
    doEffCont(chainOf(chain), soft.ch(), nullptr, 256);
    EXPECT_NEAR(GetEffectLevel(e, 0), 0.1f, 1e-6) << "a read starts a new peak";
    EXPECT_EQ(GetEffectLevel(e, 1), 0.0f) << "no gain reduction outside \"Dynam\"";
    EXPECT_EQ(GetEffectLevel(e, 2), 0.0f);

    VortaEffect* off = CreateEffect(44100, 7, false);
    EXPECT_EQ(GetEffectLevel(off, 0), 0.0f);
    EXPECT_EQ(GetEffectLevel(nullptr, 0), 0.0f);
    DestroyEffect(off);
    DestroyEffect(e);
    effChain_del(chain);
}

// Every 20th channel block is tested; an invalid sample silences it and resets
// the effect, but only once per 10 seconds' worth of invalid blocks.
TEST(Effect, InvalidSamplesAreSilencedAndResetTheEffect)
{
    VortaEffect* h = commonEffect(1, 1, 1, 0, 1);
    effect* e = effectOf(h);
    VortaEffChain* chain = chainWith({h});
    // Both channels carry the invalid sample, so whichever channel block is due for the test finds
    // one. The processed block is returned for inspection.
    auto feed = [&] {
        Block b(128, 0.1f, 0.1f);
        b.l[5] = b.r[5] = std::numeric_limits<float>::quiet_NaN();
        doEffCont(chainOf(chain), b.ch(), nullptr, 128);
        return b;
    };
    // Nine stereo blocks are 18 channel blocks, all before the first tested one, so the invalid
    // sample still passes through.
    for (int i = 0; i < 9; ++i) {
        Block b = feed();
        EXPECT_TRUE(std::isnan(b.r[5])) << i;
    }
    Block tested = feed();  // the 20th channel block: channel 1 of the 10th
    EXPECT_EQ(tested.r[5], 0.0f);
    EXPECT_EQ(tested.r[0], 0.0f) << "the whole tested block is cleared";
    EXPECT_TRUE(e->firstRun) << "reset";
    EXPECT_EQ(e->nanCountdown, 10 * 44100);

    // Ten more blocks make another 20 channel blocks, of which only the last is tested. The
    // countdown therefore falls by a single 128-frame block, not by the 1280 frames fed, and as it
    // is still above zero no second reset follows.
    for (int i = 0; i < 10; ++i)
        feed();
    EXPECT_FALSE(e->firstRun) << "a second invalid block within 10 s only clears";
    EXPECT_EQ(e->nanCountdown, 10 * 44100 - 128);
    EXPECT_GE(GetEffectLevel(h, 0), 0.0f) << "the meter skips invalid samples";
    DestroyEffect(h);
    effChain_del(chain);
}

// Processing objects are built when an effect is created or put into a chain,
// and by effChain::createTypes before a part plays, never inside a block.
TEST(Effect, ProcessingNeverAllocates)
{
    VortaEffect* common = commonEffect(1, 1, 2, 0, 1);
    VortaEffect* tempo = CreateEffect(44100, 12, false);
    UpdateEffectEnabled(tempo, true);
    VortaEffChain* handle = chainWith({common, tempo});
    effChain* chain = chainOf(handle);

    Block b(512);
    // The left channel is refilled before each call because the gain of 2 is applied in place, and
    // would otherwise build up from 0.25 to 0.5, 1 and 2. The probe starts after the refill so
    // that it covers the processing call.
    auto run = [&](float expected) {
        for (int i = 0; i < 3; ++i) {
            std::fill(b.l.begin(), b.l.end(), 0.25f);
            AllocationProbe probe;
            doEffCont(chain, b.ch(), nullptr, 512);
            EXPECT_EQ(probe.allocations(), 0);
            EXPECT_NEAR(b.l[300], expected, 1e-6);
        }
    };
    run(0.5f);  // the first blocks

    chain->unallocTypes(0, 0);  // a composition part goes idle
    EXPECT_FALSE(effectOf(common)->typesAllocated);
    run(0.25f);  // passes the audio, builds nothing

    chain->createTypes(0, 0);  // before the part plays again
    run(0.5f);

    chain->unallocTypes(0, 0);
    // The rebuild must restore the processing objects by itself, as createTypes is not called
    // here. Only the "Common" effect is put back, which is enough for the expected 0.5.
    UpdateEffectChainStart(handle);  // or the application rebuilds the chain
    UpdateEffectChainIndex(handle, 0, common);
    UpdateEffectChainStop(handle);
    run(0.5f);

    DestroyEffect(common);
    DestroyEffect(tempo);
    effChain_del(handle);
}

TEST(Effect, SettersAndGlobalPreferences)
{
    // Types 20 and -1 lie just outside the accepted range, and a sample rate of 0 is refused even
    // with a valid type. Each yields a null handle.
    EXPECT_EQ(CreateEffect(44100, 20, false), nullptr);
    EXPECT_EQ(CreateEffect(44100, -1, false), nullptr);
    EXPECT_EQ(CreateEffect(0, 7, false), nullptr);

    VortaEffect* h = CreateEffect(44100, 7, true);
    effect* e = effectOf(h);
    EXPECT_EQ(e->channels, 1);
    // Index 99 is the last float parameter, and row 4, column 99 the last integer one. The writes
    // one past each limit must be dropped without touching memory beyond the arrays.
    UpdateEffectfParam(h, 99, 0.5f);
    UpdateEffectfParam(h, 100, 0.5f);  // ignored
    UpdateEffectiParam(h, 4, 99, 3);
    UpdateEffectiParam(h, 5, 0, 3);  // ignored
    EXPECT_EQ(e->fParam[99], 0.5f);
    EXPECT_EQ(e->iParam[4][99], 3);
    // Option 0 sets the smoothing mode, while option 1 must leave it at 3.
    EXPECT_EQ(eff_setOption(h, 0, 3), 0);
    EXPECT_EQ(e->smoothingMode, 3);
    eff_setOption(h, 1, 2);
    EXPECT_EQ(e->smoothingMode, 3);
    SetReverbHold(h, true);
    EXPECT_TRUE(e->reverbHold);
    EXPECT_EQ(eff_getptr(h, 0), nullptr);

    VortaEffChain* chain = chainWith({h});
    chainOf(chain)->setBPM(126.5);
    EXPECT_FLOAT_EQ(effect_GetBPM(h), 126.5f);

    // The first argument selects the preference and the last carries its value. For the mono
    // switch, a value of 0 reads back as -1, not 0. These settings are global and outlive the
    // effect, so the simple-effects mode is set back to 0 before the test ends, or later tests in
    // the same process would run with it.
    setGlobalEffectPreference(1, 0, 0, 1);
    EXPECT_EQ(monoProcessingSwitchGet(), 1);
    setGlobalEffectPreference(1, 0, 0, 0);
    EXPECT_EQ(monoProcessingSwitchGet(), -1);
    setGlobalEffectPreference(0, 0, 0, 1);
    EXPECT_EQ(disableEffectsOtherThanSimple, 1);
    setGlobalEffectPreference(0, 0, 0, 0);
    DestroyEffect(h);
    effChain_del(chain);
}

TEST(ValueCurves, Examples)
{
    // Frame counts given for 44100 Hz scale with the rate and are truncated: 1000 x 48000 / 44100
    // = 1088.4 gives 1088, and 1000.9 gives 1000.
    EXPECT_EQ(k441(48000, 1000), 1088);
    EXPECT_EQ(k441(44100, 1000.9), 1000);
    struct Case { double got, expected; };
    // In knobComb31, 0.5 lies halfway through the middle third, (0.5 - 1/3) x 3 = 0.5, and a third
    // argument of 0.3 moves that 30% of the way to 1, giving 0.65. With a second argument of 0 the
    // knob value passes unchanged. The boundary case at 1/3 expects 1, the end of the lower
    // segment; the start of the upper one would give 0.5.
    const Case cases[] = {
        {twozero(0.25), 0.5}, {twozero(0.75), 0.5}, {twozero(1), 0},
        {knobComb2(0.6, 0), 0.6}, {knobComb2(0.6, 1), 1}, {knobComb2(0.8, 0), 0},
        {knobComb31(0.5, 1, 0), 0.5}, {knobComb31(0.5, 1, 0.3), 0.65},
        {knobComb31(0.9, 1, 0), 0.7}, {knobComb31(0.9, 0, 0), 0.9},
        {knobComb41(0.7, 1, 0), 0.5}, {knobComb41(0.1, 1, 0.5), 0.5},
        {knobComb41(0.5, 1, 0), 0.5}, {knobComb41(0.9, 1, 0.2), 0.6},
        // boundaries belong to the lower segment
        {knobComb31(1.0 / 3, 1, 0.5), 1}, {knobComb41(0.2, 1, 0), 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(cases[i].got, cases[i].expected, 1e-9) << "case " << i;
}
