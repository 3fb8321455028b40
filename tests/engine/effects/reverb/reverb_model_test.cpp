// The modulated reverb model: controls, presets loaded through the set-up
// exports, modulation adjustments, solo, freeze, display and tail; and the
// reverb unit's numbered parameters.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "effects/reverb/fverb.h"
#include "effects/reverb/lfoEnv.h"
#include "effects/reverb/revmodel.h"
#include "eightband/shifts.h"
#include "noise_fixture.h"
#include "reverb_preset_fixture.h"

namespace {

// Runs `blocks` blocks of noise (or silence) through the model's modulated
// path; returns the last block's left channel.
std::vector<float> run(revmodel& m, int blocks, bool noise, unsigned seed = 3)
{
    std::vector<float> l(128), r(128);
    float* p[2] = {l.data(), r.data()};
    for (int k = 0; k < blocks; ++k) {
        fillNoise(l.data(), 128, noise ? 0.5f : 0.0f, seed++);
        fillNoise(r.data(), 128, noise ? 0.5f : 0.0f, seed++);
        m.processLFOS(p, p, 0, 128, 128);
    }
    return l;
}

float peakOf(const std::vector<float>& v)
{
    float p = 0;
    for (float x : v)
        p = std::max(p, std::fabs(x));
    return p;
}

} // namespace

TEST(RevModel, ControlsOfTheDefaults)
{
    revmodel m(44100, 1);
    EXPECT_EQ(m.numCombs, 5);
    EXPECT_EQ(m.numAllpasses, 3);
    m.setroomsize(0.5f);
    EXPECT_NEAR(m.roomsize, 0.87985f, 1e-6f);
    m.setroomsize(1);
    EXPECT_NEAR(m.roomsize, 0.9997f, 1e-6f);

    m.wettMin = 0.4f;
    m.wettMax = 0.8f;
    struct Case { float x, w; };
    for (int limiter : {0, 1}) {
        m.limiterOn = limiter;
        for (Case c : {Case{0.5f, 0.4f * 0.015f}, Case{1, 0.8f * 0.015f}, Case{0.25f, 0.4f * 0.0075f}}) {
            m.setwett(c.x);
            EXPECT_NEAR(m.wett, c.w * (limiter ? 2 : 1), 1e-9) << c.x;
        }
    }
    // The worked tail: room size 0.5 and a last tuning of 990 at 44.1 kHz.
    m.roomsize = 0.5f;
    EXPECT_EQ(m.gettaillength(), 7 * 1090);
}

TEST(RevModel, WetFallingToZeroClears)
{
    float after[2];
    for (bool clear : {true, false}) {
        revmodel m(44100, 1);
        m.setwett(1);
        m.update();
        run(m, 40, true);
        m.clearOnZeroWet = clear;
        m.setwett(0);
        m.setwett(1);
        after[clear] = peakOf(run(m, 1, false));
    }
    EXPECT_GT(after[false], 0.01f) << "composition layers keep the reverb";
    // What remains is the combs' damping state, which clearing keeps.
    EXPECT_LT(after[true], after[false] / 20);
}

TEST(RevModel, FrozenKeepsRinging)
{
    revmodel m(44100, 1);
    m.setwett(1);
    m.update();
    run(m, 40, true);
    m.setmode(1);
    m.update();
    EXPECT_EQ(m.gettaillength(), 2 * 44100);
    m.mute();
    const float first = peakOf(run(m, 1, false));
    EXPECT_GT(first, 0.0f) << "mute does nothing while frozen";
    EXPECT_EQ(m.combL[0].feedback, 1.0f);
    const float later = peakOf(run(m, 20 * 44100 / 128, false));
    EXPECT_GT(later, first * 0.2f);
}

TEST(RevModel, SoloCombAloneIsHeard)
{
    revmodel m(44100, 1);
    m.setwett(1);
    m.update();
    m.soloComb = 2;
    run(m, 20, true);
    EXPECT_GT(m.meter[2], 0);
    EXPECT_EQ(m.meter[3], 0) << "combs after the solo are not run";
    EXPECT_EQ(m.combL[4].pos, 0);

    // The display: the last non-zero peak again when no block ran, never
    // above 1.
    float first = m.getCombDispValue(2);
    EXPECT_GT(first, 0.0f);
    EXPECT_LE(first, 1.0f);
    EXPECT_EQ(m.meter[2], 0);
    EXPECT_GT(m.getCombDispValue(2), 0.0f);
    EXPECT_LE(m.getCombDispValue(2), 1.0f);
    EXPECT_EQ(m.lastShown[2], m.dispLast);
    EXPECT_EQ(revmodel_combDispCount(&m), 5);
    EXPECT_EQ(revmodel_combDispValue(nullptr, 0), 0.0f);
}

TEST(RevModel, PresetLoadedThroughTheExports)
{
    revmodel m(44100, 1);
    loadTestPreset(&m, 1);
    EXPECT_EQ(m.numCombs, 5) << "the current preset 0 is not defined";
    m.setPreset(1);
    ASSERT_EQ(m.numCombs, 8);
    EXPECT_EQ(m.numAllpasses, 4);
    EXPECT_EQ(m.combTuning[7], 1617);
    EXPECT_EQ(m.apMode[3], 1);
    EXPECT_NEAR(m.roomRange, 0.75, 1e-12);

    // Envelopes of the cells: delay wobble in slot 3, a low-pass frequency
    // envelope in slot 0, pan and a band-pass gain envelope in slot 1.
    ASSERT_NE(m.envelope[0][3], nullptr);
    EXPECT_EQ(m.envelope[0][3]->type, 3);
    EXPECT_NE(m.envelope[0][3]->ring[0], nullptr);
    ASSERT_NE(m.envelope[3][0], nullptr);
    EXPECT_NE(m.envelope[3][0]->filter, nullptr);
    EXPECT_EQ(m.envelope[4][1]->channels, 2);
    EXPECT_NE(m.envelope[5][1]->filter, nullptr);
    EXPECT_EQ(m.envelope[7][0], nullptr);

    // The shifter of comb 2 takes the comb's tuning as its grain length.
    m.setParam(14, 1);
    EXPECT_EQ(m.shifter[2]->grainLen, 1277.0f);
    EXPECT_EQ(m.shiftLatency, m.shifter[2]->getLatency());
    EXPECT_GT(m.shiftLatency, 0);
    EXPECT_EQ(m.shifter[0]->startThreshold, m.shiftLatency);

    // Comb lengths follow the size adjustment: 0.1 to 2 times the tuning.
    m.setParam(6, 0);
    EXPECT_EQ(m.combL[0].length, 111);
    m.setParam(6, 1);
    EXPECT_EQ(m.combL[0].length, 2232);

    // A preset that is not defined leaves the network alone.
    m.setPreset(5);
    EXPECT_EQ(m.numCombs, 8);
    ASSERT_NE(m.envelope[0][3], nullptr);
    m.setPreset(99);
    EXPECT_EQ(m.preset, 5);
}

TEST(RevModel, EnvelopeCellsThatMakeNoEnvelope)
{
    revmodel m(44100, 1);
    revmodel_lfoSetupbegin(&m, 0);
    revmodel_lfoSetupi(&m, 2, 6, 0, 0, 3);
    revmodel_lfoSetupd(&m, 2, 4, 0, 0, 500);
    revmodel_lfoSetupd(&m, 2, 4, 0, 1, 600);
    revmodel_lfoSetupd(&m, 2, 4, 0, 2, 700);
    // Comb 0, slot 0: filter frequency modulation without a filter.
    revmodel_lfoSetupi(&m, 2, 0, 0, 1, 4);
    // Comb 1, slot 0: the same with a low-pass.
    revmodel_lfoSetupi(&m, 2, 0, 1, 0, 1);
    revmodel_lfoSetupi(&m, 2, 0, 1, 1, 4);
    // Comb 2, slot 3: a filter kind there makes an envelope without a filter.
    revmodel_lfoSetupi(&m, 2, 3, 2, 0, 2);
    revmodel_lfoSetupi(&m, 2, 3, 2, 1, 3);
    // Cells outside the table are ignored.
    revmodel_lfoSetupi(&m, 14, 6, 0, 0, 9);
    revmodel_lfoSetupd(&m, 2, 7, 0, 0, 1);
    revmodel_lfoSetupi(&m, 2, 0, 30, 0, 1);
    revmodel_lfoSetupdone(&m, 0);
    m.setPreset(2);
    ASSERT_EQ(m.numCombs, 3);
    EXPECT_EQ(m.envelope[0][0], nullptr);
    ASSERT_NE(m.envelope[1][0], nullptr);
    EXPECT_EQ(m.envelope[1][0]->filterKind, 1);
    ASSERT_NE(m.envelope[2][3], nullptr);
    EXPECT_EQ(m.envelope[2][3]->filter, nullptr);
}

// Switching between loaded presets, and running them with every kind of
// envelope and the biquad all-passes, keeps the output finite and bounded.
TEST(RevModel, PresetsRunBounded)
{
    revmodel m(48000, 1);
    loadTestPreset(&m, 1);
    for (int k : {0, 3, 7, 11, 14})
        m.setParam(k, 0.6);
    m.setParam(6, 0.5);
    m.setParam(10, 0.5);
    for (int p : {1, 0, 1}) {
        m.setPreset(p);
        m.setroomsize(0.9f);
        m.setwett(1);
        m.update();
        std::vector<float> last = run(m, 200, true, static_cast<unsigned>(p + 1));
        for (float x : last)
            ASSERT_TRUE(std::isfinite(x));
        EXPECT_LT(peakOf(last), 4.0f);
    }
}

TEST(RevModel, ClassicModelIgnoresModulation)
{
    revmodel m(44100, 0);
    m.setParam(3, 0.7);
    EXPECT_EQ(m.adjust[3], 0);
    fverb f(2, 44100, 0);
    f.setParam(25, 0.4f);
    EXPECT_EQ(f.model->adjust[15], 0);
    fverb g(2, 44100, 1);
    g.setParam(25, 0.4f);
    EXPECT_EQ(g.model->adjust[15], 0.4f) << "stored, without audible effect";
}

TEST(Fverb, NumberedParameters)
{
    fverb f(2, 44100, 1);
    f.setParam(7, 1);
    EXPECT_EQ(f.hold, 1);
    EXPECT_EQ(f.model->hold, 1);
    f.setParam(7, 0.99f);
    EXPECT_EQ(f.hold, 0);
    f.setParam(3, 0);
    f.setParam(0, 0.9f);
    EXPECT_EQ(fverb_getTailTime(&f), 0) << "dry, whatever the room";
    f.setParam(3, 1);
    EXPECT_GT(fverb_getTailTime(&f), 0);
    f.setParam(31, 5);
    fverb_Destroy(nullptr);
}

TEST(Fverb, OneFrameGivesLeftToLeft)
{
    // A stereo classic model with width 1 keeps the sides apart: feeding the
    // left alone gives a different left and right result.
    fverb f(2, 44100, 0);
    f.setParam(1, 1);
    f.setParam(0, 0.5f);
    f.model->wett = 1;
    std::vector<float> outL, outR;
    for (int i = 0; i < 3000; ++i) {
        float l = i == 0 ? 1.0f : 0.0f, r = 0;
        f.processAS(l, r);
        outL.push_back(l);
        outR.push_back(r);
    }
    // Compare with the block path on a twin.
    fverb twin(2, 44100, 0);
    twin.setParam(1, 1);
    twin.setParam(0, 0.5f);
    twin.model->wett = 1;
    std::vector<float> l(3000, 0.0f), r(3000, 0.0f);
    l[0] = 1;
    float* p[2] = {l.data(), r.data()};
    twin.process(p, p, 3000);
    EXPECT_EQ(outL, l);
    EXPECT_EQ(outR, r);
    EXPECT_NE(outL, outR);
}

TEST(RevModel, FeedbackOfOneHasABoundedTail)
{
    revmodel m(44100, 1);
    m.roomsize = 1.0f;
    auto start = std::chrono::steady_clock::now();
    int tail = m.gettaillength();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_GT(tail, 60 * 44100);
    EXPECT_LE(tail, 13230000);
}
