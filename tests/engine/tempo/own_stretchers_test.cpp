// The engine's own pitch-keeping stretchers, each on its own: the block and
// grain stretcher (mode 4), the phase vocoder (6), the block overlap
// stretcher (7) and the loop-and-mix stretcher (10).

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_fixture.h"
#include "tempo/doublestretch.h"
#include "tempo/dstretch_t2.h"
#include "tempo/tdstre1.h"
#include "tempo/tempomode.h"
#include "tempo/venyy_t2.h"
#include "tempomode_params.h"

using namespace stretch;

namespace {

// Runs a block stretcher (putSamples / getSamplesNeeded / outputAvailable /
// getSamples) as the tempo-mode unit does, for `frames` output frames of
// `in`; `feeds` counts the input calls.
template <class S>
std::vector<float> runBlocks(S& s, const Signal& in, int frames, int& fed, int& feeds)
{
    std::vector<float> out[2] = {std::vector<float>(static_cast<size_t>(frames)), std::vector<float>(static_cast<size_t>(frames))};
    fed = feeds = 0;
    int done = 0;
    for (int guard = 0; done < frames && guard < 100000; ++guard) {
        if (s.outputAvailable() == 0) {
            const int n = std::min(s.getSamplesNeeded(), 40960);
            if (n > 0 && fed + n <= in.frames()) {
                float* b[2] = {const_cast<float*>(in.ch[0].data()) + fed, const_cast<float*>(in.ch[1].data()) + fed};
                s.putSamples(b, n);
                fed += n;
                ++feeds;
            }
        }
        const int a = std::min(s.outputAvailable(), frames - done);
        if (a < 1)
            continue;
        float* o[2] = {out[0].data(), out[1].data()};
        done += s.getSamples(o, nullptr, done, a);
    }
    out[0].resize(static_cast<size_t>(done));
    return out[0];
}

} // namespace

TEST(BlockAndGrainStretcher, RunsOnItsOwnDefaultsBeforeAnyParameterArrives)
{
    // A search decimation left at 0 would never end the searches: every
    // parameter starts at the tempo-mode definition's default.
    const Signal in = chord(1000, 1500, 6);
    for (float tempo : {0.8f, 1.25f}) {
        SCOPED_TRACE(tempo);
        dst2 s(kRate, 2, false);
        s.setRate(tempo);
        // blockLen 32 + 5000 x 0.6, crossfade 0.0001 + 0.999 x 0.345 of
        // (blockLen + 4192), energy window 800, range 5000 x 0.4.
        const float blockLen = 32.0f + 5000.0f * 0.6f, xfade = 0.0001f + 0.999f * 0.345f;
        if (tempo < 1) {
            EXPECT_EQ(s.getSamplesNeeded(), static_cast<int>(blockLen + (blockLen + 4192.0f) * xfade + 800.0f + 2000.0f));
        }
        EXPECT_EQ(s.outputAvailable(), 0);
        int fed = 0, feeds = 0;
        const std::vector<float> out = runBlocks(s, in, 3 * kRate, fed, feeds);
        ASSERT_EQ(static_cast<int>(out.size()), 3 * kRate);
        EXPECT_NEAR(peakFrequency(out, kRate, 16384, 900, 1100), 1000, 10);
        EXPECT_NEAR((fed - s.getlatency()) / (3.0 * kRate), tempo, 0.02);
    }
}

TEST(PhaseVocoder, AtTempoOneItGivesBackItsInput)
{
    // The phases rebuilt from the measured frequencies are the analysis
    // phases, so the output is the input itself at its own level.
    const Signal in = chord(1000, 1500, 3);
    venyyt2 s(kRate, 2, 1, 2048, 512);
    s.setParamI(1, 0);
    s.setParamF(2, 1);
    EXPECT_EQ(s.inputNeeded(), 2048);
    std::vector<float> l(static_cast<size_t>(2 * kRate)), r(l.size());
    float* out[2] = {l.data(), r.data()};
    int fed = 0;
    for (int done = 0; done < 2 * kRate;) {
        const int n = s.inputNeeded();
        if (n > 0) {
            float* b[2] = {const_cast<float*>(in.ch[0].data()) + fed, const_cast<float*>(in.ch[1].data()) + fed};
            s.input(b, n);
            fed += n;
            EXPECT_EQ(n, fed == 2048 ? 2048 : 512);
            continue;
        }
        EXPECT_GT(s.outputAvailable(), 0);
        done += s.output(out, std::min(s.outputAvailable(), 2 * kRate - done), done);
    }
    float worst = 0;
    for (int i = kRate / 2; i < 2 * kRate - 4096; ++i)
        worst = std::max(worst, std::fabs(l[static_cast<size_t>(i)] - in.ch[0][static_cast<size_t>(i)]));
    EXPECT_LT(worst, 2e-3f);
    // Read position 10 hops behind the newest frame, plus the overlap.
    EXPECT_NEAR(s.getLatency(), fed - 2 * kRate, 512);
}

TEST(PhaseVocoder, HopQualityAndHistory)
{
    venyyt2 s(kRate, 1, 1, 2048, 512);
    // Built with quality 0: only bins 0 and 1 are made.
    EXPECT_EQ(s.topBinIndex(), 1);
    s.setParamF(2, 1);
    EXPECT_EQ(s.topBinIndex(), 1025);
    // Integer 0 = 1: an eighth of the transform, the history cleared.
    const Signal in = sine(1000, 1);
    float* b[1] = {const_cast<float*>(in.ch[0].data())};
    s.input(b, 2048);
    EXPECT_GT(s.getLatency(), 0);
    s.setParamI(0, 1);
    EXPECT_EQ(s.hopSize(), 256);
    EXPECT_EQ(s.getLatency(), 0);
    EXPECT_EQ(s.inputNeeded(), 2048);
}

// A steady tone at tempo 1 comes out at its own level with either hop: the
// overlap-add gain makes the doubled analysis magnitudes and the two Hann
// windows of every frame add up to unity.
TEST(PhaseVocoder, ASteadyToneKeepsItsLevelAtTempoOne)
{
    const Signal in = padded(sine(1000, 4), 1);
    for (int eighth : {0, 1}) {
        ModeParameters p = pvvppvvp2Defaults();
        p.ints[0][0] = eighth;
        tempoMode unit(kRate, 2, 0, true);
        applyParameters(unit, p);
        unit.setModen(6, 0);
        unit.setTempo(1, -1, 0);
        const UnitRun run = pull(unit, in, 512, 4 * kRate);
        const double db = 20 * std::log10(rms(run.out.ch[0], kRate, 2 * kRate) / rms(in.ch[0], kRate, 2 * kRate));
        EXPECT_LT(std::fabs(db), 0.5) << "hop of " << (eighth ? "an eighth" : "a quarter") << ": " << db << " dB";
    }
}

// After an hour of input the read positions still advance by the tempo:
// the input per output frame (the slope of the input position behind the
// output, fitted over 20 s) stays within 0.01 % of it, runs on or off.
TEST(PhaseVocoder, TempoHoldsAfterAnHourOfPlay)
{
    // 60 minutes of input in analysis frames of 512, a whole number of
    // histories.
    const int64_t hour = int64_t{60} * 60 * kRate / 512 / venyyt2::kHistory * venyyt2::kHistory;
    const Signal in = chord(1000, 1500, 1);
    for (int runs : {0, 1}) {
        for (float tempo : {0.8f, 1.25f}) {
            for (int64_t played : {int64_t{0}, hour}) {
                SCOPED_TRACE(testing::Message() << "runs " << runs << ", tempo " << tempo << ", played " << played);
                venyyt2 s(kRate, 1, 1, 2048, 512);
                s.setParamI(1, runs);
                s.settime(tempo);
                s.skipFrames(played);
                std::vector<float> sink(512);
                float* out[1] = {sink.data()};
                int64_t fed = 0, made = 0;
                // Least squares over (output made, input position reached).
                double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
                constexpr int64_t kSettle = 5 * kRate, kSpan = 20 * kRate;
                while (made < kSettle + kSpan) {
                    const int need = s.inputNeeded();
                    if (need > 0) {
                        float* b[1] = {const_cast<float*>(in.ch[0].data()) + fed % (in.frames() - 2048)};
                        s.input(b, need);
                        fed += need;
                        continue;
                    }
                    made += s.output(out, s.outputAvailable(), 0);
                    if (made >= kSettle) {
                        const double x = static_cast<double>(made), y = static_cast<double>(fed - s.getLatency());
                        n += 1;
                        sx += x;
                        sy += y;
                        sxx += x * x;
                        sxy += x * y;
                    }
                }
                const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
                EXPECT_NEAR(slope / tempo, 1.0, 1e-4);
            }
        }
    }
}

TEST(BlockOverlapStretcher, BlockGeometry)
{
    struct Case {
        float block, step, fadeIn, fadeOut;
        int limits;
        int length;
        float inStep;
    };
    const Case cases[] = {
        {0, 0.2f, 0, 0, 0, 8, 4},            // the shortest block, the smallest step
        {0, 0.2f, 0, 0, 1, 1024, 256 + 153.6f},
        {0.5f, 0, 0, 0, 0, 20480, 4},
        {0.15f, 0.2f, 0.15f, 0.2f, 1, 7014, 0.4f * (7014 - 0.2f * 3507)},  // the definition's defaults
    };
    for (const Case& c : cases) {
        tdstre1 s(kRate, 2, false);
        s.setParamI(1, c.limits);
        const float p[4] = {c.block, c.step, c.fadeIn, c.fadeOut};
        for (int i = 0; i < 4; ++i)
            s.setParamF(i, p[i]);
        EXPECT_EQ(s.blockLength(), c.length) << c.block << " " << c.limits;
        EXPECT_NEAR(s.inputStep(), c.inStep, 0.01f) << c.block << " " << c.limits;
    }
}

TEST(BlockOverlapStretcher, OverlapsAddUpAndTheStepsFollowTheTempo)
{
    // Hard-edged blocks of 8192 frames stepping by half a block: every frame
    // is the sum of two copies.
    const Signal in = sine(440, 4);
    struct Case {
        int nMode;
        float speed;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{0, 0.5f}}) {
        SCOPED_TRACE("NMode " + std::to_string(c.nMode) + " at " + std::to_string(c.speed));
        tdstre1 s(kRate, 2, false);
        s.setParamI(0, c.nMode);
        s.setParamI(1, 0);
        s.setParamF(0, 8192.0f / 40960);
        s.setParamF(1, 0.5f);
        s.setParamF(2, 0);
        s.setParamF(3, 0);
        s.setRate(c.speed);
        int fed = 0, feeds = 0;
        const std::vector<float> out = runBlocks(s, in, kRate, fed, feeds);
        ASSERT_EQ(static_cast<int>(out.size()), kRate);
        EXPECT_NEAR((fed - s.getlatency()) / static_cast<double>(kRate), c.speed, 0.01);
        if (c.speed == 1) {
            for (int i = 8192; i < kRate; i += 997)
                EXPECT_NEAR(out[static_cast<size_t>(i)], 2 * in.ch[0][static_cast<size_t>(i)], 1e-5f) << i;
        }
    }
}

TEST(LoopAndMixStretcher, AtTempoOneItCopiesAfterAFadeIn)
{
    const Signal in = sine(1000, 1);
    doublestretch s(kRate, 2);
    s.setTempo(1);
    std::vector<float> l(8192), r(8192);
    float* out[2] = {l.data(), r.data()};
    int fed = 0;
    while (s.outputAvailable() < 8192) {
        const int n = s.outputMake();
        if (n > 0) {
            float* b[2] = {const_cast<float*>(in.ch[0].data()) + fed, const_cast<float*>(in.ch[1].data()) + fed};
            s.addInput(b, n);
            fed += n;
        }
    }
    s.outputPasteReplace(out, 8192, 0);
    EXPECT_EQ(fed, 8192);
    for (int i = 0; i < 8192; i += 7) {
        const float expected = in.ch[0][static_cast<size_t>(i)] * std::min(1.0f, i / 512.0f);
        EXPECT_FLOAT_EQ(l[static_cast<size_t>(i)], expected) << i;
    }
}

TEST(LoopAndMixStretcher, StepsMoveThroughTheInputAtTheTempo)
{
    const Signal in = chord(1000, 1500, 8);
    for (float tempo : {0.8f, 1.5f}) {
        SCOPED_TRACE(tempo);
        doublestretch s(kRate, 2);
        const float defaults[14] = {0.05f, 0.4f, 0.4f, 0.068f, 0.118f, 0.25f, 0.23f,
                                    0.5f, 0.25f, 0.25f, 0.2f, 0.25f, 0.18f, 0.064f};
        for (int i = 0; i < 14; ++i)
            s.setParamF(i, defaults[i]);
        s.setTempo(tempo);
        int fed = 0, made = 0;
        float* sink[2] = {nullptr, nullptr};
        while (made < 4 * kRate) {
            const int wrote = s.outputAvailable();
            const int n = s.outputMake();
            if (n > 0) {
                float* b[2] = {const_cast<float*>(in.ch[0].data()) + fed, const_cast<float*>(in.ch[1].data()) + fed};
                s.addInput(b, n);
                fed += n;
                continue;
            }
            const int advanced = s.outputAvailable() - wrote;
            made += advanced;
            s.outputPasteMuted(sink, advanced, 0);
        }
        // What is owed in the timing debt counts with what was made; the
        // latency is the input behind it (a mix may step past the input
        // received so far).
        const double owed = tempo < 1 ? s.timingDebt() : 0;
        EXPECT_NEAR(s.inputPosition() / (made + owed), tempo, 0.001);
        EXPECT_NEAR(s.getLatency(), std::max(0.0, fed - s.inputPosition() + owed * tempo), 1);
    }
}
