// The parametric filter: measured response, bypass, glide and cutoff maps.

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/deq.h"
#include "test_signals.h"
#include "vorta.h"

namespace {

// Gain in dB of the filter for a sine at `freq`, measured by filtering it in
// 256-frame blocks and projecting input and output on the tone after the
// filter has settled.
double measuredGainDb(deq* f, double rate, double freq)
{
    const int block = 256;
    // Half a second to settle, then about a second to measure, in whole blocks. At 44100 Hz the
    // first measured block starts at frame 22272, the first multiple of 256 not below 22050.
    const int settle = static_cast<int>(rate / 2), measure = static_cast<int>(rate);
    std::vector<float> buf(block);
    float* ch[1] = {buf.data()};
    double inSin = 0, inCos = 0, outSin = 0, outCos = 0;
    for (int start = 0; start < settle + measure; start += block) {
        std::vector<float> in(block);
        // The filter works in place, so the input is kept in a second buffer for its own
        // projection.
        for (int i = 0; i < block; ++i)
            in[i] = buf[i] = static_cast<float>(0.25 * std::sin(2 * M_PI * freq * (start + i) / rate));
        f->process(ch, nullptr, block);
        if (start < settle)
            continue;
        for (int i = 0; i < block; ++i) {
            const double phase = 2 * M_PI * freq * (start + i) / rate;
            inSin += in[i] * std::sin(phase);
            inCos += in[i] * std::cos(phase);
            outSin += buf[i] * std::sin(phase);
            outCos += buf[i] * std::cos(phase);
        }
    }
    // Combining the sine and cosine parts removes the filter's phase shift, and the ratio cancels
    // the 0.25 amplitude. Half the amplitude comes out as about -6.02 dB.
    return 20 * std::log10(std::hypot(outSin, outCos) / std::hypot(inSin, inCos));
}

// Sets the parameters before the first block, while a change still applies at once instead of
// gliding. Index 0 is the frequency, 1 the gain and 2 the Q. The caller releases the filter with
// deq_freethru.
deq* makeFilter(int rate, int kind, float freq, float gain, float q, int channels = 1)
{
    deq* f = deq_create(rate, kind, channels, false, 0);
    deq_setparam(f, 0, freq);
    deq_setparam(f, 2, q);
    deq_setparam(f, 1, gain);
    return f;
}

// The same seed gives the same samples, so tests call this again to get the untouched input back
// instead of keeping a copy.
std::vector<float> noise(int n, unsigned seed) { return uniformNoise(n, seed, 0.5f); }

// One filter to measure: kind is the number deq_create takes, gain is in dB, and the probes are
// the frequencies at which measured and displayed gain are compared.
struct Setting {
    std::string name;
    int kind;
    float freq, gain, q;
    std::vector<double> probes;  // Hz
};

// Kind 3 is absent because deq_create refuses it. The band stop is probed beside its 3000 Hz
// centre, not on it: the gain there falls to zero, which has no finite value in dB.
const std::vector<Setting> settings = {
    {"low-pass", 0, 1000, 0, 0.707f, {200, 1000, 4000}},
    {"high-pass", 1, 500, 0, 2.0f, {100, 500, 2000}},
    {"band-pass", 2, 2000, 0, 1.0f, {1000, 2000, 5000}},
    {"band shelf", 4, 1000, 9, 0.5f, {250, 1000, 8000}},
    {"low shelf", 5, 200, -12, 1.0f, {50, 200, 2000}},
    {"high shelf", 6, 5000, 12, 0.5f, {1000, 5000, 15000}},
    {"band stop", 7, 3000, 0, 1.0f, {1000, 2500, 8000}},
    {"all-pass", 8, 1000, 0, 1.0f, {300, 1000, 5000}},
    // A slope far beyond the cookbook's range (Q 6: slope 6.25 at +-12 dB).
    {"steep low shelf", 5, 300, 12, 6.0f, {100, 300, 1000}},
    {"steep high shelf", 6, 3000, -12, 6.0f, {1000, 3000, 10000}},
};

} // namespace

TEST(ParametricFilter, MeasuredGainEqualsTheDisplayedCurve)
{
    for (int rate : {44100, 48000}) {
        for (const Setting& s : settings) {
            deq* f = makeFilter(rate, s.kind, s.freq, s.gain, s.q);
            ASSERT_NE(f, nullptr) << s.name;
            // One filter serves all probes in turn, so the settling time in measuredGainDb also
            // lets the previous tone die away.
            for (double probe : s.probes) {
                const double shown = deq_displayfreq(f, static_cast<float>(probe));
                ASSERT_TRUE(std::isfinite(shown)) << s.name;
                // 0.05 dB is about 0.6 % of amplitude.
                EXPECT_NEAR(measuredGainDb(f, rate, probe), shown, 0.05)
                    << s.name << " at " << rate << " Hz, " << probe << " Hz";
            }
            deq_freethru(f);
        }
    }
}

TEST(ParametricFilter, EqualiserCurvesAreTheFilterTheEngineRuns)
{
    struct Band { int type, kind; float freq, q, gain; };
    // Curve types 0, 1 and 2 correspond to filter kinds 5, 4 and 6: low shelf, band shelf and high
    // shelf. Mind the argument order: EQMagnitude_Create takes Q before gain, makeFilter gain
    // before Q.
    for (Band b : {Band{0, 5, 150, 1, -9}, Band{1, 4, 1200, 0.3f, 6}, Band{2, 6, 6000, 0.8f, 4}, Band{0, 5, 200, 6, 12}}) {
        deq* curve = EQMagnitude_Create(b.type, b.freq, b.q, b.gain);
        deq* filter = makeFilter(44100, b.kind, b.freq, b.gain, b.q);
        ASSERT_NE(curve, nullptr);
        // The curve is created without a sample rate; it is compared with a filter running at
        // 44100 Hz.
        for (double probe : {60.0, 700.0, 3000.0, 12000.0})
            EXPECT_NEAR(EQMagnitude_Value(curve, static_cast<float>(probe)), measuredGainDb(filter, 44100, probe), 0.05)
                << "type " << b.type << " at " << probe << " Hz";
        EXPECT_EQ(EQMagnitude_Destroy(curve), 0);
        deq_freethru(filter);
    }

    // A low shelf is at half its gain at the corner (slope 1.25 = Q 1).
    deq* shelf = EQMagnitude_Create(0, 400, 1, 10);
    EXPECT_NEAR(EQMagnitude_Value(shelf, 400), 5.0, 0.05);
    EQMagnitude_Destroy(shelf);
    // With 0 dB of gain the shelf has to be flat below, at and above its corner.
    deq* flat = EQMagnitude_Create(2, 400, 1, 0);
    for (float probe : {20.0f, 400.0f, 20000.0f})
        EXPECT_NEAR(EQMagnitude_Value(flat, probe), 0.0, 1e-6);
    EQMagnitude_Destroy(flat);

    // Numbers outside the known types and kinds yield null instead of some default filter, so
    // there is nothing to release here.
    EXPECT_EQ(EQMagnitude_Create(3, 400, 1, 0), nullptr);
    EXPECT_EQ(EQMagnitude_Create(-1, 400, 1, 0), nullptr);
    EXPECT_EQ(deq_create(44100, 3, 1, false, 0), nullptr);
    EXPECT_EQ(deq_create(44100, 9, 1, false, 0), nullptr);
}

TEST(ParametricFilter, SteepShelvesStayFinite)
{
    // Past the cookbook's largest slope the square root of its shelf design
    // goes negative; the slope is clamped, so the filter keeps working.
    for (float gain : {12.0f, -12.0f, 24.0f}) {
        // Q 8 lies beyond the steepest shelves of the settings table (Q 6). Boost and cut are both
        // tried, since the gain enters the shelf design too.
        deq* f = makeFilter(44100, 5, 250, gain, 8.0f, 2);
        std::vector<float> left = noise(44100, 1), right = noise(44100, 2);
        float* ch[2] = {left.data(), right.data()};
        for (int pos = 0; pos < 44100; pos += 441) {
            float* at[2] = {ch[0] + pos, ch[1] + pos};
            f->process(at, nullptr, 441);
        }
        // The filter feeds its output back, so one non-finite value would stay in its state and
        // spoil the samples after it.
        for (float v : left)
            ASSERT_TRUE(std::isfinite(v)) << gain;
        for (float v : right)
            ASSERT_TRUE(std::isfinite(v)) << gain;
        deq_freethru(f);
    }
}

TEST(ParametricFilter, TransparentSettingsPassTheSignalBitExactly)
{
    struct Case { std::string name; int kind; float freq, gain; bool transparent; };
    // The pairs pin the limits: a low-pass is bypassed at 21979 Hz but not at 21978, a high-pass
    // at 5 Hz but not at 10. Shelves are bypassed by their 0 dB gain, whatever the frequency.
    const Case cases[] = {
        {"low shelf at 0 dB", 5, 300, 0, true},
        {"high shelf at 0 dB", 6, 3000, 0, true},
        {"band shelf at 0 dB", 4, 1000, 0, true},
        {"open low-pass", 0, 21979, 0, true},
        {"open high-pass", 1, 5, 0, true},
        {"low-pass below the limit", 0, 21978, 0, false},
        {"high-pass below 20 Hz", 1, 10, 0, false},  // designed at 20 Hz, not bypassed
    };
    const std::vector<float> in = noise(1024, 7);
    for (const Case& c : cases) {
        deq* f = makeFilter(44100, c.kind, c.freq, c.gain, 0.7f, 2);
        std::vector<float> left = in, right = in;
        float* ch[2] = {left.data(), right.data()};
        f->process(ch, nullptr, 1024);
        EXPECT_EQ(f->bypass, c.transparent) << c.name;
        // Compares bits, not values: with == a 0.0 that became -0.0 would pass as unchanged.
        const bool same = std::memcmp(left.data(), in.data(), in.size() * sizeof(float)) == 0 &&
                          std::memcmp(right.data(), in.data(), in.size() * sizeof(float)) == 0;
        EXPECT_EQ(same, c.transparent) << c.name;
        deq_freethru(f);
    }
}

TEST(ParametricFilter, NewFiltersAndChannels)
{
    deq* lowPass = deq_create(44100, 0, 1, true, 0);
    deq* shelf = deq_create(44100, 5, 1, true, 0);
    // A new filter starts at 19000 Hz, Q 0.01 and 0 dB. That leaves a shelf with nothing to do,
    // hence its bypass, while a low-pass at 19000 Hz still filters.
    EXPECT_EQ(lowPass->currentFreq, 19000.0f);
    EXPECT_EQ(lowPass->currentQ, 0.01f);
    EXPECT_EQ(lowPass->currentGain, 0.0f);
    EXPECT_FALSE(lowPass->bypass);
    EXPECT_TRUE(shelf->bypass);
    deq_freethru(shelf);

    // One channel: the second buffer stays as it was.
    std::vector<float> left = noise(256, 3), right = left;
    float* ch[2] = {left.data(), right.data()};
    deq_setparam(lowPass, 0, 500);
    lowPass->process(ch, nullptr, 256);
    EXPECT_NE(left, right);
    EXPECT_EQ(right, noise(256, 3));
    deq_freethru(lowPass);

    deq* stereo = makeFilter(44100, 0, 500, 0, 0.7f, 2);
    left = noise(256, 3);
    right = left;
    ch[0] = left.data();
    ch[1] = right.data();
    stereo->process(ch, nullptr, 256);
    // Equal inputs must give equal outputs, which needs separate filter state per channel: state
    // shared between them would make the second channel continue from the first.
    EXPECT_EQ(left, right);
    EXPECT_NE(left, noise(256, 3));
    deq_freethru(stereo);
}

TEST(ParametricFilter, Glide)
{
    // Right after creation (or reset) a change applies at once; after the
    // first block it glides 8 Hz per 8 frames.
    deq* f = deq_create(44100, 5, 1, true, 0);
    deq_setparam(f, 1, 6);
    EXPECT_EQ(f->currentGain, 6.0f);
    std::vector<float> buf(256, 0.0f);
    float* ch[1] = {buf.data()};
    // Processing a block ends the phase in which changes apply at once; from here on deq_setparam
    // only sets a target.
    f->process(ch, nullptr, 256);
    deq_setparam(f, 0, 1000);
    EXPECT_EQ(f->currentFreq, 19000.0f);
    int frames = 0;
    // The frame limit ends the loop if the glide never reaches its target; the check below then
    // fails instead of the test hanging.
    while (f->currentFreq != 1000.0f && frames < 100000) {
        f->process(ch, nullptr, 256);
        frames += 256;
    }
    // 18000 Hz in steps of 8 Hz are 2250 steps of 8 frames, so 18000 frames. 70 blocks cover
    // 17920, and the 71st brings the count to 18176.
    EXPECT_EQ(frames, 18176);  // 2250 steps, the last one within the 71st block
    f->reset();
    deq_setparam(f, 0, 2000);
    EXPECT_EQ(f->currentFreq, 2000.0f);
    deq_freethru(f);

    // Low cutoffs of low-pass and high-pass filters glide in finer steps.
    struct Case { int kind; float target, step; };
    // The two fine steps are 1/200 of the target: 100 gives 0.5 and 300 gives 1.5. A low-pass
    // heading for 500 Hz and a shelf heading for 100 Hz keep the normal 8 Hz.
    for (Case c : {Case{0, 100, 0.5f}, Case{1, 300, 1.5f}, Case{0, 500, 8}, Case{5, 100, 8}}) {
        deq* g = deq_create(44100, c.kind, 1, true, 0);
        deq_setparam(g, 0, 1000);
        // Eight frames are enough to leave the at-once phase, so the next target is approached
        // from exactly 1000 Hz.
        g->process(ch, nullptr, 8);
        deq_setparam(g, 0, c.target);
        // Called directly to make a single step, without running audio: 1000 Hz toward 100 Hz
        // lands on 999.5.
        EXPECT_TRUE(UpdateParameters(g));
        EXPECT_FLOAT_EQ(g->currentFreq, 1000 - c.step) << c.kind << " " << c.target;
        deq_freethru(g);
    }
    EXPECT_EQ(eCloser(1, 2, 0.3f), 1.3f);
    // The last step stops at the target instead of overshooting: from 1 with step 0.3 toward 0.9
    // the result is 0.9, not 0.7.
    EXPECT_EQ(eCloser(1, 0.9f, 0.3f), 0.9f);
    EXPECT_EQ(eCloser(1, 1, 0.3f), 1.0f);
}

TEST(ParametricFilter, CutoffMaps)
{
    // The same control position x drives both maps in opposite directions: the low-pass cutoff
    // rises with x, the high-pass cutoff falls, and they meet at 1200 Hz for 0.5.
    struct Case { float x, low, high; };
    const Case cases[] = {
        {0, 20, 19980}, {0.25f, 440, 3050}, {0.5f, 1200, 1200}, {0.75f, 3050, 440},
        {0.8f, 3900, 387.5f}, {0.9f, 6900, 195.4f}, {1, 21980, 5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(capfreqLOW(c.x), c.low, 0.05) << c.x;
        EXPECT_NEAR(capfreqHI(c.x), c.high, 0.05) << c.x;
    }
    // Fully open controls switch the filters off.
    EXPECT_GE(capfreqLOW(1), 21979.0f);
    // These bounds must agree with the bypass limits in
    // TransparentSettingsPassTheSignalBitExactly: 21979 Hz for a low-pass, 5 Hz for a high-pass. A
    // map ending short of them would leave a fully open filter running.
    EXPECT_LE(capfreqHI(1), 5.0f);
}
