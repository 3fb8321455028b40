// The comb and all-pass cells of the older reverb.
#include <vector>

#include <gtest/gtest.h>

#include "effects/reverb/old_reverb_cells.h"

// Checks the old_comb and old_allpass delay lines one sample at a time and in blocks. A cell is
// given its line with setbuffer, then its feedback and damping, and may be resized with
// setbuffersize before or between process calls. The tests follow pos and filled: until a line has
// been written through once it reads as silence, whatever its memory holds, and muting and growing
// rely on the same rule.
TEST(OldReverbCells, FreshLinesReadSilenceUntilWrittenThrough)
{
    old_allpass ap;
    ap.setbuffer(4, 0);
    ap.setfeedback(0.5f);
    old_comb comb;
    comb.setbuffer(4, 0);
    comb.setfeedback(0.5f);
    comb.setdamp(0);
    const float in[] = {1, 2, 3, 4};
    for (float x : in) {
        EXPECT_EQ(ap.process(x), -x);
        EXPECT_EQ(comb.process(x), 0.0f);
    }
    // Written through once: the line now echoes the first input.
    EXPECT_EQ(comb.process(0), 1.0f);
    EXPECT_EQ(ap.process(0), 1.0f);

    comb.mute();
    // Without the mute this call would return 2, the second input, which is next in the line.
    EXPECT_EQ(comb.process(0), 0.0f) << "mute clears in constant time";
}

TEST(OldReverbCells, LengthMovesInsideTheAllocation)
{
    struct Case { int spreadSide; int n, spread; float size; int length; };
    // The size scales the length, 100 x 0.5 = 50, but a size of 0 still leaves one sample. With
    // spreadSide 1 the spread is added: 100 + 23 = 123.
    const Case cases[] = {
        {0, 100, 23, 1.0f, 100},  // the spread belongs to right-hand cells only
        {1, 100, 23, 1.0f, 123},
        {0, 100, 0, 0.0f, 1},
        {0, 100, 0, 0.5f, 50},
    };
    for (const Case& c : cases) {
        old_comb comb;
        comb.spreadSide = c.spreadSide;
        comb.setbuffer(c.n, c.spread);
        comb.setbuffersize(c.size);
        EXPECT_EQ(comb.length, c.length) << c.n << " " << c.size;
        EXPECT_LE(comb.length, comb.allocated);
    }
}

TEST(OldReverbCells, ShrinkKeepsTheLineGrowthClearsIt)
{
    old_comb comb;
    comb.setbuffer(8, 0);
    comb.setfeedback(0);
    comb.setdamp(0);
    for (int i = 0; i < 14; ++i)
        comb.process(static_cast<float>(i + 1));
    // 14 samples in a line of 8 wrap once and stop at 14 - 8 = 6. Slot 6 still holds 7 from the
    // first pass, as feedback and damping are 0.
    ASSERT_EQ(comb.pos, 6);
    comb.setbuffersize(0.5f); // length 4, below pos
    EXPECT_EQ(comb.pos, 6);
    EXPECT_TRUE(comb.filled);
    EXPECT_EQ(comb.process(0), 7.0f) << "reads at the old position, then wraps";
    EXPECT_EQ(comb.pos, 0);
    comb.setbuffersize(1.0f);
    // Growing brings slots beyond the shorter length back into use, so the line counts as
    // unwritten again and reads 0.
    EXPECT_FALSE(comb.filled);
    EXPECT_EQ(comb.process(0), 0.0f);
}

TEST(OldReverbCells, BlockVariants)
{
    old_comb a, b;
    for (old_comb* c : {&a, &b}) {
        c->setbuffer(3, 0);
        c->setfeedback(0.5f);
        c->setdamp(0.25f);
    }
    std::vector<float> in = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    // held starts at 1 because processbfr adds to its output; the checks subtract that 1 again.
    std::vector<float> every(9), held(9, 1.0f);
    a.processbf1(in.data(), every.data(), 9);
    b.processbfr(in.data(), held.data(), 3);
    b.processbfr(in.data() + 3, held.data() + 3, 3);
    b.processbfr(in.data() + 6, held.data() + 6, 3);
    // The held tap reads the line once per block; the line itself is written
    // every sample, so at block starts both agree.
    for (int k : {3, 6})
        EXPECT_FLOAT_EQ(held[k] - 1.0f, every[k]) << k;
    // Frame 4 repeats the value read at frame 3, the start of its block; a read at every sample
    // would find 0 there.
    EXPECT_FLOAT_EQ(held[4] - 1.0f, held[3] - 1.0f);

    old_allpass inter;
    inter.setbuffer(4, 0);
    inter.setfeedback(0.5f);
    float l[2] = {1, 0}, r[2] = {0, 0};
    float* io[2] = {l, r};
    inter.processbfva(io, io, 2);
    // Two frames of two channels use 2 x 2 = 4 slots, exactly the line's length, so the position
    // wraps to 0 and the line counts as filled.
    EXPECT_EQ(inter.pos, 0) << "two frames advance a stereo-interleaved line by four";
    EXPECT_TRUE(inter.filled);
}
