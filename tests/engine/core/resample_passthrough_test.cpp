// The resampler's copy at factor 1, and the way out of it: a stream that
// leaves the copy for another factor goes on interpolating the frames that
// were copied, as if it had never stopped.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/stresample.h"

namespace {

constexpr int kPassthroughBlock = 256;

float signalAt(int i)
{
    return static_cast<float>(0.5 * std::sin(i * 0.05) + 0.3 * std::sin(i * 0.31));
}

// The four-point cubic through the signal at a position.
double cubicAt(double pos)
{
    const int i = static_cast<int>(pos);
    const double t = pos - i;
    const double ym1 = signalAt(i - 1), y0 = signalAt(i), y1 = signalAt(i + 1), y2 = signalAt(i + 2);
    const double a3 = -0.5 * ym1 + 1.5 * y0 - 1.5 * y1 + 0.5 * y2;
    const double a2 = ym1 - 2.5 * y0 + 2 * y1 - 0.5 * y2;
    const double a1 = -0.5 * ym1 + 0.5 * y1;
    return t * t * (a3 * t + a2) + a1 * t + y0;
}

} // namespace

TEST(ResamplerPassThrough, LeavingTheCopyInterpolatesFromTheLastFrameCopied)
{
    for (float factor : {0.5f, 0.7317f, 0.95f}) {
        SCOPED_TRACE(factor);
        resa r(1, kPassthroughBlock, 1);
        std::vector<float> in(kPassthroughBlock), out(static_cast<size_t>(kPassthroughBlock / 0.04f) + 64);
        float* inp[1] = {in.data()};
        float* outp[1] = {out.data()};
        int fed = 0;
        auto feed = [&](float f) {
            for (int i = 0; i < kPassthroughBlock; ++i)
                in[static_cast<size_t>(i)] = signalAt(fed + i);
            fed += kPassthroughBlock;
            return r.resample(inp, outp, f, kPassthroughBlock, -1);
        };
        // Copied through: the input as it is.
        for (int b = 0; b < 4; ++b) {
            ASSERT_EQ(feed(1.0f), kPassthroughBlock);
            for (int i = 0; i < kPassthroughBlock; ++i)
                ASSERT_EQ(out[static_cast<size_t>(i)], signalAt(fed - kPassthroughBlock + i));
        }
        // Then interpolated from the next frame on, its neighbour before it
        // being the last frame copied.
        const int copied = fed;
        double pos = copied, largest = 0;
        for (int b = 0; b < 3; ++b) {
            const int n = feed(factor);
            for (int k = 0; k < n; ++k, pos += factor)
                largest = std::max(largest, std::fabs(out[static_cast<size_t>(k)] - cubicAt(pos)));
        }
        EXPECT_LT(largest, 1e-5);
    }
}
