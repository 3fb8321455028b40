// Filters whose coefficients change every few frames, run side by side
// (Biquad::processSwept), give what each gives chunk after chunk through
// Biquad::process with the chunk's coefficients.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rbj.h"
#include "test_signals.h"
#include "vector_width.h"

namespace {

// Two or four channels to a vector.
void filtersSideBySide(bool wide)
{
    const VectorWidth width(wide);
    // One- and two-channel filters, an odd number of channels in all.
    const int channels[] = {1, 2, 1, 1, 2, 1, 1, 2, 1, 1};
    // Ten filters make 13 channels, so whether two or four share a vector, one channel is left
    // over.
    constexpr int kFilters = std::size(channels);
    constexpr int kChunk = 4, kFrames = 128, kChunks = kFrames / kChunk;
    // Both sets start alike and keep their state through all the blocks, so a wrong state left by
    // one block shows up in a later one.
    std::vector<rbj::BandPass1> a, b;
    for (int c : channels) {
        a.emplace_back(c);
        b.emplace_back(c);
    }
    std::vector<std::vector<rbj::Coefficients>> plans(kFilters, std::vector<rbj::Coefficients>(kChunks));
    std::vector<std::vector<float>> xa(2 * kFilters, std::vector<float>(kFrames)), xb = xa;
    for (int block = 0; block < 200; ++block) {
        // Every third block has 77 frames: 19 chunks of four and a last one of a single frame.
        const int frames = block % 3 == 2 ? 77 : kFrames;
        std::vector<rbj::Biquad::Swept> lanes;
        for (int k = 0; k < kFilters; ++k) {
            for (int c = 0; c < (frames + kChunk - 1) / kChunk; ++c) {
                rbj::BandPass1 design(1);
                // The second argument swings between 100 and 3100, and k shifts the phase, so
                // neighbouring filters get different coefficients in the same chunk.
                design.setup(44100, 100 + 3000 * (0.5 + 0.5 * std::sin(0.05 * (block * kChunks + c) + k)), 0.3 + 0.2 * k);
                plans[k][c] = design.normalized();
            }
            for (int c = 0; c < channels[k]; ++c) {
                // 2 * k + c stays below 31, so no two channels or blocks share a seed.
                const std::vector<float> noise = uniformNoise(frames, 31 * block + 2 * k + c, 0.5f);
                std::copy(noise.begin(), noise.end(), xa[2 * k + c].begin());
                std::copy(noise.begin(), noise.end(), xb[2 * k + c].begin());
                // A lane points into a, xa and plans, none of which is resized after this. The two
                // lanes of a stereo filter share its plan.
                lanes.push_back({&a[k], c, xa[2 * k + c].data(), plans[k].data()});
            }
        }
        rbj::Biquad::processSwept(lanes.data(), static_cast<int>(lanes.size()), frames, kChunk);
        for (int k = 0; k < kFilters; ++k)
            for (int first = 0, c = 0; first < frames; first += kChunk, ++c) {
                b[k].setNormalized(plans[k][c]);
                // One-channel filters have a second slot too, so both pointers are valid for every
                // k.
                float* chunk[2] = {xb[2 * k].data() + first, xb[2 * k + 1].data() + first};
                b[k].process(std::min(kChunk, frames - first), chunk);
            }
        for (int k = 0; k < kFilters; ++k)
            for (int c = 0; c < channels[k]; ++c)
                for (int i = 0; i < frames; ++i)
                    ASSERT_EQ(xa[2 * k + c][i], xb[2 * k + c][i]) << "filter " << k << ", channel " << c << ", block " << block;
    }
}

} // namespace

TEST(RbjSwept, SideBySideAsChunkAfterChunk)
{
    for (bool wide : vectorWidths()) {
        SCOPED_TRACE(wide ? "four to a vector" : "two to a vector");
        filtersSideBySide(wide);
    }
}
