// The mixer pass (SC::outputMake on blocks of 256 or 64 frames) with 0, 2
// and 5 playing decks, each with its equaliser at work, and the master
// equaliser, multiband limiter, levellers and limiter on: median and 99.9th
// percentile of the time per block beside the block's real-time length. The
// fixed cost of a block: two systems alike render the same audio, one in a
// 256-frame block, the other in four of 64, paired in every iteration; the
// median of (4 x t64 - t256) / 3 is what a block costs beyond its frames.
// And a 2-deck automix bounce of five minutes of music-like audio (tone
// mixtures with drum-like clicks), as rendered seconds per wall-clock second
// and per second of the process's CPU time (all its threads). Beside it, when
// sox is installed, the same two files mixed by sox with the same cross-fade
// into a file of the same length through its compander twice (a compressor
// with a 50 ms delay, then a limiter), as a peer for the cost of a bounce:
// "peer_rendered_s_per_cpu_s" from the CPU time of the sox processes, and
// "peer_over_ours", their CPU time over ours; the two alternate.
//
//   build/bench/mix_bench --benchmark_filter=automix
//
// The generated files and the engine's temporary files go into a folder of
// their own under /tmp, removed when the benchmark ends.

#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/deck/player.h"
#include "engine/system/pplasetting.h"
#include "engine/system/sys.h"
#include "tests/engine/conv_support.h"
#include "tests/engine/deck_support.h"
#include "tests/engine/mix_support.h"
#include "tests/engine/soundsystem_fixture.h"
#include "vorta.h"

namespace {

constexpr int kRate = 44100;

using Clock = std::chrono::steady_clock;

void setUp()
{
    static const bool ready = [] {
        static char folder[] = "/tmp/zembrio-mix-bench-XXXXXX";
        if (mkdtemp(folder) != nullptr) {
            setenv("HOME", folder, 1);
            setenv("XDG_DATA_HOME", folder, 1);
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            });
        }
        setappname("Zembrio");
        conv_module_init();
        conv_initRamMode(1u << 30, kRate);
        System_Init();
        setDeckGlobals();
        return true;
    }();
    (void)ready;
}

// A chord of four tones on `root` that swells and changes every two bars,
// with a click of decaying noise on every beat at 120 BPM.
std::string musicFile(const std::string& name, double seconds, double root)
{
    const int frames = static_cast<int>(seconds * kRate);
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * 2);
    const double ratios[2][4] = {{1, 1.25, 1.5, 2}, {1.125, 1.333, 1.6875, 2.25}};
    const int beat = kRate / 2;
    uint32_t noise = 12345;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double* chord = ratios[(i / (8 * beat)) % 2];
        double x = 0;
        for (int k = 0; k < 4; ++k)
            x += 0.08 * std::sin(2 * M_PI * root * chord[k] * t + k);
        x *= 0.75 + 0.25 * std::sin(2 * M_PI * 0.25 * t);
        noise = noise * 1664525u + 1013904223u;
        const double click = (static_cast<double>(noise >> 8) / (1 << 24) - 0.5) * 0.8;
        x += click * std::exp(-static_cast<double>(i % beat) / 300);
        const auto v = static_cast<int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767));
        pcm[2 * static_cast<size_t>(i)] = v;
        pcm[2 * static_cast<size_t>(i) + 1] = static_cast<int16_t>(v * 0.9);
    }
    const std::string path = std::string(getenv("HOME")) + "/" + name + ".wav";
    writeWav16(path, kRate, 2, pcm);
    return path;
}

// A system with the master chain of the pass at work and `count` playing
// decks on files long enough for `frames` of output.
struct PassSystem {
    PassSystem(int count, double frames, const std::string& tag)
    {
        sc = systemWithoutStream(2, 0, -1);
        SoundSystem_SetMasterLevel(sc, 1);
        SoundSystem_SetLimiterActive(sc, true);
        SoundSystem_SettripleqGain(sc, 0, false, true, 0.65f);
        SoundSystem_SettripleqGain(sc, 3, false, true, 0.4f);
        const double seconds = frames / kRate + 5;
        for (int d = 0; d < count; ++d) {
            Deck deck = deckOnFile(musicFile(tag + "_" + std::to_string(d), seconds, 196 + 30 * d));
            if (deck.player == nullptr) {
                ok = false;
                return;
            }
            SettripleqGain(deck.player, 0, false, true, 0.3f);
            SettripleqGain(deck.player, 2, false, true, 0.7f);
            SC_setpplaSetting(sc, kSlots[d], &settings[d]);
            SoundSystem_SetDeckStructure(sc, kSlots[d], deck.player);
            player_controls(deck.player, 1, 0, 0, 0);
            decks.push_back(deck);
        }
        SoundSystem_SetNowPlaying(sc, 0);
    }
    ~PassSystem()
    {
        for (size_t d = 0; d < decks.size(); ++d)
            SoundSystem_ClearDeckStructure(sc, kSlots[d]);
        endSystem(sc);
        for (Deck& deck : decks)
            deleteDeck(deck);
    }
    // The fill thread's work, outside the measured pass.
    void fill()
    {
        for (Deck& deck : decks)
            for (int i = 0; i < 32 && deck.player->fill(false); ++i) {
            }
    }
    double timedBlock(int frames)
    {
        const auto start = Clock::now();
        sc->outputMake(nullptr, frames);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    static constexpr int kSlots[5] = {0, 1, 15, 16, 17};
    SC* sc;
    pplaSetting settings[5];
    std::vector<Deck> decks;
    bool ok = true;
};

// CPU time of every thread of the process: the bounce runs on one engine
// thread while the others mostly sleep.
double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// CPU time of the programs this process ran and waited for.
double childSeconds()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
        + 1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

bool haveSox() { return std::system("command -v sox > /dev/null 2>&1") == 0; }

// The bounce's mix in sox: the first file fading out over its last 10 s from
// 290 s, the second fading in over 10 s from 290 s, both at full level, 300 s
// written as 16-bit WAV. The CPU seconds of the sox processes, or -1. (sox
// fails on a second compander with a delay, and exits with 0: the file's
// length tells.)
double soxBounce(const std::string& first, const std::string& second)
{
    const std::string out = std::string(getenv("HOME")) + "/sox_bounce.wav";
    const std::string command = "sox -q -m -v 1 \"|sox -q '" + first + "' -p fade t 0 300 10\" -v 1 \"|sox -q '" + second
        + "' -p fade t 10 pad 290\" -b 16 '" + out
        + "' trim 0 300 compand 0.002,0.4 6:-70,-60,-20 -5 -90 0.05 compand 0.005,5 -6,-6,0,-1 0 -90";
    const double start = childSeconds();
    if (std::system(command.c_str()) != 0)
        return -1;
    const double seconds = childSeconds() - start;
    std::error_code error;
    const auto bytes = std::filesystem::file_size(out, error);
    return !error && bytes >= static_cast<std::uintmax_t>(300) * kRate * 4 ? seconds : -1;
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(values.size() * q))];
}

// Arguments: decks, frames per block.
void mixerPass(benchmark::State& state)
{
    setUp();
    const int count = static_cast<int>(state.range(0));
    const int block = static_cast<int>(state.range(1));
    PassSystem pass(count, static_cast<double>(state.max_iterations) * block, "pass");
    if (!pass.ok) {
        state.SkipWithError("a deck's file did not decode");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        pass.fill();
        const double seconds = pass.timedBlock(block);
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    const double realTime = static_cast<double>(block) / kRate;
    const double median = quantile(times, 0.5), p999 = quantile(times, 0.999);
    state.counters["median_us"] = median * 1e6;
    state.counters["p99.9_us"] = p999 * 1e6;
    state.counters["block_us"] = realTime * 1e6;
    state.counters["median_of_block"] = median / realTime;
    state.counters["p99.9_of_block"] = p999 / realTime;
}

// Argument: decks. Each iteration renders 256 frames on each of two systems
// alike: in one block on the first, in four blocks of 64 on the second.
void fixedBlockCost(benchmark::State& state)
{
    setUp();
    const int count = static_cast<int>(state.range(0));
    const double frames = static_cast<double>(state.max_iterations) * 256;
    PassSystem whole(count, frames, "whole"), quarters(count, frames, "quarters");
    if (!whole.ok || !quarters.ok) {
        state.SkipWithError("a deck's file did not decode");
        return;
    }
    std::vector<double> fixed, t256, t64;
    for (auto _ : state) {
        whole.fill();
        quarters.fill();
        const double one = whole.timedBlock(256);
        double four = 0;
        for (int q = 0; q < 4; ++q)
            four += quarters.timedBlock(64);
        state.SetIterationTime(one + four);
        t256.push_back(one);
        t64.push_back(four / 4);
        fixed.push_back((four - one) / 3);
    }
    state.counters["fixed_per_block_us"] = quantile(fixed, 0.5) * 1e6;
    state.counters["median_256_us"] = quantile(t256, 0.5) * 1e6;
    state.counters["median_64_us"] = quantile(t64, 0.5) * 1e6;
}

void automixBounce(benchmark::State& state)
{
    setUp();
    const std::string first = musicFile("bounce_first", 300, 220);
    const std::string second = musicFile("bounce_second", 40, 247);
    const bool peer = haveSox();
    for (auto _ : state) {
        Deck a = deckOnFile(first);
        Deck b = deckOnFile(second);
        if (a.player == nullptr || b.player == nullptr) {
            state.SkipWithError("a deck's file did not decode");
            return;
        }
        SC* sc = SoundSystem_Create(System_GetNumDevices() + 10, -1, 2, 0, -1, false, false, 512, kRate, 1, false,
                                    nullptr);
        SoundSystem_SetMasterLevel(sc, 1);
        SoundSystem_SetLimiterActive(sc, true);
        SoundSystem_SetDeckStructure(sc, 0, a.player);
        SoundSystem_SetDeckStructure(sc, 1, b.player);
        SoundSystem_SetNowPlaying(sc, 0);
        SetAutomixProperties(a.player, 290 * kRate, 10 * kRate, -1, 0, 290 * kRate, 0, 0, 0, 0, 0);
        SetAutomixProperties(b.player, -1, 0, 10 * kRate, 0, -1, 0, 0, 0, 0, 0);
        player_controls(a.player, 1, 0, 0, 0);

        const auto start = Clock::now();
        const double cpuStart = processSeconds();
        SoundSystem_SetBounceMode(sc, true);
        waitUntil([&] { return SoundSystem_TransitionDone(sc); }, 600);
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = processSeconds() - cpuStart;
        const float measured = SC_BounceRate(sc);
        SoundSystem_SetBounceMode(sc, false);
        const double rendered = static_cast<double>(SoundSystem_GetRecordPosition(sc)) / kRate;
        state.SetIterationTime(wall);
        state.counters["rendered_s"] = rendered;
        state.counters["rendered_s_per_s"] = rendered / wall;
        state.counters["rendered_s_per_cpu_s"] = rendered / cpu;
        state.counters["engine_bounce_rate"] = measured;
        if (peer) {
            const double peerCpu = soxBounce(first, second);
            if (peerCpu > 0) {
                state.counters["peer_rendered_s_per_cpu_s"] = 300 / peerCpu;
                state.counters["peer_over_ours"] = peerCpu / cpu;
            }
        }

        if (convs* recording = SoundSystem_RecordStop(sc))
            conv_delete(recording);
        SoundSystem_Close(sc);
        SoundSystem_CloseEnd(sc);
        deleteDeck(a);
        deleteDeck(b);
    }
}

} // namespace

BENCHMARK(mixerPass)
    ->ArgNames({"decks", "frames"})
    ->ArgsProduct({{0, 2, 5}, {256, 64}})
    ->Iterations(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(fixedBlockCost)->ArgName("decks")->Arg(0)->Arg(2)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(automixBounce)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);
