// The composition vocoder: the block protocol, the multiply mode, the band
// splitter, the envelope stage, the block pitch shifter and the sound
// system's vocoder.

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "composition/compvocoder.h"
#include "composition/compvocoder_stage.h"
#include "deck_support.h"
#include "mix_support.h"
#include "soundsystem_fixture.h"
#include "system/pplasetting.h"
#include "system/sys.h"
#include "test_rate.h"
#include "test_signals.h"
#include "vorta.h"

namespace {

// Planar signal of 1 or 2 channels.
struct Signal {
    Signal(int channels, int frames) : data(channels, std::vector<float>(frames, 0.0f)) {}
    int frames() const { return static_cast<int>(data[0].size()); }
    std::vector<std::vector<float>> data;
};

// Feeds a and b block by block through the host protocol and returns what
// the vocoder pasted into a silent destination.
Signal run(compVocoder& v, const Signal& a, const Signal& b, int block = 512, int inputs = 2)
{
    const int channels = static_cast<int>(a.data.size());
    Signal out(channels, a.frames());
    for (int at = 0; at + block <= a.frames(); at += block) {
        float* pa[2];
        float* pb[2];
        float* po[2];
        for (int c = 0; c < channels; ++c) {
            pa[c] = const_cast<float*>(a.data[c].data()) + at;
            pb[c] = const_cast<float*>(b.data[c].data()) + at;
            po[c] = out.data[c].data();
        }
        v.addInputs_Begin();
        v.addInput(pa, block, 0);
        if (inputs > 1)
            v.addInput(pb, block, 0);
        v.outputPaste(po, at);
    }
    return out;
}

Signal constant(int channels, int frames, float value)
{
    Signal s(channels, frames);
    for (auto& ch : s.data)
        std::fill(ch.begin(), ch.end(), value);
    return s;
}

Signal tone(int channels, int frames, double hz, double amplitude, double (*envelope)(double) = nullptr)
{
    Signal s(channels, frames);
    for (int i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        double e = envelope != nullptr ? envelope(t) : 1.0;
        for (auto& ch : s.data)
            ch[i] = static_cast<float>(amplitude * e * std::sin(2 * M_PI * hz * t));
    }
    return s;
}

// RMS of channel 0 over windows of `window` frames.
std::vector<double> rmsEnvelope(const Signal& s, int window, int from = 0)
{
    std::vector<double> e;
    for (int at = from; at + window <= s.frames(); at += window) {
        double sum = 0;
        for (int i = at; i < at + window; ++i)
            sum += s.data[0][i] * s.data[0][i];
        e.push_back(std::sqrt(sum / window));
    }
    return e;
}

double correlation(const std::vector<double>& x, const std::vector<double>& y)
{
    const size_t n = std::min(x.size(), y.size());
    double mx = std::accumulate(x.begin(), x.begin() + n, 0.0) / n;
    double my = std::accumulate(y.begin(), y.begin() + n, 0.0) / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < n; ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxy / std::sqrt(sxx * syy);
}

double peak(const Signal& s, int from, int to)
{
    double p = 0;
    for (const auto& ch : s.data)
        for (int i = from; i < to; ++i)
            p = std::max(p, static_cast<double>(std::fabs(ch[i])));
    return p;
}

// The same (column, value) cells in every row from `first` to `last`.
void setRows(compVocoder& v, int first, int last, std::initializer_list<std::pair<int, float>> cells)
{
    for (int row = first; row <= last; ++row)
        for (auto [column, value] : cells)
            v.setParamF(row, column, value);
}

// Mode 0 with every band on: carrier and modulator gain 1, fast attack and
// release, normalisers off, only the wet path.
void multibandDefaults(compVocoder& v)
{
    v.setParamF(0, 2, 1.0f);   // Wet A
    v.setParamF(0, 6, 0.1f);   // Gain 10x: output gain 1
    setRows(v, 1, 4, {{1, 1.0f}, {2, 1.0f}, {4, 0.01f}, {5, 0.01f}, {7, 0.01f}, {8, 0.01f}});
}

} // namespace

TEST(VocoderMultiply, MixesTheInputsAndTheLouderSample)
{
    struct Case {
        float dryA, dryB, wet, a, b, expected;
    };
    const Case cases[] = {
        {1, 0, 0, 0.5f, -0.7f, 0.5f},   // Dry A alone returns input A
        {0, 0, 1, 0.5f, -0.7f, -0.7f},  // the louder sample is B
        {0, 0, 1, 0.5f, -0.5f, -0.5f},  // a tie takes B
        {0, 0, 1, 0.6f, -0.5f, 0.6f},
        {0.5f, 0.5f, 0, 0.4f, 0.2f, 0.3f},
    };
    for (const Case& c : cases) {
        compVocoder v;
        v.setMode(1);
        v.setParamF(0, 0, c.dryA);
        v.setParamF(0, 1, c.dryB);
        v.setParamF(0, 2, c.wet);
        v.allocateWM(2, kRate);
        ASSERT_TRUE(v.ready);
        Signal out = run(v, constant(2, 1024, c.a), constant(2, 1024, c.b));
        for (int ch = 0; ch < 2; ++ch)
            for (int i : {0, 511, 512, 1023})
                EXPECT_NEAR(out.data[ch][i], c.expected, 1e-6) << c.dryA << " " << c.dryB << " " << c.wet;
    }
}

TEST(VocoderProtocol, PastesOnlyAFullReadySetOfInputs)
{
    compVocoder v;
    v.setMode(1);
    v.setParamF(0, 0, 1.0f);
    // Not allocated: nothing is taken or pasted.
    Signal idle = run(v, constant(2, 512, 0.5f), constant(2, 512, 0.5f));
    EXPECT_EQ(peak(idle, 0, 512), 0.0);
    EXPECT_FALSE(v.inputsDone());

    v.allocateWM(2, kRate);
    Signal one = run(v, constant(2, 512, 0.5f), constant(2, 512, 0.5f), 512, 1);
    EXPECT_EQ(peak(one, 0, 512), 0.0) << "one input of two pastes nothing";

    // A mode other than 0 and 1 pastes silence even with loud inputs.
    compVocoder other;
    other.setMode(5);
    other.inputCount = 2;
    other.allocateWM(2, kRate);
    Signal silent = run(other, constant(2, 512, 0.5f), constant(2, 512, 0.5f));
    EXPECT_EQ(peak(silent, 0, 512), 0.0);
}

TEST(VocoderProtocol, SettingTheSameModeKeepsTheRunningState)
{
    compVocoder v;
    v.setMode(1);
    v.allocateWM(2, kRate);
    run(v, constant(2, 1024, 0.1f), constant(2, 1024, 0.1f));
    ASSERT_EQ(v.ringWrite, 1024);
    v.setMode(1);
    EXPECT_EQ(v.ringWrite, 1024);
    EXPECT_TRUE(v.ready);
    v.setMode(0);
    EXPECT_FALSE(v.allocated) << "a new mode waits for its host to allocate again";
    // Enabling resets the running state.
    v.allocateWM(2, kRate);
    run(v, constant(2, 512, 0.1f), constant(2, 512, 0.1f));
    ASSERT_GT(v.ringWrite, 0);
    v.setEnabled(1);
    EXPECT_EQ(v.ringWrite, 0);
}

TEST(VocoderLatency, PitchShiftingDelaysByFourTenthsOfASecond)
{
    for (auto [rate, expected] : {std::pair{44100, 17640}, std::pair{48000, 19200}}) {
        compVocoder v;
        v.setMode(0);
        v.setParamI(0, 7, 1);
        v.allocateWM(1, rate);
        EXPECT_EQ(v.latency, expected) << rate;
    }
    compVocoder off;
    off.setMode(0);
    off.allocateWM(1, kRate);
    EXPECT_EQ(off.latency, 0);
    // Switching the block path on while it runs restarts the running state,
    // and the next block primes the rings with the latency's silence.
    Signal tone1 = constant(1, 2048, 0.1f);
    run(off, tone1, tone1);
    EXPECT_EQ(off.ringWrite, 2048);
    off.setParamI(0, 7, 1);
    run(off, constant(1, 512, 0.1f), constant(1, 512, 0.1f));
    EXPECT_EQ(off.latency, 17640);
    EXPECT_EQ(off.ringWrite, 0);
    run(off, constant(1, 512, 0.1f), constant(1, 512, 0.1f));
    EXPECT_EQ(off.ringWrite, 17640 + 512);
}

TEST(VocoderMultiband, ImposesTheModulatorEnvelopeOnTheCarrier)
{
    // Carrier: a buzz of 110 Hz with many harmonics; modulator: tones in the
    // four bands whose level swells and falls three times a second.
    const int frames = 3 * kRate;
    Signal carrier(1, frames);
    for (int i = 0; i < frames; ++i) {
        double phase = std::fmod(110.0 * i / kRate, 1.0);
        carrier.data[0][i] = static_cast<float>(0.4 * (2 * phase - 1));
    }
    auto swell = [](double t) { return 0.5 + 0.5 * std::sin(2 * M_PI * 3 * t); };
    Signal modulator(1, frames);
    for (int i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        double s = std::sin(2 * M_PI * 160 * t) + std::sin(2 * M_PI * 330 * t) + std::sin(2 * M_PI * 650 * t)
                   + std::sin(2 * M_PI * 1300 * t);
        modulator.data[0][i] = static_cast<float>(0.15 * swell(t) * s);
    }
    compVocoder v;
    v.setMode(0);
    multibandDefaults(v);
    v.allocateWM(1, kRate);
    Signal out = run(v, carrier, modulator);

    const int window = kRate / 100;  // 10 ms
    std::vector<double> expected;
    for (int at = 0; at + window <= frames; at += window)
        expected.push_back(swell((at + window / 2.0) / kRate));
    std::vector<double> got = rmsEnvelope(out, window);
    // Past the first 100 ms, while the bands settle.
    std::vector<double> e(expected.begin() + 10, expected.end()), g(got.begin() + 10, got.end());
    EXPECT_GE(correlation(e, g), 0.9);
    EXPECT_GT(peak(out, 0, frames), 0.05) << "the carrier comes through";
}

TEST(VocoderMultiband, DirectCurrentEndsInTheLowestBand)
{
    compVocoder v;
    v.setMode(0);
    multibandDefaults(v);
    v.allocateWM(1, kRate);
    run(v, constant(1, kRate, 1.0f), constant(1, kRate, 1.0f));
    // The filters keep 32-bit histories, which costs the low-pass of the
    // 220 Hz crossover a few per cent of its gain at 0 Hz.
    const int last = (v.ringWrite - 1) % compVocoder::kRing;
    EXPECT_NEAR(v.bandRings[0][0][0][last], 1.0f, 0.05);
    for (int band = 1; band < 4; ++band)
        EXPECT_NEAR(v.bandRings[0][band][0][last], 0.0f, 0.05) << band;
    EXPECT_EQ(v.splitters[0]->processed, v.ringWrite) << "nothing is held back";
    // A Frequency change resets the vocoder (in the block that sees it) but
    // keeps the crossovers.
    v.setParamF(1, 0, 0.77f);
    run(v, constant(1, 512, 1.0f), constant(1, 512, 1.0f));
    EXPECT_EQ(v.ringWrite, 0);
    run(v, constant(1, 512, 1.0f), constant(1, 512, 1.0f));
    EXPECT_EQ(v.ringWrite, 512);
    EXPECT_EQ(v.splitters[0]->frequencies[0], 220);
    EXPECT_EQ(v.splitters[1]->frequencies[2], 880);
}

TEST(VocoderMultiband, MonoOnAStereoHostFillsBothChannels)
{
    compVocoder v;
    v.setMode(0);
    multibandDefaults(v);
    v.setParamF(0, 0, 1.0f);  // Dry A: the carrier bands come through
    v.setParamI(0, 8, 1);
    v.allocateWM(2, kRate);
    Signal a = tone(2, 8192, 300, 0.5);
    for (float& x : a.data[1])
        x = 0;  // only channel 0 is split and processed
    Signal out = run(v, a, a);
    EXPECT_EQ(v.outChannels, 1);
    EXPECT_GT(peak(out, 4096, 8192), 0.1);
    for (int i = 0; i < 8192; ++i)
        ASSERT_EQ(out.data[0][i], out.data[1][i]) << i;
}

TEST(VocoderStage, GainsAndSoloOfABand)
{
    // Wet 0: carrier x carrier gain x solo gain, the modulator has no say.
    compVocoder v;
    v.setMode(0);
    v.setParamF(0, 6, 0.1f);
    for (int row = 1; row <= 4; ++row)
        v.setParamF(row, 1, 0.5f);
    v.setParamI(1, 3, 1);  // band 0 soloed
    v.allocateWM(1, kRate);
    Signal dc = constant(1, kRate / 2, 1.0f);
    Signal loud = tone(1, kRate / 2, 300, 0.9);
    Signal out = run(v, dc, loud);
    EXPECT_NEAR(out.data[0][kRate / 2 - 1 - (kRate / 2) % 512], 0.5f, 0.03);
    EXPECT_EQ(v.stages[1]->soloGain, 0.0f);
    EXPECT_EQ(v.stages[0]->soloGain, 1.0f);
}

TEST(VocoderStage, SlidingNormaliserGains)
{
    slidingNormalize n;
    float silent[64] = {};
    float* rings[1] = {silent};
    n.length = 32;
    n.amount = 1;
    n.realloc_test();
    n.process(rings, 0, 64, 1);
    EXPECT_FLOAT_EQ(n.gains[63], 80.0f) << "the mean floor is 0.0125";
    n.amount = 0;
    n.process(rings, 0, 64, 1);
    EXPECT_FLOAT_EQ(n.gains[10], 1.0f);
    n.length = 0;
    n.amount = 1;
    n.process(rings, 0, 64, 1);
    EXPECT_FLOAT_EQ(n.gains[10], 1.0f) << "length 0 is off";
    EXPECT_EQ(n.addSample(0.3f, 0.3f, 1), 0.0f);
}

TEST(VocoderStage, AStretchAcrossTheRingEndMatchesAnUnwrappedOne)
{
    const int ring = compVocoderEnvelope::kRing;
    const int n = 2048;
    std::vector<float> noise = uniformNoise(2 * n, 3, 0.5f);
    // The same frames: at 10000 in one pair of rings, and from 1024 frames
    // before the end (wrapping) in the other.
    struct Rings {
        std::vector<float> carrier = std::vector<float>(ring), modulator = std::vector<float>(ring),
                           target = std::vector<float>(ring), work = std::vector<float>(ring),
                           out = std::vector<float>(ring);
    } plain, wrapped;
    for (int i = 0; i < n; ++i) {
        plain.carrier[10000 + i] = noise[i];
        plain.modulator[10000 + i] = noise[n + i];
        wrapped.carrier[(ring - 1024 + i) % ring] = noise[i];
        wrapped.modulator[(ring - 1024 + i) % ring] = noise[n + i];
    }
    auto render = [&](Rings& r, int start) {
        float* c[2] = {r.carrier.data(), nullptr};
        float* m[2] = {r.modulator.data(), nullptr};
        float* t[2] = {r.target.data(), nullptr};
        float* w[2] = {r.work.data(), nullptr};
        float* o[2] = {r.out.data(), nullptr};
        compVocoderEnvelope s(1, c, m, t, w, o);
        s.wet = 1;
        s.carrierGain = s.modulatorGain = 1;
        s.attackRate = s.releaseRate = 0.01f;
        s.slightScale = 1;
        s.carrierNorm.length = 100;
        s.carrierNorm.amount = 0.5f;
        s.carrierNorm.realloc_test();
        s.inputPosition = start;
        s.processSamplesModulus(n, 0, false);
    };
    render(plain, 10000);
    render(wrapped, ring - 1024);
    for (int i = 0; i < n; ++i)
        ASSERT_FLOAT_EQ(wrapped.target[i], plain.target[i]) << i;
    EXPECT_GT(*std::max_element(plain.target.begin(), plain.target.begin() + n), 0.01f);
}

TEST(VocoderBlocks, BlockSettingsAndRateBounds)
{
    float* none[2] = {nullptr, nullptr};
    compVocoderEnvelope stage(1, none, none, none, none, none);
    stage.updateBlockParams(1760, kRate, 0.0f, 0.0f, 0.5f, 0.5f);
    EXPECT_EQ(stage.blockLength, 64);
    EXPECT_EQ(stage.overlap, 16);
    EXPECT_EQ(static_cast<int>(stage.blockLength - stage.overlap), 48);
}

TEST(VocoderBlocks, PitchShiftingAtRateOneStartsAfterTheLatency)
{
    // Centre rate 1 with flat slopes, no key detection, no resynthesis:
    // every block reads its own frames at rate 1.
    compVocoder v;
    v.setMode(0);
    multibandDefaults(v);
    v.setParamI(0, 7, 1);
    setRows(v, 5, 8, {{1, 0.5f}, {3, 0.5f}, {4, 0.5f}, {8, 0.2f}, {10, 0.5f}, {11, 0.5f}, {12, 1.0f}});
    v.allocateWM(1, kRate);
    const int frames = kRate;
    Signal a = tone(1, frames, 300, 0.5);
    Signal out = run(v, a, a);
    EXPECT_LT(peak(out, 0, 17640 - 512), 1e-4) << "the rings start with the latency's silence";
    EXPECT_GT(peak(out, 20000, frames), 0.01);
    for (compVocoderEnvelope* stage : v.stages)
        EXPECT_FLOAT_EQ(stage->rate, 1.0f);
}

TEST(VocoderBlocks, EveryOptionOfTheBlockPathStaysInBounds)
{
    // Key detection on both bands and sign-switch resynthesis, over a stereo
    // input: output stays finite and the rate within its range.
    compVocoder v;
    v.setMode(0);
    multibandDefaults(v);
    v.setParamI(0, 7, 1);
    setRows(v, 5, 8,
            {{1, 0.5f}, {2, 0.5f}, {3, 0.7f}, {4, 0.7f}, {5, 0.1f}, {6, 0.3f}, {8, 0.3f}, {10, 0.5f},
             {11, 0.5f}, {12, 0.7f}, {13, 0.1f}, {19, 0.1f}, {20, 0.05f}, {21, 1.0f}, {24, 0.1f},
             {25, 0.2f}, {28, 0.5f}, {29, 0.5f}, {30, 0.5f}});
    v.allocateWM(2, kRate);
    const int frames = 2 * kRate;
    Signal a = tone(2, frames, 300, 0.5);
    Signal b = tone(2, frames, 500, 0.5);
    Signal out = run(v, a, b);
    EXPECT_GT(peak(out, 30000, frames), 0.01);
    for (const auto& ch : out.data)
        for (float x : ch)
            ASSERT_TRUE(std::isfinite(x));
    for (compVocoderEnvelope* stage : v.stages) {
        EXPECT_GE(stage->rate, stage->minRate);
        EXPECT_LE(stage->rate, stage->maxRate);
    }
}

TEST(VocoderSoundSystem, DecksCAndDFeedAVocoderGivenOnlyToTheSystem)
{
    ASSERT_EQ(System_Init(), 0);
    SC* sc = mixSystem();
    Deck c = deckOnFile(toneFile("vocoder_c", 220, 3, 0.5));
    Deck d = deckOnFile(toneFile("vocoder_d", 550, 3, 0.5));
    pplaSetting settingsC, settingsD;
    SC_setpplaSetting(sc, 15, &settingsC);
    SC_setpplaSetting(sc, 16, &settingsD);
    SoundSystem_SetDeckStructure(sc, 15, c.player);
    SoundSystem_SetDeckStructure(sc, 16, d.player);
    player_controls(c.player, 1, 0, 0, 0);
    player_controls(d.player, 1, 0, 0, 0);

    // Multiply mode with Dry A only: the mix carries deck C alone.
    compVocoder* v = compVocoder_create();
    compVocoder_setMode(v, 1);
    compVocoder_setParamF(v, 0, 0, 1.0f);
    compVocoder_setEnabled(v, 1);
    SC_setPtr(sc, 0, 0, v);
    EXPECT_TRUE(v->ready) << "allocated by the system that holds it";
    EXPECT_EQ(v->channels, sc->busChannels);
    auto mix = [&] {
        std::vector<float> left;
        for (int k = 0; k < 40; ++k) {
            renderBlock(sc, 512);
            left.insert(left.end(), sc->mainBus[0], sc->mainBus[0] + 512);
        }
        return left;
    };
    std::vector<float> vocoded = mix();
    EXPECT_GT(toneLevel(vocoded, 4096, vocoded.size(), 220, 44100), 0.3) << "decks C and D do not fall silent";
    EXPECT_LT(toneLevel(vocoded, 4096, vocoded.size(), 550, 44100), 0.01);

    // A mode change unallocates; the system's vocoder is allocated again.
    compVocoder_setMode(v, 0);
    EXPECT_TRUE(v->ready);
    compVocoder_setMode(v, 1);

    SC_setPtr(sc, 0, 0, nullptr);
    std::vector<float> plain = mix();
    EXPECT_GT(toneLevel(plain, 4096, plain.size(), 550, 44100), 0.3) << "without the vocoder both decks mix";
    EXPECT_GT(toneLevel(plain, 4096, plain.size(), 220, 44100), 0.3);
    for (int slot : {15, 16})
        SoundSystem_ClearDeckStructure(sc, slot);
    endSystem(sc);
    deleteDeck(c);
    deleteDeck(d);
    compVocoder_delete(v);
    System_Close();
}
