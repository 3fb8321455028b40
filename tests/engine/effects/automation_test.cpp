// Parameter value sources, smoothing, automation envelopes, the position
// record, stepwise processing and the tempo-control hand-over to the deck.
#include <cmath>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "deck/player.h"
#include "effect_fixture.h"
#include "effects/effcurves.h"
#include "effects/transpoints.h"

namespace {

// An envelope through the C interface: row, parameter, range and points.
void setEnvelope(VortaEffect* e, int row, int index, double start, double length,
                 std::initializer_list<std::pair<double, double>> points)
{
    // The edits below are enclosed by eff_intm(e, 0) and eff_intm(e, 1). Keep the pair together,
    // with no early return between them.
    eff_intm(e, 0);
    // The row is created once, with 100 parameter slots, so a second envelope in the same row
    // leaves the first one in place.
    if (effectOf(e)->points[row] == nullptr)
        eff_setPointCount(e, row, 100);
    eff_allocPoints(e, row, index, static_cast<int>(points.size()));
    // Index -1 sets the range, as start and length. Indices from 0 up set points, as position and
    // value.
    eff_setPoint(e, row, index, -1, start, length);
    int i = 0;
    for (auto [x, y] : points)
        eff_setPoint(e, row, index, i++, x, y);
    eff_intm(e, 1);
}

} // namespace

TEST(Automation, ValueSources)
{
    VortaEffect* h = CreateEffect(44100, 12, false);
    effect* e = effectOf(h);
    struct Case { float automation, fixed, user, expected; };
    // -1 means no automation, so 0 is a real automation value and beats both the fixed and the
    // user value.
    const Case cases[] = {
        {-1, 0, 0.3f, 0.3f},  // the user value
        {-1, 1, 0.3f, 1},     // a fixed value wins over it
        {0.6f, 1, 0.3f, 0.6f},
        {0, 1, 0.3f, 0},      // any automation value wins
    };
    for (const Case& k : cases) {
        // Current value and target are set alike, so the sliding read has no distance to cover and
        // must agree with the plain one.
        e->fAuto[3] = e->fAutoTarget[3] = k.automation;
        e->fixedValue[3] = k.fixed;
        UpdateEffectfParam(h, 3, k.user);
        EXPECT_EQ(e->fParamGet(3), k.expected);
        EXPECT_EQ(e->fParamGetSliding(3), k.expected);
    }
    DestroyEffect(h);
}

TEST(Automation, SmoothingStepsTowardTheTarget)
{
    VortaEffect* h = CreateEffect(44100, 12, false);  // base step 0.01: 0.04 per update
    effect* e = effectOf(h);
    e->UpdateEffectParameters();  // the first run takes every value at once
    UpdateEffectfParam(h, 5, 0.1f);
    // The value climbs from 0 by 0.04 per update. The third step is cut to the 0.02 that is left,
    // so it lands on 0.1 and stays there without overshooting.
    for (float expected : {0.04f, 0.08f, 0.1f, 0.1f}) {
        e->UpdateEffectParameters();
        EXPECT_NEAR(e->fSmoothed[5], expected, 1e-7);
        EXPECT_NEAR(e->fReal[5], expected, 1e-7);
    }
    UpdateEffectfParam(h, 5, 0.0f);
    e->UpdateEffectParameters();
    // The way down uses the same step: 0.1 - 0.04 = 0.06.
    EXPECT_NEAR(e->fSmoothed[5], 0.06f, 1e-7);
    DestroyEffect(h);
}

TEST(Automation, SmoothingCoefficientForAnotherRate)
{
    // Equal rates must give the coefficient back unchanged, hence the exact comparison. In the
    // case below 1 / 0.8 is 1.25, the 0.25 above 1 is halved to 0.125, and 1 / 1.125 is about
    // 0.889.
    EXPECT_EQ(paramsmoothingspeed_fordifferentsamplerate(0.99997, 44100, 44100), 0.99997);
    // Twice the rate: the distance to 1 is halved, (1/c - 1) / 2 + 1 = 1/c'.
    EXPECT_NEAR(paramsmoothingspeed_fordifferentsamplerate(0.8, 88200, 44100), 1 / (0.25 / 2 + 1), 1e-12);
}

TEST(Automation, EnvelopeValues)
{
    pointArr ramp;
    ramp.alloc(2);
    // setPoint takes the value first and the position second, the reverse of the eff_setPoint
    // calls in setEnvelope. This ramp runs from 0.2 at its start to 0.8 at its end.
    ramp.setPoint(0, 0.2, 0);
    ramp.setPoint(1, 0.8, 1);
    ramp.rangeStart = 0;
    ramp.rangeLength = 1;
    pointArr later;  // continues `ramp` after a gap: range 2 .. 3
    later.alloc(2);
    later.setPoint(0, 0, 0);
    later.setPoint(1, 1, 1);
    later.rangeStart = 2;
    later.rangeLength = 1;
    pointArr empty;

    // `prev` is the envelope that comes before this one, or null. The first case reads a quarter
    // of the way up the ramp: 0.2 + 0.25 * 0.6 = 0.35.
    struct Case { pointArr* env; double pos, offset; pointArr* prev; int mode; double expected; };
    const Case cases[] = {
        {&ramp, 0.25, 0, nullptr, 0, 0.35},
        {&ramp, -0.1, 0, nullptr, 0, 0.2},   // before the range: first value
        {&ramp, 1.5, 0, nullptr, 0, 0.8},    // after it: last value
        {&ramp, 0.75, 0.5, nullptr, 0, 0.35},  // the offset is subtracted
        {&later, 2.5, 0, nullptr, 0, 0.5},
        {&later, 1.5, 0, &ramp, 0, 0.4},     // halfway across the gap from 0.8 to 0
        {&later, 0.5, 0, &ramp, 0, 0.5},     // inside the previous envelope
        {&later, 0.5, 0, nullptr, 1, 0.5},   // mode 1 spans 0 .. 1
        {&empty, 0.5, 0, nullptr, 0, -1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& k = cases[i];
        EXPECT_NEAR(k.env->getValue(k.pos, k.offset, k.prev, k.mode), k.expected, 1e-12) << "case " << i;
    }
    // A range without length has no position to interpolate at, so it gives -1, the same answer as
    // an envelope without points.
    ramp.rangeLength = 0;
    EXPECT_EQ(ramp.getValue(0.5, 0, nullptr, 0), -1);
}

TEST(Automation, PositionRecord)
{
    effContInStepsParams p;
    p.loopLength = 1000;
    p.looping = true;
    // Looping, the position wraps: 2500 in a loop of 1000 leaves 500, which is 0.5. Without
    // looping the same frame is held at the end, 1.
    p.pos_set(2500);
    EXPECT_DOUBLE_EQ(p.position, 0.5);
    p.looping = false;
    p.pos_set(2500);
    EXPECT_DOUBLE_EQ(p.position, 1);
    // Turns a fraction of the loop into a start frame, 0.25 * 1000 = 250. pos_set then counts from
    // there: (250 + 250) / 1000 = 0.5.
    p.findefl_from_pos(0.25f);
    EXPECT_EQ(p.loopStart, 250);
    p.pos_set(250);
    EXPECT_DOUBLE_EQ(p.position, 0.5);

    p.onceLength = 400;
    // The one-shot position has its own start and length: 0.5 * 400 = 200, and (200 + 100) / 400 =
    // 0.75. 1000 frames run past its end and are held at 1.
    p.findefl_once_from_pos(0.5f);
    p.pos_once_set(100);
    EXPECT_DOUBLE_EQ(p.oncePosition, 0.75);
    p.pos_once_set(1000);
    EXPECT_DOUBLE_EQ(p.oncePosition, 1);
    p.looping = true;
    p.reset();
    EXPECT_FALSE(p.looping);
}

// A "Common" whose gain (parameter 2, 0..10) follows an envelope from 1 to 2
// over 1024 frames: stepwise processing moves it frame by frame.
TEST(Automation, EnvelopesMoveAParameterFrameByFrame)
{
    VortaEffect* e = commonEffect(1, 1, 1, 0, 1);
    VortaEffChain* handle = chainWith({e});
    effChain* chain = chainOf(handle);
    // Parameter 2 has a range of 0 to 10, so the values 0.1 and 0.2 are gains of 1 and 2.
    setEnvelope(e, 0, 2, 0, 1, {{0, 0.1}, {1, 0.2}});
    ASSERT_TRUE(chain->hasTransParams());

    effContInStepsParams params;
    // The loop is as long as the block, so one call runs through the envelope once, in 16 steps of
    // 64 frames.
    params.loopLength = 1024;
    Block b(1024, 0.25f, 0.25f);
    {
        // The probe lives in its own scope, so it counts the processing alone and not the set-up
        // or the blocks made later.
        AllocationProbe probe;
        EXPECT_FALSE(chain->doEffContInSteps(b.ch(), nullptr, 1024, &params, 0, 0));
        EXPECT_EQ(probe.allocations(), 0);
    }
    EXPECT_EQ(effectOf(e)->stepLength, 64);
    // Frames 63 and 64 lie on either side of a step border. A gain that changed only once per step
    // would miss the values in between: frame 63 must already have 1.0615.
    for (int f : {0, 1, 63, 64, 500, 1000, 1023})
        EXPECT_NEAR(b.l[f], 0.25 * (1 + f / 1024.0), 1e-5) << f;

    // blend pulls the value toward the envelope's start value.
    Block blended(64, 0.25f, 0.25f);
    // Starting at frame 512 the envelope gives a gain of 1.5. A blend of 0.5 takes it halfway back
    // to the start value 1, so the gain is 1.25 and the sample 0.3125.
    params.loopStart = 512;
    chain->doEffContInSteps(blended.ch(), nullptr, 64, &params, 0, 0.5f);
    EXPECT_NEAR(blended.r[0], 0.25 * (1 + 0.5 * 0.5), 1e-5);

    // An envelope with a zero range gives no value: the user value returns.
    eff_intm(e, 0);
    eff_setPoint(e, 0, 2, -1, 0, 0);
    eff_intm(e, 1);
    Block user(128, 0.25f, 0.25f);
    chain->doEffContInSteps(user.ch(), nullptr, 128, &params, 0, 0);
    // -1 hands the parameter back to the user value, here a gain of 1. Keeping the last automated
    // value would leave the gain too high.
    EXPECT_EQ(effectOf(e)->fAuto[2], -1);
    EXPECT_NEAR(user.l[100], 0.25, 1e-6);

    eff_intm(e, 0);
    // With its slots set to 0 the row has no envelopes left, and the chain no longer reports any
    // automation.
    eff_setPointCount(e, 0, 0);
    eff_intm(e, 1);
    EXPECT_FALSE(chain->hasTransParams());
    DestroyEffect(e);
    effChain_del(handle);
}

TEST(Automation, OneShotEnvelopesFollowTheOneShotPosition)
{
    VortaEffect* e = commonEffect(1, 1, 1, 0, 1);
    VortaEffChain* handle = chainWith({e});
    setEnvelope(e, 0, 2, 0, 1, {{0, 0.1}, {1, 0.3}});
    // Switches this one envelope from the looping position to the one-shot position. The points
    // stay as they are.
    eff_setPointParamInt(e, 0, 2, 0, 1);
    effContInStepsParams params;
    params.loopLength = 100000;  // the looping position stays near 0
    params.onceLength = 128;
    // 64 of 128 frames is position 0.5, so the value is 0.2 and the gain 2. Following the looping
    // position instead would leave the gain near 1 and the sample near 0.25.
    params.onceStart = 64;
    Block b(64, 0.25f, 0.25f);
    chainOf(handle)->doEffContInSteps(b.ch(), nullptr, 64, &params, 0, 0);
    EXPECT_NEAR(b.l[0], 0.25 * 2, 1e-5);  // one-shot position 0.5: gain 2
    DestroyEffect(e);
    effChain_del(handle);
}

TEST(Automation, ZeroFramesOnlySetTheParameters)
{
    VortaEffect* e = commonEffect(1, 1, 1, 0, 1);
    VortaEffChain* handle = chainWith({e});
    setEnvelope(e, 0, 2, 0, 1, {{0, 0.1}, {1, 0.2}});
    effContInStepsParams params;
    params.loopLength = 640;
    Block b(8, 0.25f, 0.25f);
    // No sample is touched, but the values at both ends of the next step are still worked out.
    chainOf(handle)->doEffContInSteps(b.ch(), nullptr, 0, &params, 0, 0);
    EXPECT_EQ(b.l[0], 0.25f);
    EXPECT_NEAR(effectOf(e)->fAuto[2], 0.1, 1e-7);
    // A step of 64 frames is a tenth of the 640-frame loop, so the target is 0.1 + 0.1 * 0.1 =
    // 0.11. During processing the parameter moves from fAuto to this target.
    EXPECT_NEAR(effectOf(e)->fAutoTarget[2], 0.11, 1e-7);  // 64 frames on
    DestroyEffect(e);
    effChain_del(handle);
}

TEST(Automation, RowOneFallsBackToRowZero)
{
    VortaEffect* h = CreateEffect(44100, 7, false);
    effect* e = effectOf(h);
    setEnvelope(h, 0, 4, 0, 1, {{0, 0.2}, {1, 0.8}});
    // A single point holds its value over the whole range.
    setEnvelope(h, 1, 5, 0, 1, {{0, 0.5}});
    effContInStepsParams params;
    // transParams is called directly here, so the position is set by hand and not derived from
    // loop start and length.
    params.position = 0.5;
    e->transParams(1, &params, 0, 0, 0);
    // Halfway along row 0's envelope: 0.2 + 0.5 * 0.6 = 0.5.
    EXPECT_NEAR(e->fAuto[4], 0.5, 1e-7) << "row 0's envelope where row 1 has none";
    EXPECT_NEAR(e->fAuto[5], 0.5, 1e-7);
    // Neither row has an envelope for parameter 6, so it stays without automation.
    EXPECT_EQ(e->fAuto[6], -1);

    // An empty row still counts as automation.
    VortaEffect* bare = CreateEffect(44100, 7, false);
    EXPECT_EQ(eff_setPointCount(bare, 0, 0), 0);
    EXPECT_TRUE(effectOf(bare)->hasPoints[0]);
    // Out-of-range rows and indices are ignored.
    EXPECT_EQ(eff_setPointCount(bare, 2, 100), 0);
    // Slots are counted from 0, so 100 would be out of range even in a full row of 100 slots.
    EXPECT_EQ(eff_allocPoints(bare, 0, 100, 4), 0);
    // Row 1 of this effect was never created, so there is no envelope that could take the point.
    EXPECT_EQ(eff_setPoint(bare, 1, 0, 0, 0.5, 0.5), 0);
    EXPECT_EQ(eff_setPointParamFloat(bare, 0, 0, 0, 1), 0);
    DestroyEffect(bare);
    DestroyEffect(h);
}

TEST(Automation, TempoControlHandsItsAutomationToTheDeck)
{
    // The twelfth root of 2, rounded: twelve of these steps double the rate, and six give about
    // 1.4142.
    const double semitone = 1.059463;
    struct Case {
        const char* name;
        std::vector<std::pair<int, float>> automation;
        float rate, tempo;
    };
    // In the semitone cases 0.5 is the neutral middle. Parameter 3 spans 24 semitones, so 0.75 is
    // +6; parameter 7 spans 48, so 0.25 is -12. For parameter 4, 0.52 is 0.48 of a semitone and
    // rounds to none. Pitch sets the tempo to the inverse of the rate, so that the two cancel out
    // in playing time. A tempo of -1 means it is not controlled.
    const std::vector<Case> cases = {
        {"rate x value", {{1, 0.5f}}, 0.5f, -1},
        {"rate x 2 value, tempo x value", {{2, 0.75f}, {8, 0.5f}}, 1.5f, 0.5f},
        {"rate in semitones", {{3, 0.75f}}, static_cast<float>(std::pow(semitone, 6)), -1},
        {"whole semitones", {{4, 0.52f}}, 1, -1},
        {"pitch becomes speed against tempo", {{5, 0.75f}},
         static_cast<float>(std::pow(semitone, 6)), static_cast<float>(1 / std::pow(semitone, 6))},
        {"pitch over two octaves", {{7, 0.25f}, {9, 0.5f}},
         static_cast<float>(std::pow(semitone, -12)), static_cast<float>(1 / std::pow(semitone, -12))},
    };
    for (const Case& k : cases) {
        VortaEffect* h = CreateEffect(44100, 12, false);
        UpdateEffectEnabled(h, true);
        effect* e = effectOf(h);
        for (auto [i, v] : k.automation)
            e->fAuto[i] = v;
        // Parameter 10 does not affect rate or tempo. It reaches the deck as its first effect
        // parameter.
        e->fAuto[10] = 0.3f;
        VortaEffChain* chain = chainWith({h});
        BC deck;
        // The last argument chooses where the factors go: true sets effRate and effTempo and
        // leaves the base factors at -1, false sets the base factors.
        deck.setEffParams(chainOf(chain), 0, true);
        EXPECT_NEAR(deck.effRate, k.rate, 1e-5) << k.name;
        EXPECT_NEAR(deck.effTempo, k.tempo, 1e-5) << k.name;
        EXPECT_EQ(deck.baseEffRate, -1) << k.name;
        EXPECT_FLOAT_EQ(deck.effParams[0], 0.3f);
        EXPECT_EQ(deck.effParams[1], -1);

        // Not direct: the base factors; mode 1 then scales them.
        deck.setEffParams(chainOf(chain), 0, false);
        EXPECT_NEAR(deck.baseEffRate, k.rate, 1e-5) << k.name;
        // In mode 1 the base rate stored by the call before is multiplied by the lane's rate, so
        // 1.5 becomes 1.5 * 1.5 = 2.25. The two calls must come in this order.
        deck.setEffParams(chainOf(chain), 1, false);
        // -1 stands for no rate and is not a factor. Squared it would wrongly expect a rate of 1.
        if (k.rate != -1) {
            EXPECT_NEAR(deck.effRate, k.rate * k.rate, 1e-5) << k.name;
        }

        UpdateEffectEnabled(h, false);
        // A disabled effect must clear what it handed over earlier. Otherwise the deck would go on
        // playing at the last automated rate.
        deck.setEffParams(chainOf(chain), 0, true);
        EXPECT_EQ(deck.effRate, -1) << "switched off";
        EXPECT_EQ(deck.effParams[0], -1);
        DestroyEffect(h);
        effChain_del(chain);
    }
}

// Stepwise processing lets the deck take the tempo-control lanes before
// every step.
TEST(Automation, StepwiseProcessingFeedsTheDeck)
{
    VortaEffect* h = CreateEffect(44100, 12, false);
    UpdateEffectEnabled(h, true);
    setEnvelope(h, 0, 8, 0, 1, {{0, 0.25}, {1, 0.75}});
    VortaEffChain* chain = chainWith({h});
    BC deck;
    // The chain needs to know its deck before processing, since the hand-over happens inside
    // doEffContInSteps and not through a call from the test.
    chainOf(chain)->deck = &deck;
    effContInStepsParams params;
    params.loopLength = 1000;
    params.loopStart = 500;
    // 64 frames are a single step, so the deck sees just the value at its start: position 500 /
    // 1000, halfway from 0.25 to 0.75.
    Block b(64);
    chainOf(chain)->doEffContInSteps(b.ch(), nullptr, 64, &params, 0, 0);
    EXPECT_NEAR(deck.effTempo, 0.5, 1e-6);
    // Only the tempo lane has an envelope, so the rate stays uncontrolled.
    EXPECT_EQ(deck.effRate, -1);
    DestroyEffect(h);
    effChain_del(chain);
}
