// The transient follower and the relative level follower.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_fixture.h"
#include "tempo/ampenvelope.h"
#include "tempo/thresholdenvelope.h"

using namespace stretch;

namespace {

template <class Follower>
std::vector<float> follow(Follower& f, Signal s)
{
    std::vector<float> out(static_cast<size_t>(s.frames()));
    float* in[2] = {s.ch[0].data(), s.ch[1].data()};
    f.process(in, out.data(), s.frames());
    return out;
}

} // namespace

TEST(TransientFollower, AClickRisesHoldsAndFalls)
{
    // Silence, a 3 ms click after 0.3 s, silence. (In longer digital silence
    // the threshold keeps falling below zero, and the follower rises.)
    Signal s = padded(sine(1000, 0), 0.6);
    const int click = kRate * 3 / 10;
    for (int i = 0; i < 132; ++i)
        s.ch[0][static_cast<size_t>(click + i)] = s.ch[1][static_cast<size_t>(click + i)] = 0.8f;
    thresholdenvelope follower(kRate, 2);
    thresholdenvelope twin(kRate, 2);
    const std::vector<float> out = follow(follower, s);
    // Setting a window to the value it has does not reset the follower.
    twin.setParamF(0, 0.01f);
    twin.setParamF(1, 0.33f);
    EXPECT_EQ(follow(twin, s), out);

    EXPECT_EQ(*std::max_element(out.begin(), out.begin() + click), 0.0f);
    const int full = static_cast<int>(std::find(out.begin(), out.end(), 1.0f) - out.begin());
    EXPECT_NEAR(full - click, 512, 2);
    int held = full;
    while (out[static_cast<size_t>(held)] == 1.0f)
        ++held;
    EXPECT_NEAR(held - full, follower.holdLength(), 2);
    const int zero = static_cast<int>(std::find(out.begin() + held, out.end(), 0.0f) - out.begin());
    EXPECT_NEAR(zero - held, 1024, 2);
}

TEST(TransientFollower, SteadyInputStaysQuiet)
{
    thresholdenvelope follower(kRate, 2);
    const std::vector<float> out = follow(follower, sine(1000, 3));
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
}

TEST(LevelFollower, ConstantLevelTendsToOne)
{
    // A square wave of level 0.5: the divisor is 1 until the long ring has
    // turned over, then both averages see the same level.
    Signal s = sine(100, 2);
    for (auto& c : s.ch)
        for (float& v : c)
            v = v >= 0 ? 0.5f : -0.5f;
    ampenvelope follower(kRate, 2);
    const std::vector<float> out = follow(follower, s);
    EXPECT_NEAR(out[0], 0.5f / follower.shortWindow(), 1e-6);
    const int n = follower.shortWindow() + 10;
    EXPECT_NEAR(out[static_cast<size_t>(n - 1)], 0.5 / (1 - 0.5 * n / follower.longWindow()), 1e-3);
    for (int i = follower.longWindow() + follower.shortWindow(); i < s.frames(); ++i)
        ASSERT_NEAR(out[static_cast<size_t>(i)], 1.0f, 1e-3) << i;
}
