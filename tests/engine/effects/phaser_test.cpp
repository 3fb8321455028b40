// The phaser: all-pass chain, LFO sweep, feedback and its tail length.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "effects/phaser.h"
#include "noise_fixture.h"

TEST(Phaser, ConstantInputSettlesAtTwiceItsLevel)
{
    // The all-pass passes direct current unchanged, so x + y * depth = 2x.
    Phaser p(44100.0f);
    // A rate of 0 gives an LFO increment of 0, so the all-pass coefficient stays fixed and the
    // output can settle; the 20000 frames below let the start-up transient die away.
    p.Rate(0.0f);
    p.Feedback(0.0f);
    p.Depth(1.0f);
    p.Stages(1);
    float y = 0.0f;
    for (int i = 0; i < 20000; ++i)
        y = p.Update(1.0f);
    EXPECT_NEAR(y, 2.0f, 1e-4f);
}

TEST(Phaser, DepthZeroPassesInputButKeepsRunning)
{
    Phaser p(44100.0f);
    p.Depth(0.0f);
    p.Stages(6);
    for (int i = 0; i < 100; ++i) {
        float x = std::sin(i * 0.3f);
        EXPECT_EQ(p.Update(x), x);
    }
    // The dry output alone could hide a skipped wet path. Non-zero state in the feedback memory
    // and in the last of the six stages shows the signal still went through the whole chain.
    EXPECT_NE(p.feedbackMemory, 0.0f);
    EXPECT_NE(p.stages[5].z, 0.0f);
}

TEST(Phaser, RangesAndResetPhase)
{
    struct Case { float low, high, minHz, maxHz; };
    // Low places the minimum linearly from 100 to 2500 Hz, and high places the maximum between
    // that minimum and 3500 Hz. At 0.5 and 0.5 the minimum is 100 + 0.5 x 2400 = 1300, and the
    // maximum 1300 + 0.5 x 2200 = 2400. Both are stored as fractions of half the sample rate,
    // hence the factor 22050.
    for (Case c : {Case{0, 0, 100, 100}, Case{1, 1, 2500, 3500}, Case{0.5f, 0.5f, 1300, 2400}}) {
        Phaser p(44100.0f);
        p.LowHigh(c.low, c.high);
        EXPECT_NEAR(p.minimum * 22050.0f, c.minHz, 0.01f);
        EXPECT_NEAR(p.maximum * 22050.0f, c.maxHz, 0.01f);
    }
    // After a reset the sweep starts halfway between minimum and maximum,
    // rising: the first sample uses sin(0).
    Phaser p(44100.0f);
    p.Rate(5.0f);
    // Moves the phase and fills the feedback memory, so that the reset has something to clear.
    for (int i = 0; i < 333; ++i)
        p.Update(0.25f);
    p.reset();
    EXPECT_EQ(p.lfoPhase, 0.0f);
    EXPECT_EQ(p.feedbackMemory, 0.0f);
    p.Update(0.0f);
    float mid = (p.minimum + p.maximum) / 2.0f;
    EXPECT_FLOAT_EQ(p.stages[0].a1, (1.0f - mid) / (1.0f + mid));
    // The phase advances only after the coefficient has been taken from it.
    EXPECT_GT(p.lfoPhase, 0.0f);
}

TEST(Phaser, StageCountIsClamped)
{
    Phaser p(44100.0f);
    for (auto [asked, kept] : {std::pair{0, 1}, {-3, 1}, {20, 20}, {21, 20}, {7, 7}}) {
        p.Stages(asked);
        EXPECT_EQ(p.stageCount, kept) << asked;
        // Runs the chain at each kept count, including the limit of 20 stages.
        p.Update(0.5f);
    }
}

TEST(Phaser, RecordForwardsParametersToEveryChannel)
{
    dphas* d = dphaser_create(48000, 2);
    ASSERT_NE(d, nullptr);
    dphas_setvalue(d, 0, 0.5f);
    dphas_setvalue(d, 1, 0.8f);
    dphas_setvalue(d, 2, 0.3f);
    dphas_setvalue(d, 3, 2.0f);
    dphas_setvalue(d, 4, 0.0f);
    dphas_setvalue(d, 5, 1.0f);
    dphas_setvalue(d, 9, 7.0f); // no such parameter: nothing changes
    dphas_setivalue(d, 0, 12);
    for (Phaser* p : d->phasers) {
        // Values 0 and 1 multiply into the depth: 0.5 x 0.8 = 0.4.
        EXPECT_FLOAT_EQ(p->depth, 0.4f);
        EXPECT_FLOAT_EQ(p->feedback, 0.3f);
        EXPECT_FLOAT_EQ(p->lfoIncrement, 6.28318f * 2.0f / 48000.0f);
        EXPECT_NEAR(p->minimum * 24000.0f, 100.0f, 0.01f);
        EXPECT_NEAR(p->maximum * 24000.0f, 3500.0f, 0.05f);
        EXPECT_EQ(p->stageCount, 12);
    }

    // Both channels run the same phaser on their own input, in place.
    std::vector<float> left(256), right(256);
    for (int i = 0; i < 256; ++i)
        left[i] = right[i] = std::sin(i * 0.05f);
    float* bufs[2] = {left.data(), right.data()};
    dphas_process(d, bufs, bufs, 256);
    EXPECT_EQ(left, right);
    d->reset();
    EXPECT_EQ(d->phasers[1]->feedbackMemory, 0.0f);
    dphas_delete(d);
}

TEST(Phaser, TailCoversTheRingOfItsLoop)
{
    // Above a feedback of 0.95: one second per 0.01.
    dphas* d = dphaser_create(44100, 1);
    ASSERT_NE(d, nullptr);
    dphas_setvalue(d, 2, 0.992f);
    // (0.992 - 0.95) / 0.01 = 4.2 seconds, times 44100 frames.
    EXPECT_EQ(d->taillen(), 185220);
    dphas_delete(d);

    // Below it the loop still rings: the tail lasts until a noise burst has
    // died away below 0.00025.
    struct Case { float feedback; int stages; float low; };
    // The last two feedbacks straddle the 0.95 boundary. At 0.951 the per-0.01 rule alone would
    // give just 0.1 seconds.
    const Case cases[] = {{0, 1, 0}, {0.5f, 6, 0.2f}, {0.9f, 20, 0}, {0.95f, 12, 1}, {0.951f, 4, 0.5f}};
    for (int rate : {44100, 96000}) {
        for (const Case& c : cases) {
            dphas* p = dphaser_create(rate, 1);
            dphas_setvalue(p, 0, 1);
            dphas_setvalue(p, 1, 1);
            dphas_setvalue(p, 2, c.feedback);
            dphas_setvalue(p, 3, 0.7f);
            dphas_setvalue(p, 4, c.low);
            dphas_setvalue(p, 5, 0.5f);
            dphas_setivalue(p, 0, c.stages);
            int tail = p->taillen();
            // Half a second of burst, the reported tail, then a tenth of a second more in which
            // ringing beyond the tail would show up.
            std::vector<float> x(rate / 2 + tail + rate / 10, 0.0f);
            fillNoise(x.data(), rate / 2, 0.5f, 5);
            float* ch[1] = {x.data()};
            dphas_process(p, ch, ch, static_cast<int>(x.size()));
            // The burst's final frame, so last - rate / 2 + 1 counts the frames that ring on after
            // it.
            int last = rate / 2 - 1;
            for (size_t i = 0; i < x.size(); ++i)
                if (std::fabs(x[i]) >= 0.00025f)
                    last = static_cast<int>(i);
            EXPECT_LE(last - rate / 2 + 1, tail) << rate << " feedback " << c.feedback;
            dphas_delete(p);
        }
    }
}
