// The eight-band engine per 512-frame stereo block at 44100 Hz: as the
// "ZA Rovore" effect at each of its quality levels (1 to 5, run as a chain
// runs it, four steps of 128 frames), and as tempo mode 3 through the
// tempo-mode unit at each of its quality levels (0 "Nob F" to 4 "Qual E")
// at tempo 1.03 and 1.25; beside them the reduced engine ("Vo Rezezu") with
// 8, 6 and 4 bands. "us_per_block" is the time per block, "x_realtime" how
// many times faster than the block's duration (11.6 ms) that is.
//
//   build/bench/eightband_bench

#include <algorithm>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/blocktiming.h"
#include "eightband/dumbeddy.h"
#include "eightband/eightweight.h"
#include "tempo/tempomode.h"
#include "tests/engine/tempomode_params.h"
#include "vorta.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 512;
constexpr int kStep = 128;

// Music-like programme, computed as it is read: a bass line with a beat, a
// chord and clicks.
struct Programme {
    long long position = 0;
    void read(float** bufs, int frames)
    {
        for (int i = 0; i < frames; ++i, ++position) {
            const double t = static_cast<double>(position) / kRate;
            const double beat = std::fmod(t * 2.0, 1.0);
            const double click = beat < 0.01 ? 0.5 * std::sin(2 * M_PI * 2000 * t) : 0;
            const double tone = 0.4 * std::sin(2 * M_PI * 55 * t) * (beat < 0.3 ? 1.0 : 0.5)
                + 0.15 * (std::sin(2 * M_PI * 440 * t) + std::sin(2 * M_PI * 554.4 * t));
            bufs[0][i] = static_cast<float>(tone + click);
            bufs[1][i] = static_cast<float>(tone * 0.9 + click);
        }
    }
    static void serve(void* context, float** bufs, int frames) { static_cast<Programme*>(context)->read(bufs, frames); }
};

// One block of the programme through an effect engine, as a chain runs it:
// four steps of 128 frames, each after the engine's toss.
template <class Engine>
void effectBlock(Engine& engine, Programme& programme, float** bufs)
{
    programme.read(bufs, kBlock);
    for (int at = 0; at < kBlock; at += kStep) {
        float* step[2] = {bufs[0] + at, bufs[1] + at};
        engine.toss();
        engine.process(step, kStep);
    }
    benchmark::DoNotOptimize(bufs[0]);
}

// Effect settings: every band heard at unity gain with no pitch change, the
// visit diffusion and the output all-pass chains on, light compression.
void setUpEffect(eightWeight& w)
{
    std::vector<double> p(99, 0.0);
    p[0] = 1;
    p[2] = p[3] = 0.5;
    p[4] = 0.15;
    p[5] = 0.1;
    p[8] = p[9] = 0.3;
    p[10] = 0.7;
    p[13] = 0.574;
    for (int i = 29; i <= 36; ++i)
        p[i] = 0.5;
    for (int i = 37; i <= 44; ++i)
        p[i] = 0.5;
    for (int i = 45; i <= 52; ++i)
        p[i] = 0.2;
    for (int i = 75; i <= 82; ++i)
        p[i] = 0.25;
    for (int i = 0; i < 99; ++i)
        w.setParamEff(i, p[i], 1);
}

void EightBandEffect(benchmark::State& state)
{
    EWB_init();
    eightWeight w(kRate, 2, 8);
    w.setEffectMode();
    setUpEffect(w);
    w.setiParamEff(0, 3, static_cast<int>(state.range(0)) - 1, 1);
    Programme programme;
    std::vector<float> out[2] = {std::vector<float>(kBlock), std::vector<float>(kBlock)};
    float* bufs[2] = {out[0].data(), out[1].data()};
    timeBlocks(state, kBlock, kRate, [&] { effectBlock(w, programme, bufs); });
}

void EightBandTempoMode(benchmark::State& state)
{
    EWB_init();
    tempoMode unit(kRate, 2, 0, true);
    stretch::ModeParameters p = stretch::ewbDefaults();
    p.ints[0][0] = static_cast<int>(state.range(0));
    for (size_t i = 0; i < p.ints[0].size(); ++i)
        unit.setParamI(0, static_cast<int>(i), p.ints[0][i]);
    for (size_t i = 0; i < p.floats[0].size(); ++i)
        unit.setParamF(0, static_cast<int>(i), p.floats[0][i]);
    unit.setModen(3, 0);
    unit.setTempo(static_cast<float>(state.range(1)) / 100, -1, 0);
    Programme programme;
    unit.setFeed(&Programme::serve, &programme);
    std::vector<float> out[2] = {std::vector<float>(kBlock), std::vector<float>(kBlock)};
    float* bufs[2] = {out[0].data(), out[1].data()};
    timeBlocks(state, kBlock, kRate, [&] {
        unit.make(0, bufs, kBlock, 0, false, false);
        benchmark::DoNotOptimize(out[0].data());
    });
}

void ReducedEngine(benchmark::State& state)
{
    dumbeddy d(kRate, 2, 8);
    const float user[25] = {0.7f, 0.3f, 0.5f, 0.01f, 0.05f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.5f,
                            0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.1f, 0.2f};
    for (int i = 0; i < 25; ++i)
        d.setParamEff(i, user[i], 1);
    d.setiParamEff(0, static_cast<int>(state.range(0)), 1);
    Programme programme;
    std::vector<float> out[2] = {std::vector<float>(kBlock), std::vector<float>(kBlock)};
    float* bufs[2] = {out[0].data(), out[1].data()};
    timeBlocks(state, kBlock, kRate, [&] { effectBlock(d, programme, bufs); });
}

} // namespace

BENCHMARK(EightBandEffect)->ArgName("quality")->DenseRange(1, 5);
BENCHMARK(EightBandTempoMode)->ArgNames({"quality", "tempo_percent"})->ArgsProduct({{0, 1, 2, 3, 4}, {103, 125}});
// Band count setting 0, 1, 2: 8, 6 and 4 bands.
BENCHMARK(ReducedEngine)->ArgName("bands_setting")->DenseRange(0, 2);
