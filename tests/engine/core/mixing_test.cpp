// Block mixing and gain functions.

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common76.h"

namespace {

// A planar block of `channels` channels, every sample set to `value`.
struct Block {
    // The pointers are taken once all channels exist and hold only while no channel vector
    // reallocates. Assigning as many samples as before, as the mono case below does, keeps them
    // valid.
    Block(int channels, int frames, float value = 1.0f) : data(channels, std::vector<float>(frames, value))
    {
        for (auto& ch : data)
            ptrs.push_back(ch.data());
    }
    float** p() { return ptrs.data(); }
    std::vector<std::vector<float>> data;
    std::vector<float*> ptrs;
};

} // namespace

TEST(BlockMixing, RampsReachTheirTargetExactly)
{
    struct Case {
        std::string name;
        std::function<void(Block&, double&)> run;
        double start;
        std::vector<float> factors;  // what a block of ones becomes, channel 0
        double finalState;
    };
    // A frame is scaled before the step is added: from 0 with step 0.25 the factors are 0, 0.25,
    // 0.5, 0.75 and then the target 1. The falling ramp would go from 0.1 to -0.2 and must stop at
    // 0. The power-law ramp squares its state, so a state of 0.5 scales by 0.25.
    const std::vector<Case> cases = {
        {"rising linear ramp", [](Block& b, double& g) { applyGain(b.p(), 2, 8, g, 1.0, 0.25); },
         0.0, {0, .25f, .5f, .75f, 1, 1, 1, 1}, 1.0},
        {"falling ramp", [](Block& b, double& g) { applyGain(b.p(), 2, 8, g, 0.0, 0.3); },
         1.0, {1, .7f, .4f, .1f, 0, 0, 0, 0}, 0.0},
        {"constant case leaves the state", [](Block& b, double& g) { applyGain(b.p(), 2, 8, g, 0.6, 0.25); },
         0.6, {.6f, .6f, .6f, .6f, .6f, .6f, .6f, .6f}, 0.6},
        {"constant power law", [](Block& b, double& g) { applyGainPow(b.p(), 2, 8, g, 0.5, 0.1, 2.0); },
         0.5, {.25f, .25f, .25f, .25f, .25f, .25f, .25f, .25f}, 0.5},
        {"power-law ramp", [](Block& b, double& g) { applyGainPow(b.p(), 2, 8, g, 1.0, 0.5, 2.0); },
         0.0, {0, .25f, 1, 1, 1, 1, 1, 1}, 1.0},
        {"two block sets", [](Block& b, double& g) {
             // The second set starts as ones too, so equal data means both sets got the same gain
             // at each frame.
             Block other(2, 8);
             applyGainB(b.p(), other.p(), 2, 8, g, 1.0, 0.25);
             EXPECT_EQ(other.data, b.data);
         }, 0.0, {0, .25f, .5f, .75f, 1, 1, 1, 1}, 1.0},
        {"ramp on a frame range", [](Block& b, double& g) { applyGain_st(b.p(), 2, 2, 4, g, 1.0, 0.5); },
         0.0, {1, 1, 0, .5f, 1, 1, 1, 1}, 1.0},
    };
    for (const Case& c : cases) {
        // The functions work in place and write the state back, so each case needs a fresh block
        // and its own state. The comparisons are exact: a ramp that ends near its target but not
        // on it fails.
        Block block(2, 8);
        double state = c.start;
        c.run(block, state);
        EXPECT_EQ(block.data[0], c.factors) << c.name;
        EXPECT_EQ(block.data[1], c.factors) << c.name << ", channel 1";
        EXPECT_EQ(state, c.finalState) << c.name;
    }
}

TEST(BlockMixing, FrameRangesAndRings)
{
    // applyGainDyn scales the same frames on its constant and its ramp path.
    for (double target : {0.5, 1.0}) {
        Block block(1, 8);
        double g = 0.5;
        // Three frames from index 4, so 4, 5 and 6, are halved. Target 0.5 equals g and takes the
        // constant path, while 1.0 differs and takes the ramp.
        applyGainDyn(block.p(), 1, 3, g, target, 0.0, 4);  // step 0: the ramp holds 0.5
        EXPECT_EQ(block.data[0], (std::vector<float>{1, 1, 1, 1, .5f, .5f, .5f, 1})) << target;
    }
    // A ring of 8 from index 6: indices 6, 7, 0, 1.
    for (double target : {0.5, 0.25}) {
        Block block(2, 8);
        double base = 0.5;
        // With exponent 1 the factor is the base itself, and step 0 holds it at 0.5 when the
        // target is 0.25, so both runs must give the same samples.
        applyGainPow_SM(block.p(), 2, 4, base, target, 0.0, 1.0, 6, 8);
        EXPECT_EQ(block.data[1], (std::vector<float>{.5f, .5f, 1, 1, 1, 1, .5f, .5f})) << target;
    }
    Block cleared(2, 6);
    // The start comes before the count here: 3 frames from index 2. addBufS below takes the count
    // first.
    clearBuf(cleared.p(), 2, 2, 3);
    EXPECT_EQ(cleared.data[1], (std::vector<float>{1, 1, 0, 0, 0, 1}));
}

TEST(BlockMixing, ConstantMembersTreatOnlyAPairOfChannels)
{
    // With three channels the constant gain (and applyGain's ramp) leaves the
    // third alone; the ramp members with scalar loops treat it.
    Block a(3, 4), b(3, 4);
    // g already equals its target and takes the constant path; h starts below its target and
    // ramps.
    double g = 0.5, h = 0.0;
    applyGain(a.p(), 3, 4, g, 0.5, 0.1);
    applyGain_st(b.p(), 3, 0, 4, h, 1.0, 0.5);
    EXPECT_EQ(a.data[0], (std::vector<float>{.5f, .5f, .5f, .5f}));
    // With three channels the constant path scales channel 0 but leaves channel 1 as it was,
    // although the two-channel cases above expect both to be scaled.
    EXPECT_EQ(a.data[1], (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(b.data[2], (std::vector<float>{0, .5f, 1, 1}));
}

TEST(BlockMixing, Adds)
{
    struct Case {
        std::string name;
        std::function<void(Block& dest, Block& src)> run;
        std::vector<float> left, right;
    };
    // The ramp adds 2 * 0, 2 * 0.5, then 2 * 1 to the ones, giving 1, 2, 3, 3; the power law adds
    // 2 * 0.5 squared, giving 1.5. In the mono case the second source channel is set to 100, so
    // any use of it would show. addBuf1 overwrites the destination instead of adding to it.
    const std::vector<Case> cases = {
        {"add", [](Block& d, Block& s) { addBuf(d.p(), s.p(), 2, 4); }, {3, 3, 3, 3}, {3, 3, 3, 3}},
        {"add with ramp", [](Block& d, Block& s) { double g = 0; addBufG(d.p(), s.p(), 2, 4, g, 1, 0.5); },
         {1, 2, 3, 3}, {1, 2, 3, 3}},
        {"add with constant gain", [](Block& d, Block& s) { addBufGS(d.p(), s.p(), 2, 4, 0.5f); },
         {2, 2, 2, 2}, {2, 2, 2, 2}},
        {"add power law", [](Block& d, Block& s) { double b = 0.5; addBufGPow(d.p(), s.p(), 2, 4, b, 0.5, 0, 2); },
         {1.5f, 1.5f, 1.5f, 1.5f}, {1.5f, 1.5f, 1.5f, 1.5f}},
        {"add from start", [](Block& d, Block& s) { addBufS(d.p(), s.p(), 2, 2, 1); }, {1, 3, 3, 1}, {1, 3, 3, 1}},
        {"add at destination start", [](Block& d, Block& s) { addBufDestStart(d.p(), s.p(), 2, 1, 3); },
         {1, 1, 1, 3}, {1, 1, 1, 3}},
        {"offsets of both", [](Block& d, Block& s) {
             // Gain and target are both 1, so this case tests only the offsets: two frames are
             // written from destination frame 1.
             double g = 1; addBufG_startstart(d.p(), s.p(), 2, 1, 2, 2, g, 1, 0);
         }, {1, 3, 3, 1}, {1, 3, 3, 1}},
        {"mono into both", [](Block& d, Block& s) { s.data[1].assign(4, 100); addBufS2X(d.p(), s.p(), 2, 4, 0); },
         {3, 3, 3, 3}, {3, 3, 3, 3}},
        {"copy", [](Block& d, Block& s) { addBuf1(d.p(), s.p(), 2, 4); }, {2, 2, 2, 2}, {2, 2, 2, 2}},
        {"scalar", [](Block& d, Block&) { addScalar(d.p(), 2, 4, -0.5f); }, {.5f, .5f, .5f, .5f}, {.5f, .5f, .5f, .5f}},
    };
    for (const Case& c : cases) {
        // With ones in the destination and twos in the source, an untouched frame reads 1, a
        // copied one 2 and a full add 3.
        Block dest(2, 4), src(2, 4, 2.0f);
        c.run(dest, src);
        EXPECT_EQ(dest.data[0], c.left) << c.name;
        EXPECT_EQ(dest.data[1], c.right) << c.name;
    }

    Block src(2, 3);
    src.data[0] = {1, 2, 3};
    src.data[1] = {10, 20, 30};
    std::vector<float> interleaved(6, 0.0f);
    addBufT1(interleaved.data(), src.p(), 2, 3);
    EXPECT_EQ(interleaved, (std::vector<float>{1, 10, 2, 20, 3, 30}));
    // Adds one source channel to both samples of each frame, on top of the result above: 1 + 1 = 2
    // and 10 + 1 = 11 for the first frame.
    addBufT1SM(interleaved.data(), src.p(), 0, 3);
    EXPECT_EQ(interleaved, (std::vector<float>{2, 11, 4, 22, 6, 33}));
}

TEST(BlockMixing, NanGuardAndMinMax)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A single NaN zeroes the whole block, its good samples included; infinities are not reported
    // and stay in place.
    std::vector<float> bad = {0.5f, nan, -1.0f};
    EXPECT_TRUE(testnanset(bad.data(), 3));
    EXPECT_EQ(bad, (std::vector<float>{0, 0, 0}));
    std::vector<float> infinite = {inf, -inf, 0.25f};
    EXPECT_FALSE(testnanset(infinite.data(), 3));
    EXPECT_EQ(infinite, (std::vector<float>{inf, -inf, 0.25f}));

    // Ties and unordered comparisons: fminb keeps its first, fmaxb its second.
    EXPECT_EQ(fminb(1.0f, 2.0f), 1.0f);
    EXPECT_EQ(fmaxb(1.0, 2.0), 2.0);
    // -0.0 and 0.0 compare equal, so only the sign bit tells which argument came back.
    EXPECT_TRUE(std::signbit(fminb(-0.0f, 0.0f)));
    EXPECT_FALSE(std::signbit(fmaxb(-0.0, 0.0)));
    // Comparisons with NaN are false, so the order of arguments decides whether a NaN gets
    // through: fminb returns one given first, fmaxb drops it.
    EXPECT_TRUE(std::isnan(fminb(nan, 1.0f)));
    EXPECT_EQ(fmaxb(nan, 1.0f), 1.0f);
    EXPECT_EQ(fminb(1.0, static_cast<double>(nan)), 1.0);
}
