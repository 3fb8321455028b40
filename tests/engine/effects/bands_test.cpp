// The three-band splitter, the split filters and the side-chain compressor.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "effects/eqstate.h"
#include "effects/splitfilter.h"
#include "effects/zmcompress.h"

namespace {

// Peak of each band of `eq` for a sine at `freq` after 0.5 s of settling.
void bandPeaks(EQSTATE& eq, double freq, float peaks[3])
{
    peaks[0] = peaks[1] = peaks[2] = 0.0f;
    for (int i = 0; i < 44100; ++i) {
        float band[3];
        eq.samplet(static_cast<float>(std::sin(2 * M_PI * freq * i / 44100)), band[0], band[1], band[2]);
        // The first 22050 samples only let the start-up transient die away. Peaks are taken from
        // the second half second, which holds whole cycles of each tone used here (50 cycles at
        // 100 Hz, 800 at 1600 Hz).
        if (i < 22050)
            continue;
        for (int b = 0; b < 3; ++b)
            peaks[b] = std::max(peaks[b], std::fabs(band[b]));
    }
}

} // namespace

// The expected splits follow low - 60 - shift with a floor of 60: 880 - 60 - 120 = 700 and 880 -
// 60 - 0 = 820, while 100 - 60 = 40 and 100 - 60 - 300 = -260 are both raised to 60.
TEST(ThreeBandSplit, SplitFrequencyAndBands)
{
    struct Case { int low, high, shift; double split; };
    for (Case c : {Case{880, 2600, 120, 700}, Case{880, 2600, 0, 820}, Case{100, 2600, 0, 60}, Case{100, 2600, 300, 60}}) {
        EQSTATE eq;
        eq.old_initt(c.low, c.high, 44100, c.shift, true);
        EXPECT_EQ(eq.splitFrequency(), c.split) << c.low << " " << c.shift;
    }

    EQSTATE eq;
    eq.old_initt(880, 2600, 44100, 120, true);
    float low = 0, mid = 0, high = 0;
    // A constant is 0 Hz, so after one second the low band must hold all of it and the other two
    // must have decayed to nothing.
    for (int i = 0; i < 44100; ++i)
        eq.samplet(1.0f, low, mid, high);
    // (The anti-denormal offsets come out amplified by the recursions' gain.)
    EXPECT_NEAR(low, 1.0f, 1e-5);
    EXPECT_NEAR(mid, 0.0f, 1e-5);
    EXPECT_NEAR(high, 0.0f, 1e-5);

    struct Tone { double freq; int band; };
    for (Tone t : {Tone{100, 0}, Tone{1600, 1}, Tone{9000, 2}}) {
        // Clears what the constant or the previous tone left in the filter histories, so each tone
        // is measured from silence.
        eq.reset();
        float peaks[3];
        bandPeaks(eq, t.freq, peaks);
        for (int b = 0; b < 3; ++b) {
            const bool own = b == t.band;
            // The two checks together leave a forbidden zone: a tone's own band must peak above
            // 0.7 and the others below 0.35, so a peak of 0.5 fails whichever band it is in.
            EXPECT_EQ(peaks[b] > 0.7f, own) << t.freq << " in band " << b << ": " << peaks[b];
            EXPECT_EQ(peaks[b] < 0.35f, !own) << t.freq << " in band " << b << ": " << peaks[b];
        }
    }
}

TEST(ThreeBandSplit, ReinitialisingAndReset)
{
    EQSTATE eq;
    eq.old_initt(880, 2600, 44100, 120, true);
    const double a0 = eq.lowPass.a0;
    EXPECT_FALSE(eq.reInitt(880, 2600, 48000, 120, false));  // the rate is not compared
    EXPECT_EQ(eq.lowPass.a0, a0);
    float low, mid, high;
    // One non-zero sample puts something into the low-pass history. Without it the x1 check below
    // could not tell kept histories from cleared ones.
    eq.samplet(0.5f, low, mid, high);
    EXPECT_TRUE(eq.reInitt(900, 2600, 44100, 120, false));  // histories kept
    EXPECT_NE(eq.lowPass.x1, 0.0);
    EXPECT_NE(eq.lowPass.a0, a0);
    // The reset drops the shift as well as the histories, but keeps the low edge of 900 set just
    // above, so the split becomes 900 - 60 - 0 = 840.
    eq.reset();
    EXPECT_EQ(eq.lowShift, 0);
    EXPECT_EQ(eq.splitFrequency(), 840.0);
    EXPECT_EQ(eq.lowPass.x1, 0.0);

    // The low-pass alone, in place and without the offset: silence stays 0.
    std::vector<float> zeros(64, 0.0f);
    eq.samplet_lp(zeros.data(), 64);
    EXPECT_EQ(zeros, std::vector<float>(64, 0.0f));
}

TEST(SplitFilter, LowPassOnlyForTypeZero)
{
    splitfilther f(44100, 2);
    std::vector<float> left(512), right(512);
    for (int i = 0; i < 512; ++i)
        left[i] = right[i] = static_cast<float>(std::sin(i * 0.9));
    const std::vector<float> original = left;
    float* ch[2] = {left.data(), right.data()};
    f.setType(1);
    f.process(ch, 512);
    // Filtering needs both type 0 and filterOn. Each condition is broken on its own first, and the
    // buffers must then come back bit for bit.
    EXPECT_EQ(left, original);
    f.setType(0);
    f.filterOn = false;
    f.process(ch, 512);
    EXPECT_EQ(left, original);
    f.filterOn = true;
    f.process(ch, 512);  // a 6.3 kHz tone through a 200 Hz low-pass
    // The first 256 frames are left out because the filter starts from empty histories and needs
    // time to settle.
    EXPECT_LT(*std::max_element(left.begin() + 256, left.end()), 0.01f);
    // Both channels got the same input, so they match only if each keeps its own history. A shared
    // one would let the left channel disturb the right.
    EXPECT_EQ(left, right);
}

TEST(SideChainCompressor, DerivedSettings)
{
    zmcompress z(44100, 2, 0);
    EXPECT_EQ(z.chunkUnit, 8);
    EXPECT_EQ(z.autoLevelLength, 12);
    EXPECT_EQ(z.sideChainNormEvery, 64);
    EXPECT_EQ(z.averageLength, 22);
    EXPECT_EQ(z.lookaheadFrames, 44);
    EXPECT_GT(z.sideChainPeakDecay, 0.999935);

    struct Knob { float attack; int units; };
    // The attack knob picks a whole number of 8-frame units, from 1 (8 frames) to 7 (56 frames).
    // The top is reached before the end of the knob: 0.62 already gives the same length as 1.
    for (Knob k : {Knob{0, 1}, Knob{0.13f, 2}, Knob{0.5f, 5}, Knob{0.62f, 7}, Knob{1, 7}}) {
        z.setParamF(0, k.attack);
        EXPECT_EQ(z.chunkLength, 8 * k.units) << k.attack;
    }
    z.setParamF(5, 0);
    // The gain has a floor: a knob at 0 gives 0.001, not silence.
    EXPECT_EQ(z.inputGain, 0.001f);
    z.initGeneralLimiter();
    EXPECT_EQ(z.averageLength, 17);
    EXPECT_EQ(z.lookaheadFrames, 0);

    zmcompress keyed(44100, 1, 1);
    struct Filter { float knob, lowPass, highPass; };
    // One knob serves both filters, with its centre as off. Below 0.5 the low-pass amount is (0.5
    // - knob) x 2, above it the high-pass amount is (knob - 0.5) x 2. The centre comes last to
    // show that both amounts return to 0.
    for (Filter f : {Filter{0.25f, 0.5f, 0}, Filter{0.75f, 0, 0.5f}, Filter{0.5f, 0, 0}}) {
        keyed.setParamF(11, f.knob);
        EXPECT_EQ(keyed.lowPassAmount, f.lowPass) << f.knob;
        EXPECT_EQ(keyed.highPassAmount, f.highPass) << f.knob;
    }
}

TEST(SideChainCompressor, SteadyLevelSettlesAtItsThreshold)
{
    // Ratio 1, threshold knob 0.25 (T = 0.5): a steady level of 1 gets gain
    // 0.5 and, with the automatic makeup of 2, comes out at 1 again, delayed
    // by the look-ahead.
    zmcompress z(44100, 2, 0);
    z.setParamF(3, 1);
    z.setParamF(2, 0.25f);
    EXPECT_FLOAT_EQ(z.autoMakeup, 2.0f);
    // Read after the knobs are set, so it is the delay that applies to the processing below.
    const int delay = z.totalDelay;
    std::vector<float> left(44100, 1.0f), right(44100, -1.0f);
    bool quietBeforeDelay = true;
    EXPECT_EQ(z.reduction(), 0.0f);
    for (int pos = 0; pos < 44100; pos += 256) {
        float* ch[2] = {left.data() + pos, right.data() + pos};
        z.process(ch, std::min(256, 44100 - pos));
    }
    for (int i = 0; i < delay; ++i)
        quietBeforeDelay = quietBeforeDelay && left[i] == 0.0f;
    EXPECT_TRUE(quietBeforeDelay);
    // With the silence checked above, this pins the first output to exactly frame `delay`, neither
    // earlier nor later.
    EXPECT_NE(left[delay], 0.0f);
    EXPECT_FLOAT_EQ(z.currentGain, 0.5f);
    EXPECT_NEAR(left.back(), 1.0f, 1e-5);
    EXPECT_NEAR(right.back(), -1.0f, 1e-5);
}

TEST(SideChainCompressor, GainOutputAndBoundedCounts)
{
    // The time-stretch use: separate output buffers and a per-frame gain.
    zmcompress z(44100, 1, 0);
    z.setParamF(3, 1);
    z.setParamF(2, 0.1f);
    std::vector<float> in(64, 0.8f), out(64), gain(64);
    float* i[1] = {in.data()};
    float* o[1] = {out.data()};
    for (int block = 0; block < 20000; ++block) {  // about 29 s
        z.processt(i, o, nullptr, gain.data(), 64);
        // The loop feeds 20000 x 64 = 1,280,000 frames, but the counter must not grow with them:
        // it may pass the ring length by one block at most.
        ASSERT_LE(z.readCount, zmcompress::kRing + 64);
    }
    EXPECT_EQ(in, std::vector<float>(64, 0.8f));
    EXPECT_NEAR(z.currentGain, 0.2f / 0.8f, 1e-5);
    // The gain buffer receives the reciprocal of the applied gain: currentGain is 0.2 / 0.8 =
    // 0.25, so the value written is 4.
    EXPECT_NEAR(gain.back(), 4.0f, 1e-4);
    EXPECT_NEAR(out.back(), 0.8f * 0.25f * z.outputGain, 1e-5);
    EXPECT_GT(z.reduction(), 0.0f);
}
