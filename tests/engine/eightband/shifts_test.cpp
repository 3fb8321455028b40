// The band shifter's state and settings, and the reverb model's entry.
#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "eightband/shifts.h"

TEST(Shifts, GrainLengthAndFades)
{
    shifts s(44100, 2, 1);
    EXPECT_TRUE(s.setLength(10));
    EXPECT_EQ(s.grainLen, 96.0f);
    EXPECT_EQ(s.fadeInLen, 32.0f) << "fades never fall below 32 samples at 44.1 kHz";
    EXPECT_EQ(s.overlapLen, 32.0f);
    EXPECT_FALSE(s.setLength(10));

    shifts half(44100, 1, 1);
    half.setsrQual(2);
    EXPECT_EQ(half.availLag, 2);
    EXPECT_EQ(half.inStep, 1);
    // The step of 2 makes 1000 into 500, which lies between 496 and 512; the result 512 shows
    // rounding up, not to the nearest multiple.
    EXPECT_TRUE(half.setLength(1000));
    EXPECT_EQ(half.grainLen, 512.0f) << "1000 / 2 brought to a multiple of 16";
    EXPECT_EQ(half.minFade, 16);

    shifts l(44100, 1, 1);
    l.setLength(512);
    // Set after setLength, which works out fadeInLen itself and would overwrite it. The expected
    // latency equals 512 * 4 + 64 / 2.
    l.maxRatio = 4;
    l.fadeInLen = 64;
    EXPECT_EQ(l.getLatency(), 2080);
}

TEST(Shifts, AmountCurves)
{
    struct Case { int mode; double amount, lfoPos, ratio, maxRatio; };
    // The powers of 1.059463 count semitones: in mode 2 an amount of 0.5 is unison and 0.75 is 6
    // up, in mode 3 an amount of 1 is 24 up.
    const Case cases[] = {
        {0, 0.0, 0, 0.5, 2},
        {1, 0.0, 0, 0.25, 4},
        {1, 1.0, 0.3, 4, 4},  // amount + LFO position clamped to 1
        {2, 0.75, 0, std::pow(1.059463, 6), 2},
        {2, 0.5, 0, 1, 2},
        {3, 1.0, 0, std::pow(1.059463, 24), 4},
        {4, 0.3, 0, 0.3, 4},
    };
    for (const Case& c : cases) {
        shifts s(44100, 1, 0);
        s.amountMode = c.mode;
        s.lfoPos = c.lfoPos;
        s.setAmountN(c.amount);
        // The tolerance is tight enough to tell 1.059463 from the exact twelfth root of two, so
        // the shifter must use the same rounded constant.
        EXPECT_NEAR(s.ratio, c.ratio, 1e-12) << "mode " << c.mode << " amount " << c.amount;
        EXPECT_EQ(s.maxRatio, c.maxRatio);
        EXPECT_EQ(s.ratioAtMostOne, c.ratio <= 1);
    }
    // The reverb model's form.
    shifts r(44100, 1, 0);
    r.setAmount(0.5, 1000);
    EXPECT_DOUBLE_EQ(r.ratio, 1.5);
    EXPECT_EQ(r.grainLen, 1000.0f) << "not brought to a multiple of 16";
    EXPECT_EQ(r.nextOverlap, 16.0f * 32) << "16 x max(32, ...)";
    // The ratio is 1 plus the amount; -4 would make it -3, so the floor of 0.001 applies.
    r.setAmount(-4, 1000);
    EXPECT_DOUBLE_EQ(r.ratio, 0.001);
}

TEST(Shifts, VisitFadeTables)
{
    shifts s(44100, 2, 1);
    s.setLength(4000); // visit fade of 1000 samples
    ASSERT_EQ(s.visitFadeLen, 1000);
    EXPECT_NEAR(s.visitWetTable[0], 0.0f, 1e-6f);
    EXPECT_NEAR(s.visitWetTable[1000], 0.996f, 1e-5f);
    EXPECT_NEAR(s.visitDryTable[0], 0.99f, 1e-5f);
    EXPECT_NEAR(s.visitDryTable[1000], 0.25f, 1e-5f);
    EXPECT_NEAR(s.visitWetTable[505], 0.8f, 1e-3f);
    // A marker outside the curve's values, which survives only while the table is not rebuilt.
    s.visitWetTable[10] = 7;
    s.setvisitfade(0.25f);
    EXPECT_EQ(s.visitWetTable[10], 7.0f) << "the same value does not rebuild";
    s.setvisitfade(0.5f);
    EXPECT_EQ(s.visitFadeLen, 2000);
}

TEST(Shifts, BandDelayShowsAfterReset)
{
    shifts s(44100, 1, 1);
    s.setsrQual(2);
    s.setBandDelay(100);
    EXPECT_EQ(s.bandDelay, 50);
    EXPECT_EQ(s.inCount, 0);
    // Index 10 lies within the 50 samples that reset counts as already written, so a leftover here
    // must be cleared for the delay to be silent.
    s.inRing[0][10] = 3;
    s.reset();
    EXPECT_EQ(s.inCount, 50);
    EXPECT_EQ(s.inWriteIdx, 50);
    EXPECT_EQ(s.inRing[0][10], 0.0f);

    // Unlike the band delay, this acts at once and is not divided by the step of 2.
    s.setOutputDelay(30);
    EXPECT_EQ(s.outReadCount, 30);
    EXPECT_EQ(s.outReadIdx, 30);
}

TEST(Shifts, DiffuserStageLengths)
{
    shifts s(44100, 2, 1);
    s.setallpbuffersize(0, 0, 3000, 0.2f);
    // The second argument picks the side. The right stage comes out 40 samples longer until
    // alp_resetspread gives it the left one's length.
    s.setallpbuffersize(0, 1, 3000, 0.2f);
    EXPECT_EQ(s.diffLenL[0], 500);
    EXPECT_EQ(s.diffLenR[0], 540);
    s.alp_resetspread(0);
    EXPECT_EQ(s.diffLenR[0], 500);
    shifts mono(44100, 1, 1);
    mono.setallpbuffersize(0, 1, 3000, 0.2f);
    EXPECT_EQ(mono.diffLenR[0], 0) << "a one-channel shifter has no right stages";
}

// The reverb model's shifter makes no grains: processM hands back silence,
// and its input count, 64 bits wide, passes 2^31 without trouble.
TEST(Shifts, ReverbEntryGivesSilenceFromAnyCount)
{
    shifts s(44100, 1, 0);
    s.setAmount(0.3, 990);
    s.startThreshold = s.getLatency();
    // Starting 300 below the limit, the count crosses it in the third block of 128. The write
    // index must agree with the count modulo the ring size.
    s.inCount = INT_MAX - 300;
    s.inWriteIdx = static_cast<int>(s.inCount % shifts::ringSize);
    std::vector<float> block(128);
    float* p[1] = {block.data()};
    for (int k = 0; k < 8; ++k) {
        // processM works in place, so the sine is written anew for each pass; otherwise later
        // passes would be fed their own zeros.
        for (int i = 0; i < 128; ++i)
            block[i] = std::sin(0.01f * (k * 128 + i));
        s.processM(p, 128);
        for (float x : block)
            ASSERT_EQ(x, 0.0f);
    }
    EXPECT_GT(s.inCount, int64_t{INT_MAX});
    EXPECT_EQ(s.inWriteIdx, static_cast<int>(s.inCount % shifts::ringSize));

    // With enough committed output, outputM hands it on times the gain.
    s.startThreshold = 0;
    s.outCount = s.outReadCount + 64;
    for (int i = 0; i < 64; ++i)
        s.outRing[0][(s.outReadIdx + i) % shifts::ringSize] = 0.5f;
    s.setGain(0.5);
    s.outputM(p, 64);
    EXPECT_EQ(block[0], 0.25f);
    EXPECT_EQ(block[63], 0.25f);
}
