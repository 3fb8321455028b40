// The peak meter, the spectrum analyser and the slow loudness leveller.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/vu.h"
#include "deck/spectrum.h"
#include "system/slowloud.h"

namespace {

struct Block {
    Block(int frames, float left, float right) : l(frames, left), r(frames, right) {}
    float** buffers() { return ptr; }
    std::vector<float> l, r;
    float* ptr[2] = {l.data(), r.data()};
};

} // namespace

TEST(Meter, HoldsThePeakUntilReadThenStartsAnew)
{
    vun meter;
    Block loud(64, 0.2f, -0.8f);
    meter.process(loud.buffers(), 64, 2);
    EXPECT_FLOAT_EQ(meter.get(), 0.8f);
    EXPECT_FLOAT_EQ(meter.get(), 0.8f) << "no block between two reads";
    Block quiet(64, 0.3f, 0.1f);
    meter.process(quiet.buffers(), 64, 2);
    EXPECT_FLOAT_EQ(meter.get(), 0.3f) << "the next block starts a new peak";
    // One channel: the right side is not looked at; only every 8th frame is.
    Block single(64, 0.1f, 1.0f);
    single.l[3] = 0.9f;
    meter.process(single.buffers(), 64, 1);
    EXPECT_FLOAT_EQ(meter.get(), 0.1f);
}

TEST(Spectrum, BandsHoldTheirPeaksAndShortBlocksAreIgnored)
{
    EQfreqsSTRUCT* s = CreateSpectrum(44100, 2);
    std::vector<float> x(512), zero(512, 0.0f);
    // Bin 4 of a 256-point transform, amplitude 1: magnitude 128.
    for (int i = 0; i < 512; ++i)
        x[i] = static_cast<float>(std::cos(2 * M_PI * 4 * i / 256.0));
    float* block[2] = {x.data(), x.data()};
    ProcessSpectrum(s, block, 512);
    EXPECT_EQ(s->bandLevels[3], 0.0f) << "disabled";
    s->enabled = true;
    ProcessSpectrum(s, block, 255);
    EXPECT_EQ(s->bandLevels[3], 0.0f) << "fewer than 256 frames";
    ProcessSpectrum(s, block, 512);
    EXPECT_NEAR(s->bandLevels[3], 128.0f, 0.01f);
    EXPECT_LT(s->bandLevels[0], 0.01f);
    EXPECT_NEAR(s->overall, 128.0f, 0.01f);
    // Silence: the band holds its peak, the overall level decays.
    float* silent[2] = {zero.data(), zero.data()};
    ProcessSpectrum(s, silent, 512);
    EXPECT_NEAR(s->bandLevels[3], 128.0f, 0.01f);
    EXPECT_NEAR(s->overall, 0.95f * 128.0f, 0.01f);
    s->bandReset[3] = true;
    ProcessSpectrum(s, silent, 512);
    EXPECT_EQ(s->bandLevels[3], 0.0f);
    DeleteSpectrum(s);
}

TEST(SlowLoud, ASteadyLevelPassesUntouched)
{
    slowLoud leveller(44100, 2);
    for (int b = 0; b < 800; ++b) { // about 9 s
        Block block(512, 0.5f, -0.5f);
        leveller.process(block.buffers(), 512);
        ASSERT_EQ(block.l[511], 0.5f) << "block " << b;
        ASSERT_EQ(block.r[0], -0.5f) << "block " << b;
    }
    EXPECT_EQ(leveller.appliedGain, 1.0);
}

TEST(SlowLoud, APeakAboveTheLongTermLevelIsTurnedDownAndComesBack)
{
    slowLoud leveller(44100, 1);
    for (int b = 0; b < 900; ++b) { // settle at 0.2
        Block block(512, 0.2f, 0);
        leveller.process(block.buffers(), 512);
    }
    ASSERT_NEAR(leveller.slowEnvelope, 0.2, 1e-6);
    Block burst(512, 0.9f, 0);
    leveller.process(burst.buffers(), 512);
    // The short-term level jumps to 0.9 while the long-term one is still near
    // 0.2: the gain drops by more than 0.4 at once.
    EXPECT_LT(leveller.appliedGain, 0.3);
    EXPECT_NEAR(burst.l[511], 0.9f * leveller.appliedGain, 1e-6);
    const double low = leveller.appliedGain;
    for (int b = 0; b < 100; ++b) {
        Block block(512, 0.2f, 0);
        leveller.process(block.buffers(), 512);
    }
    EXPECT_GT(leveller.appliedGain, low) << "the gain comes back";

    leveller.setEnabled(0);
    Block off(64, 0.9f, 0);
    leveller.process(off.buffers(), 64);
    EXPECT_EQ(off.l[0], 0.9f) << "disabled";
}

TEST(SlowLoud, AQuietPassageKeepsTheHeldLevelAndAFloorHolds)
{
    slowLoud leveller(44100, 2);
    Block loud(512, 0.8f, 0.8f);
    leveller.process(loud.buffers(), 512);
    for (int b = 0; b < 50; ++b) {
        Block quiet(512, 0.01f, 0.01f);
        leveller.process(quiet.buffers(), 512);
    }
    // The held peak sinks toward 0.5 and stands in for the quiet blocks.
    EXPECT_NEAR(leveller.heldPeak, 0.5 + 0.3 * std::pow(0.99, 50), 1e-7);
    EXPECT_GT(leveller.fastEnvelope, 0.5);

    slowLoud floored(44100, 2);
    floored.floorLevel = 1.5;
    for (int b = 0; b < 200; ++b) {
        Block quiet(512, 0.1f, 0.1f);
        floored.process(quiet.buffers(), 512);
        ASSERT_GE(floored.slowEnvelope, 1.5);
    }
}
