// The band split: crossover responses, recombination with gains and bypass,
// delay lines, calibration and the half-rate mode.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/bandsplit.h"
#include "vorta.h"

namespace {

std::vector<float> sine(double hz, int rate, int frames)
{
    std::vector<float> x(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        x[static_cast<size_t>(i)] = static_cast<float>(std::sin(2 * M_PI * hz * i / rate));
    return x;
}

// RMS of the second half (after the filters settled).
double rms(const float* x, int frames)
{
    double sum = 0;
    for (int i = frames / 2; i < frames; ++i)
        sum += static_cast<double>(x[i]) * x[i];
    // Divides by the number of samples actually summed, which matters for odd counts: 5 frames
    // start at index 2 and give 5 - 2 = 3 samples.
    return std::sqrt(sum / (frames - frames / 2));
}

// Sets the process-wide crossover frequencies. Nothing restores them on destruction, so each test
// that builds a split makes its own Frequencies first.
struct Frequencies {
    Frequencies(int a, int b, int c)
    {
        SetTripleDisplayFrequency(0, static_cast<float>(a));
        SetTripleDisplayFrequency(1, static_cast<float>(b));
        SetTripleDisplayFrequency(2, static_cast<float>(c));
    }
};

} // namespace

TEST(BandSplit, TheDisplayFrequenciesAreWholeHertz)
{
    // The fraction is cut off, not rounded: 999.9 becomes 999.
    SetTripleDisplayFrequency(1, 999.9f);
    EXPECT_EQ(tripledisplay_freq2, 999);
    SetTripleDisplayFrequency(3, 5000.0f);
    // The expected 0 relies on nothing having set this value earlier in the process, so this test
    // stands ahead of those that build a Frequencies.
    EXPECT_EQ(tripledisplay_freq3, 0) << "other indices do nothing";
}

TEST(BandSplit, OneCrossoverSplitsLowFromHighAndSumsToTheInput)
{
    Frequencies f(1000, 3000, 8000);
    const int rate = 44100, frames = 8192;
    struct Case {
        double hz;
        double low, high; // expected RMS relative to the input
    } cases[] = {{100, 1.0, 0.0}, {1000, 0.5, 0.5}, {10000, 0.0, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        // A new split for each tone keeps the filter state of one case out of the next.
        BandSplit split(rate, 1, 1, 1, false, false, false, false, 0, frames);
        auto x = sine(c.hz, rate, frames);
        float* in[1] = {x.data()};
        split.processSep(in, frames);
        // Measured over the same second half as the bands, so a partial period of the sine at the
        // edges affects both sides of the ratio alike.
        const double input = rms(x.data(), frames);
        EXPECT_NEAR(rms(split.bandBuffer(0, 0), frames) / input, c.low, 0.02);
        EXPECT_NEAR(rms(split.bandBuffer(1, 0), frames) / input, c.high, 0.02);
        std::vector<float> sum(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i)
            sum[static_cast<size_t>(i)] = split.bandBuffer(0, 0)[i] + split.bandBuffer(1, 0)[i];
        // An all-pass keeps the level but shifts the phase, so the sum is compared by RMS and not
        // sample by sample.
        EXPECT_NEAR(rms(sum.data(), frames) / input, 1.0, 0.01) << "the bands sum to an all-pass";
    }
}

TEST(BandSplit, AHighPassNeverGoesBelowSixtyHertz)
{
    Frequencies f(30, 3000, 8000);
    // One second of signal: the half that rms() uses is 22050 frames, exactly 30 periods of 60 Hz.
    // With the corner left at the requested 30 Hz, clearly more than half the amplitude would
    // pass.
    const int rate = 44100, frames = 44100;
    BandSplit split(rate, 1, 1, 1, false, false, false, false, 0, frames);
    auto x = sine(60, rate, frames);
    float* in[1] = {x.data()};
    split.processSep(in, frames);
    // A Linkwitz-Riley filter passes half the amplitude at its corner.
    EXPECT_NEAR(rms(split.bandBuffer(1, 0), frames) / rms(x.data(), frames), 0.5, 0.02);
}

TEST(BandSplit, RecombiningFollowsGainsAndBypassSmoothly)
{
    Frequencies f(200, 2000, 8000);
    const int frames = 512;
    BandSplit split(44100, 1, 1, 2, false, false, false, false, 0, frames);
    std::vector<float> x(frames, 0.5f), out(frames, 0.25f);
    float* in[1] = {x.data()};
    float* o[1] = {out.data()};
    split.processSep(in, frames);
    split.setBypass(true); // from split toward the dry signal
    split.copyToOutput(o, frames);
    float bands[frames];
    for (int n = 0; n < frames; ++n)
        bands[n] = split.bandBuffer(0, 0)[n] + split.bandBuffer(1, 0)[n] + split.bandBuffer(2, 0)[n];
    // Index 49 is the 50th sample. At 0.01 per sample the fade stands at 0.5 there, so the old
    // content of the output (0.25) and the band sum count equally.
    EXPECT_NEAR(out[49], 0.25f * 0.5f + bands[49] * 0.5f, 1e-5) << "half way after 50 samples";
    EXPECT_FLOAT_EQ(out[200], 0.25f) << "the dry signal after 100 samples";
    // A value unlike the earlier 0.25 shows that a fully bypassed call leaves the caller's buffer
    // alone instead of writing a remembered dry signal.
    out.assign(frames, 0.75f);
    split.copyToOutput(o, frames);
    EXPECT_FLOAT_EQ(out[0], 0.75f) << "bypassed: untouched";

    split.setBypass(false);
    out.assign(frames, 0.0f);
    // A whole block of 512 samples lets the bypass fade end before the gains are tested. The bands
    // still hold the result of the single processSep call above.
    split.copyToOutput(o, frames); // back to the bands
    split.bandGainTarget[0] = 3;
    split.copyToOutput(o, frames);
    EXPECT_FLOAT_EQ(split.bandGainCurrent[0], 3.0f);
    // Only the current gain is put back; the target stays 3. After 150 samples the gain is 1 + 150
    // x 0.01 = 2.5, still on its way.
    split.bandGainCurrent[0] = 1;
    split.copyToOutput(o, 150);
    EXPECT_NEAR(split.bandGainCurrent[0], 2.5f, 1e-4) << "0.01 per sample";
}

TEST(BandSplit, ADelayLineDelaysByWholeSamplesAcrossBlocks)
{
    BandSplitDelay delay(2, 256 + 37);
    delay.setDelay(37);
    std::vector<float> left, right;
    for (int block = 0; block < 4; ++block) {
        std::vector<float> l(256), r(256);
        for (int i = 0; i < 256; ++i) {
            // Samples count up from 1, so a 0 in the output can only be the delay's initial
            // silence. The right channel is negated so that swapped or mixed channels would show.
            l[static_cast<size_t>(i)] = static_cast<float>(block * 256 + i + 1);
            r[static_cast<size_t>(i)] = -l[static_cast<size_t>(i)];
        }
        float* b[2] = {l.data(), r.data()};
        delay.process(b, 256);
        left.insert(left.end(), l.begin(), l.end());
        right.insert(right.end(), r.begin(), r.end());
    }
    for (int i = 0; i < 37; ++i)
        EXPECT_EQ(left[static_cast<size_t>(i)], 0.0f);
    for (int i = 37; i < 1024; ++i) {
        // Output i is input i - 37. Index 293, for example, must hold 257, the first sample of the
        // second block, carried over a block border.
        ASSERT_EQ(left[static_cast<size_t>(i)], static_cast<float>(i - 37 + 1)) << i;
        ASSERT_EQ(right[static_cast<size_t>(i)], -left[static_cast<size_t>(i)]);
    }
}

TEST(BandSplit, CalibrationLeavesTheEarliestBandUndelayed)
{
    Frequencies f(250, 2500, 9000);
    bandsplit_init_global();
    BandSplit split(44100, 2, 2, 2, false, true, false, false, 0, 1024);
    // Starts above the limit of 50 checked below, so the final value comes from one of the three
    // bands. A smallest delay of 0 means no band waits longer than alignment needs.
    int smallest = 1000;
    for (int b = 0; b < 3; ++b) {
        EXPECT_GE(split.bandDelay(b), 0);
        EXPECT_LT(split.bandDelay(b), 50);
        smallest = std::min(smallest, split.bandDelay(b));
    }
    EXPECT_EQ(smallest, 0);
    // The table serves a later split with the same frequencies.
    BandSplit again(48000, 2, 2, 2, false, true, false, false, 0, 1024);
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(again.bandDelay(b), split.bandDelay(b));
}

TEST(BandSplit, HalfRateWritesEveryOutputTwice)
{
    Frequencies f(300, 3000, 8000);
    BandSplit split(44100, 2, 1, 2, true, false, false, false, 1, 8192);
    std::vector<int16_t> stereo(2 * 1001);
    // A repeatable scatter from -10000 to 9999. The arithmetic is unsigned: for i = 0 the
    // subtraction wraps around, and the cast to int16_t brings it back to -10000.
    for (size_t i = 0; i < stereo.size(); ++i)
        stereo[i] = static_cast<int16_t>((i * 7919) % 20000 - 10000);
    // A marker past the expected output: 1001 frames give 500 pairs, indices 0 to 999, so index
    // 1000 must keep its value.
    split.bandBuffer(0, 0)[1000] = 123.0f;
    split.processSep(stereo.data(), nullptr, nullptr, 1001);
    for (int b = 0; b < 3; ++b)
        for (int k = 0; k < 500; ++k)
            ASSERT_EQ(split.bandBuffer(b, 0)[2 * k], split.bandBuffer(b, 0)[2 * k + 1]) << b << " " << k;
    EXPECT_EQ(split.bandBuffer(0, 0)[1000], 123.0f) << "an odd frame count splits frames / 2 samples";
}
