// Decoding a 5-minute file completely through the decoder interface
// (conv_create, conv_create_finish to the end) beside FFmpeg's own decoding
// of the same file (ffmpeg -f null). Fixtures: scripts/make-test-audio.

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "tests/engine/conv_support.h"
#include "vorta.h"

namespace {

const char* const kFormats[] = {"mp3", "flac", "m4a"};

std::string longFile(int format)
{
    return fixtureFolder("long") + "/long." + kFormats[format];
}

void engineDecode(benchmark::State& state)
{
    static bool ready = [] {
        setappname("Zembrio");
        conv_module_init();
        conv_initRamMode(1u << 30, 44100);
        return true;
    }();
    (void)ready;
    static ConversionThreadStandIn thread;
    const std::string path = longFile(static_cast<int>(state.range(0)));
    int frames = 0;
    for (auto _ : state) {
        convs* reader = openReader(path, 0, 2);
        if (reader == nullptr) {
            state.SkipWithError("the file did not decode");
            return;
        }
        frames = convs_durationsamples(reader);
        conv_delete(reader);
        conv_module_clean(-1, nullptr); // the next round decodes again
    }
    state.SetLabel(kFormats[state.range(0)]);
    state.counters["frames"] = frames;
}

void ffmpegDecode(benchmark::State& state)
{
    const std::string command =
        "ffmpeg -nostdin -v error -threads 1 -i '" + longFile(static_cast<int>(state.range(0))) + "' -f null -";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
    state.SetLabel(kFormats[state.range(0)]);
}

} // namespace

BENCHMARK(engineDecode)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(ffmpegDecode)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
