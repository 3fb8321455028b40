// The eight-band engine as tempo mode 3: its row of the stretcher table, its
// pitch shifts, and the time-stretch interface of the engine itself.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "eightband/eightweight.h"
#include "eightband/ewsplit.h"
#include "eightband/shifts.h"
#include "stretch_fixture.h"
#include "stretch_table.h"
#include "tempo/tempomode.h"
#include "tempomode_params.h"
#include "vorta.h"

using namespace stretch;

namespace {

// An engine set up as the tempo-mode unit sets it up.
struct Unit {
    eightWeight w{44100, 2, 4};
    Unit()
    {
        EWB_init();
        w.setupT();
        const ModeParameters p = ewbDefaults();
        for (size_t i = 0; i < p.ints[0].size(); ++i)
            w.setParamTI(0, static_cast<int>(i), p.ints[0][i], 0);
        for (size_t i = 0; i < p.floats[0].size(); ++i)
            w.setParamTF(static_cast<int>(i), p.floats[0][i], 0);
        w.toss();
    }
};

// Away from tempo 1 the bands' grains no longer run in step, so the bands
// add in power rather than in phase. The crossover is a cascade of
// fourth-order Linkwitz-Riley splits: at x = (f / corner)^4 a split passes
// 1 / (1 + x)^2 of the power to its low band and x^2 / (1 + x)^2 on, which
// add to 0 dB in phase but to (1 + x^2) / (1 + x)^2 in power, -3 dB at the
// corner. The corners are the engine's at its factory settings.
double powerSumDb(double hz)
{
    Unit u;
    double total = 0, passed = 1;
    for (int k = 0; k < u.w.crossover->filterCount; ++k) {
        const double x = std::pow(hz / u.w.crossover->corners[k], 4);
        total += passed / ((1 + x) * (1 + x));
        passed *= x * x / ((1 + x) * (1 + x));
    }
    return 10 * std::log10(total + passed);
}

double chordPowerSumDb(double hz1, double hz2)
{
    return 10 * std::log10((std::pow(10, powerSumDb(hz1) / 10) + std::pow(10, powerSumDb(hz2) / 10)) / 2);
}

// The factory settings give every band a splice search and a crossfade of
// 0.38 of the grain; the hop is the median input advance of the grains of
// the lowest bands, which run at half rate: the splice search picks each
// grain's length from the signal, so the hop is the one it picks in these
// signals. The latencies, at a click, at
// an onset and between two clicks, are right within it, as in every row of
// the table (stretchers_test.cpp). Speeding up, the tones lose what the
// power sum of the bands takes from them (the 1 kHz sine and the chord's
// 1000 and 1500 Hz lie either side of the 1235 Hz corner, 3.2 and 3.3 dB).
// Slowing down, the bands' grains repeat and partly keep in step, so a tone
// lies between the power sum and the in-phase sum (0 dB): -2.35 and
// -2.44 dB here. The 2 kHz clicks,
// between the 1235 and 2522 Hz corners, lose about 3 dB more when speeding
// up than in single-band mode.
// At 0.8, then 1.25: {hop, click latency, onset latency, click spacing,
// sine dB, chord dB, click dB} (stretch_table.h).
ModeCase eightBand()
{
    constexpr int kHop = 4480;
    const double sine = powerSumDb(1000), chord = chordPowerSumDb(1000, 1500);
    return {ewbDefaults(), {kHop, kHop, kHop, kHop, -2.35, -2.44, -2.79}, {kHop, kHop, kHop, kHop, sine, chord, -4.26}};
}

} // namespace

INSTANTIATE_TEST_SUITE_P(EightBand, StretcherTable, testing::Values(eightBand()));

// Pitch shifts of +7 and -7 semitones at tempo 1 turn 1 kHz into 1498 and
// 667.4 Hz; at tempo 1.25 the pitch stays shifted.
TEST(EightBandTempo, PitchShiftsASine)
{
    EWB_init();
    struct Case { float semitones; double tempo; double hz; };
    for (Case c : {Case{7, 1, 1498.3}, Case{-7, 1, 667.4}, Case{7, 1.25, 1498.3}, Case{-7, 0.8, 667.4}}) {
        tempoMode unit(kRate, 2, 0, true);
        applyParameters(unit, ewbDefaults());
        unit.setModen(3, 0);
        unit.setTempo(static_cast<float>(c.tempo), -1, 0);
        unit.setPitch(c.semitones, -1, 0);
        const Signal in = sine(1000, 3);
        const UnitRun r = pull(unit, in, 512, static_cast<int>(2.5 * kRate));
        EXPECT_NEAR(peakFrequency(r.out.ch[0], kRate, 32768, c.hz * 0.8, c.hz * 1.2) / c.hz, 1.0, 0.01)
            << c.semitones << " semitones at tempo " << c.tempo;
        EXPECT_FALSE(hasNaN(r.out));
    }
}

// Tempo and pitch split into the bands' pitch factor and the resample ratio.
TEST(EightBandTempo, TempoAndPitchSplit)
{
    struct Case { float time, pitch; double band, ratio; };
    const Case cases[] = {
        {1, 1, 1, 1},
        {2, 1, 0.5, 2},
        {0.5, 4, 4, 1},     // 4 x 2 is above 4: the rest moves into the ratio
        {10, 1, 0.25, 4},   // time is limited to 4
        {0.1, 1, 4, 0.25},  // and to 0.25
    };
    for (const Case& c : cases) {
        Unit u;
        u.w.setTime(c.time);
        u.w.setPitch(c.pitch);
        EXPECT_NEAR(u.w.bands[0]->ratio, c.band, 1e-6) << c.time << ", " << c.pitch;
        EXPECT_NEAR(u.w.resampleRatio, c.ratio, 1e-6);
    }
    // A band whose pitch weight is 0 keeps its pitch.
    Unit u;
    u.w.setParamTF(10, 0.25f, 1);  // "Shift Off": weight 0 for band 0
    u.w.setTime(2);
    EXPECT_NEAR(u.w.bands[0]->ratio, 1, 1e-6);
    EXPECT_NEAR(u.w.bands[2]->ratio, 0.5, 1e-6);
}

namespace {

// Pulls n frames as the tempo-mode unit does, in passes of 512 frames, the
// input looping over `source`.
Signal pullUnit(eightWeight& w, const std::vector<float>& source, int n, long long& read)
{
    Signal out;
    out.ch[0].resize(n);
    out.ch[1].resize(n);
    float* bufs[2] = {out.ch[0].data(), out.ch[1].data()};
    std::vector<float> in(512);
    for (int pass = 0; pass < n; pass += 512) {
        w.toss();
        int done = pass;
        const int end = std::min(n, pass + 512);
        bool starved = false;
        for (int guard = 0; done < end && guard < 10000; ++guard) {
            const int want = end - done;
            if (w.outputAvailable(want) == 0 || starved) {
                starved = false;
                for (int i = 0; i < 512; ++i)
                    in[i] = source[(read + i) % source.size()];
                read += 512;
                float* ins[2] = {in.data(), in.data()};
                w.putSamples(ins, 512, want);
            }
            const int a = w.outputAvailable(want);
            if (a < 1)
                continue;
            const int got = w.getSamples(bufs, done, std::min(a, want), a);
            if (got == 0)
                starved = true;
            if (got > 0)
                done += got;
        }
    }
    return out;
}

} // namespace

// "Pitch" set: no resampling, the output follows the input, and the bands
// shift by pitch / time.
TEST(EightBandTempo, PitchOnlySetKeepsTheDuration)
{
    Unit u;
    u.w.setParamTI(0, 2, 2, 1);
    u.w.setTime(1.25f);
    u.w.toss();
    EXPECT_EQ(u.w.pitchOnly, 1);
    for (int b = 0; b < u.w.bandCount; ++b)
        EXPECT_EQ(u.w.bands[b]->outCountFromInput, 1);
    const Signal s = sine(1000, 4);
    long long read = 0;
    const std::vector<float> out = pullUnit(u.w, s.ch[0], 3 * kRate, read).ch[0];
    EXPECT_NEAR(peakFrequency(out, kRate, 32768, 600, 1200) / 800, 1.0, 0.01) << "1000 Hz x 1 / 1.25";
    EXPECT_NEAR(static_cast<double>(read - u.w.getLatency()) / out.size(), 1.0, 0.05) << "the input runs at speed 1";
}

// Without output resampling, two frames at quality 3 render four: -1, then
// the two from the pending frames.
TEST(EightBandTempo, ShortPullsGoThroughThePendingFrames)
{
    Unit u;
    u.w.setParamTI(0, 0, 3, 1);
    u.w.setTime(0.8f);  // ratio below 1 resamples the input first
    u.w.toss();
    ASSERT_TRUE(u.w.resampleFirst);
    const Signal s = sine(440, 2);
    long long read = 0;
    pullUnit(u.w, s.ch[0], 4096, read);
    u.w.toss();
    std::vector<float> l(8), r(8);
    float* out[2] = {l.data(), r.data()};
    while (u.w.outputAvailable(2) < 512) {
        std::vector<float> in(512, 0.1f);
        float* ins[2] = {in.data(), in.data()};
        u.w.putSamples(ins, 512, 2);
    }
    EXPECT_EQ(u.w.getSamples(out, 0, 2, 512), -1);
    EXPECT_EQ(u.w.pendingFrames, 4);
    EXPECT_EQ(u.w.getSamples(out, 0, 2, 512), 2);
    EXPECT_EQ(u.w.pendingFrames, 2);
}

// The global settings: two bands instead of four, and mono processing; a
// one-channel engine is always mono.
TEST(EightBandTempo, GlobalSettings)
{
    Unit u;
    ASSERT_EQ(u.w.bandCount, 4);
    setGlobalEWBPreference(0, 0, 0, 1, 0);
    u.w.checkGlobalPreferences();
    EXPECT_EQ(u.w.bandCount, 2);
    EXPECT_EQ(u.w.crossover->filterCount, 1);
    EXPECT_EQ(u.w.bands[1]->srQual, 1) << "the top band runs at the full rate";
    setGlobalEWBPreference(1, 0, 0, 1, 0);
    u.w.checkGlobalPreferences();
    EXPECT_EQ(u.w.monoInForce, 1);
    EXPECT_EQ(u.w.crossover->channels, 1);
    EXPECT_EQ(u.w.bands[0]->chansIn, 1);
    setGlobalEWBPreference(2, 0, 0, 0, 0);  // changes nothing
    EXPECT_EQ(TwoBandsInsteadOfFour, 1);
    setGlobalEWBPreference(0, 0, 0, 0, 0);
    setGlobalEWBPreference(1, 0, 0, 0, 0);
    u.w.checkGlobalPreferences();
    EXPECT_EQ(u.w.bandCount, 4);
    EXPECT_EQ(u.w.monoInForce, 0);
    EXPECT_EQ(u.w.crossover->channels, 2);

    eightWeight mono(44100, 1, 4);
    mono.setupT();
    mono.setParamTI(0, 1, 0, 1);
    EXPECT_EQ(mono.monoInForce, 1);
}

// "MWide": a mono crossover into bands that write both output channels,
// each through its own diffuser, so that both channels carry the signal.
TEST(EightBandTempo, MonoInStereoOut)
{
    Unit u;
    u.w.setParamTI(0, 1, 3, 1);
    u.w.setParamTF(4, 0.5f, 1);  // "Filt": the visit diffusion on
    u.w.setTime(1.25f);
    u.w.toss();
    EXPECT_EQ(u.w.bands[0]->chansIn, 1);
    EXPECT_EQ(u.w.bands[0]->chansOut, 2);
    const Signal s = sine(500, 3);
    long long read = 0;
    const Signal out = pullUnit(u.w, s.ch[0], 2 * kRate, read);
    EXPECT_GT(rms(out.ch[0], kRate, kRate / 2), 0.1);
    EXPECT_GT(rms(out.ch[1], kRate, kRate / 2), 0.5 * rms(out.ch[0], kRate, kRate / 2));
    double apart = 0;
    for (int i = kRate; i < kRate + kRate / 2; ++i)
        apart = std::max(apart, static_cast<double>(std::fabs(out.ch[0][i] - out.ch[1][i])));
    EXPECT_GT(apart, 1e-3) << "each channel through its own diffuser";
}
