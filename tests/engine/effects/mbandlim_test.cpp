// The three-band multiband limiter.

#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "effects/effchain.h"
#include "effects/mbandlim.h"
#include "effects/zmcompress.h"
#include "vorta.h"

namespace {

struct Stream {
    explicit Stream(int frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::vector<float> left, right;
};

// Runs the limiter over the stream in place, in 256-frame blocks; false when
// some output sample is not finite.
bool run(mbandlim& lim, Stream& s)
{
    const int total = static_cast<int>(s.left.size());
    for (int pos = 0; pos < total; pos += 256) {
        float* ch[2] = {s.left.data() + pos, s.right.data() + pos};
        lim.process(ch, std::min(256, total - pos));
    }
    for (int i = 0; i < total; ++i)
        if (!std::isfinite(s.left[i]) || !std::isfinite(s.right[i]))
            return false;
    return true;
}

// Quiet noise with a loud tone of `freq` Hz from frame `from` on.
Stream noiseWithTone(int frames, double freq, int from)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> noise(-0.01f, 0.01f);
    Stream s(frames);
    for (int i = 0; i < frames; ++i) {
        const float tone = i >= from ? 0.8f * static_cast<float>(std::sin(2 * M_PI * freq * i / 44100)) : 0.0f;
        s.left[i] = noise(random) + tone;
        s.right[i] = noise(random) + tone;
    }
    return s;
}

} // namespace

TEST(MultibandLimiter, ALoudNarrowBandBurstIsReducedInItsOwnBand)
{
    struct Case { double freq; int band; };
    for (Case c : {Case{100, 0}, Case{1500, 1}, Case{7000, 2}}) {
        mbandlim lim(44100, 2);
        for (int b = 0; b < 3; ++b) {
            lim.paramf(3 + 6 * b, 0.3f);  // threshold
            lim.paramf(6 + 6 * b, 1.0f);  // ratio
        }
        Stream quiet = noiseWithTone(44100, c.freq, 44100);
        ASSERT_TRUE(run(lim, quiet));
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(lim.reduction(b), 0.0f) << "band " << b << " before the burst";

        Stream burst = noiseWithTone(22050, c.freq, 0);
        ASSERT_TRUE(run(lim, burst));
        for (int b = 0; b < 3; ++b) {
            if (b == c.band)
                continue;
            EXPECT_GT(lim.reduction(c.band), lim.reduction(b) + 0.2f) << c.freq << " Hz against band " << b;
        }
        EXPECT_EQ(lim.reduction(-1), lim.reduction(c.band));
        EXPECT_EQ(mbandlim_getf(&lim, c.band), lim.reduction(c.band));
    }
}

TEST(MultibandLimiter, Crossovers)
{
    mbandlim lim(44100, 2);
    struct Case { int index; float value; int low, high; };
    for (Case c : {Case{0, 0, 120, 2600}, Case{0, 1, 1200, 2600}, Case{1, 1, 1200, 10800}, Case{1, 0.5f, 1200, 4206}}) {
        mbandlim_paramf(&lim, c.index, c.value);
        EXPECT_EQ(lim.pendingLow, c.low);
        EXPECT_EQ(lim.pendingHigh, c.high);
    }
    // A requested change fades every band out, takes the crossovers, measures
    // the bands again and fades them back in.
    Stream block = noiseWithTone(256, 440, 0);
    int frames = 0;
    while (lim.bandFade[0] > 0.0f && frames < 20000) {
        run(lim, block);
        frames += 256;
    }
    EXPECT_NEAR(frames, 16000, 256);
    EXPECT_EQ(lim.bandFade[1], 0.0f);
    EXPECT_EQ(lim.lowCrossover, 880);
    run(lim, block);
    EXPECT_EQ(lim.lowCrossover, 1200);
    EXPECT_EQ(lim.highCrossover, 4206);
    Stream more = noiseWithTone(16000, 440, 0);
    run(lim, more);
    EXPECT_EQ(lim.measuredLow, 1200);
    EXPECT_GT(lim.bandFade[1], 0.9f);

    // Crossovers set at once stay: the limiter does not fade back to the
    // last requested pair.
    lim.setting(0, 500);
    lim.setting(1, 5000);
    Stream after = noiseWithTone(20000, 440, 0);
    run(lim, after);
    EXPECT_EQ(lim.lowCrossover, 500);
    EXPECT_EQ(lim.highCrossover, 5000);
    EXPECT_EQ(lim.bandFade[0], 1.0f);
}

TEST(MultibandLimiter, SoloFadesTheOtherBands)
{
    mbandlim lim(44100, 2);
    mbandlim_parami(&lim, 0, 1, 1);
    Stream s = noiseWithTone(8192, 440, 0);
    run(lim, s);
    EXPECT_NEAR(lim.bandFade[0], 1 - 8192 * 0.0000625f, 1e-3);
    EXPECT_EQ(lim.bandFade[1], 1.0f);
    Stream more = noiseWithTone(8192, 440, 0);
    run(lim, more);
    EXPECT_EQ(lim.bandFade[0], 0.0f);
    EXPECT_EQ(lim.bandFade[2], 0.0f);
    mbandlim_parami(&lim, 0, 1, 0);
    run(lim, more);
    EXPECT_GT(lim.bandFade[0], 0.5f);
}

TEST(MultibandLimiter, IdlesAfterFourSecondsOfSilence)
{
    mbandlim lim(44100, 2);
    Stream silence(176400);
    run(lim, silence);
    // Barely audible noise (below 0.004) now passes untouched.
    Stream faint(4096);
    for (int i = 0; i < 4096; ++i)
        faint.left[i] = faint.right[i] = (i % 2 ? 0.003f : -0.003f);
    const Stream before = faint;
    run(lim, faint);
    EXPECT_EQ(faint.left, before.left);
    for (int b = -1; b < 3; ++b)
        EXPECT_EQ(mbandlim_getf(&lim, b), 0.0f);
    // A loud frame resumes processing in the same block.
    Stream loud = noiseWithTone(256, 440, 0);
    const Stream original = loud;
    run(lim, loud);
    EXPECT_NE(loud.left, original.left);
}

TEST(MultibandLimiter, BandCompressorSettings)
{
    mbandlim lim(44100, 2);
    // Construction defaults of the compressors until the first setting.
    EXPECT_EQ(lim.bandCompressor[0]->thresholdLevel, 2.0f);
    mbandlim_parami(&lim, 7, 0, 1);
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(lim.bandCompressor[b]->thresholdLevel, 0.01f);
        EXPECT_EQ(lim.bandCompressor[b]->lookaheadFrames, 70);
        EXPECT_EQ(lim.bandCompressor[b]->baseDelay, 0);
    }
    mbandlim_parami(&lim, 9, 0, 2);
    EXPECT_EQ(lim.bandCompressor[2]->lookaheadFrames, 141);
    EXPECT_EQ(lim.bandCompressor[0]->baseDelay, 71);
    EXPECT_EQ(lim.bandCompressor[1]->baseDelay, 71);
    mbandlim_parami(&lim, 7, 0, 0);
    EXPECT_EQ(lim.bandCompressor[0]->lookaheadFrames, 0);
    EXPECT_EQ(lim.bandCompressor[0]->baseDelay, 141);
    // Fast attack on the low band puts the post low-pass in.
    mbandlim_paramf(&lim, 4, 0.05f);
    EXPECT_TRUE(lim.postEqActive);
    EXPECT_EQ(lim.postEqOffset, 60);
    mbandlim_paramf(&lim, 4, 0.5f);
    mbandlim_paramf(&lim, 5, 0.5f);
    EXPECT_FALSE(lim.postEqActive);
}

TEST(MultibandLimiter, RunsTheBandChains)
{
    mbandlim lim(44100, 2);
    VortaEffChain* chain = effChain_new();
    effChain_reset(chain, 1);  // the chain now counts down its start delay
    mbandlim_setptr(&lim, 1, 2, chain);
    mbandlim_setptr(&lim, 2, 0, chain);  // no such slot
    Stream s = noiseWithTone(1024, 440, 0);
    run(lim, s);
    effChain* c = static_cast<effChain*>(chain);
    EXPECT_EQ(c->startDelay, 13000 - 1024);
    EXPECT_TRUE(c->skipDry);
    EXPECT_EQ(lim.bandChain[0][0], nullptr);
    mbandlim_setptr(&lim, 1, 2, nullptr);
    effChain_del(chain);
}
