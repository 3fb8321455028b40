// The effect-like tempo modes through the tempo-mode unit: the accumulating
// beat stretcher (mode 8) and the peak-triggered copy stretcher (mode 9), set
// up with the defaults of their tempo-mode definitions.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_fixture.h"
#include "tempo/accumulatojatikkaat.h"
#include "tempo/tdpeaks.h"
#include "tempo/tempomode.h"
#include "tempomode_params.h"

using namespace stretch;

namespace {

constexpr int kBlock = 512;
constexpr int kBeat = kRate / 2; // 120 BPM

UnitRun runMode(const ModeParameters& p, float tempo, const Signal& in, int frames, float bpm = 120)
{
    tempoMode unit(kRate, 2, 0, true);
    applyParameters(unit, p);
    unit.setModen(p.mode, 0);
    unit.setTempo(tempo, -1, 0);
    unit.setBPM(bpm);
    return pull(unit, in, kBlock, frames);
}

float peak(const std::vector<float>& x)
{
    float m = 0;
    for (float v : x)
        m = std::max(m, std::fabs(v));
    return m;
}

// A ramp from 0 to 0.5 over every beat.
Signal beatRamps(int beats)
{
    Signal s;
    for (auto& c : s.ch) {
        c.resize(static_cast<size_t>(beats * kBeat));
        for (size_t i = 0; i < c.size(); ++i)
            c[i] = 0.5f * static_cast<float>(i % kBeat) / kBeat;
    }
    return s;
}

} // namespace

TEST(PeakTriggeredMode, ItsDrySignalPlaysAtTheTempoByVarispeed)
{
    // "attenua" 0: no copy, the dry signal alone; its pitch follows the tempo.
    ModeParameters p = peakerDefaults();
    p.floats[0][5] = 0;
    const Signal in = sine(1000, 3);
    for (float tempo : {0.8f, 1.25f}) {
        SCOPED_TRACE(tempo);
        const UnitRun run = runMode(p, tempo, padded(in, 1), static_cast<int>((3 / tempo + 0.5) * kRate));
        const std::vector<float>& out = run.out.ch[0];
        EXPECT_FALSE(hasNaN(run.out));
        const Extent e = extent(out, 0.05f);
        EXPECT_NEAR(e.length() / (3.0 / tempo * kRate), 1.0, 0.01);
        EXPECT_NEAR(peakFrequency(out, e.first + e.length() / 2 - 8192, 16384, 600, 1500), 1000 * tempo, 1000 * tempo * 0.002);
        EXPECT_NEAR(rms(out, e.first + kRate / 2, kRate), rms(in.ch[0], 0, kRate), 0.01);
    }
}

TEST(PeakTriggeredMode, AtSpeedOneTheDrySignalIsTheInputBehindThePrePosition)
{
    ModeParameters p = peakerDefaults();
    p.floats[0][5] = 0;       // dry only
    p.floats[0][8] = 0.2f;    // "prepos": 1000 frames
    p.floats[0][6] = 0.2343f; // "minlen": scans of 1000 frames
    // A steady chord (one scan that holds), and bursts of 300 frames every
    // 2000 (scans that lose the level and start over after their hold-off).
    Signal bursts = chord(1000, 1500, 2);
    for (auto& c : bursts.ch)
        for (size_t i = 0; i < c.size(); ++i)
            if (i % 2000 >= 300)
                c[i] = 0;
    for (const Signal& in : {chord(1000, 1500, 2), bursts}) {
        const UnitRun run = runMode(p, 1, padded(in, 1), 2 * kRate);
        for (int i = 1000; i < 2 * kRate - 2000; ++i)
            ASSERT_FLOAT_EQ(run.out.ch[0][static_cast<size_t>(i)], in.ch[0][static_cast<size_t>(i - 1000)]) << i;
        // The reported latency counts the pre-position.
        const size_t b = run.latencyAfter.size() / 2;
        const long long audible = static_cast<long long>((b + 1) * kBlock) - 1000;
        EXPECT_EQ(run.latencyAfter[b], run.readAfter[b] - audible);
    }
}

TEST(PeakTriggeredMode, WithItsDefaultsOnlyTheCopiesSoundAtTheirOwnPitch)
{
    // "attenua" 1 cuts the dry signal; copies of the input at unchanged speed
    // start where the level crosses the threshold.
    const Signal in = sine(1000, 3);
    const UnitRun run = runMode(peakerDefaults(), 1.25f, padded(in, 1), 2 * kRate);
    const std::vector<float>& out = run.out.ch[0];
    EXPECT_FALSE(hasNaN(run.out));
    EXPECT_GT(rms(out, kRate / 2, 16384), 0.1);
    EXPECT_NEAR(peakFrequency(out, kRate / 2, 16384, 600, 1500), 1000, 2);
}

TEST(PeakTriggeredStretcher, DetectorSettings)
{
    tdpeaks s(kRate, 2, false);
    // Every float parameter 0 and the trigger level as constructed (0): any
    // level triggers a copy, and a scan length of 0 confirms it at once.
    for (int i = 0; i < 9; ++i)
        s.setParamF(i, 0);
    const Signal in = sine(1000, 0.1);
    float* b[2] = {const_cast<float*>(in.ch[0].data()), const_cast<float*>(in.ch[1].data())};
    s.putSamples(b, 1024);
    s.outputAvailable();
    EXPECT_TRUE(s.copying());
    // "lo filt h": 0.5 no filter, 0 the lowest low-pass, 1 the highest high-pass.
    s.setParamF(7, 0);
    EXPECT_FLOAT_EQ(s.lowPassCutoff(), 20);
    s.setParamF(7, 1);
    EXPECT_FLOAT_EQ(s.highPassCutoff(), 9020);
    s.setParamF(7, 0.5f);
    EXPECT_FLOAT_EQ(s.lowPassCutoff(), 21980);
    EXPECT_FLOAT_EQ(s.highPassCutoff(), 20);
}

TEST(AccumulatingMode, ItsOutputFollowsTheTempoAndStaysBounded)
{
    const ModeParameters p = accumulatoDefaults();
    const Signal in = padded(chord(1000, 1500, 8), 2);
    for (float tempo : {0.8f, 1.25f}) {
        SCOPED_TRACE(tempo);
        const int frames = 5 * kRate;
        const UnitRun run = runMode(p, tempo, in, frames);
        EXPECT_FALSE(hasNaN(run.out));
        // Every step adds one normalised block (at most 1 / (1 - "max or
        // aver")), and four blocks overlap at a step of a quarter block.
        EXPECT_LE(peak(run.out.ch[0]), 4 / (1 - 0.3f));
        EXPECT_GT(rms(run.out.ch[0], kRate, kRate), 0.1);
        // The input consumed: what was read less the latency, which leaves
        // out the output of the last step not yet played (up to a hop, a
        // quarter beat, of input at the tempo).
        const double consumed = static_cast<double>(run.readAfter.back() - run.latencyAfter.back());
        EXPECT_NEAR(consumed, tempo * frames, tempo * kBeat / 4 + 0.005 * frames);
    }
}

TEST(AccumulatingMode, CopiesBeatsForwardsBackwardsOrAlternately)
{
    // One beat per block, a block per step, nothing carried over: every output
    // beat is one input beat, normalised to its peak.
    struct Case {
        float reverse;
        std::vector<bool> rising;
    };
    const Case cases[] = {{0, {true, true, true, true}}, {1, {false, false, false, false}}, {0.5f, {true, false, true, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("reverse " + std::to_string(c.reverse));
        ModeParameters p = accumulatoDefaults();
        p.floats[0] = {0.5f, 0.5f, 1, 0, 0, 1, 0, 0, 0, 0, c.reverse};
        const UnitRun run = runMode(p, 1, beatRamps(8), 4 * kBeat);
        const std::vector<float>& out = run.out.ch[0];
        for (size_t k = 0; k < c.rising.size(); ++k) {
            const size_t start = k * kBeat;
            const float early = out[start + 1000], late = out[start + kBeat - 1000];
            EXPECT_EQ(late > early, c.rising[k]) << "beat " << k;
            EXPECT_NEAR(std::max(early, late), 1.0f, 0.05f) << "beat " << k;
        }
    }
}

TEST(AccumulatingMode, TheOldGainKeepsEarlierBeatsSounding)
{
    // Clicks in the first two beats only, then silence.
    Signal in = clicks(120, 1);
    in = padded(in, 4);
    for (float oldGain : {0.0f, 0.85f}) {
        SCOPED_TRACE(oldGain);
        ModeParameters p = accumulatoDefaults();
        p.floats[0] = {0.5f, 0.5f, 1, 0, 0, 1, oldGain, 0, 0, 0, 0};
        const UnitRun run = runMode(p, 1, in, 6 * kBeat);
        const float later = peak(std::vector<float>(run.out.ch[0].begin() + 4 * kBeat, run.out.ch[0].end()));
        if (oldGain == 0)
            EXPECT_EQ(later, 0.0f);
        else
            EXPECT_NEAR(later, 1.0f, 0.05f);
    }
}

TEST(AccumulatingStretcher, BlockLengthFollowsTheBpmWithinItsLimits)
{
    struct Case {
        float bpm, step;
        int block, hop;
    };
    const Case cases[] = {
        {0, 0.25f, 88200, 22050},   // never set: 30 BPM, two seconds
        {2000, 0.25f, 2646, 661},   // at most 1000 BPM
        {120, 0, 22050, 1102},      // a step of 0 is a twentieth
    };
    for (const Case& c : cases) {
        accumulato s(kRate, 2);
        const float params[11] = {0.5f, 0.5f, c.step, 0.2f, 0.3f, 1, 0.85f, 0.3f, 0, 0.25f, 0};
        for (int i = 0; i < 11; ++i)
            s.setParamF(i, params[i]);
        if (c.bpm > 0)
            s.setBPM(c.bpm);
        EXPECT_EQ(s.blockLength(), c.block) << c.bpm;
        std::vector<float> silence(static_cast<size_t>(c.block) + 1);
        float* b[2] = {silence.data(), silence.data()};
        ASSERT_EQ(s.outputMake(), c.block) << c.bpm;
        s.addInput(b, c.block);
        EXPECT_EQ(s.outputMake(), 0);
        EXPECT_EQ(s.outputAvailable(), c.hop) << c.bpm;
    }
}

// The copies start at the trigger, so a click comes out where the reported
// latency puts it, within the mode's chunk of 512 frames: single clicks at
// six places, at tempos 0.8 and 1.25.
TEST(PeakTriggeredMode, TheLatencyIsTheDelayOfAClick)
{
    const Signal one = clicks(120, 0.3);  // a single click at 0.25 s
    for (float tempo : {0.8f, 1.25f}) {
        std::vector<int> errors;
        for (double seconds : {2.0, 2.13, 2.27, 2.41, 2.6, 2.77}) {
            Signal in = padded(sine(1000, 0), 5);
            const int shift = static_cast<int>(seconds * kRate) - kRate / 4;
            for (int ch = 0; ch < 2; ++ch)
                std::copy(one.ch[ch].begin(), one.ch[ch].end(), in.ch[ch].begin() + shift);
            const UnitRun run = runMode(peakerDefaults(), tempo, in, static_cast<int>(5 / tempo * kRate));
            const std::vector<double> at = clickCentres(run.out.ch[0], 0.02f), from = clickCentres(in.ch[0], 0.2f);
            ASSERT_EQ(at.size(), 1u) << tempo << ", click at " << seconds << " s";
            errors.push_back(latencyError(run, static_cast<int>(at[0]), from[0], tempo));
        }
        EXPECT_LE(worstOf(errors), 512) << tempo << ": " << testing::PrintToString(errors);
    }
}
