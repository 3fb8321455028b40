// The look-ahead clip limiter's search keeps what it found from block to
// block; a reset must start it afresh.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/dcomp.h"

namespace {

dcomp* masterLimiter()
{
    dcomp* d = dcomp_create(44100, 1, 1);
    dcomp_setlookahead(d, 0.045f);
    const float values[5] = {0.92f, 0.005f, 5, 1, 0.96f};
    for (int index : {0, 4, 1, 2, 3})
        dcomp_setvalue(d, index, values[index]);
    return d;
}

// Runs `signal` through the limiter in blocks of 256 and returns it.
std::vector<float> limit(dcomp* d, std::vector<float> signal)
{
    for (size_t pos = 0; pos < signal.size(); pos += 256) {
        float* ch[1] = {signal.data() + pos};
        d->processClipLimit(ch, static_cast<int>(std::min<size_t>(256, signal.size() - pos)), 0);
    }
    return signal;
}

// Quiet, a burst of 2.0, quiet again.
std::vector<float> burst()
{
    std::vector<float> s(12000, 0.3f);
    std::fill(s.begin() + 4000, s.begin() + 6000, 2.0f);
    return s;
}

} // namespace

TEST(ClipLimiterSearch, AfterAResetOnlyWhatFollowsAndTheGainCount)
{
    // Two limiters with pasts of different lengths (both settled at gain
    // 0.9), reset, then given the same burst.
    std::vector<float> out[2];
    for (int k = 0; k < 2; ++k) {
        dcomp* d = masterLimiter();
        limit(d, std::vector<float>(k == 0 ? 14000 : 3000, 0.5f));
        ASSERT_FLOAT_EQ(d->clipGain, 0.9f);
        d->reset();
        out[k] = limit(d, burst());
        dcomp_delete(d);
    }
    EXPECT_EQ(out[0], out[1]);
    EXPECT_LT(*std::max_element(out[0].begin(), out[0].end()), 1.0f);
}
