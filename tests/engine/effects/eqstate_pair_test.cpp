// The three-band split of two channels at once, as the multiband limiter runs
// it, against each channel's own split frame by frame.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "effects/eqstate.h"
#include "vector_width.h"

namespace {

// Noise with a loud low tone under it, and a stretch of silence.
std::vector<float> signal(uint32_t seed, int frames)
{
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = static_cast<double>(seed >> 8) / (1 << 23) - 1.0;
        const double tone = 0.9 * std::sin(2 * M_PI * 70 * i / 44100.0);
        s[static_cast<size_t>(i)] = i / 1000 % 7 == 3 ? 0.0f : static_cast<float>(0.4 * noise + tone);
    }
    return s;
}

bool sameBits(const float* a, const float* b, int n) { return std::memcmp(a, b, sizeof(float) * n) == 0; }

} // namespace

TEST(ThreeBandSplitPair, EachChannelGetsTheSamplesOfItsOwnSplit)
{
    // Left and right with different bands, so that a lane taken for the
    // other shows; blocks of one frame, odd sizes and whole pieces and
    // more; the bands moved twice as it runs, which keeps the histories.
    const std::vector<int> blocks = {1, 2, 7, 128, 129, 300, 512, 64, 3, 255};
    struct Bands { int low, high, shift; };
    const Bands moves[3][2] = {{{200, 3000, 0}, {350, 5000, 40}},
                               {{880, 2600, 120}, {120, 8000, 0}},
                               {{90, 12000, 10}, {2000, 4000, 300}}};
    for (bool wide : vectorWidths()) {
        SCOPED_TRACE(wide ? "256-bit" : "128-bit");
        VectorWidth width(wide);
        EQSTATE pair[2], own[2];
        for (int c = 0; c < 2; ++c) {
            pair[c].old_initt(moves[0][c].low, moves[0][c].high, 44100, moves[0][c].shift, true);
            own[c].old_initt(moves[0][c].low, moves[0][c].high, 44100, moves[0][c].shift, true);
        }
        const int total = 3 * 44100;
        const std::vector<float> input[2] = {signal(1, total), signal(2, total)};
        std::vector<float> bands[2][3], ownBands[3];
        for (auto& channel : bands)
            for (auto& b : channel)
                b.resize(512);
        for (auto& b : ownBands)
            b.resize(512);
        size_t next = 0;
        for (int pos = 0, move = 0; pos < total; ++next) {
            const int n = std::min(blocks[next % blocks.size()], total - pos);
            if (pos >= (move + 1) * total / 3 && move < 2) {
                ++move;
                for (int c = 0; c < 2; ++c) {
                    pair[c].reInitt(moves[move][c].low, moves[move][c].high, 44100, moves[move][c].shift, false);
                    own[c].reInitt(moves[move][c].low, moves[move][c].high, 44100, moves[move][c].shift, false);
                }
            }
            const float* in[2] = {input[0].data() + pos, input[1].data() + pos};
            float* const low[2] = {bands[0][0].data(), bands[1][0].data()};
            float* const mid[2] = {bands[0][1].data(), bands[1][1].data()};
            float* const high[2] = {bands[0][2].data(), bands[1][2].data()};
            EQSTATE::splitPair(pair[0], pair[1], in, low, mid, high, n);
            for (int c = 0; c < 2; ++c) {
                own[c].split(in[c], ownBands[0].data(), ownBands[1].data(), ownBands[2].data(), n);
                for (int b = 0; b < 3; ++b)
                    ASSERT_TRUE(sameBits(bands[c][b].data(), ownBands[b].data(), n))
                        << "channel " << c << ", band " << b << ", block at frame " << pos;
            }
            pos += n;
        }
    }
}
