// The eight-band engine's crossover: its effect feed, its time-stretch feeds
// and its band delay measurement.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "eightband/ewsplit.h"
#include "eightband/shifts.h"
#include "eightband_signals.h"
#include "test_signals.h"

namespace {

// A crossover with its bands, each band at the given rate divisor.
struct Split {
    eightBandSplit x;
    std::vector<std::unique_ptr<shifts>> bands;

    Split(std::vector<double> corners, std::vector<int> rates, int channels = 1) : x(44100, channels)
    {
        x.setNFilters(static_cast<int>(corners.size()));
        for (size_t k = 0; k < corners.size(); ++k)
            x.setFilterFreq(static_cast<int>(k), corners[k], 44100.0 / rates[k]);
        for (size_t b = 0; b <= corners.size(); ++b) {
            bands.push_back(std::make_unique<shifts>(44100, channels, 1));
            bands.back()->setsrQual(b < rates.size() ? rates[b] : 1);
            x.bands[b] = bands.back().get();
        }
        x.firstBand = bands[0].get();
        x.initt(2);
    }
    // The first n samples of band b's input ring.
    std::vector<float> band(int b, int n, int c = 0) const
    {
        return std::vector<float>(bands[b]->inRing[c], bands[b]->inRing[c] + n);
    }
};

enum class Feed { Effect, Pairs, Blocks };

void feed(Split& s, Feed f, std::vector<float>& x, int from, int n)
{
    float* ch[2] = {x.data() + from, x.data() + from};
    switch (f) {
    case Feed::Effect: s.x.sample2Shifts3(ch, n); break;
    case Feed::Pairs: s.x.sample2ShiftsT(ch, n); break;
    case Feed::Blocks: s.x.sample2ShiftsTBroken(ch, n); break;
    }
}

} // namespace

// One filter: band 0 gets the low-pass and band 1 the high-pass of the
// input, and together they sum to an all-pass version of it, flat within
// 0.1 dB over the audible range, through every feed.
TEST(EightBandCrossover, TwoBandsSumToAnAllPass)
{
    for (Feed f : {Feed::Effect, Feed::Pairs, Feed::Blocks})
        for (double corner : {100.0, 1000.0, 6000.0}) {
            Split s({corner}, {1});
            const int n = 32768;
            std::vector<float> impulse(n, 0.0f);
            impulse[0] = 1;
            for (int at = 0; at < n; at += 512)
                feed(s, f, impulse, at, 512);
            std::vector<float> low = s.band(0, n), high = s.band(1, n), sum(n);
            for (int i = 0; i < n; ++i)
                sum[i] = low[i] + high[i];
            EXPECT_LT(flatnessDb(sum, 44100, 20, 20000), 0.1) << corner << " Hz, feed " << static_cast<int>(f);
            EXPECT_GT(flatnessDb(low, 44100, 20, 20000), 20) << "a band alone is not flat";
        }
}

// Every feed gives each band the same signal whatever the block lengths;
// reduced-rate bands receive half or a quarter of the frames.
TEST(EightBandCrossover, FeedsDoNotDependOnBlockLengths)
{
    const std::vector<int> rates = {4, 2, 1, 1};
    const int n = 4096;
    for (Feed f : {Feed::Effect, Feed::Pairs, Feed::Blocks}) {
        Split whole({300, 1200, 4000}, rates), pieces({300, 1200, 4000}, rates);
        std::vector<float> x = uniformNoise(n + 1, 7, 0.5f);
        for (int at = 0; at < n; at += 512)
            feed(whole, f, x, at, 512);
        int at = 0;
        for (int len : {129, 3, 1, 255, 64, 7}) {
            feed(pieces, f, x, at, len);
            at += len;
        }
        while (at < n) {
            const int len = std::min(500, n - at);
            feed(pieces, f, x, at, len);
            at += len;
        }
        for (int b = 0; b < 4; ++b) {
            const int expected = n / (b < 2 ? rates[b] : 1);
            EXPECT_EQ(whole.bands[b]->inCount, expected) << "band " << b << ", feed " << static_cast<int>(f);
            EXPECT_EQ(pieces.bands[b]->inCount, expected);
            EXPECT_EQ(pieces.band(b, expected), whole.band(b, expected)) << "band " << b;
        }
    }
    // A block of 129 frames: two chunks of 64, the last frame waits for the
    // next call (chunks are whole multiples of 4 frames).
    Split s({1000}, {1});
    std::vector<float> x = uniformNoise(132, 3, 0.5f);
    feed(s, Feed::Effect, x, 0, 129);
    EXPECT_EQ(s.bands[0]->inCount, 128);
    EXPECT_EQ(s.x.heldEffect, 1);
    feed(s, Feed::Effect, x, 129, 3);
    EXPECT_EQ(s.bands[0]->inCount, 132);
    EXPECT_EQ(s.x.heldEffect, 0);
}

// The pair feed and the block-wise feed agree; the block-wise feed takes at
// most 2048 frames of a call.
TEST(EightBandCrossover, BlockWiseFeedMatchesThePairFeed)
{
    Split pairs({300, 1200, 4000}, {2, 2, 1}, 2), blocks({300, 1200, 4000}, {2, 2, 1}, 2);
    std::vector<float> x = uniformNoise(3000, 9, 0.5f);
    feed(pairs, Feed::Pairs, x, 0, 2048);
    feed(blocks, Feed::Blocks, x, 0, 3000);
    for (int b = 0; b < 4; ++b) {
        const int n = static_cast<int>(pairs.bands[b]->inCount);
        EXPECT_EQ(blocks.bands[b]->inCount, n) << "band " << b;
        const std::vector<float> a = pairs.band(b, n, 1), c = blocks.band(b, n, 1);
        for (int i = 0; i < n; ++i)
            ASSERT_NEAR(a[i], c[i], 1e-6) << "band " << b << " frame " << i;
    }
}

// In single-band mode the whole input goes unfiltered to the first band.
TEST(EightBandCrossover, SingleBandMode)
{
    Split s({300, 1200, 4000}, {1, 1, 1});
    s.x.singleBand = 1;
    std::vector<float> x = uniformNoise(1000, 5, 0.5f);
    feed(s, Feed::Pairs, x, 0, 1000);
    EXPECT_EQ(s.bands[0]->inCount, 1000);
    EXPECT_EQ(s.band(0, 1000), std::vector<float>(x.begin(), x.begin() + 1000));
    for (int b = 1; b < 4; ++b)
        EXPECT_EQ(s.bands[b]->inCount, 0);
}

// The band delays are measured when one of the first three corners changes,
// are never negative, and the least delayed band has 0.
TEST(EightBandCrossover, BandDelaysFollowTheFirstThreeCorners)
{
    Split s({300, 1200, 4000, 8000}, {1, 1, 1, 1});
    s.x.initt(0);
    const int* d = s.x.bandDelays;
    EXPECT_EQ(*std::min_element(d, d + 5), 0);
    EXPECT_GE(*std::max_element(d, d + 5), 0);
    auto marked = [&] {
        s.x.bandDelays[4] = 99;
        s.x.initt(0);
        return s.x.bandDelays[4] == 99;
    };
    EXPECT_TRUE(marked()) << "same corners: not measured again";
    s.x.setFilterFreq(3, 9000, 0);
    EXPECT_TRUE(marked()) << "only corner 3 changed";
    s.x.setFilterFreq(0, 400, 0);
    EXPECT_FALSE(marked()) << "corner 0 changed";
}
