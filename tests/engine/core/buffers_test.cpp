// Buffer conversion and normalisation functions.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/rbs.h"
#include "vorta.h"

TEST(Buffers, NormalizeLiftsTheLoudestFramesToFullScale)
{
    std::vector<float> samples = {0.5f, -0.45f, 0.1f, 0.2f, -0.48f, 0.3f, 0.0f, 0.0f};
    // Frames above 0.8 x 0.5: 0.5 and 0.48, mean 0.49.
    float gain = Normalize(samples.data(), 4);
    EXPECT_NEAR(gain, 1 / 0.49f, 1e-5);
    EXPECT_NEAR(samples[0], 0.5f / 0.49f, 1e-5);
    EXPECT_NEAR(samples[3], 0.2f / 0.49f, 1e-5);

    std::vector<float> silence(8, 0.0f);
    EXPECT_EQ(Normalize(silence.data(), 4), 1.0f);
    for (float x : silence)
        EXPECT_EQ(x, 0.0f);
}

TEST(Buffers, FloatToShortClipsAtFullScale)
{
    struct Case { float in; short out; };
    const Case cases[] = {{1.5f, 32767}, {-1.5f, -32767}, {1.0f, 32767}, {0.5f, 16383}, {-0.5f, -16383},
                          {NAN, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Float2Short(c.in), c.out) << c.in;

    // Normalised output: a gain that lifts samples past full scale clips them
    // instead of wrapping them around to the other sign.
    std::vector<float> in = {0.6f, -0.6f, 0.25f, -0.1f};
    std::vector<short> out(4);
    extNormalizeFloat2Short(in.data(), out.data(), 2, 2, 2.0f);
    EXPECT_EQ(out, (std::vector<short>{32767, -32767, 16383, -6553}));
    EXPECT_FLOAT_EQ(extFindMaxSample(in.data(), 2, 2), 0.6f);
}

TEST(Buffers, FadeInBlockByBlock)
{
    // Stereo frames of 16000, faded in over 4 frames from frame 2, in two
    // blocks of 3 frames.
    std::vector<short> data(12, 16000);
    rd_NormalizeFadeIn(data.data(), 3, 0, 2, 4, 2);
    rd_NormalizeFadeIn(data.data() + 6, 3, 3, 2, 4, 2);
    const float factors[6] = {0, 0, 0, 0.25f, 0.5f, 0.75f};
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(data[2 * f], Float2Short(16000 / 32767.0f * factors[f])) << f;

    // first = fadeStart: the first frame becomes 0, frame fadeLength and
    // later are unchanged.
    std::vector<short> more(8, -20000);
    rd_NormalizeFadeIn(more.data(), 4, 10, 10, 2, 2);
    EXPECT_EQ(more[0], 0);
    EXPECT_EQ(more[4], -20000);
    EXPECT_EQ(more[7], -20000);
}

TEST(Buffers, RingLimitsAndSynchsafeIntegers)
{
    EXPECT_EQ(bufModLimit(100, 50, 128), 28);
    EXPECT_EQ(bufModLimit(0, 50, 128), 50);
    EXPECT_EQ(bufModLimit(300, 10, 128), 10);
    EXPECT_EQ(cSyncSafeInt(0x00000201), 0x101);
    EXPECT_EQ(cSyncSafeInt(0x7F7F7F7F), 0x0FFFFFFF);
}
