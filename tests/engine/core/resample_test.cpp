// The streaming resampler.

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stresample.h"

namespace {

struct Planar {
    Planar(int channels, int frames) : data(channels, std::vector<float>(frames, 0.0f))
    {
        for (auto& ch : data)
            ptrs.push_back(ch.data());
    }
    float** p() { return ptrs.data(); }
    float** at(int frame)
    {
        shifted.clear();
        for (auto& ch : data)
            shifted.push_back(ch.data() + frame);
        return shifted.data();
    }
    std::vector<std::vector<float>> data;
    std::vector<float*> ptrs, shifted;
};

Planar testSignal(int frames)
{
    Planar s(2, frames);
    for (int i = 0; i < frames; ++i) {
        s.data[0][i] = static_cast<float>(0.5 * std::sin(i * 0.05) + 0.3 * std::sin(i * 0.31));
        s.data[1][i] = static_cast<float>(0.4 * std::cos(i * 0.013));
    }
    return s;
}

// Resamples `signal` fed in blocks of the given sizes; returns the output.
Planar resampleInBlocks(resa& r, Planar& signal, float factor, const std::vector<int>& blocks)
{
    int total = 0;
    for (int b : blocks)
        total += b;
    Planar out(2, static_cast<int>(total / 0.04f) + 64);
    int read = 0, written = 0;
    for (int b : blocks) {
        written += r.resample(signal.at(read), out.at(written), factor, b, -1);
        read += b;
    }
    for (auto& ch : out.data)
        ch.resize(written);
    return out;
}

} // namespace

TEST(Resampler, RandomBlocksEqualOneCall)
{
    const int total = 6000;
    Planar signal = testSignal(total);
    std::mt19937 random(11);
    // Up to the largest factor callers use: rate 10 at 96000 Hz into 44100.
    for (float factor : {0.01f, 0.5f, 0.7317f, 1.0f, 1.6f, 2.0f, 8.5f, 10.0f * 96000 / 44100}) {
        for (bool fast : {false, true}) {
            resa whole(2, total, 1);
            whole.fast = fast;
            const Planar reference = resampleInBlocks(whole, signal, factor, {total});

            std::vector<int> blocks;
            std::uniform_int_distribution<int> size(1, 256);
            for (int left = total; left > 0;) {
                blocks.push_back(std::min(left, size(random)));
                left -= blocks.back();
            }
            resa pieces(2, 256, 1);
            pieces.fast = fast;
            const Planar got = resampleInBlocks(pieces, signal, factor, blocks);

            const std::string what = "factor " + std::to_string(factor) + (fast ? " linear" : "");
            ASSERT_GT(reference.data[0].size(), 0u) << what;
            // The one call leaves at most a few more frames in its ring.
            ASSERT_NEAR(static_cast<double>(got.data[0].size()), static_cast<double>(reference.data[0].size()), 1) << what;
            const size_t n = std::min(got.data[0].size(), reference.data[0].size());
            for (int c = 0; c < 2; ++c)
                for (size_t i = 0; i < n; ++i)
                    ASSERT_NEAR(got.data[c][i], reference.data[c][i], 1e-6) << what << ", channel " << c << ", frame " << i;
        }
    }
}

TEST(Resampler, LargeFactorsReadOnlyWhatWasFed)
{
    // At rate 10 x 96000 / 44100 each output averages 21 input frames: the
    // output must be exactly that average of what was fed, never data left in
    // the ring or beyond it. The ring is filled to the last frame (block 261:
    // 800 frames), where the last output's average ends.
    const float factor = 10.0f * 96000 / 44100;
    const int frames = 800;
    resa r(1, 261, 1);
    ASSERT_EQ(r.capacity, frames);
    Planar in(1, frames), out(1, frames);
    // Leave the ring full of another signal first.
    std::fill(in.data[0].begin(), in.data[0].end(), 100.0f);
    r.resample(in.p(), out.p(), 0.5f, frames, 1);
    r.reset();
    for (int i = 0; i < frames; ++i)
        in.data[0][i] = static_cast<float>(i % 7);
    const int n = r.resample(in.p(), out.p(), factor, frames, -1);
    ASSERT_GT(n, 30);
    const int whole = static_cast<int>(factor);
    for (int k = 0; k < n; ++k) {
        const double pos = k * static_cast<double>(factor);
        const int i = static_cast<int>(pos);
        const double t = pos - i, part = factor - whole;
        ASSERT_LT(i + whole + 1, frames) << k;
        auto at = [&](int j) { return in.data[0][j] * (1 - t) + in.data[0][j + 1] * t; };
        double sum = 0;
        for (int j = i; j < i + whole; ++j)
            sum += at(j);
        sum += at(i + whole) * part;
        ASSERT_NEAR(out.data[0][k], sum / factor, 1e-4) << k;
    }
    EXPECT_GT(r.stored, 0);
    EXPECT_LE(r.stored, r.capacity);
}

TEST(Resampler, EdgeCases)
{
    Planar signal = testSignal(1024);

    // Pass-through.
    resa pass(2, 512, 1);
    Planar out(2, 2048);
    EXPECT_EQ(pass.resample(signal.p(), out.p(), 1.0f, 512, -1), 512);
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ(out.data[1][i], signal.data[1][i]);
    EXPECT_FALSE(pass.fresh);
    pass.reset();
    EXPECT_TRUE(pass.fresh);

    // Factor 2 on 512 frames: 252 out, 8 kept.
    resa twice(2, 512, 1);
    EXPECT_EQ(twice.resample(signal.p(), out.p(), 2.0f, 512, -1), 252);
    EXPECT_EQ(twice.stored, 8);

    // Factors below 0.04 are taken as 0.04.
    resa slow(1, 256, 1);
    Planar big(1, 256 * 30);
    const int n = slow.resample(signal.p(), big.p(), 0.01f, 256, -1);
    EXPECT_EQ(slow.kernel->factor, 0.04f);
    EXPECT_NEAR(n, (256 - 9) / 0.04, 2);

    // An output limit stops early and keeps the rest for later.
    resa limited(2, 256, 1);
    EXPECT_EQ(limited.resample(signal.p(), out.p(), 0.5f, 256, 100), 100);
    EXPECT_GT(limited.stored, 200);

    // Linear mode, factor 0.5: the last frame (0) first, then halfway steps.
    resa lin(2, 256, 1);
    lin.fast = true;
    Planar ramp(2, 4);
    ramp.data[0] = {1, 2, 3, 4};
    ramp.data[1] = {-1, -2, -3, -4};
    const int m = lin.resample(ramp.p(), out.p(), 0.5f, 4, -1);
    ASSERT_EQ(m, 8);
    EXPECT_EQ(std::vector<float>(out.data[0].begin(), out.data[0].begin() + m),
              (std::vector<float>{0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f}));
    EXPECT_EQ(out.data[1][3], -1.5f);
    EXPECT_EQ(lin.resample(ramp.p(), out.p(), 0.5f, 0, -1), 0);  // no input, no output
    EXPECT_NEAR(lin.resample(ramp.p(), out.p(), 0.0f, 4, -1), 100, 1);  // a stopped factor still advances
}

TEST(Resampler, InputBeyondTheRingsIsTakenInParts)
{
    const int total = 3000;
    Planar signal = testSignal(total);
    resa whole(2, total, 1), small(2, 256, 1);
    const Planar reference = resampleInBlocks(whole, signal, 0.8f, {total});
    const Planar got = resampleInBlocks(small, signal, 0.8f, {1000, 2000});  // rings of 790 frames
    ASSERT_EQ(got.data[0].size(), reference.data[0].size());
    for (size_t i = 0; i < got.data[0].size(); ++i)
        ASSERT_NEAR(got.data[0][i], reference.data[0][i], 1e-6) << i;
}
