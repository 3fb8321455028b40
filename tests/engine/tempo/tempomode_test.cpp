// The tempo-mode unit on its own: mode switches, the hand-over of tempo and
// parameters, resets, the pause fade, the crossover and the bound of the
// pass. This program's own newTempoStretcher stands in for the engine's
// table of modes: every mode but kMissing gets a probe that records what the
// unit calls and passes its input through at a settable rate.

#include <algorithm>
#include <cmath>
#include <deque>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_fixture.h"
#include "tempo/tempomode.h"
#include "tempo/tempomode_stretcher.h"
#include "vorta.h"

namespace {

constexpr int kMissing = 7;  // a mode without a stretcher

enum class Behaviour {
    PassThrough,  // output = input, each input frame `slow` times
    Constant,     // consumes input as PassThrough, outputs `level`
    Stuck,        // neither asks for input nor delivers
    Greedy,       // asks for input for ever, delivers nothing
};

struct Probe {
    std::vector<int> built;
    int resets = 0;
    std::vector<float> tempos;
    std::vector<std::tuple<int, int, int>> ints;
    std::vector<std::tuple<int, int, float>> floats;
    long long fed = 0;
    Behaviour behaviour = Behaviour::PassThrough;
    int slow = 1;  // output frames per input frame
    float level = 0.5f;
};
Probe probe;

class probeStretcher final : public tempoStretcher {
public:
    probeStretcher(int mode, tempoMode& unit) : unit_(unit) { probe.built.push_back(mode); }

    void reset() override
    {
        ++probe.resets;
        queue_.clear();
    }
    void setTempo(float t) override { probe.tempos.push_back(t); }
    int latency() override { return static_cast<int>(queue_.size()); }
    void setParamInt(int r, int i, int v) override { probe.ints.emplace_back(r, i, v); }
    void setParamFloat(int r, int i, float v) override { probe.floats.emplace_back(r, i, v); }
    void putSamples(float** in, int frames, int) override
    {
        probe.fed += frames;
        if (probe.behaviour == Behaviour::Greedy)
            return;
        for (int i = 0; i < frames; ++i)
            for (int k = 0; k < probe.slow; ++k)
                queue_.push_back(in[0][i]);
    }

    void make(float** bufs, int frames, int offset) override
    {
        const bool stuck = probe.behaviour == Behaviour::Stuck;
        const int a = makeUntilAvailable(
            unit_, frames, [&] { return stuck ? 0 : static_cast<int>(queue_.size()); },
            [&](int missing) { return stuck ? 0 : probe.behaviour == Behaviour::Greedy ? 1024 : (missing + probe.slow - 1) / probe.slow; });
        const int n = std::min(a, frames);
        for (int i = 0; i < n; ++i) {
            const float v = probe.behaviour == Behaviour::Constant ? probe.level : queue_.front();
            queue_.pop_front();
            for (int c = 0; c < unit_.channels; ++c)
                bufs[c][offset + i] = v;
        }
        clearMissing(bufs, unit_.channels, n, frames, offset);
    }

private:
    tempoMode& unit_;
    std::deque<float> queue_;
};

// A constant plain signal for the feed.
stretch::Signal constant(float v, int frames)
{
    stretch::Signal s;
    for (auto& c : s.ch)
        c.assign(static_cast<size_t>(frames), v);
    return s;
}

class TempoMode : public ::testing::Test {
protected:
    void SetUp() override { probe = Probe{}; }
};

} // namespace

tempoStretcher* newTempoStretcher(int mode, tempoMode& unit)
{
    return mode == kMissing ? nullptr : new probeStretcher(mode, unit);
}

TEST_F(TempoMode, WithoutAStretcherPassesSilenceAndNoLatency)
{
    for (int mode : {-1, kMissing, 11, 99}) {
        SCOPED_TRACE(mode);
        tempoMode unit(44100, 2, 0, true);
        unit.setModen(mode, 0);
        EXPECT_EQ(unit.mode.load(), -1);
        std::vector<float> left(300, 7.0f), right(300, 7.0f);
        float* bufs[2] = {left.data(), right.data()};
        unit.make(0, bufs, 256, 20, false, false);
        for (int i = 0; i < 300; ++i) {
            const float expected = i >= 20 && i < 276 ? 0.0f : 7.0f;
            ASSERT_EQ(left[i], expected) << i;
            ASSERT_EQ(right[i], expected) << i;
        }
        EXPECT_EQ(unit.latency(), 0);
    }
    EXPECT_TRUE(probe.built.empty());
}

TEST_F(TempoMode, SwitchBuildsResetsAndHandsTempoOnceAndSameModeChangesNothing)
{
    tempoMode unit(44100, 2, 0, true);
    unit.setTempo(1.3f, -1, 0);
    unit.setModen(4, 0);
    unit.setModen(4, 0);
    EXPECT_EQ(probe.built, std::vector<int>{4});
    EXPECT_EQ(probe.resets, 1);
    EXPECT_EQ(probe.tempos, std::vector<float>{1.3f});
    EXPECT_EQ(unit.mode.load(), 4);

    // Two resets with no unpaused pass between them reach the stretcher once.
    unit.reset_wmut(-1, 0, 0);
    unit.reset_wmut(-1, 0, 0);
    EXPECT_EQ(probe.resets, 1);
    stretch::Signal plain = constant(0.25f, 4096);
    stretch::pull(unit, plain, 256, 256);
    unit.reset_wmut(-1, 0, 0);
    unit.reset_wmut(-1, 0, 0);
    EXPECT_EQ(probe.resets, 2);

    // A tempo for another mode reaches no stretcher.
    unit.setTempo(0.9f, 5, 0);
    EXPECT_EQ(probe.tempos, std::vector<float>{1.3f});
    unit.setModen(5, 0);
    EXPECT_EQ(probe.built, (std::vector<int>{4, 5}));
    EXPECT_EQ(probe.tempos, (std::vector<float>{1.3f, 0.9f}));
}

TEST_F(TempoMode, ParametersReachTheStretcherOnceWhenTheyChange)
{
    tempoMode unit(44100, 2, 0, true);
    unit.setParamI(0, 3, 7);
    unit.setParamF(0, 5, 0.25f);
    unit.setParamF(0, 6, -1);
    unit.setParamF(1, 5, 0.5f);  // row 1 belongs to the multiband mode only
    unit.setModen(2, 0);
    const stretch::Signal plain = constant(0.25f, 44100);
    stretch::pull(unit, plain, 256, 256);

    // Every value that is not -1 arrives at the first pass, from row 0 only.
    EXPECT_EQ(probe.ints.size(), static_cast<size_t>(tempoMode::kIntParams));
    EXPECT_EQ(probe.floats.size(), static_cast<size_t>(tempoMode::kFloatParams - 1));
    EXPECT_NE(std::find(probe.ints.begin(), probe.ints.end(), std::make_tuple(0, 3, 7)), probe.ints.end());
    EXPECT_NE(std::find(probe.floats.begin(), probe.floats.end(), std::make_tuple(0, 5, 0.25f)), probe.floats.end());
    for (const auto& [r, i, v] : probe.floats) {
        EXPECT_EQ(r, 0);
        EXPECT_NE(i, 6);
    }

    struct Step {
        const char* what;
        void (*change)(tempoMode&);
        std::vector<std::tuple<int, int, float>> sent;
    };
    const std::vector<Step> steps = {
        {"nothing changed", [](tempoMode&) {}, {}},
        {"-1 set back to a value", [](tempoMode& u) { u.setParamF(0, 6, 0.5f); }, {{0, 6, 0.5f}}},
        {"an override", [](tempoMode& u) { u.overrideParams[5] = 0.75f; }, {{0, 5, 0.75f}}},
        {"the override removed", [](tempoMode& u) { u.overrideParams[5] = -1; }, {{0, 5, 0.25f}}},
        {"a value set to -1", [](tempoMode& u) { u.setParamF(0, 5, -1); }, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        probe.floats.clear();
        s.change(unit);
        stretch::pull(unit, plain, 256, 256);
        EXPECT_EQ(probe.floats, s.sent);
    }

    // The multiband mode forwards rows 0 to 2, and a switch sends them all
    // again.
    probe.floats.clear();
    unit.setModen(1, 0);
    stretch::pull(unit, plain, 256, 256);
    EXPECT_NE(std::find(probe.floats.begin(), probe.floats.end(), std::make_tuple(1, 5, 0.5f)), probe.floats.end());
    EXPECT_EQ(std::count_if(probe.floats.begin(), probe.floats.end(), [](const auto& f) { return std::get<0>(f) == 2; }),
              tempoMode::kFloatParams);
}

TEST_F(TempoMode, GlobalSettings)
{
    tempoModeGlobalSetting(0, 0.25f);
    EXPECT_DOUBLE_EQ(apgainsl_set, 1.0 / 11025);
    tempoModeGlobalSetting(1, 1);
    EXPECT_TRUE(fadedPause_set);
    tempoModeGlobalSetting(2, 5);
    EXPECT_TRUE(fadedPause_set);
    EXPECT_DOUBLE_EQ(apgainsl_set, 1.0 / 11025);
    tempoModeGlobalSetting(1, 0);
    EXPECT_FALSE(fadedPause_set);
}

TEST_F(TempoMode, PauseFadesOutLinearlyThenResetsOnceAndIsSilent)
{
    tempoModeGlobalSetting(0, 0.01f);  // 441 frames
    tempoModeGlobalSetting(1, 0);
    tempoMode unit(44100, 2, 0, true);
    unit.setModen(4, 0);
    const stretch::Signal plain = constant(1.0f, 44100);
    stretch::Feed feed(plain);
    feed.attach(unit);
    std::vector<float> out[2];
    for (auto& c : out)
        c.assign(2048, -1.0f);
    float* bufs[2] = {out[0].data(), out[1].data()};
    unit.make(0, bufs, 512, 0, false, false);
    const int resetsBefore = probe.resets;
    for (int b = 1; b < 4; ++b)
        unit.make(0, bufs, 512, b * 512, true, false);
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ(out[0][i], 1.0f);
    for (int k = 0; k < 1536; ++k) {
        const float expected = static_cast<float>(std::max(0.0, 1.0 - k * apgainsl_set));
        ASSERT_NEAR(out[0][512 + k], expected, 1e-4) << k;
        ASSERT_EQ(out[1][512 + k], out[0][512 + k]);
    }
    EXPECT_TRUE(unit.pauseDone());
    EXPECT_EQ(probe.resets, resetsBefore + 1);
    EXPECT_EQ(unit.pauseGain, 0);

    // A settled pause is silent without asking the stretcher; play again
    // takes the gain back to 1.
    const long long fed = probe.fed;
    unit.make(0, bufs, 512, 0, true, false);
    EXPECT_EQ(probe.fed, fed);
    unit.make(0, bufs, 512, 0, false, false);
    EXPECT_EQ(unit.pauseGain, 1);
    unit.setFeed(nullptr, nullptr);
}

TEST_F(TempoMode, FadeToStretchedBlendsTheContinuationOver22050Frames)
{
    // Plain audio is 1, the stretcher's output 0.5. Slowed down by 2 the
    // stretcher reads half as many plain frames as it makes, so the plain
    // part ends where its reading ends.
    constexpr int kBlock = 1000;
    for (int slow : {1, 2}) {
        SCOPED_TRACE(slow);
        probe = Probe{};
        probe.behaviour = Behaviour::Constant;
        probe.slow = slow;
        tempoMode unit(44100, 2, 0, true);
        unit.setParamI(0, 19, 1);  // no idling at unity: the crossover runs
        unit.setModen(4, 0);
        unit.initBypassToTempo(0);
        EXPECT_EQ(unit.crossState, 1);
        unit.initTempoToBypass(0);  // not while the other fade runs
        EXPECT_EQ(unit.crossState, 1);
        const stretch::UnitRun run = stretch::pull(unit, constant(1.0f, 200000), kBlock, 30000);
        for (int k = 0; k < 30000; ++k) {
            const float g = std::min(1.0f, static_cast<float>(k) / tempoMode::kFade);
            // Plain frames the stretcher had read when the block of k was made.
            const int read = std::min(tempoMode::kFade, (k / kBlock + 1) * kBlock / slow);
            const float plain = k < read ? 1.0f : 0.0f;
            const float expected = k < tempoMode::kFade ? 0.5f * g + plain * (1 - g) : 0.5f;
            ASSERT_NEAR(run.out.ch[0][k], expected, 1e-5) << k;
        }
        EXPECT_EQ(unit.crossState, 0);
    }
}

TEST_F(TempoMode, FadeToPlainPrefetchesAndBlendsBackOver22050Frames)
{
    probe.behaviour = Behaviour::Constant;
    tempoMode unit(44100, 2, 0, true);
    unit.setParamI(0, 19, 1);
    unit.setModen(4, 0);
    const stretch::Signal plain = constant(1.0f, 200000);
    stretch::Feed feed(plain);
    feed.attach(unit);
    unit.initTempoToBypass(0);
    EXPECT_EQ(feed.read(), tempoMode::kFade);  // the prefetch
    EXPECT_TRUE(unit.tempoToBypassBusy(0));
    unit.initBypassToTempo(0);  // not while the other fade runs
    EXPECT_EQ(unit.crossState, 2);

    // Up to the block in which the fade ends.
    constexpr int kFrames = 23000;
    std::vector<float> out[2];
    for (auto& c : out)
        c.assign(kFrames, 0.0f);
    float* bufs[2] = {out[0].data(), out[1].data()};
    const long long fedBefore = probe.fed;
    for (int done = 0; done < kFrames; done += 1000)
        unit.make(0, bufs, 1000, done, false, false);
    // The stretcher went on reading, from the ring; the feed gave the plain
    // side only.
    EXPECT_GE(probe.fed - fedBefore, tempoMode::kFade);
    EXPECT_EQ(feed.read(), tempoMode::kFade + kFrames);
    for (int k = 0; k < kFrames; ++k) {
        const float c = std::min(1.0f, static_cast<float>(k) / tempoMode::kFade);
        const float expected = 0.5f * (1 - c) * (k < tempoMode::kFade) + c;
        ASSERT_NEAR(out[0][k], expected, 1e-5) << k;
    }
    EXPECT_FALSE(unit.tempoToBypassBusy(0));
    unit.setFeed(nullptr, nullptr);
}

TEST_F(TempoMode, UnitsWithoutCrossoverOrIdlingAtUnityNeverFade)
{
    struct Case {
        const char* what;
        bool crossover;
        int mode;
        int idleSetting;
    };
    for (const Case& c : {Case{"no crossover", false, 4, 1}, Case{"idling mode", true, 2, 1},
                          Case{"idling allowed", true, 4, 0}}) {
        SCOPED_TRACE(c.what);
        tempoMode unit(44100, 2, 0, c.crossover);
        unit.setParamI(0, 19, c.idleSetting);
        unit.setModen(c.mode, 0);
        unit.initBypassToTempo(0);
        EXPECT_EQ(unit.crossState, 0);
        unit.initTempoToBypass(0);
        EXPECT_EQ(unit.crossState, 0);
        EXPECT_FALSE(unit.tempoToBypassBusy(0));
    }
}

TEST_F(TempoMode, APassEndsWhenTheStretcherNeitherTakesNorGives)
{
    for (Behaviour b : {Behaviour::Stuck, Behaviour::Greedy}) {
        SCOPED_TRACE(static_cast<int>(b));
        probe = Probe{};
        probe.behaviour = b;
        tempoMode unit(44100, 2, 0, true);
        unit.setModen(4, 0);
        const stretch::UnitRun run = stretch::pull(unit, constant(1.0f, 10), 512, 1024);
        for (float v : run.out.ch[0])
            ASSERT_EQ(v, 0.0f);
        EXPECT_LE(probe.fed, 2 * (passGuard::kInputPerFrame * 512 + 8 * tempoMode::kInBuf + tempoMode::kInBuf));
    }
}
