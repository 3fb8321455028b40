// Every tempo mode (0 to 10, each with its factory defaults) stretching a
// whole file of 60 s of stereo programme at tempo 1.25 in 512-frame blocks
// through the tempo-mode unit, paired in the same rounds with Rubber Band
// (R2, real-time mode) doing the same stretch; and Rubber Band R3 and
// SoundTouch (when its package is there) on the same file. Seconds of the
// file's audio per second of CPU time.
//
//   build/bench/tempo_bench

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>
#ifdef ZEMBRIO_HAVE_SOUNDTOUCH
#include <soundtouch/SoundTouch.h>
#endif

#include "bench/rubberband_peer.h"
#include "bench/wholefile.h"
#include "tempo/tempomode.h"
#include "tests/engine/tempomode_params.h"
#include "vorta.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 512;
constexpr double kSeconds = 60;
// At this tempo 60 s of source become 48 s of output. The figures count the 60 s of source.
constexpr double kTempo = 1.25;

struct File {
    File() { wholefile::programme(left, right, kSeconds, kRate); }
    std::vector<float> left, right;
};

const File& file()
{
    static const File f;
    return f;
}

// Serves the file once, then silence.
struct Source {
    // Frames handed out so far. It goes on counting through the silence, so done() stays true once
    // reached.
    size_t position = 0;
    void read(float** bufs, int frames)
    {
        const File& f = file();
        for (int i = 0; i < frames; ++i, ++position) {
            const bool inside = position < f.left.size();
            bufs[0][i] = inside ? f.left[position] : 0.0f;
            bufs[1][i] = inside ? f.right[position] : 0.0f;
        }
    }
    // Tells that the input is used up, not that the output is drained: what a stretcher still
    // holds at that moment is left there.
    bool done() const { return position >= file().left.size(); }
    static void serve(void* context, float** bufs, int frames) { static_cast<Source*>(context)->read(bufs, frames); }
};

bool tempoModeRun(int mode)
{
    tempoMode unit(kRate, 2, 0, true);
    stretch::applyParameters(unit, stretch::modeDefaults(mode));
    unit.setModen(mode, 0);
    unit.setTempo(static_cast<float>(kTempo), -1, 0);
    // Mode 5 gets the tempo as heard, 120 * 1.25 = 150 BPM; the other modes get the programme's
    // own 120.
    unit.setBPM(mode == 5 ? 120 * kTempo : 120);
    Source source;
    unit.setFeed(&Source::serve, &source);
    std::vector<float> out[2] = {std::vector<float>(kBlock), std::vector<float>(kBlock)};
    float* bufs[2] = {out[0].data(), out[1].data()};
    // A block of 512 output frames uses up about 640 source frames at 1.25, so the 2,646,000
    // frames of the file take about 4,130 calls.
    while (!source.done()) {
        unit.make(0, bufs, kBlock, 0, false, false);
        benchmark::DoNotOptimize(out[0].data());
    }
    // paired() stops the benchmark on false; this run has no failure to report.
    return true;
}

bool rubberBandRun(bool finer)
{
    RubberBandPeer peer(kRate, kBlock, finer, kTempo);
    Source source;
    while (!source.done())
        peer.block(source);
    return true;
}

void TempoModeFile(benchmark::State& state)
{
    // The comma expression in a static initialiser runs the global set-up once per process, before
    // the first unit is built, however many modes are run.
    static const bool measured = (global_austretch_init(kRate, 2), true);
    (void)measured;
    const int mode = static_cast<int>(state.range(0));
    // Builds the programme before the clock starts. Otherwise the first read inside a timed round
    // would build it, and its cost would count as stretching.
    file();
    wholefile::paired(state, kSeconds, 3, [&] { return tempoModeRun(mode); }, [] { return rubberBandRun(false); });
}

void RubberBandFinerFile(benchmark::State& state)
{
    wholefile::paired(state, kSeconds, 3, [] { return rubberBandRun(true); });
}

#ifdef ZEMBRIO_HAVE_SOUNDTOUCH
void SoundTouchFile(benchmark::State& state)
{
    wholefile::paired(state, kSeconds, 3, [] {
        soundtouch::SoundTouch s;
        s.setSampleRate(kRate);
        s.setChannels(2);
        s.setTempo(kTempo);
        Source source;
        std::vector<float> in[2] = {std::vector<float>(kBlock), std::vector<float>(kBlock)};
        float* ins[2] = {in[0].data(), in[1].data()};
        std::vector<float> interleaved(2 * kBlock), out(2 * kBlock);
        while (!source.done()) {
            // Without the second condition an exhausted source would go on feeding silence until a
            // whole block was ready.
            while (s.numSamples() < static_cast<unsigned>(kBlock) && !source.done()) {
                source.read(ins, kBlock);
                for (int i = 0; i < kBlock; ++i) {
                    interleaved[static_cast<size_t>(2 * i)] = in[0][static_cast<size_t>(i)];
                    interleaved[static_cast<size_t>(2 * i + 1)] = in[1][static_cast<size_t>(i)];
                }
                // SoundTouch counts frames, not floats: 512 here stands for the 1024 interleaved
                // values.
                s.putSamples(interleaved.data(), kBlock);
            }
            s.receiveSamples(out.data(), kBlock);
            benchmark::DoNotOptimize(out.data());
        }
        return true;
    });
}
BENCHMARK(SoundTouchFile)->Iterations(1)->Unit(benchmark::kSecond);
#endif

} // namespace

// One iteration is enough because paired() repeats the run itself, three rounds by default, and
// takes medians.
BENCHMARK(TempoModeFile)->ArgName("mode")->DenseRange(0, 10)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(RubberBandFinerFile)->Iterations(1)->Unit(benchmark::kSecond);
