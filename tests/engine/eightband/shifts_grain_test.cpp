// The band shifter's grain engine and output stage, and the band LFO.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "effects/phaser.h"
#include "eightband/eightweight.h"
#include "eightband/ewlfo.h"
#include "eightband/shifts.h"
#include "stretch_fixture.h"
#include "test_signals.h"

namespace {

constexpr int kRing = shifts::ringSize;

// Appends samples to the band's input rings as the crossover does.
void feedBand(shifts& s, const float* x, int n)
{
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < s.channels; ++c)
            s.inRing[c][s.inWriteIdx] = x[i];
        if (++s.inWriteIdx == kRing)
            s.inWriteIdx = 0;
        ++s.inCount;
    }
}

// A band ready to run grains: no diffusion, no output all-pass chain,
// grains of `length`, equal crossfade and fade-in.
void setUp(shifts& s, int length, double ratio)
{
    s.visitOff = 1;
    s.outAllpassOff = 1;
    s.setCrossf(0, 0);
    s.setLength(length);
    s.setAmountDir(ratio, 1);
    s.reset();
}

// Runs a signal through the band block by block; returns what it adds to
// silent buffers (channel 0).
std::vector<float> run(shifts& s, const std::vector<float>& x, int block)
{
    std::vector<float> out;
    std::vector<float> l(block), r(block);
    float* bus[2] = {l.data(), r.data()};
    for (size_t at = 0; at + block <= x.size(); at += block) {
        feedBand(s, x.data() + at, block);
        s.outputAvailable(block);
        std::fill(l.begin(), l.end(), 0.0f);
        std::fill(r.begin(), r.end(), 0.0f);
        if (s.outputAvailableI() >= block)
            s.outputAddSt(bus, 0, block, s.channels);
        out.insert(out.end(), l.begin(), l.end());
    }
    return out;
}

std::vector<float> sineSamples(double hz, int n, float amplitude = 0.5f)
{
    std::vector<float> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = amplitude * static_cast<float>(std::sin(2 * M_PI * hz * i / 44100));
    return x;
}

} // namespace

// At ratio 1 with equal fades the grains join seamlessly: the output is the
// input, delayed by whole grains.
TEST(BandGrains, RatioOneReproducesTheInput)
{
    shifts s(44100, 1, 1);
    setUp(s, 1024, 1);
    const std::vector<float> x = uniformNoise(44100, 3, 0.5f);
    const std::vector<float> y = run(s, x, 128);
    // The first grain waits for its read ahead, then output follows input:
    // everything read since is the last outReadCount samples.
    const size_t lag = y.size() - static_cast<size_t>(s.outReadCount);
    ASSERT_LT(lag, y.size() / 2);
    double worst = 0;
    for (size_t i = 4096; i + lag < y.size(); ++i)
        worst = std::max(worst, static_cast<double>(std::fabs(y[i + lag] - x[i])));
    EXPECT_LT(worst, 1e-5);
}

// The grains shift the pitch by the ratio and keep the timing, with every
// read: linear, cubic (ratio up to 1) and averaging (above 1). (The ratios
// are ones at which a 500 Hz tone keeps its phase across the grain joins;
// where it turns by half a cycle at each join the tone splits in two.)
TEST(BandGrains, ShiftThePitch)
{
    for (int hq : {0, 1})
        for (double ratio : {0.5, 1.5, 2.0}) {
            shifts s(44100, 1, 1);
            s.hqInterp = static_cast<uint8_t>(hq);
            setUp(s, 2048, ratio);
            const std::vector<float> y = run(s, sineSamples(500, 44100), 128);
            EXPECT_NEAR(stretch::peakFrequency(y, 8192, 32768, 200, 1200) / (500 * ratio), 1.0, 0.01)
                << "ratio " << ratio << " hq " << hq;
            EXPECT_NEAR(static_cast<double>(s.outCount), s.inConsumed, 1) << "output time follows input time";
        }
}

TEST(BandGrains, StartRules)
{
    shifts s(44100, 1, 1);
    setUp(s, 1024, 2);
    std::vector<float> x(4096, 0.1f);
    // A grain needs its read ahead plus 4 samples: 2048 + 4 at ratio 2.
    feedBand(s, x.data(), 2051);
    EXPECT_FALSE(s.tryProcess(128));
    EXPECT_EQ(s.inConsumed, 0);
    EXPECT_EQ(s.outCount, 0);
    feedBand(s, x.data(), 1);
    EXPECT_TRUE(s.tryProcess(-1));

    // With the extra look-ahead, the first grain after a reset waits for 1024
    // samples more; later grains do not.
    shifts e(44100, 1, 1);
    setUp(e, 1024, 1);
    e.extraLookahead = 1;
    feedBand(e, x.data(), 1024 + 1024 + 3);
    EXPECT_FALSE(e.tryProcess(-1));
    feedBand(e, x.data(), 1);
    EXPECT_TRUE(e.tryProcess(-1));
    EXPECT_FALSE(e.tryProcessTestSync()) << "the sync test always counts the extra look-ahead";

    // A grain whose crossfade is as long as the grain commits 32 samples.
    shifts o(44100, 1, 1);
    o.visitOff = 1;
    o.setCrossf(1.5, 0);
    o.setLength(96);
    o.reset();
    feedBand(o, x.data(), 1000);
    ASSERT_TRUE(o.tryProcess(-1));
    EXPECT_EQ(o.grainCommit, 32);
    EXPECT_EQ(o.curGrainLen, static_cast<int>(o.overlapLen) + 32);

    // A search that starts at the end has no candidates.
    shifts n(44100, 1, 1);
    setUp(n, 1024, 1);
    n.searchAmount = 1;
    n.searchStart = 1;
    feedBand(n, x.data(), 2000);
    ASSERT_TRUE(n.tryProcess(-1));
    EXPECT_EQ(n.curGrainLen, 1024);
}

// Without bandMode a grain pauses once the caller's wanted output is there,
// and goes on from there.
TEST(BandGrains, PausesForTheCaller)
{
    shifts s(44100, 1, 1);
    setUp(s, 4096, 1);
    std::vector<float> x(16384, 0.1f);
    feedBand(s, x.data(), 16384);
    ASSERT_TRUE(s.tryProcess(256));
    EXPECT_NE(s.resumePos, -1);
    EXPECT_GE(s.outputAvailableI(), 256);
    EXPECT_LT(s.outputAvailableI(), 1024);
    shifts b(44100, 1, 1);
    setUp(b, 4096, 1);
    b.bandMode = 1;
    feedBand(b, x.data(), 16384);
    ASSERT_TRUE(b.tryProcess(256));
    EXPECT_EQ(b.resumePos, -1) << "effect bands run every grain to its end";
}

TEST(BandGrains, OutputRingClearedOnce)
{
    shifts s(44100, 2, 1);
    s.outRing[1][100] = 5;
    s.outNULLTest();
    EXPECT_EQ(s.outRing[1][100], 0);
    s.outRing[1][100] = 5;
    s.outNULLTest();
    EXPECT_EQ(s.outRing[1][100], 5);
}

// Counters preset near 2^31 run on as a fresh band does: the same output,
// and counters lowered by whole rings.
TEST(BandGrains, CountersNearTheTopOfTheirRange)
{
    for (int pitchOnly : {0, 1}) {
        shifts fresh(44100, 2, 1), late(44100, 2, 1);
        for (shifts* s : {&fresh, &late}) {
            setUp(*s, 1536, 1.25);
            s->outCountFromInput = pitchOnly;
        }
        const int64_t near = (int64_t{1} << 31) / (4 * kRing) * (4 * kRing);
        late.inCount = near;
        late.inConsumed = static_cast<double>(near);
        late.modCount = near;
        late.outCount = late.outReadCount = late.outClearedUpTo = near;
        // A band this far on has cleared its output ring long ago.
        late.outClearedDone = 1;
        for (float* ring : late.outRing)
            std::fill(ring, ring + kRing, 0.0f);
        const std::vector<float> x = uniformNoise(44100 * 4, 4, 0.5f);
        const std::vector<float> a = run(fresh, x, 128), b = run(late, x, 128);
        EXPECT_EQ(a, b) << "outCountFromInput " << pitchOnly;
        EXPECT_LT(late.inCount, 3 * 4 * kRing);
        EXPECT_LT(late.outReadCount, 3 * 4 * kRing);
        EXPECT_EQ(late.inCount - static_cast<int64_t>(late.inConsumed),
                  fresh.inCount - static_cast<int64_t>(fresh.inConsumed));
        EXPECT_EQ(late.outCount - late.outReadCount, fresh.outCount - fresh.outReadCount);
    }
}

// ---- Output stage ---------------------------------------------------------------

namespace {

// A band whose ring holds `committed` samples of value v, ready to add.
void committed(shifts& s, int count, float v)
{
    for (int c = 0; c < s.channels; ++c)
        for (int i = 0; i < count; ++i)
            s.outRing[c][i] = v;
    s.outCount = count;
}

} // namespace

TEST(BandOutput, GainAndPan)
{
    // Constant factors without a change; a gain change slews over 1900 samples.
    shifts s(44100, 2, 1);
    committed(s, 4000, 1);
    s.setGain(1);
    std::vector<float> l(2000), r(2000);
    float* bus[2] = {l.data(), r.data()};
    s.outputAddSt(bus, 0, 100, 2);
    EXPECT_EQ(l[99], 1);
    s.setGain(0);
    s.outputAddSt(bus, 100, 1900, 2);
    EXPECT_NEAR(l[100], 1 - 1.0 / 1900, 1e-6);
    EXPECT_NEAR(l[1998], 1.0 / 1900, 1e-6);
    EXPECT_EQ(l[1999], 0) << "reached after 1900 samples";

    shifts p(44100, 2, 1);
    committed(p, 256, 1);
    p.panTarget = -0.5;
    std::fill(l.begin(), l.end(), 0.0f);
    std::fill(r.begin(), r.end(), 0.0f);
    p.outputAddSt(bus, 0, 128, 2);  // the first block after a reset snaps to the targets
    EXPECT_EQ(p.panGainL, 1);
    EXPECT_EQ(p.panGainR, 0.5f);
    EXPECT_EQ(l[10], 1);
    EXPECT_EQ(r[10], 0.5f);

    // A mono band on a stereo bus: its left channel is copied to the right.
    shifts m(44100, 1, 1);
    committed(m, 256, 0.25f);
    std::fill(r.begin(), r.end(), 9.0f);
    m.outputAddSt(bus, 0, 128, 2);
    EXPECT_EQ(r[5], l[5]);
}

TEST(BandOutput, ReducedRateAndLookaheadTap)
{
    // At half rate the ring's samples are interpolated back up, one behind.
    shifts h(44100, 1, 1);
    h.setsrQual(2);
    for (int i = 0; i < 128; ++i)
        h.outRing[0][i] = static_cast<float>(i + 1);
    h.outCount = 128;
    std::vector<float> l(256), r(256);
    float* bus[2] = {l.data(), r.data()};
    h.outputAddSt(bus, 0, 128, 1);
    EXPECT_EQ(l[0], 0);
    EXPECT_EQ(l[1], 0.5f);
    EXPECT_EQ(l[2], 1);
    h.outputAddSt(bus, 128, 128, 1);
    EXPECT_EQ(l[128], 64) << "the previous block's last ring sample";

    // With a look-ahead delay of 10 the band plays the signal 10 later.
    shifts d(44100, 1, 1), n(44100, 1, 1);
    for (shifts* s : {&d, &n}) {
        for (int i = 0; i < 512; ++i)
            s->outRing[0][i] = static_cast<float>(i);
        s->outCount = 512;
        s->outputAddSt(bus, 0, 64, 1);
    }
    d.lookaheadComp = 10;
    std::vector<float> a(64), b(64);
    float* busA[2] = {a.data(), a.data()};
    float* busB[2] = {b.data(), b.data()};
    d.outputAddSt(busA, 0, 64, 1);
    n.outputAddSt(busB, 0, 64, 1);
    EXPECT_EQ(a[20], b[10]);
}

TEST(BandOutput, DistortionFeedbackModulationAndMute)
{
    // The wavefolder: a raw 0.4 is tripled to 1.2, folded to 0.8, and mixed
    // with the clean part: 0.8 x 0.5 + 0.5 x 1.2 = 1.0.
    shifts f(44100, 1, 1);
    f.bandMode = 1;
    f.drive = 1;
    f.distAmount = 0.5f;
    f.distClean = 0.5f;
    f.distMixOn = 0;
    committed(f, 16, 0.4f);
    f.distortionProcess(16);
    EXPECT_FLOAT_EQ(f.outRing[0][3], 1.0f);

    // Feedback with a start threshold of 1000 and a delay factor of 2 comes
    // in once 2000 samples were stored.
    shifts b(44100, 1, 1);
    b.enableModulate(0);
    b.startThreshold = 1000;
    b.setFeedbackParams(2, 0.5f);
    committed(b, 4000, 0.2f);
    std::vector<float> l(128), r(128);
    float* bus[2] = {l.data(), r.data()};
    b.inCount = 4000;
    for (int k = 0; k < 15; ++k)
        b.outputAddSt(bus, 0, 128, 1);
    EXPECT_EQ(b.fbWriteCount, 15 * 128);
    b.addFeedback(128);
    EXPECT_EQ(b.fbReadCount, 0) << "1920 stored: not yet";
    b.outputAddSt(bus, 0, 128, 1);
    b.addFeedback(128);
    EXPECT_EQ(b.fbReadCount, 128);

    // Envelope modulation of depth 1 on a steady source settles at gain 1
    // (the source is band modSource of the owner).
    eightWeight w(44100, 1, 4);
    w.setEffectMode();
    shifts& src = *w.bands[0];
    shifts& dst = *w.bands[1];
    for (shifts* band : {&src, &dst}) {
        band->setsrQual(1);
        band->reset();
    }
    dst.modSource = 0;
    dst.modMode = 0;
    dst.modDepth = 1;
    dst.modOffset = 0;
    dst.envAttack = dst.envRelease = 0.001f;
    std::vector<float> steady(8192, 0.5f), ones(8192, 1.0f);
    feedBand(src, steady.data(), 8192);
    feedBand(dst, ones.data(), 8192);
    dst.modulate(&w, 8192);
    EXPECT_EQ(dst.modCount, 8192);
    EXPECT_NEAR(dst.inRing[0][8000], 1.0f, 0.01f);
    EXPECT_LT(dst.inRing[0][200], 0.9f) << "on its way from the reset state";

    // Muting a ready block only moves the read position.
    shifts m(44100, 1, 1);
    committed(m, 256, 0.3f);
    std::vector<float> z(128, 0.0f);
    float* zb[2] = {z.data(), z.data()};
    float peak = 0;
    m.outputAddMute(zb, 128, peak);
    EXPECT_EQ(m.outReadCount, 128);
    EXPECT_EQ(z[7], 0);
    EXPECT_EQ(peak, 0);
}

// ---- Band LFO --------------------------------------------------------------------

TEST(BandLFO, ShapesAndModes)
{
    struct Case { int shape0, shape1; double amount; int mode; float lo, hi; };
    const Case cases[] = {
        {0, 0, 0.5, 0, 0, 0},        // off: 0 in mode 0
        {0, 0, 0.5, 1, 0.5f, 0.5f},  // and 1 - a in mode 1
        {2, 2, 0.4, 0, -0.4f, 0.4f}, // saw up, bipolar
        {3, 0, 1.0, 1, 0, 1},        // triangle, unipolar
    };
    for (const Case& c : cases) {
        ewLFO l;
        l.shape[0] = c.shape0;
        l.shape[1] = c.shape1;
        l.amount = c.amount;
        l.step = 0.01;
        float lo = 10, hi = -10;
        for (int k = 0; k < 400; ++k) {
            const float v = l.incrementAndGet(1, 0, c.mode);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_NEAR(lo, c.lo, 0.02) << c.shape0 << "/" << c.shape1 << " mode " << c.mode;
        EXPECT_NEAR(hi, c.hi, 0.02);
    }
    // Triangle then rising saw: the second half starts at 0 and rises.
    ewLFO t;
    t.shape[0] = 3;
    t.shape[1] = 2;
    t.amount = 1;
    t.step = 0.25;
    std::vector<float> v;
    for (int k = 0; k < 8; ++k)
        v.push_back(t.incrementAndGet(1, 0, 1));
    EXPECT_EQ(v, (std::vector<float>{0, 0.5f, 1, 0.5f, 0, 0.25f, 0.5f, 0.75f}));
    // The counter form computes at once after a reset, then every call.
    ewLFO c;
    c.shape[0] = 2;
    c.amount = 1;
    c.step = 0.1;
    c.incrementAndGet(1, 0, 1);
    c.reset();
    EXPECT_EQ(c.incrementAndGetwCounter(1, 0, 1, 3), 0);
    EXPECT_NEAR(c.phase, 0.3, 1e-12) << "advanced by n x every";
}
