// The level analysis and the waveform overview, computed a run of frames at a
// time, give what the frame-by-frame procedure gives: the same window levels
// and automatic gain, and the same overview points within float rounding;
// the 128-bit and the 256-bit forms of the sums give the same bits.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conv_support.h"
#include "decode/conv.h"
#include "decode/dispresample.h"
#include "test_signals.h"
#include "vector_width.h"
#include "vorta.h"

namespace {

// The overview as the frame-by-frame procedure builds it.
struct ReferenceOverview {
    float framesPerPoint;
    // The sum of the open point and the number of frames in it, which is a fraction once a frame
    // has been shared between two points.
    float sum = 0, fraction = 0;
    std::vector<float> points;

    // A frame that crosses the end of a point is split between two. At 48000 Hz a point has 87.07
    // frames: the 88th frame brings the count to 88, so 0.07 of it closes the point and 0.93 of it
    // opens the next. One call closes one point at most, so framesPerPoint must not be below 1. A
    // last point that is not full is never stored.
    void add(float c)
    {
        sum += c;
        fraction += 1;
        if (fraction < framesPerPoint)
            return;
        fraction -= framesPerPoint;
        sum -= c * fraction;
        points.push_back(sum);
        sum = c * fraction;
    }
};

// Music-like stereo: a tone, noise and a silent stretch, as floats in -1..1.
std::vector<float> stereoSignal(int frames)
{
    std::vector<float> noise = uniformNoise(2 * frames, 3, 0.3f), x(2 * static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // For 200000 frames this silences 66667 to 99999, so whole points are 0 and the sums must
        // come back from silence correctly.
        const bool silent = i > frames / 3 && i < frames / 2;
        const float tone = 0.5f * static_cast<float>(std::sin(2 * M_PI * 220 * i / 44100.0));
        x[2 * i] = silent ? 0 : tone + noise[2 * i];
        x[2 * i + 1] = silent ? 0 : 0.8f * tone - noise[2 * i + 1];
    }
    return x;
}

// The tolerance is relative for points above 1 and a fixed 1e-5 below that, since a silent point
// of 0 would allow no error at all. The count is checked first so that no point beyond the
// reference is asked for.
void expectPointsNear(const dispresample& overview, const std::vector<float>& reference)
{
    ASSERT_EQ(overview.points(), static_cast<int>(reference.size()));
    for (size_t k = 0; k < reference.size(); ++k)
        ASSERT_NEAR(overview.point(static_cast<int>(k)), reference[k], 1e-5f * std::max(1.0f, reference[k]))
            << "point " << k;
}

} // namespace

TEST(LevelsEquality, OverviewPointsOfEveryInputKind)
{
    const int frames = 200000;
    const std::vector<float> x = stereoSignal(frames);
    std::vector<int16_t> pcm(x.size());
    // Clamped first, because converting a float beyond the 16-bit range is undefined.
    for (size_t i = 0; i < x.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::clamp(x[i], -1.0f, 1.0f) * 32767);
    std::vector<float> left(frames), right(frames);
    for (int i = 0; i < frames; ++i) {
        left[i] = x[2 * i];
        right[i] = x[2 * i + 1];
    }
    // Uneven blocks, so that points close inside blocks and across them.
    const int blocks[] = {8192, 1000, 37, 4096, 1, 777};
    enum Input { Pcm16, Interleaved, Planar, Pcm16Mono };
    for (int rate : {44100, 48000})
        for (bool half : {false, true})
            for (Input input : {Pcm16, Interleaved, Planar, Pcm16Mono}) {
                // Holds the points of the first vector width. Those of the next width must equal
                // them exactly, without the tolerance allowed against the reference.
                std::vector<float> firstWidth;
                for (bool wide : vectorWidths()) {
                    VectorWidth width(wide);
                    SCOPED_TRACE(testing::Message() << rate << " Hz, half rate " << half << ", input " << input
                                                    << ", wide " << wide);
                    const int channels = input == Pcm16Mono ? 1 : 2;
                    dispresample overview(rate, frames, channels, half);
                    // Counted in frames that are really taken: 80 a point at 44100 Hz, and 40 at
                    // half rate, where the loop below uses every second frame.
                    ReferenceOverview reference{(half ? rate / 2 : rate) * 80.0f / 44100.0f};
                    for (int i = 0; i < frames; i += half ? 2 : 1) {
                        float c = 0;
                        if (input == Pcm16)
                            c = (std::abs(static_cast<float>(pcm[2 * i])) + std::abs(static_cast<float>(pcm[2 * i + 1]))) / 32767.0f;
                        else if (input == Pcm16Mono)
                            c = std::abs(static_cast<float>(pcm[i])) / 32767.0f;
                        else
                            c = std::abs(left[i]) + std::abs(right[i]);
                        reference.add(c);
                    }
                    for (int at = 0, b = 0; at < frames; ++b) {
                        // Blocks of an even length keep the half-rate frames on the
                        // same frames as the reference takes.
                        const int n = std::min(frames - at, half ? blocks[b % 6] & ~1 : blocks[b % 6]);
                        // The block of 1 has shrunk to nothing. The loop still moves on to the
                        // next block size, so it cannot hang here.
                        if (n <= 0)
                            continue;
                        float* planes[2] = {left.data() + at, right.data() + at};
                        // Exactly one of the three sources is passed and the others are null.
                        if (input == Pcm16)
                            overview.write(pcm.data() + 2 * static_cast<size_t>(at), n, nullptr, nullptr);
                        else if (input == Pcm16Mono)
                            overview.write(pcm.data() + at, n, nullptr, nullptr);
                        else if (input == Interleaved)
                            overview.write(nullptr, n, x.data() + 2 * static_cast<size_t>(at), nullptr);
                        else
                            overview.write(nullptr, n, nullptr, planes);
                        at += n;
                    }
                    expectPointsNear(overview, reference.points);
                    std::vector<float> points(static_cast<size_t>(overview.points()));
                    for (size_t k = 0; k < points.size(); ++k)
                        points[k] = overview.point(static_cast<int>(k));
                    if (firstWidth.empty())
                        firstWidth = points;
                    else
                        EXPECT_EQ(points, firstWidth);
                }
            }
}

TEST(LevelsEquality, DecodedFileLevelsAndOverviewMatchTheFrameProcedure)
{
    ConversionThreadStandIn thread;
    const int frames = 5 * 48000;
    const std::vector<float> x = stereoSignal(frames);
    std::vector<int16_t> pcm(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::clamp(x[i], -1.0f, 1.0f) * 32767);
    for (bool wide : vectorWidths())
        for (int monoMix : {0, 1}) {
            VectorWidth width(wide);
            SCOPED_TRACE(testing::Message() << "mono autogain " << monoMix << ", wide " << wide);
            const std::string path = std::string(std::getenv("HOME")) + "/levels" + std::to_string(monoMix) + ".wav";
            writeWav16(path, 48000, 2, pcm);
            // Set before the reader is made, as it decides how the levels are taken while
            // decoding. It is reset after the loops.
            SetConverterSetting(1, monoMix);
            convs* reader = conv_createInstance();
            int isNew = 0;
            conv_create(reader, path.c_str(), 0, 0, &isNew, nullptr);
            // 2205 frames are 50 ms at 44100 Hz. This file runs at 48000 Hz, where the same time
            // is the 2400 frames used below.
            convs_settings(reader, 0, 2205, 0); // a 50 ms level window
            reader = conv_create_finish(reader, 2, 1);
            ASSERT_NE(reader, nullptr);
            econv* file = reader->decodedFile;
            ASSERT_TRUE(file->finished);

            // Window means of the frame levels, in sample units.
            const int window = 2400;
            double peak = 0;
            // Only whole windows count, here 240000 / 2400 = 100.
            for (int w = 0; (w + 1) * window <= frames; ++w) {
                double sum = 0;
                for (int i = w * window; i < (w + 1) * window; ++i) {
                    const double l = pcm[2 * i], r = pcm[2 * i + 1];
                    // The mix takes the size of the channel average, so opposite signs cancel:
                    // 1000 and -500 give 250. Otherwise the louder channel counts, here 1000.
                    sum += monoMix ? std::abs((l + r) * 0.5) : std::max(std::abs(l), std::abs(r));
                }
                peak = std::max(peak, sum / window);
            }
            // Exact equality is possible because the sums are whole or half numbers far below
            // 2^53, which a double holds without rounding in whatever order they are added.
            EXPECT_EQ(file->peakLevel, peak);
            EXPECT_EQ(file->autogainFactor, static_cast<float>(1.0 / (peak / 32767.0)));

            ReferenceOverview reference{48000 * 80.0f / 44100.0f};
            for (int i = 0; i < frames; ++i)
                reference.add((std::abs(static_cast<float>(pcm[2 * i])) + std::abs(static_cast<float>(pcm[2 * i + 1]))) / 32767.0f);
            expectPointsNear(*file->overviews[0], reference.points);
            conv_delete(reader);
            // The next vector width writes the same path again. A file still held under that name
            // would be found instead of being decoded with the other width.
            conv_module_clean(-1, nullptr);
        }
    SetConverterSetting(1, 0);
}
