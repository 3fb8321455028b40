// The lo-fi unit: its stages at their edge settings, block length and the
// history counters.

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "effects/lofi.h"
#include "noise_fixture.h"

namespace {

struct Settings {
    float mix = 1, rate = 1, levels = 1, hold = 0, search = 0, curve = 0;
};

void apply(lofieff& l, const Settings& s)
{
    const float values[6] = {s.mix, s.rate, s.levels, s.hold, s.search, s.curve};
    for (int k = 0; k < 6; ++k)
        l.setParamF(k, values[k]);
}

std::vector<float> run(lofieff& l, std::vector<float> x, int block = 128)
{
    std::vector<float> r = x;
    for (size_t at = 0; at < x.size(); at += block) {
        float* ch[2] = {x.data() + at, r.data() + at};
        l.process(ch, static_cast<int>(std::min<size_t>(block, x.size() - at)));
    }
    return x;
}

} // namespace

TEST(Lofi, MixZeroPassesEveryStageUnchanged)
{
    lofieff l(44100, 2);
    apply(l, {.mix = 0, .rate = 0.3f, .levels = 0.2f, .hold = 0.5f, .search = 0.5f, .curve = 0.7f});
    std::vector<float> x = noise(20000, 0.8f);
    EXPECT_EQ(run(l, x), x);
}

TEST(Lofi, FullRateIsTheInputOneFrameLate)
{
    lofieff l(44100, 1);
    apply(l, {.mix = 1, .rate = 1, .levels = 0.995f});
    std::vector<float> x = noise(1000, 0.5f);
    std::vector<float> y = run(l, x);
    EXPECT_EQ(y[0], 0.0f);
    for (size_t i = 1; i < x.size(); ++i)
        ASSERT_NEAR(y[i], x[i - 1], 1e-7) << i;
}

TEST(Lofi, RateZeroHoldsANewAverageEvery800Frames)
{
    lofieff l(44100, 1);
    apply(l, {.mix = 1, .rate = 0, .levels = 1, .curve = 0.5f}); // straight glide
    // A constant input: each period's average is the constant, so after two
    // periods the glide runs from it to itself.
    std::vector<float> y = run(l, std::vector<float>(4000, 0.25f));
    EXPECT_NEAR(l.rateIncrement, 1.0 / 800, 1e-12);
    EXPECT_NEAR(y[1700], 0.25f, 1e-5);
    // The first period glides from 0 toward its own average, one period late.
    EXPECT_NEAR(y[400], 0.0f, 1e-6);
    EXPECT_NEAR(y[800 + 400], 0.125f, 1e-3);
}

TEST(Lofi, LevelsZeroQuantisesToHalfSteps)
{
    lofieff l(44100, 1);
    apply(l, {.mix = 1, .rate = 1, .levels = 0});
    EXPECT_EQ(l.levels, 2);
    std::vector<float> x = noise(2000, 1.0f);
    std::vector<float> y = run(l, x);
    for (size_t i = 1; i < y.size(); ++i) {
        float q = y[i] * 2.0f;
        ASSERT_EQ(q, std::round(q)) << i;
        ASSERT_EQ(y[i], std::round(x[i - 1] * 2.0f) / 2.0f) << i;
    }
}

TEST(Lofi, CurveShapesTheGlide)
{
    struct Case { float curve; double exponent; int holdMode; };
    for (Case c : {Case{0, 0.1, 0}, Case{0.5f, 1, 1}, Case{1, 4, 2}, Case{0.25f, 0.55, 0}}) {
        lofieff l(44100, 1);
        apply(l, {.curve = c.curve});
        EXPECT_NEAR(l.curveExponent, c.exponent, 1e-6) << c.curve;
        EXPECT_EQ(l.holdMode, c.holdMode) << c.curve;
    }
}

TEST(Lofi, BlocksStopAt8192Frames)
{
    lofieff l(44100, 1);
    apply(l, {.mix = 1, .rate = 1, .levels = 1});
    std::vector<float> x(10000, 0.5f);
    float* ch[1] = {x.data()};
    l.process(ch, 10000);
    EXPECT_EQ(x[8191], 0.5f);
    EXPECT_EQ(x[0], 0.0f);
    EXPECT_EQ(x[9000], 0.5f); // untouched, as given
    x[8192] = 0.125f;
    l.process(ch, 10000);
    EXPECT_EQ(x[8192], 0.125f);
}

TEST(Lofi, SearchGivesOnlyTheDryPartDuringItsFirstWindow)
{
    lofieff l(44100, 1);
    apply(l, {.mix = 0.5f, .rate = 1, .levels = 1, .search = 0.5f, .curve = 0.5f});
    ASSERT_EQ(l.searchWindow, 256 + 1024);
    std::vector<float> x(3000, 0.5f);
    std::vector<float> y = run(l, x);
    // Mixed rate stage: 0.5 x 0.5 + 0.5 x 0.5 (0 at frame 0); the search's
    // dry part halves that during the window.
    for (int i = 1; i < l.searchWindow; ++i)
        ASSERT_NEAR(y[i], 0.25f, 1e-6) << i;
    // Then the wet part joins: every history sample but the first (0.25,
    // from frame 0) matches best at offset 0, and that offset is read as a
    // position in the history, slot 0.
    EXPECT_NEAR(y[l.searchWindow + 10], 0.25f * 0.5f + 0.25f, 1e-6);
}

TEST(Lofi, HistoryCountersNearTwoToThe31KeepRunning)
{
    lofieff l(96000, 2);
    apply(l, {.mix = 0.7f, .rate = 0.8f, .levels = 0.6f, .hold = 0.3f, .search = 1.0f, .curve = 1.0f});
    std::vector<float> warm = run(l, noise(20000, 0.5f));
    int start = std::numeric_limits<int>::max() - 64;
    int gap = l.historyWritten - l.historyRead;
    l.historyWritten = start;
    l.historyRead = start - gap;
    std::vector<float> y = run(l, noise(30000, 0.5f, 7));
    EXPECT_LT(l.historyRead, 2 * l.historyLength);
    EXPECT_EQ(l.historyWritten - l.historyRead, gap);
    for (float v : y)
        ASSERT_TRUE(std::isfinite(v));
}
