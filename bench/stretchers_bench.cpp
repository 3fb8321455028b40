// Tempo modes 0 (system time-pitch unit), 1 (multiband), 2 (time domain), 4
// (block and grain), 5 (beat blocks), 6 (phase vocoder), 7 (block overlap), 8 (accumulating
// beats), 9 (peak-triggered copies) and 10 (loop and mix) through the
// tempo-mode unit, each with its factory defaults, on 512-frame stereo blocks
// at 44100 Hz (the programme at 120 BPM), at
// tempo 1.03 and 1.25, beside Rubber Band (R2 and R3, real-time mode) and
// SoundTouch doing the same stretch. "us_per_block" is the time per block,
// "x_realtime" how many times faster than the block's duration (11.6 ms).
//
//   build/bench/stretchers_bench

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#ifdef ZEMBRIO_HAVE_SOUNDTOUCH
#include <soundtouch/SoundTouch.h>
#endif

#include "bench/blocktiming.h"
#include "bench/rubberband_peer.h"
#include "tempo/tempomode.h"
#include "tests/engine/tempomode_params.h"
#include "vorta.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 512;
constexpr int kSource = 20 * kRate;  // frames of programme, played in a loop

// Music-like programme: a bass line and a chord with a beat, and clicks.
struct Programme {
    Programme() : ch{std::vector<float>(kSource), std::vector<float>(kSource)}
    {
        for (int i = 0; i < kSource; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double beat = std::fmod(t * 2.0, 1.0);
            const double click = beat < 0.01 ? 0.5 * std::sin(2 * M_PI * 2000 * t) : 0;
            const double tone = 0.4 * std::sin(2 * M_PI * 55 * t) * (beat < 0.3 ? 1.0 : 0.5)
                + 0.15 * (std::sin(2 * M_PI * 440 * t) + std::sin(2 * M_PI * 554.4 * t) + std::sin(2 * M_PI * 659.3 * t));
            ch[0][static_cast<size_t>(i)] = static_cast<float>(tone + click);
            ch[1][static_cast<size_t>(i)] = static_cast<float>(tone * 0.9 + click);
        }
    }
    std::vector<float> ch[2];
};

const Programme& programme()
{
    static const Programme p;
    return p;
}

// Serves the programme in a loop.
struct Loop {
    long long position = 0;
    void read(float** bufs, int frames)
    {
        const Programme& p = programme();
        for (int i = 0; i < frames; ++i, ++position) {
            const size_t at = static_cast<size_t>(position % kSource);
            bufs[0][i] = p.ch[0][at];
            bufs[1][i] = p.ch[1][at];
        }
    }
    static void serve(void* context, float** bufs, int frames) { static_cast<Loop*>(context)->read(bufs, frames); }
};

void TempoMode(benchmark::State& state)
{
    static const bool measured = (global_austretch_init(kRate, 2), true);
    (void)measured;
    const int mode = static_cast<int>(state.range(0));
    const float tempo = static_cast<float>(state.range(1)) / 100;
    tempoMode unit(kRate, 2, 0, true);
    stretch::applyParameters(unit, stretch::modeDefaults(mode));
    unit.setModen(mode, 0);
    unit.setTempo(tempo, -1, 0);
    // The beat-block stretcher follows the beat: it is told the programme's
    // BPM at the tempo, as a deck tells it.
    unit.setBPM(mode == 5 ? 120 * tempo : 120);
    Loop loop;
    unit.setFeed(&Loop::serve, &loop);
    std::vector<float> out[2] = {std::vector<float>(kBlock), std::vector<float>(kBlock)};
    float* bufs[2] = {out[0].data(), out[1].data()};
    timeBlocks(state, kBlock, kRate, [&] {
        unit.make(0, bufs, kBlock, 0, false, false);
        benchmark::DoNotOptimize(out[0].data());
    });
}

void RubberBandStretch(benchmark::State& state)
{
    const bool finer = state.range(0) == 3;
    const double tempo = static_cast<double>(state.range(1)) / 100;
    RubberBandPeer peer(kRate, kBlock, finer, tempo);
    Loop loop;
    timeBlocks(state, kBlock, kRate, [&] { peer.block(loop); });
}

#ifdef ZEMBRIO_HAVE_SOUNDTOUCH
void SoundTouchStretch(benchmark::State& state)
{
    const double tempo = static_cast<double>(state.range(0)) / 100;
    soundtouch::SoundTouch s;
    s.setSampleRate(kRate);
    s.setChannels(2);
    s.setTempo(tempo);
    Loop loop;
    std::vector<float> in[2] = {std::vector<float>(kBlock), std::vector<float>(kBlock)};
    float* ins[2] = {in[0].data(), in[1].data()};
    std::vector<float> interleaved(2 * kBlock), out(2 * kBlock);
    auto block = [&] {
        while (s.numSamples() < static_cast<unsigned>(kBlock)) {
            loop.read(ins, kBlock);
            for (int i = 0; i < kBlock; ++i) {
                interleaved[static_cast<size_t>(2 * i)] = in[0][static_cast<size_t>(i)];
                interleaved[static_cast<size_t>(2 * i + 1)] = in[1][static_cast<size_t>(i)];
            }
            s.putSamples(interleaved.data(), kBlock);
        }
        s.receiveSamples(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    };
    timeBlocks(state, kBlock, kRate, block);
}
BENCHMARK(SoundTouchStretch)->ArgName("tempo_percent")->Arg(103)->Arg(125);
#endif

} // namespace

BENCHMARK(TempoMode)->ArgNames({"mode", "tempo_percent"})->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {103, 125}});
BENCHMARK(RubberBandStretch)->ArgNames({"engine", "tempo_percent"})->ArgsProduct({{2, 3}, {103, 125}});
