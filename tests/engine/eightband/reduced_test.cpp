// The reduced eight-band engine: its band gate, its crossover and the engine.
#include <algorithm>
#include <climits>
#include <memory>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "eightband/dumbeddy.h"
#include "eightband/dumshifts.h"
#include "eightband/dumsplit.h"
#include "eightband_signals.h"
#include "test_signals.h"

namespace {

// Writes samples into a gate's input ring as the crossover does (channel 1
// gets the same samples when it exists).
void feedGate(dumshifts& g, const float* x, int n)
{
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < g.channels; ++c)
            g.inRing[c][g.inWriteIdx] = x[i];
        if (++g.inWriteIdx == dumshifts::ringSize)
            g.inWriteIdx = 0;
        ++g.inCount;
    }
}

// Runs a signal through a gate block by block; returns what it adds to
// silent buffers (channel 0).
std::vector<float> gateRun(dumshifts& g, const std::vector<float>& x, int block)
{
    std::vector<float> out;
    std::vector<float> l(block), r(block);
    float* ch[2] = {l.data(), r.data()};
    float peak = 0;
    for (size_t at = 0; at + block <= x.size(); at += block) {
        feedGate(g, x.data() + at, block);
        g.tryProcessThresh(block);
        std::fill(l.begin(), l.end(), 0.0f);
        std::fill(r.begin(), r.end(), 0.0f);
        g.outputAddStEff(ch, 0, block, g.channels, peak);
        out.insert(out.end(), l.begin(), l.end());
    }
    return out;
}

} // namespace

TEST(ReducedGate, SettingCurves)
{
    dumshifts g(44100, 1, 2);
    struct Case { double amount; float threshold; };
    for (Case c : {Case{0, 0.004f}, Case{0.5, 1.0f}, Case{1, 2.0f}, Case{0.4999, 1.0037f}}) {
        g.setAmountN(c.amount);
        EXPECT_NEAR(g.threshold, c.threshold, 1e-3) << c.amount;
    }
    for (auto [x, loud] : {std::pair{0.0f, 0.01f}, {0.5f, 1.0f}, {1.0f, 4.0f}, {0.25f, 0.5f}}) {
        g.setLoudAmp(x);
        EXPECT_FLOAT_EQ(g.loudLevel, loud) << x;
    }
    g.setSmoin(0);
    EXPECT_FLOAT_EQ(g.attackStep, 1.0f / 400);
    g.setSmout(1);
    EXPECT_FLOAT_EQ(g.releaseStep, 1.0f / 22050);

    // Above a setting of 1 the block gain blends toward the make-up 1 / threshold.
    g.setAmountN(0.25);
    g.setdw(0.5);
    g.setGain(2);
    EXPECT_FLOAT_EQ(g.outputGain, 1.0f);
    EXPECT_FLOAT_EQ(g.gateGain, 1.0f);
    EXPECT_FLOAT_EQ(g.excess, 1.0f);
    EXPECT_FALSE(g.setLength(0));
    EXPECT_TRUE(g.setLength(300));
    EXPECT_FALSE(g.setLength(300));
}

TEST(ReducedGate, DucksWhileLoudAndReturnsAfterHold)
{
    dumshifts g(44100, 1, 2);
    g.setAmountN(0.5);  // threshold 1
    g.setLoudAmp(0.25f);  // duck to 0.5
    g.attackStep = g.releaseStep = 0.01f;
    const int block = 64;
    // Quiet (0.5), loud (1.5) for 640 samples, quiet again.
    std::vector<float> x(64 * 40, 0.5f);
    std::fill(x.begin() + 640, x.begin() + 1280, 1.5f);
    std::vector<float> y = gateRun(g, x, block);
    ASSERT_EQ(y.size(), x.size());
    // The envelope rises from 0 to the rest level 1 after the reset.
    EXPECT_NEAR(y[0], 0.5f * 0.01f, 1e-6);
    EXPECT_NEAR(y[600], 0.5f, 1e-6);
    // While loud the gain moves toward 0.5 and stays there.
    EXPECT_NEAR(y[1200] / 1.5f, 0.5f, 1e-5);
    // Once quiet (hold 0, look-ahead 0) it returns to 1.
    EXPECT_NEAR(y[1500], 0.5f, 1e-5);

    // A level exactly at the threshold neither opens nor holds the gate open.
    dumshifts at(44100, 1, 2);
    at.setAmountN(0.5);
    at.setLoudAmp(0);
    std::vector<float> one(64 * 20, 1.0f);
    std::vector<float> z = gateRun(at, one, block);
    EXPECT_FALSE(at.open);
    EXPECT_GT(z.back(), 0.99f);
}

TEST(ReducedGate, LookaheadOpensBeforeTheLoudSampleArrives)
{
    dumshifts g(44100, 1, 2);
    g.setAmountN(0.5);
    g.setLoudAmp(0);  // duck to 0.01
    g.attackStep = g.releaseStep = 1;  // jumps
    g.lookahead = 100;
    g.holdTime = 0;
    const int block = 50;
    std::vector<float> x(50 * 40, 0.5f);
    std::fill(x.begin() + 1000, x.begin() + 1100, 2.0f);
    // The gate needs n + look-ahead input samples before it produces n.
    feedGate(g, x.data(), block);
    EXPECT_FALSE(g.tryProcessThresh(block));
    EXPECT_EQ(g.outWriteCount, 0);

    dumshifts h(44100, 1, 2);
    h.setAmountN(0.5);
    h.setLoudAmp(0);
    h.attackStep = h.releaseStep = 1;
    h.lookahead = 100;
    std::vector<float> y = gateRun(h, x, block);
    // With blocks of 50 the band comes out ceil(100 / 50) x 50 = 100 samples
    // late; the gate ducks as soon as it sees the burst 100 samples ahead.
    const int delay = 100;
    EXPECT_NEAR(y[1000 - 100 + delay - 1], 0.5f, 1e-6) << "just before the look-ahead sees the burst";
    EXPECT_NEAR(y[1000 - 100 + delay + 1], 0.5f * 0.01f, 1e-6) << "ducked ahead of the burst";
    EXPECT_NEAR(y[1000 + delay + 10], 2.0f * 0.01f, 1e-6) << "the burst itself is ducked";
}

// Counters preset near 2^31: the gate, its output add (mono and stereo) and
// the mute path go on as a fresh gate does, and the counters stay bounded.
TEST(ReducedGate, CountersNearTheTopOfTheirRange)
{
    // A whole number of rings, so that the ring positions match a fresh gate.
    const int near = (INT_MAX - 40000) / dumshifts::ringSize * dumshifts::ringSize;
    for (int channels : {1, 2}) {
        for (bool mute : {false, true}) {
            dumshifts fresh(44100, channels, 2), late(44100, channels, 2);
            for (dumshifts* g : {&fresh, &late}) {
                g->setAmountN(0.3);
                g->setLoudAmp(0.2f);
                g->lookahead = 64;
            }
            late.inCount = late.gateReadCount = near;
            late.outWriteCount = late.outReadCount = near;
            const int block = 128, blocks = 1500;  // 192,000 samples: past 2^31 without a rebase
            std::vector<float> x = uniformNoise(block * blocks, 5, 1.0f);
            std::vector<float> l(block), r(block);
            float* ch[2] = {l.data(), r.data()};
            float peak = 0;
            bool same = true;
            for (int b = 0; b < blocks; ++b) {
                const float* xb = x.data() + b * block;
                feedGate(fresh, xb, block);
                feedGate(late, xb, block);
                fresh.tryProcessThresh(block);
                late.tryProcessThresh(block);
                std::vector<float> a;
                for (dumshifts* g : {&fresh, &late}) {
                    std::fill(l.begin(), l.end(), 0.0f);
                    std::fill(r.begin(), r.end(), 0.0f);
                    if (mute)
                        g->outputAddMute(ch, block, peak);
                    else
                        g->outputAddStEff(ch, 0, block, 2, peak);
                    if (g == &fresh)
                        a = l;
                    else
                        same = same && a == l && l == r;
                }
                if (b < 4)
                    continue;
                ASSERT_GE(late.outReadCount, 0);
                ASSERT_LE(late.outWriteCount, dumshifts::rebaseAbove + 2 * dumshifts::ringSize);
                ASSERT_LE(late.inCount, dumshifts::rebaseAbove + 2 * dumshifts::ringSize);
            }
            EXPECT_TRUE(same) << channels << " channels, mute " << mute;
            EXPECT_EQ(late.inCount - late.gateReadCount, fresh.inCount - fresh.gateReadCount);
            EXPECT_EQ(late.outWriteCount - late.outReadCount, fresh.outWriteCount - fresh.outReadCount);
            EXPECT_EQ(late.outReadIdx, fresh.outReadIdx);
        }
    }
}

TEST(ReducedCrossover, BandsAndCarriedFrames)
{
    // Filter count 0: one band, the input unchanged.
    {
        dumshifts g(44100, 2, 2);
        dumeightBandSplit x(44100, 2);
        x.setNFilters(0);
        x.initt();
        x.bands[0] = &g;
        std::vector<float> in = uniformNoise(64, 1, 1.0f);
        float* ch[2] = {in.data(), in.data()};
        x.sample2Shifts(ch, 64);
        EXPECT_EQ(g.inCount, 64);
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(g.inRing[0][i], in[i]);
    }
    // Blocks of odd lengths give every band the same signal as one long block.
    auto split = [](const std::vector<int>& sizes, int channels, const std::vector<float>& in) {
        auto gates = std::make_unique<std::vector<std::unique_ptr<dumshifts>>>();
        dumeightBandSplit x(44100, 2);
        x.setNFilters(3);
        x.setChansT(channels);
        for (int k = 0; k < 3; ++k)
            x.setFilterFreq(k, 200.0 * (k + 1), 0);
        x.initt();
        for (int b = 0; b < 4; ++b) {
            gates->push_back(std::make_unique<dumshifts>(44100, 2, 2));
            x.bands[b] = gates->back().get();
        }
        std::vector<float> right(in.size(), 0.25f);
        int at = 0;
        for (int n : sizes) {
            float* ch[2] = {const_cast<float*>(in.data()) + at, right.data() + at};
            x.sample2Shifts(ch, n);
            at += n;
        }
        return gates;
    };
    std::vector<float> in = uniformNoise(301, 2, 0.5f);
    auto whole = split({300}, 2, in);
    auto pieces = split({3, 1, 5, 7, 1, 1, 2, 280}, 2, in);
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ((*pieces)[b]->inCount, 300);
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ((*pieces)[b]->inRing[0][i], (*whole)[b]->inRing[0][i]) << "band " << b << " frame " << i;
    }
    // Mono split: only channel 0 of each ring is written.
    auto mono = split({300}, 1, in);
    for (int b = 0; b < 4; ++b)
        EXPECT_TRUE(std::all_of((*mono)[b]->inRing[1], (*mono)[b]->inRing[1] + 300, [](float v) { return v == 0; }));
    EXPECT_NE((*whole)[3]->inRing[1][200], 0.0f);
}

// One filter splits into two bands that sum to an all-pass version of the
// input: the summed magnitude is flat.
TEST(ReducedCrossover, TwoBandsSumToAnAllPass)
{
    for (double corner : {100.0, 1000.0, 6000.0}) {
        dumeightBandSplit x(44100, 1);
        x.setNFilters(1);
        x.setFilterFreq(0, corner, 0);
        x.initt();
        dumshifts low(44100, 1, 2), high(44100, 1, 2);
        x.bands[0] = &low;
        x.bands[1] = &high;
        const int n = 32768;
        std::vector<float> impulse(n, 0.0f);
        impulse[0] = 1;
        for (int at = 0; at < n; at += 128) {
            float* ch[1] = {impulse.data() + at};
            x.sample2Shifts(ch, 128);
        }
        std::vector<float> sum(n);
        for (int i = 0; i < n; ++i)
            sum[i] = low.inRing[0][i] + high.inRing[0][i];
        EXPECT_LT(flatnessDb(sum, 44100, 20, 20000), 0.1) << corner << " Hz";
        EXPECT_GT(flatnessDb(std::vector<float>(low.inRing[0], low.inRing[0] + n), 44100, 20, 20000), 20)
            << "each band alone is not flat";
    }
}

TEST(ReducedCrossover, CornersWaitForInitt)
{
    dumeightBandSplit x(44100, 1);
    x.setNFilters(1);
    x.initt();
    const double a0 = x.lowPass[0][0].a0;
    x.setFilterFreq(0, 2000, 0);
    EXPECT_EQ(x.lowPass[0][0].a0, a0);
    x.initt();
    EXPECT_NE(x.lowPass[0][0].a0, a0);
}

namespace {

// Runs blocks of a stereo signal through the engine (toss, process) and
// returns both channels.
struct Stereo {
    std::vector<float> l, r;
};

Stereo runEngine(dumbeddy& d, const std::vector<float>& left, const std::vector<float>& right, int block = 128)
{
    Stereo out{left, right};
    for (size_t at = 0; at + block <= left.size(); at += block) {
        float* ch[2] = {out.l.data() + at, out.r.data() + at};
        d.toss();
        d.process(ch, block);
    }
    return out;
}

std::vector<float> ramp(int n)
{
    std::vector<float> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = 0.001f * static_cast<float>(i % 500);
    return x;
}

} // namespace

TEST(ReducedEngine, FirstBlockSilentThenTheDelayedDrySignal)
{
    dumbeddy d(44100, 2, 8);
    d.setParamEff(3, 0.01, 0);  // look-ahead 220 samples, applied at once before the first block
    EXPECT_EQ(d.bands[0]->lookahead, 220);
    std::vector<float> x = ramp(128 * 40);
    Stereo y = runEngine(d, x, x);
    for (int i = 0; i < 128; ++i)
        ASSERT_EQ(y.l[i], 0.0f) << "the first block is silent";
    // Wet 0: every band is consumed unheard and the output is the dry signal,
    // delayed by the look-ahead, with silence before it (not the first 220
    // frames undelayed, which would then be heard twice).
    for (int i = 220; i < 128 * 40; ++i)
        ASSERT_FLOAT_EQ(y.l[i], x[i - 220]) << i;
    for (int i = 128; i < 220; ++i)
        ASSERT_EQ(y.l[i], 0.0f) << i;
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(d.latestLevel[b], 0);
}

TEST(ReducedEngine, ClickingChangesWaitForTheSilentPoint)
{
    dumbeddy d(44100, 2, 8);
    std::vector<float> one(128 * 4, 0.5f);
    runEngine(d, one, one);
    ASSERT_TRUE(d.fader.idle());

    // Another index applies at once; index 30 and above is ignored.
    d.setParamEff(0, 0.25, 0);
    EXPECT_EQ(d.wet, 0.25);
    d.setParamEff(31, 0.5, 0);
    EXPECT_TRUE(d.fader.idle());

    // The look-ahead fades the output out, applies at silence, fades back in.
    d.setParamEff(3, 0.02, 0);
    EXPECT_FALSE(d.fader.idle());
    EXPECT_EQ(d.bands[0]->lookahead, 0);
    d.setParamEff(1, 0.7, 0);  // while fading, any change is parked
    EXPECT_EQ(d.lowCornerKnob, 0);
    const int ramp = 30303;
    std::vector<float> x(128 * 520, 0.5f);
    Stereo y = runEngine(d, x, x);
    EXPECT_NEAR(y.l[ramp / 2] / y.l.back(), 0.5, 0.02) << "halfway down";
    float quietest = 1;
    for (int i = ramp - 64; i < ramp + 64; ++i)
        quietest = std::min(quietest, std::fabs(y.l[i]));
    EXPECT_LT(quietest, 1e-6) << "silent";
    EXPECT_EQ(d.bands[0]->lookahead, 440) << "0.02 parked as a float";
    EXPECT_EQ(d.lowCornerKnob, 0.7f);
    EXPECT_NEAR(y.l.back(), 0.5f, 1e-3) << "back at full level";
    EXPECT_TRUE(d.fader.idle());

    // An integer call with an unchanged value still fades and resets the gates.
    d.setiParamEff(0, 0, 0);
    EXPECT_FALSE(d.fader.idle());
    EXPECT_EQ(d.pendingInt[0], 0);
}

TEST(ReducedEngine, MonoModeCopiesChannelZero)
{
    dumbeddy d(44100, 2, 8);
    d.setParamEff(0, 0.5, 1);
    for (int i = 12; i <= 17; ++i)
        d.setParamEff(i, 0.5, 1);  // gains 1
    d.setiParamEff(1, 1, 1);
    std::vector<float> l = uniformNoise(128 * 40, 3, 0.5f), r = uniformNoise(128 * 40, 4, 0.5f);
    Stereo y = runEngine(d, l, r);
    for (int i = 128 * 20; i < 128 * 40; ++i)
        ASSERT_EQ(y.l[i], y.r[i]) << i;
    EXPECT_GT(peakOf(y.l), 0.1f);
}

TEST(ReducedEngine, DisplayHoldsTheLastLevel)
{
    dumbeddy d(44100, 2, 8);
    d.setParamEff(0, 0.5, 1);
    std::vector<float> x = uniformNoise(128 * 20, 3, 0.5f);
    runEngine(d, x, x);
    EXPECT_GT(d.latestLevel[0], 0);
    const double first = d.getDispValue(0);
    EXPECT_GT(first, 0);
    EXPECT_LE(first, 1);
    EXPECT_EQ(d.latestLevel[0], 0) << "the reading consumes the latest level";
    EXPECT_NEAR(d.getDispValue(0), first, 0.05) << "read again: the held level against the moved scale";
    EXPECT_EQ(d.getDispValue(9), 0);
}
