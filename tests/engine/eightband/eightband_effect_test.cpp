// The "ZA Rovore" and "Vo Rezezu" effect types in effect chains, through the
// engine's C interface.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "effect_fixture.h"
#include "eightband/dumbeddy.h"
#include "eightband/eightweight.h"
#include "noise_fixture.h"

namespace {

constexpr int kBlock = 128;

// User values of the float parameters that make each type audible at about
// unity gain.
std::vector<float> settingsFor(int type)
{
    if (type == 15) {
        std::vector<float> p(99, 0.0f);
        p[0] = 1;
        p[2] = p[3] = 0.5f;
        p[4] = p[5] = 0.1f;
        p[8] = 0.3f;  // visit diffusion
        p[9] = 0.3f;
        p[13] = 0.574f;  // master volume 1
        for (int i = 29; i <= 36; ++i)
            p[i] = 0.5f;  // no pitch change
        for (int i = 37; i <= 44; ++i)
            p[i] = 0.5f;  // band gain 1
        for (int i = 75; i <= 82; ++i)
            p[i] = 0.25f;  // drive 1
        return p;
    }
    std::vector<float> p(51, 0.0f);
    p[0] = 0.7f;
    p[1] = 0.3f;
    p[2] = 0.5f;
    p[3] = 0.01f;  // look-ahead 220 frames
    p[4] = 0.05f;  // hold
    for (int i = 5; i <= 11; ++i)
        p[i] = 0.3f;  // thresholds
    for (int i = 12; i <= 17; ++i)
        p[i] = 0.5f;  // band gain 1
    for (int i = 18; i <= 22; ++i)
        p[i] = 0.3f;  // duck to 0.6
    p[23] = 0.1f;
    p[24] = 0.2f;
    return p;
}

struct TypeRun {
    VortaEffect* e;
    VortaEffChain* chain;
    Block b{kBlock};
    int channels;
    long long t = 0;

    TypeRun(int type, int rate, bool mono, const std::vector<float>& user)
        : e(CreateEffect(rate, type, mono)), chain(nullptr), channels(mono ? 1 : 2)
    {
        for (size_t i = 0; i < user.size(); ++i)
            UpdateEffectfParam(e, static_cast<int>(i), user[i]);
        switchOnNow(e);
        chain = chainWith({e});
        chainOf(chain)->setValues(channels, rate);
    }
    ~TypeRun()
    {
        DestroyEffect(e);
        effChain_del(chain);
    }
    void step() { doEffCont(chainOf(chain), b.ch(), nullptr, kBlock); }
};

// One run of a 110 Hz sine with parameter `index` at `from` for a third of
// the time, moving to `to` over the next third, then held: channel 0.
std::vector<float> sweep(int type, int index, float from, float to, int blocks)
{
    std::vector<float> user = settingsFor(type);
    user[index] = from;
    TypeRun run(type, 44100, false, user);
    std::vector<float> out;
    for (int k = 0; k < blocks; ++k) {
        const float f = std::clamp((k - blocks / 3) / static_cast<float>(blocks / 3), 0.0f, 1.0f);
        UpdateEffectfParam(run.e, index, from + (to - from) * f);
        for (int i = 0; i < kBlock; ++i, ++run.t)
            run.b.l[i] = run.b.r[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * 110 * run.t / 44100.0));
        run.step();
        out.insert(out.end(), run.b.l.begin(), run.b.l.end());
    }
    return out;
}

// Largest difference between neighbouring samples after the first second.
float largestStep(const std::vector<float>& x)
{
    float m = 0;
    for (size_t i = 44101; i < x.size(); ++i)
        m = std::max(m, std::fabs(x[i] - x[i - 1]));
    return m;
}

} // namespace

// Bursts of noise, mono and stereo, at two rates: the output stays finite
// and bounded, and falls silent after each burst.
TEST(EightBandTypes, BoundedOnNoiseBursts)
{
    for (int type : {15, 17})
        for (bool mono : {false, true})
            for (int rate : {44100, 48000}) {
                SCOPED_TRACE(testing::Message() << "type " << type << (mono ? " mono " : " stereo ") << rate);
                TypeRun run(type, rate, mono, settingsFor(type));
                float peak = 0;
                bool finite = true;
                float quiet = 1;
                for (int burst = 0; burst < 3; ++burst) {
                    for (int k = 0; k < rate / 4 / kBlock; ++k) {
                        fillNoise(run.b.l.data(), kBlock, 0.5f, 11 + 7 * k + burst);
                        fillNoise(run.b.r.data(), kBlock, 0.5f, 23 + 5 * k + burst);
                        run.step();
                        for (int c = 0; c < run.channels; ++c)
                            for (float v : c == 0 ? run.b.l : run.b.r) {
                                finite &= std::isfinite(v);
                                peak = std::max(peak, std::fabs(v));
                            }
                    }
                    for (int k = 0; k < 2 * rate / kBlock; ++k) {
                        std::fill(run.b.l.begin(), run.b.l.end(), 0.0f);
                        std::fill(run.b.r.begin(), run.b.r.end(), 0.0f);
                        run.step();
                        quiet = 0;
                        for (float v : run.b.l)
                            quiet = std::max(quiet, std::fabs(v));
                    }
                }
                EXPECT_TRUE(finite);
                EXPECT_GT(peak, 0.1f);
                EXPECT_LT(peak, 2.0f);
                EXPECT_LT(quiet, 0.01f) << "silent two seconds after the burst";
            }
}

// Moving a parameter while a low sine plays makes no step larger than the
// largest step of the output with that parameter held anywhere on its way.
TEST(EightBandTypes, ParameterSweepsDoNotClick)
{
    const int blocks = 2 * 44100 / kBlock;
    const std::vector<std::pair<int, std::vector<int>>> swept = {
        {15, {0, 1, 3, 4, 6, 8, 10, 13, 16, 20, 29, 37, 45, 59, 75}},
        {17, {0, 1, 2, 3, 4, 5, 12, 18, 23}},
    };
    for (const auto& [type, indices] : swept)
        for (int index : indices) {
            float own = 0;
            for (float v : {0.2f, 0.4f, 0.6f, 0.8f})
                own = std::max(own, largestStep(sweep(type, index, v, v, blocks)));
            EXPECT_LE(largestStep(sweep(type, index, 0.2f, 0.8f, blocks)), 1.5f * own)
                << "type " << type << " parameter " << index;
        }
}

// Running the types and changing every kind of setting, including those that
// wait for a fade (lengths, quality, channel mode, band count), allocates
// nothing.
TEST(EightBandTypes, RunningAndChangingAllocateNothing)
{
    for (int type : {15, 17}) {
        TypeRun run(type, 44100, false, settingsFor(type));
        for (int k = 0; k < 50; ++k)
            run.step();
        AllocationProbe probe;
        for (int round = 0; round < 3; ++round) {
            UpdateEffectfParam(run.e, 3, 0.2f + 0.1f * round);
            UpdateEffectfParam(run.e, 4, 0.1f + 0.05f * round);
            if (type == 15) {
                UpdateEffectiParam(run.e, 0, 3, round + 2);  // quality
                UpdateEffectiParam(run.e, 0, 2, round % 2);  // channel mode
                UpdateEffectiParam(run.e, 0, 33, 4);          // LFO on the diffuser
                UpdateEffectfParam(run.e, 59, 0.5f);
            } else {
                UpdateEffectiParam(run.e, 0, 0, round);      // band count
                UpdateEffectiParam(run.e, 0, 1, round % 2);  // channel mode
            }
            for (int k = 0; k < 600; ++k) {
                fillNoise(run.b.l.data(), kBlock, 0.3f, k);
                fillNoise(run.b.r.data(), kBlock, 0.3f, k + 1);
                run.step();
            }
        }
        EXPECT_EQ(probe.allocations(), 0) << "type " << type;
    }
}

TEST(EightBandTypes, DisplaysReachTheEngines)
{
    TypeRun eight(15, 44100, false, settingsFor(15));
    TypeRun reduced(17, 44100, false, settingsFor(17));
    for (int k = 0; k < 400; ++k) {
        fillNoise(eight.b.l.data(), kBlock, 0.5f, k);
        fillNoise(reduced.b.l.data(), kBlock, 0.5f, k);
        eight.b.r = eight.b.l;
        reduced.b.r = reduced.b.l;
        eight.step();
        reduced.step();
    }
    void* w = eff_getptr(eight.e, 0);
    void* d = eff_getptr(reduced.e, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_GT(ew_dispValue(w, 1), 0);
    EXPECT_GT(du_DispValue(d, 1), 0);
    EXPECT_LE(du_DispValue(d, 1), 1);
    EXPECT_EQ(du_DispValue(nullptr, 1), 0);
}
