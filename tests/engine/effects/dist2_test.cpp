// The comb distortion: mix, rectification, folding, lookahead, comb
// feedback and its output gain, reset, and its counters.

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "effects/dist2.h"

namespace {

// Drive 1 (35 x p^2 = 1), no comb feedback, full comb lengths, nothing
// folded (threshold 1), mix 1.
void plainShaping(dist2& d)
{
    d.setValue(1, std::sqrt(1.0f / 35.0f));
    d.setValue(2, 0.0f);
    d.setValue(3, 1.0f);
    d.setValue(8, 1.0f);
    d.setValue(0, 1.0f);
}

// Runs n frames of a constant through the distortion, in 128-frame blocks;
// returns channel 0.
std::vector<float> runConstant(dist2& d, float level, int n)
{
    std::vector<float> l(n, level), r(n, level);
    for (int at = 0; at < n; at += 128) {
        float* ch[2] = {l.data() + at, r.data() + at};
        d.process(ch, ch, std::min(128, n - at));
    }
    return l;
}

// Every bank A comb has passed its input once the longest (1089 frames)
// has; the sum of the 16 then is 16 x its input, times the output gain.
constexpr int settled = 1200;

} // namespace

TEST(Distortion, MixZeroIsDryAndMixOneIsOnlyTheShapedSignal)
{
    dist2 d(44100, 2);
    plainShaping(d);
    d.setValue(0, 0.0f);
    std::vector<float> y = runConstant(d, 0.3f, 2000);
    EXPECT_EQ(y[0], 0.3f);
    EXPECT_EQ(y[1999], 0.3f);

    d.setValue(1, 0.0f); // no drive: the shaped signal is silence
    d.setValue(0, 1.0f);
    y = runConstant(d, 0.3f, 2000);
    EXPECT_EQ(y[1999], 0.0f);
}

TEST(Distortion, RectificationAndFolding)
{
    // Output gain at comb feedback 0: 0.01 + knobComb41(1, 1, 0) = 1.01.
    struct Case { float flip, fold, foldThreshold, input, shaped; };
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f, -0.1f, -0.1f},   // plain: the sign stays
        {0.075f, 0.0f, 1.0f, -0.1f, 0.1f},  // flip period 1 rectifies
        {0.0f, 0.5f, 0.3f, 0.5f, 0.1f},     // fold period 0: folded to 2 x 0.3 - 0.5
        {0.0f, 0.25f, 0.3f, 0.5f, 0.3f},    // fold mix 0.5: halfway
        {0.0f, 1.0f, 0.3f, 0.5f, 0.5f},     // fold period 20: the first excursion passes
    };
    for (const Case& c : cases) {
        dist2 d(44100, 1);
        plainShaping(d);
        d.setValue(4, c.flip);
        d.setValue(8, c.foldThreshold);
        d.setValue(9, c.fold);
        std::vector<float> y = runConstant(d, c.input, settled);
        EXPECT_NEAR(y[settled - 1], 16 * c.shaped * 1.01f, 1e-4) << c.flip << " " << c.fold;
    }
}

TEST(Distortion, LookaheadKeepsTheFirstFramesSilent)
{
    dist2 d(44100, 2);
    plainShaping(d);
    d.setValue(0, 0.5f);
    d.setValue(14, 0.1f); // 0.03 s: 1323 frames
    ASSERT_EQ(d.lookahead, 1323);
    std::vector<float> y = runConstant(d, 0.2f, 2000);
    for (int i = 0; i < 1323; ++i)
        ASSERT_EQ(y[i], 0.0f) << i;
    EXPECT_NE(y[1323], 0.0f);
}

TEST(Distortion, CombFeedbackAndOutputGain)
{
    dist2 d(44100, 2);
    struct Case { float value, feedback, gain; };
    for (Case c : {Case{1.0f, 0.99999f, 0.01f}, Case{0.0f, 0.0f, 1.01f}, Case{0.9f, 0.899991f, 0.51f}}) {
        d.setValue(2, c.value);
        EXPECT_NEAR(d.outputGain, c.gain, 1e-5) << c.value;
        for (int slot : {0, 15, 16, 31, 32, 39, 48, 55})
            EXPECT_NEAR(d.combs[slot]->feedback, c.feedback, 1e-6) << slot;
    }
    // Channel 1's combs are 23 frames longer.
    EXPECT_EQ(d.combs[0]->allocated, 804);
    EXPECT_EQ(d.combs[16]->allocated, 827);
    EXPECT_EQ(d.combs[32]->allocated, 568);
    EXPECT_EQ(d.combs[48 + 7]->allocated, 681 + 49 * 7 + 23);
}

TEST(Distortion, ResetSilencesUntilTheMixIsSetAgain)
{
    dist2 d(44100, 2);
    plainShaping(d);
    d.setValue(0, 0.5f);
    runConstant(d, 0.4f, 1000);
    d.reset();
    std::vector<float> y = runConstant(d, 0.4f, 300);
    EXPECT_EQ(y[299], 0.0f);
    d.setValue(0, 0.5f);
    y = runConstant(d, 0.4f, 300);
    EXPECT_NE(y[299], 0.0f);
}

TEST(Distortion, CountersNearTwoToThe31KeepRunning)
{
    for (float look : {0.0f, 0.5f}) {
        dist2 d(44100, 2);
        plainShaping(d);
        d.setValue(0, 0.5f);
        d.setValue(14, look);
        d.setValue(11, 0.2f); // the swept bank too
        int start = std::numeric_limits<int>::max() - 64;
        d.written = start;
        d.readCount = start - d.lookahead;
        std::vector<float> y = runConstant(d, 0.4f, 5000);
        EXPECT_LT(d.readCount, 2 * dist2::lineLength) << look;
        EXPECT_EQ(d.written - d.readCount, d.lookahead) << look;
        for (float v : y)
            ASSERT_TRUE(std::isfinite(v));
    }
}
