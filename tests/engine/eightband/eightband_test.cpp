// The eight-band engine in effect use: processing, deferred changes, the
// recompute, quality, solo, the shared alignment cache and the display.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "eightband/eightweight.h"
#include "eightband/ewlfo.h"
#include "eightband/eweqcache.h"
#include "eightband/ewsplit.h"
#include "eightband/shifts.h"
#include "test_signals.h"
#include "vorta.h"
#include "effects/zmcompress.h"

namespace {

constexpr int kBlock = 128;

// An engine set up as the "ZA Rovore" effect sets it up, with unity band
// gains, unity master volume, drive 1 and no pitch change.
struct Engine {
    eightWeight w{44100, 2, 8};

    explicit Engine(double wet = 1)
    {
        EWB_init();
        w.setEffectMode();
        std::vector<double> p(99, 0.0);
        p[0] = wet;
        p[2] = p[3] = 0.5;
        p[4] = p[5] = 0.1;
        p[13] = std::pow(0.5, 1 / 1.25);  // master volume 2 x 0.5
        for (int i = 29; i <= 36; ++i)
            p[i] = 0.5;  // ratio 1
        for (int i = 37; i <= 44; ++i)
            p[i] = 0.5;  // gain 1
        for (int i = 75; i <= 82; ++i)
            p[i] = 0.25;  // drive 1
        for (int i = 0; i < 99; ++i)
            w.setParamEff(i, p[i], 1);
    }
    // Processes a signal (both channels alike) block by block; channel 0.
    std::vector<float> run(const std::vector<float>& x)
    {
        std::vector<float> l(x), r(x);
        for (size_t at = 0; at + kBlock <= x.size(); at += kBlock) {
            float* ch[2] = {l.data() + at, r.data() + at};
            w.toss();
            w.process(ch, kBlock);
        }
        return l;
    }
};

} // namespace

// The first block is silent; until every band has its first grain the
// output is the dry signal alone; with wet 0 the bands are consumed unheard
// and the output is the dry signal delayed by 1536 frames plus the largest
// band latency (silence before it).
TEST(EightBandEngine, StartsSilentThenDelayedDry)
{
    Engine e(0);
    const std::vector<float> x = uniformNoise(kBlock * 600, 3, 0.5f);
    const std::vector<float> y = e.run(x);
    for (int i = 0; i < kBlock; ++i)
        ASSERT_EQ(y[i], 0.0f);
    int largest = 0;
    for (int b = 0; b < 8; ++b)
        largest = std::max(largest, e.w.bands[b]->getLatency());
    const int L = 1536 + largest;
    EXPECT_EQ(e.w.storedLatency, L);
    EXPECT_TRUE(e.w.synced);
    for (int i = kBlock; i < L; ++i)
        ASSERT_EQ(y[i], 0.0f) << i;
    for (size_t i = L + kBlock; i < y.size(); ++i)
        ASSERT_NEAR(y[i], x[i - L], 1e-3) << i;  // plus the engine's tiny offset
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(e.w.latestLevel[b], 0);

    // Wet 1: the bands are heard once synced.
    Engine wet;
    const std::vector<float> z = wet.run(x);
    double energy = 0;
    for (size_t i = z.size() / 2; i < z.size(); ++i)
        energy += z[i] * z[i];
    EXPECT_GT(energy, 0.1 * z.size() / 2 * (0.5 * 0.5 / 3));
    EXPECT_GT(wet.w.latestLevel[0], 0);
}

// Changes of lengths, crossfade, crossover knobs and the output all-pass
// knob fade the output out, apply in silence and fade back in; other float
// changes apply at once unless a fade runs.
TEST(EightBandEngine, ClickingChangesWaitForTheSilentPoint)
{
    Engine e;
    std::vector<float> x(kBlock * 8, 0.25f);
    e.run(x);
    ASSERT_TRUE(e.w.fader.idle());
    e.w.setParamEff(16, 0.25, 0);
    EXPECT_EQ(e.w.bands[0]->panTarget, -0.5) << "pan applies at once";
    for (int i : {1, 2, 3, 4, 5, 6, 10, 83, 84}) {
        Engine f;
        f.run(x);
        f.w.setParamEff(i, 0.3, 0);
        EXPECT_FALSE(f.w.fader.idle()) << i;
        EXPECT_EQ(f.w.pendingFloat[i], 0.3f) << i;
    }
    e.w.setParamEff(4, 0.2, 0);
    e.w.setParamEff(16, 0.75, 0);  // parked while the fade runs
    EXPECT_EQ(e.w.bands[0]->panTarget, -0.5);
    std::vector<float> held(kBlock * 250, 0.25f);
    e.run(held);
    EXPECT_EQ(e.w.lengths[0], std::max(e.w.minLength, static_cast<int>(0.2f * e.w.lengthSpan)));
    EXPECT_EQ(e.w.bands[0]->panTarget, 0.5);

    // Integer changes: some apply at once, others fade even when unchanged.
    Engine g;
    g.run(x);
    g.w.setiParamEff(0, 33, 2, 0);
    EXPECT_TRUE(g.w.fader.idle());
    EXPECT_EQ(g.w.bands[0]->lfoTarget, 2);
    g.w.setiParamEff(0, 1, g.w.mode, 0);
    EXPECT_FALSE(g.w.fader.idle());
}

TEST(EightBandEngine, ResetModes)
{
    Engine e;
    e.run(std::vector<float>(kBlock * 3, 0.1f));
    e.w.offsetPos = 17;
    e.w.setiParam(0, 44, 0);
    e.w.reset(10);
    EXPECT_EQ(e.w.offsetPos, 17) << "without dry-input sync a conditional reset does nothing";
    e.w.setiParam(0, 44, 1);
    e.w.reset(10);
    EXPECT_EQ(e.w.offsetPos, 0);
    EXPECT_FALSE(e.w.synced);
    EXPECT_NEAR(e.w.lfos[1]->phase, 1 + 1.0 / 9, 1e-12) << "LFOs start spread over the cycle";
}

// Mode 4: no grains; the bands copy their input and the latency is 0.
TEST(EightBandEngine, ModeFourPassesTheBandsThrough)
{
    Engine e;
    e.w.setiParam(0, 1, 4);
    e.w.toss();
    EXPECT_EQ(e.w.storedLatency, 0);
    e.run(uniformNoise(kBlock * 20, 2, 0.5f));
    for (int b = 0; b < e.w.activeBands; ++b) {
        EXPECT_EQ(e.w.bands[b]->inConsumed, static_cast<double>(e.w.bands[b]->inCount)) << b;
        EXPECT_EQ(e.w.bands[b]->outCount, e.w.bands[b]->inCount);
    }
}

TEST(EightBandEngine, SoloBands)
{
    Engine e;
    e.w.setiParam(0, 41, 1);  // band 0
    e.w.setiParam(0, 42, 3);  // band 2
    e.w.setParam(15, 1);
    e.run(uniformNoise(kBlock * 200, 2, 0.5f));
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(e.w.bands[b]->soloAmount, b == 0 || b == 2 ? 1.0f : 0.0f) << b;
    e.w.setParam(15, 0);
    e.run(uniformNoise(kBlock * 4, 2, 0.5f));
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(e.w.bands[b]->soloAmount, 1.0f) << b;
    e.w.setiParam(0, 41, 0);
    EXPECT_EQ(e.w.soloBands[0], -1);
}

TEST(EightBandEngine, QualityAndCorners)
{
    struct Case { int quality, active, filters; std::vector<int> rates; };
    const Case cases[] = {
        {5, 6, 5, {4, 4, 4, 2, 2, 1}},
        {4, 7, 6, {4, 2, 2, 2, 2, 1, 1}},
        {3, 8, 7, {2, 2, 2, 2, 1, 1, 1, 1}},
        {1, 8, 7, {1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        Engine e;
        e.w.setiParam(0, 3, c.quality - 1);
        e.w.toss();
        EXPECT_EQ(e.w.activeBands, c.active) << "quality " << c.quality;
        EXPECT_EQ(e.w.crossover->filterCount, c.filters);
        for (size_t b = 0; b < c.rates.size(); ++b)
            EXPECT_EQ(e.w.bands[b]->srQual, c.rates[b]) << "quality " << c.quality << " band " << b;
        EXPECT_EQ(e.w.bands[0]->hqInterp, c.quality == 1);
        e.run(uniformNoise(kBlock * 10, 2, 0.5f));
        for (int b = c.active; b < 8; ++b)
            EXPECT_EQ(e.w.bands[b]->inCount, e.w.bands[b]->bandDelay) << "band " << b << " gets no input";
    }
    // Knobs 0, 0.5, 0.5 give f0, two steps, f1, two steps, f2.
    Engine e;
    e.w.toss();
    EXPECT_EQ(std::vector<int>(e.w.cornerFreqs, e.w.cornerFreqs + 7),
              (std::vector<int>{100, 583, 1066, 1550, 2791, 4033, 5275}));
}

TEST(EightBandEngine, ParameterMappings)
{
    Engine e;
    // The output all-pass knob: 0 bypasses the chains at full weight; 0.5
    // gives the smallest chains at weight 0.1.
    e.w.setParam(10, 0);
    e.w.toss();
    EXPECT_EQ(e.w.bands[3]->outAllpassOff, 1);
    EXPECT_EQ(e.w.dryWetWeight, 1.0);
    e.w.setParam(10, 0.5);
    e.w.toss();
    EXPECT_EQ(e.w.bands[3]->outAllpassOff, 0);
    EXPECT_DOUBLE_EQ(e.w.dryWetWeight, 0.1);
    EXPECT_NEAR(e.w.outAllpassSizes[0], 0.2, 1e-9);
    EXPECT_NEAR(e.w.outAllpassSizes[7], 0.04, 1e-9);
    // The diffuser knob at 0 switches the visit diffusion off.
    e.w.setParam(8, 0);
    EXPECT_EQ(e.w.bands[5]->visitOff, 1);
    e.w.setParam(8, 0.3);
    EXPECT_EQ(e.w.bands[5]->visitOff, 0);
    // The limiter: 0 after a non-zero amount resets it and switches it off.
    e.w.setParam(14, 0.5);
    e.w.limiter->currentGain = 0.3f;
    e.w.setParam(14, 0);
    EXPECT_EQ(e.w.limiter->currentGain, 1.0f);
    // Pans of bands 0 and 2; indices 85 to 99 are only stored, but still ask
    // for a recompute.
    e.w.setParam(16, 0);
    EXPECT_EQ(e.w.bands[2]->panTarget, -1);
    e.w.toss();
    e.w.setParam(90, 0.7);
    EXPECT_EQ(e.w.stored[90], 0.7);
    EXPECT_EQ(e.w.updateRequest, 1);
    // Modulation mode 1: a speed of 1 rises by 1 / 2205 per sample.
    e.w.setiParam(0, 5, 1);
    e.w.setParam(23, 1);
    EXPECT_NEAR(e.w.bands[0]->envAttack, 1.0 / 2205 * e.w.bands[0]->srQual, 1e-9);
}

// Blocks of any length: the quarter- and half-rate bands take exactly what
// the crossover gives them, so nothing piles up in their rings and the
// output goes on.
TEST(EightBandEngine, BlocksOfAnyLength)
{
    Engine e;
    e.w.setiParam(0, 3, 4);  // quality 5: bands at quarter and half rate
    e.w.toss();
    std::vector<float> x = uniformNoise(60 * 44100, 8, 0.5f), r = x;
    const int lengths[] = {57, 128, 3, 100, 31};
    size_t at = 0;
    int k = 0;
    auto runUntil = [&](size_t end) {
        for (; at + 128 < end; ++k) {
            const int n = lengths[k % 5];
            float* ch[2] = {x.data() + at, r.data() + at};
            e.w.toss();
            e.w.process(ch, n);
            at += n;
        }
    };
    auto backlog = [&](int b) { return e.w.bands[b]->outCount - e.w.bands[b]->outReadCount; };
    runUntil(x.size() / 2);
    std::vector<int64_t> half;
    for (int b = 0; b < e.w.activeBands; ++b)
        half.push_back(backlog(b));
    runUntil(x.size());
    for (int b = 0; b < e.w.activeBands; ++b)
        EXPECT_LT(std::abs(backlog(b) - half[b]), 2048)
            << "band " << b << ": its committed output changes by less than a grain, it does not pile up";
    double energy = 0;
    for (size_t i = at - 44100; i < at; ++i)
        energy += x[i] * x[i];
    EXPECT_GT(energy / 44100, 0.01);
}

// A second engine with the same band count, quality and corners takes the
// cached delays without measuring; the ring keeps 20 records.
TEST(EightBandEngine, AlignmentCache)
{
    EWB_init();
    Engine a;
    a.w.toss();
    const int stored = eweqcorsetupcontp->nextId;
    Engine b;
    b.w.toss();
    EXPECT_EQ(eweqcorsetupcontp->nextId, stored) << "found in the cache";
    EXPECT_EQ(std::vector<int>(b.w.outputDelays, b.w.outputDelays + 8),
              std::vector<int>(a.w.outputDelays, a.w.outputDelays + 8));

    eweqcorsetupcont cache;
    auto record = [](int corner) {
        eweqcorsetup r;
        r.bandCount = 2;
        r.quality = 2;
        r.corners[0] = corner;
        r.delays[1] = corner;
        return r;
    };
    const int first = cache.addNew(0, record(100));
    for (int k = 1; k < 20; ++k)
        cache.addNew(0, record(100 + k));
    eweqcorsetup found;
    EXPECT_TRUE(cache.findIfAlready(record(100), found));
    EXPECT_EQ(found.delays[1], 100);
    cache.addNew(0, record(500));  // the 21st drops the oldest
    EXPECT_FALSE(cache.findIfAlready(record(100), found));
    // An engine whose record was dropped stores its next one in the next slot.
    const int at = cache.position;
    cache.addNew(first, record(600));
    EXPECT_EQ(cache.position, (at + 1) % 20);
    // One whose record is still there replaces it in place.
    const int kept = cache.addNew(0, record(700));
    const int slot = cache.position;
    cache.addNew(kept, record(800));
    EXPECT_EQ(cache.position, slot);
    EXPECT_FALSE(cache.findIfAlready(record(700), found));
}

TEST(EightBandEngine, Display)
{
    Engine e;
    e.run(uniformNoise(kBlock * 300, 2, 0.5f));
    ASSERT_GT(e.w.latestLevel[2], 0);
    const double first = e.w.getDispValue(2);
    EXPECT_GT(first, 0);
    EXPECT_LE(first, 1);
    EXPECT_NEAR(e.w.getDispValue(2), first, 0.1) << "the held level, read again";
    EXPECT_FLOAT_EQ(ew_dispValue(&e.w, 9), 0);
    EXPECT_FLOAT_EQ(ew_dispValue(nullptr, 0), 0);
}
