// The look-ahead compressor and the clip limiters.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/dcomp.h"

namespace {

struct Stereo {
    explicit Stereo(int frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    void set(int i, float v) { left[i] = right[i] = v; }
    std::vector<float> left, right;
};

// Runs `fn(buffers, frames)` over the signal in place, in blocks.
template <typename Fn>
void inBlocks(Stereo& s, int block, Fn fn)
{
    const int total = static_cast<int>(s.left.size());
    for (int pos = 0; pos < total; pos += block) {
        float* ch[2] = {s.left.data() + pos, s.right.data() + pos};
        fn(ch, std::min(block, total - pos));
    }
}

// A unit set up as its creators do: look-ahead, then threshold, attack,
// release, ratio and makeup gain.
struct Settings {
    int rate, channels, kind;
    float lookahead;
    float params[5];
};

dcomp* makeUnit(const Settings& s)
{
    dcomp* d = dcomp_create(s.rate, s.channels, s.kind);
    dcomp_setlookahead(d, s.lookahead);
    for (int i = 0; i < 5; ++i)
        dcomp_setvalue(d, i, s.params[i]);
    return d;
}

} // namespace

TEST(Dynamics, SoftClipper)
{
    struct Case { float in, out; };
    for (Case c : {Case{0, 0}, Case{0.5f, 0.5f}, Case{1, 1}, Case{1.5f, 1.15f}, Case{2, 1.3f}, Case{-1.5f, -1.15f},
                   Case{3, 1.4096f}})
        EXPECT_NEAR(clips1(c.in), c.out, 1e-4) << c.in;
    EXPECT_TRUE(std::isnan(clips1(NAN)));
}

TEST(Dynamics, ClipLimiterHoldsALoudBurstAndDelaysByItsLookahead)
{
    const int rate = 44100;
    dcomp* d = makeUnit({rate, 2, 1, 0.045f, {0.92f, 0.005f, 5, 1, 0.96f}});  // a master limiter
    const int lookahead = d->lookahead;
    ASSERT_EQ(lookahead, 1984);

    // 1 s of a 0.5 sine, 0.2 s of a +6 dB square burst (2.0), 1 s of the sine.
    const int burstStart = rate, burstEnd = rate + rate / 5, total = 2 * rate + rate / 5;
    Stereo in(total);
    for (int i = 0; i < total; ++i) {
        const bool burst = i >= burstStart && i < burstEnd;
        in.set(i, burst ? ((i / 50) % 2 ? -2.0f : 2.0f) : 0.5f * static_cast<float>(std::sin(2 * M_PI * 440 * i / rate)));
    }
    Stereo out = in;
    inBlocks(out, 256, [&](float** ch, int n) { d->processClipLimit(ch, n, 0); });

    // Silence for the look-ahead, then the input delayed by it.
    for (int i = 0; i < lookahead; ++i)
        ASSERT_EQ(out.left[i], 0.0f) << i;
    float peak = 0.0f, lastGain = 1.0f, steepest = 0.0f;
    int last = lookahead - 1;  // the gain before the first output frame is 1
    for (int i = lookahead; i < total; ++i) {
        const float source = in.left[i - lookahead];
        peak = std::max({peak, std::fabs(out.left[i]), std::fabs(out.right[i])});
        if (std::fabs(source) > 0.05f) {
            const float g = out.left[i] / source;  // the limiter's gain on this frame
            ASSERT_GT(g, 0.0f) << i;
            steepest = std::max(steepest, (lastGain - g) / static_cast<float>(std::max(1, i - last)));
            lastGain = g;
            last = i;
        }
    }
    EXPECT_LE(peak, 0.9f + 1e-6f);
    // The gain is down before the burst comes out, and got there gently.
    EXPECT_NEAR(out.left[burstStart + lookahead], 0.9f, 1e-5);
    EXPECT_LE(steepest, 1.0f / 256.0f + 1e-6f);
    // Afterwards it recovers toward 0.9 (the sine comes out at 0.45).
    EXPECT_NEAR(lastGain, 0.9f, 0.01f);
    dcomp_delete(d);
}

TEST(Dynamics, ClipLimiterSettlesAtNineTenths)
{
    // Mono: a steady 0.5 comes out at 0.45; channel 1 is never touched.
    dcomp* d = makeUnit({48000, 1, 1, 0.02f, {1, 0.002f, 5, 0.99f, 0.9f}});
    Stereo s(48000);
    std::fill(s.left.begin(), s.left.end(), 0.5f);
    std::fill(s.right.begin(), s.right.end(), 0.25f);
    inBlocks(s, 512, [&](float** ch, int n) { d->processClipLimit(ch, n, 0); });
    EXPECT_FLOAT_EQ(s.left.back(), 0.45f);
    EXPECT_EQ(d->reductionMeter, 0.0f);
    EXPECT_EQ(s.right, std::vector<float>(48000, 0.25f));
    dcomp_delete(d);
}

TEST(Dynamics, CompressorDelaysByItsLookahead)
{
    // Ratio 0: the output is the input 0.05 s later, times the makeup gain.
    dcomp* d = makeUnit({48000, 2, 0, 0.05f, {0.1f, 0.002f, 0.4f, 0, 0.5f}});
    d->reductionMeter = 0.5f;
    Stereo in(9600);
    for (int i = 0; i < 9600; ++i)
        in.set(i, static_cast<float>(std::sin(i * 0.01)));
    Stereo out = in;
    inBlocks(out, 128, [&](float** ch, int n) { d->process(ch, nullptr, ch, n); });
    for (int i = 0; i < 2400; ++i)
        ASSERT_EQ(out.right[i], 0.0f) << i;
    for (int i = 2400; i < 9600; ++i)
        ASSERT_FLOAT_EQ(out.right[i], in.right[i - 2400] * 0.5f) << i;
    EXPECT_LT(d->reductionMeter, 1e-6f);
    dcomp_delete(d);
}

TEST(Dynamics, CompressorFollowsItsSideChain)
{
    // A sampler group keyed by a second bus: a quiet group under a loud key
    // is turned down; the same key filtered away by a high-pass is not.
    struct Case { float highPass; bool reduced; };
    for (Case c : {Case{0, true}, Case{1, false}}) {
        dcomp* d = makeUnit({44100, 2, 0, 0.02f, {0.1f, 0.02f, 0.45f, 0.82f, 1}});
        d->setValue(6, c.highPass);  // also sets the side-chain filters
        dcomp_setvalue(d, 0, 0.1f);  // the normalised setter moved the threshold
        Stereo group(44100), key(44100);
        for (int i = 0; i < 44100; ++i) {
            group.set(i, 0.05f * static_cast<float>(std::sin(2 * M_PI * 1000 * i / 44100)));
            key.set(i, 0.9f * static_cast<float>(std::sin(2 * M_PI * 40 * i / 44100)));
        }
        for (int pos = 0; pos < 44100; pos += 256) {
            const int n = std::min(256, 44100 - pos);
            float* g[2] = {group.left.data() + pos, group.right.data() + pos};
            float* k[2] = {key.left.data() + pos, key.right.data() + pos};
            d->process(g, k, g, n);
        }
        const float tail = *std::max_element(group.left.end() - 4410, group.left.end());
        if (c.reduced)
            EXPECT_LT(tail, 0.03f);
        else
            EXPECT_NEAR(tail, 0.05f, 0.002f);
        dcomp_delete(d);
    }
}

TEST(Dynamics, BlockLimiterStepsGrowWithTheRate)
{
    for (int rate : {44100, 88200}) {
        dcomp* d = dcomp_create(rate, 2, 1);
        Stereo s(16);
        std::fill(s.left.begin(), s.left.end(), 2.0f);
        std::fill(s.right.begin(), s.right.end(), 2.0f);
        float* ch[2] = {s.left.data(), s.right.data()};
        d->processClipLimitB(ch, 16, 0);
        EXPECT_FLOAT_EQ(d->clipTarget, 0.45f);
        EXPECT_NEAR(d->clipGain, 1.0f - 16 * 0.000425f * rate / 44100, 1e-6) << rate;
        EXPECT_FLOAT_EQ(s.left[0], 2.0f * (1.0f - 0.000425f * rate / 44100));
        dcomp_delete(d);
    }
}

TEST(Dynamics, Setters)
{
    dcomp* d = dcomp_create(44100, 2, 0);
    dcomp_setvalue(d, 3, 0.5f);
    EXPECT_FLOAT_EQ(d->expandCompensation, 0.52f);
    d->setValue(4, 0.5f);
    EXPECT_FLOAT_EQ(d->expandCompensation, 0.54f);
    EXPECT_FLOAT_EQ(d->ratio, 0.5f);
    d->setValue(1, 0.25f);
    EXPECT_FLOAT_EQ(d->threshold, 0.15625f);
    EXPECT_FLOAT_EQ(d->expandThreshold, 0.0875f);
    dcomp_setvalue(d, 1, 0.01f);
    EXPECT_FLOAT_EQ(d->attackCoef, 1.0f / 441.0f);
    dcomp_setvalue(d, 2, 0.0f);  // a zero release time gives the largest step
    EXPECT_EQ(d->releaseCoef, 1.0f);
    EXPECT_EQ(d->expandReleaseCoef, 2.0f);
    dcomp_delete(d);
    dcomp_delete(nullptr);
}

TEST(Dynamics, ExpanderLiftsLevelsAboveItsThreshold)
{
    dcomp* d = dcomp_create(44100, 1, 0);
    d->setValue(1, 0.5f);  // expand threshold 0.7 x 0.5^1.5 = 0.247
    d->setValue(2, 0.001f);
    d->setValue(4, 0.5f);
    d->setValue(5, 1.0f);
    std::vector<float> quiet(4096, 0.2f), loud(4096, 0.6f);
    float* q[1] = {quiet.data()};
    float* l[1] = {loud.data()};
    d->processExpand(q, nullptr, q, 4096);
    EXPECT_FLOAT_EQ(quiet.back(), 0.2f * d->expandCompensation);
    d->processExpand(l, nullptr, l, 4096);
    EXPECT_GT(loud.back(), 0.6f * d->expandCompensation * 1.5f);
    dcomp_delete(d);
}
