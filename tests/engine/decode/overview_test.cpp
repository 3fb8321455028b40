// Waveform overviews: points per second at any rate, zoomed reads with
// cut-off and fades, renormalising, growth, and start/end detection.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "conv_support.h"
#include "decode/conv.h"
#include "decode/dispresample.h"
#include "vorta.h"

namespace {

// Interleaved mono floats of the given level per second of `seconds`.
void writeLevels(dispresample& o, int rate, const std::vector<float>& levelPerSecond)
{
    // The buffer keeps its length of `rate` frames and is refilled for each level, so one write
    // call stands for one second and the level changes fall exactly on whole seconds.
    std::vector<float> second(static_cast<size_t>(rate));
    for (float level : levelPerSecond) {
        second.assign(second.size(), level);
        // The first pointer takes 16-bit samples and the third takes floats. A caller passes one
        // of them and null for the other.
        o.write(nullptr, rate, second.data(), nullptr);
    }
}

} // namespace

TEST(Overview, EverySampleRateGivesTheSamePointsPerSecond)
{
    for (int rate : {44100, 48000, 96000}) {
        SCOPED_TRACE(rate);
        dispresample o(rate, static_cast<unsigned>(10 * rate), 2, false);
        // 551.25 is 44100 / 80. At 48000 a point therefore covers about 87.07 frames and at 96000
        // about 174.15, so point borders need not fall on whole frames.
        EXPECT_FLOAT_EQ(o.pointsPerSecond(), 551.25f);
        // Two values per frame, interleaved. 16384 / 32767 is just over 0.5 on both channels, so a
        // frame adds about 1 and a point at 44100 Hz sums to about 80.
        std::vector<int16_t> frames(static_cast<size_t>(2 * rate), 16384);
        o.write(frames.data(), rate, nullptr, nullptr);
        // One second makes 551.25 points, so the count may differ by one depending on how the
        // unfinished last point is counted.
        EXPECT_NEAR(o.points(), 551, 1);
        // A point sums the frames it covers: |left| + |right| of each.
        EXPECT_NEAR(o.point(100), rate * 80.0 / 44100.0 * 2 * 16384 / 32767.0, 1e-2);
    }
    dispresample half(48000, 480000, 1, true);
    EXPECT_FLOAT_EQ(half.pointsPerSecond(), 551.25f) << "half-rate measures every second frame";
}

TEST(Overview, AZoomedReadSpansTheWholeOverview)
{
    dispresample o(44100, 44100 * 10, 1, false);
    writeLevels(o, 44100, std::vector<float>(10, 0.5f));
    o.setint(0, 1000);
    // The loop takes the first value that is not positive as the end, which works because the
    // level of 0.5 holds throughout. The limit of 2000 stops the test from hanging if the end is
    // never reported.
    int reads = 0;
    while (o.read(0) > 0 && reads < 2000)
        ++reads;
    // Ten seconds hold about 5512 points, so 500 reads that span them all take roughly 11 points
    // each.
    EXPECT_NEAR(reads, 500, 1);
}

TEST(Overview, ACutOffWithAFadeOutEndsTheRead)
{
    dispresample o(44100, 44100 * 10, 1, false);
    writeLevels(o, 44100, std::vector<float>(10, 0.5f));
    // At read rate 1 a value stands for one point, so index i lies i / 551.25 seconds into the
    // read. Index 1000 is at 1.81 s, just before the cut-off at 2 s.
    o.setreadrate(1);
    o.seekread(1);
    o.setfloat(0, 2);
    o.setfloat(1, 1);
    std::vector<float> values;
    for (int i = 0; i < 4 * 551; ++i)
        values.push_back(o.read(0));
    const float steady = values[100];
    EXPECT_GT(steady, 0);
    EXPECT_FLOAT_EQ(values[1000], steady) << "before the cut-off";
    // Index 1378 is halfway through the one-second fade that starts at 2 s. The fade is a power
    // curve, not a line: half of it left gives 0.5 to the power 1.4, about 0.38.
    const int fadeMiddle = static_cast<int>(2.5 * 551.25);
    EXPECT_NEAR(values[static_cast<size_t>(fadeMiddle)] / steady, std::pow(0.5, 1.4), 0.01);
    EXPECT_EQ(values[static_cast<size_t>(3.1 * 551.25)], 0.0f) << "after the fade-out";
    // A negative value removes each setting. The seek is needed as well, because the loop above
    // has already read four seconds, past the end of the fade.
    o.setfloat(0, -1);
    o.setfloat(1, -1);
    o.seekread(1);
    EXPECT_FLOAT_EQ(o.read(0), steady) << "cut-off and fade removed";
}

TEST(Overview, RenormalisingMakesTheLoudestValueOne)
{
    // Short loud beats in quiet music: zoomed out, every value is far below 1.
    dispresample o(44100, 44100 * 10, 1, false);
    // A tenth of each second is at 0.4 and the rest at 0.05, so the mean over a whole second is
    // 0.04 + 0.045 = 0.085, far below the beat itself.
    std::vector<float> frames(44100 * 10);
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = (i % 44100) < 4410 ? 0.4f : 0.05f;
    o.write(nullptr, static_cast<int>(frames.size()), frames.data(), nullptr);
    // Reading moves the position, so each call sets the rate and seeks to the start again. At
    // 551.25 points per read one value covers a second, and ten reads cover the whole overview.
    auto loudest = [&o] {
        o.setreadrate(551.25f);
        o.seekread(0);
        float m = 0;
        for (int i = 0; i < 10; ++i)
            m = std::max(m, o.read(0));
        return m;
    };
    const float before = loudest();
    EXPECT_LT(before, 0.5f);
    o.renormalize(551.25f);
    EXPECT_NEAR(loudest(), 1.0f, 1e-4);
    o.renormalize(551.25f); // the same rate again changes nothing
    EXPECT_NEAR(loudest(), 1.0f, 1e-4);
}

TEST(Overview, AWritingOverviewGrowsToItsBounds)
{
    dispresample o(44100, 44100, 1, false);
    // The overview starts with room for one second and may grow to three and then to five. The
    // loop writes six, so the last second finds no room.
    o.setGrowBounds(44100 * 3, 44100 * 5);
    std::vector<float> block(44100, 0.25f);
    for (int s = 0; s < 6; ++s)
        o.writefloat(block.data(), 44100);
    // 5 * 44100 / 80 is 2756.25, rounded up to 2757 points.
    EXPECT_EQ(o.capacityPoints(), static_cast<int>(std::ceil(5 * 44100 / 80.0)));
    EXPECT_EQ(o.points(), o.capacityPoints()) << "full at the second bound";
    EXPECT_NEAR(o.point(0), 80 * 0.25f, 1e-4) << "the first points moved along";
}

TEST(Overview, StartAndEndOfTheAudioAreFound)
{
    dispresample o(44100, 44100 * 100, 1, false);
    std::vector<float> levels(100, 0.5f);
    levels[0] = levels[1] = 0.0f; // two seconds of silence, then music
    for (int s = 80; s < 100; ++s)
        levels[static_cast<size_t>(s)] = 0.001f; // twenty quiet seconds
    writeLevels(o, 44100, levels);
    // Seconds 0 and 1 are silent, so the music begins at exactly 2 s. The quiet tail is not zero,
    // so the end has to be found by level and not by looking for silence.
    EXPECT_NEAR(o.getstart(0.5f, 1), 2.0f, 0.01f);
    EXPECT_NEAR(o.getend(0.1f, 4), 80.0f, 0.01f);


    // Against a steady other end, the loudest moment within the search
    // range wins: a peak at 2.5 s.
    dispresample peaked(44100, 44100 * 5, 1, false);
    std::vector<float> ramp(44100 * 5);
    // A triangle over five seconds: 0 at the start, 1 at 2.5 s and back to 0 at the end.
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = 1.0f - static_cast<float>(std::abs(i / 44100.0 - 2.5) / 2.5);
    peaked.write(nullptr, static_cast<int>(ramp.size()), ramp.data(), nullptr);
    dispresample steady(44100, 44100 * 5, 1, false);
    writeLevels(steady, 44100, std::vector<float>(5, 0.5f));
    // 1 / 551.25 s is the length of one point, about 1.8 ms, well within the tolerance of 0.01 s.
    EXPECT_NEAR(peaked.correlateend(2.0f, 1.0f, 1 / 551.25f, 1.0f, &steady), 2.5f, 0.01f);
}

TEST(Overview, DecodedFilesReportStartAndEndOnlyWhenDecoded)
{
    ConversionThreadStandIn thread;
    const std::string path = std::string(std::getenv("HOME")) + "/quiet-end.wav";
    std::vector<int16_t> samples(44100 * 30, 0);
    // One second of silence, a tone from 1 s to 10 s, then silence up to 30 s. These two borders
    // are the start and end expected below.
    for (size_t i = 44100; i < 44100 * 10; ++i)
        samples[i] = static_cast<int16_t>(10000 * std::sin(i * 0.05));
    writeWav16(path, 44100, 1, samples);
    convs* reader = openReader(path, 0, 0);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(convs_getend(reader, 0.1f, 0, 1), 0.0f) << "still decoding";
    EXPECT_EQ(convs_getstart(reader, 0.5f, 1), 0.0f);
    // Part of the overview already exists right after opening, yet start and end stay 0 until the
    // whole file is decoded.
    EXPECT_GT(convs_dispbuf_curwrite(reader, 0), 0.0f);
    // Decoding is driven from here, one step per call, until write no longer returns 1.
    while (conv_refer2(reader)->write(kConvStep) == 1) {
    }
    EXPECT_NEAR(convs_getstart(reader, 0.5f, 1), 1.0f, 0.01f);
    EXPECT_NEAR(convs_getend(reader, 0.1f, 0, 1), 10.0f, 0.01f);
    // -1 in place of a write position tells that decoding has finished.
    EXPECT_EQ(convs_dispbuf_curwrite(reader, 0), -1.0f);
    // 5 s lies inside the tone, so the value read there must be above zero.
    convs_dispbuf_seek(reader, 0, 5.0f, 1.0f);
    EXPECT_GT(convs_dispbuf_value(reader, 0), 0.0f);
    EXPECT_EQ(convs_dispbuf_value(reader, 2), 0.0f) << "no band overview without the three-band display";
    conv_delete(reader);
}
