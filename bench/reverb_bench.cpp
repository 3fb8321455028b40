// The three reverb effect types ("Reverb" 5, "Reverb HC" 14, "Reverb Fade"
// 16) over a whole file of 60 s of stereo programme in 128-frame blocks,
// beside sox's reverb on the same file as a WAV (when sox is installed).
//
//   build/bench/reverb_bench
//
// ZEMBRIO_BENCH_SECONDS shortens the file (for instruction counts under
// callgrind; bench/wholefile.h has the other settings). Valgrind shows the
// program no AVX-512, so under callgrind the reverbs run their 256-bit
// kernels even where the processor has the 512-bit ones: the counts are
// those of the 256-bit kernels, the times those of the widest.
// ZEMBRIO_BENCH_VECTORS=128 or 256 runs the narrower kernels for the times.
//
// ReverbChanges: the reverbs play while their preset (and, for "Reverb
// Fade", its quality, detune and all-pass order; "Reverb HC" switches
// between two loaded test presets) changes. Each block's processing is
// timed (in thread CPU time) as the output callback runs it; the setting
// call before it is timed apart, as the thread that sets the parameter runs
// it. Reported: the largest block that applied a change, beside the largest
// and the median of the other blocks of the same run (the peer), the
// largest setting call, and the block's duration.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/wholefile.h"
#include "core/widevectors.h"
#include "effects/eff.h"
#include "effects/effchain.h"
#include "tests/engine/conv_support.h"
#include "tests/engine/effects/reverb/reverb_preset_fixture.h"
#include "vorta.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 128;
double envOr(const char* name, double fallback)
{
    const char* v = std::getenv(name);
    return v != nullptr && *v ? std::atof(v) : fallback;
}

const double kSeconds = envOr("ZEMBRIO_BENCH_SECONDS", 60);

struct Audio {
    Audio()
    {
        wholefile::programme(left, right, kSeconds, kRate);
        std::vector<int16_t> pcm(left.size() * 2);
        for (size_t i = 0; i < left.size(); ++i) {
            pcm[2 * i] = static_cast<int16_t>(left[i] * 16000);
            pcm[2 * i + 1] = static_cast<int16_t>(right[i] * 16000);
        }
        wav = fixtureFolder() + "/reverb-programme.wav";
        writeWav16(wav, kRate, 2, pcm);
    }
    std::vector<float> left, right;
    std::string wav;
};

const Audio& audio()
{
    static const Audio a;
    return a;
}

// Settings about the middle of every knob, the mix at full wet.
void configure(VortaEffect* e, int type)
{
    const int count = type == 14 ? 25 : type == 16 ? 14 : 10;
    for (int i = 0; i < count; ++i)
        UpdateEffectfParam(e, i, 0.5f);
    UpdateEffectfParam(e, 0, 1.0f);
}

bool runReverb(int type)
{
    VortaEffect* e = CreateEffect(kRate, type, false);
    configure(e, type);
    UpdateEffectEnabled(e, true);
    static_cast<effect*>(e)->resetA();
    VortaEffChain* chain = effChain_new();
    UpdateEffectChainStart(chain);
    UpdateEffectChainIndex(chain, 0, e);
    UpdateEffectChainStop(chain);
    static_cast<effChain*>(chain)->setValues(2, kRate);
    const Audio& a = audio();
    std::vector<float> l(kBlock), r(kBlock);
    float* ch[2] = {l.data(), r.data()};
    for (size_t at = 0; at + kBlock <= a.left.size(); at += kBlock) {
        std::copy_n(a.left.begin() + static_cast<long>(at), kBlock, l.begin());
        std::copy_n(a.right.begin() + static_cast<long>(at), kBlock, r.begin());
        doEffCont(static_cast<effChain*>(chain), ch, nullptr, kBlock);
        benchmark::DoNotOptimize(l.data());
    }
    DestroyEffect(e);
    effChain_del(chain);
    return true;
}

bool soxReverb()
{
    const std::string command = "sox -q '" + audio().wav + "' -n reverb";
    return std::system(command.c_str()) == 0;
}

bool haveSox()
{
    return std::system("command -v sox > /dev/null 2>&1") == 0;
}

// The kernels' width that ZEMBRIO_BENCH_VECTORS asks for (128, 256; the
// widest the processor has otherwise).
void chooseVectors()
{
    const char* bits = std::getenv("ZEMBRIO_BENCH_VECTORS");
    if (bits == nullptr || !*bits)
        return;
    simd::wideVectors = std::atoi(bits) >= 256 && simd::wideAvailable();
    simd::widestVectors = std::atoi(bits) >= 512 && simd::widestAvailable();
}

void Reverb(benchmark::State& state)
{
    chooseVectors();
    const int type = static_cast<int>(state.range(0));
    state.SetLabel(type == 5 ? "Reverb" : type == 14 ? "Reverb HC" : "Reverb Fade");
    audio();
    if (haveSox())
        wholefile::paired(state, kSeconds, 5, [&] { return runReverb(type); }, soxReverb);
    else
        wholefile::paired(state, kSeconds, 5, [&] { return runReverb(type); });
}

// The calling thread's CPU time: a block's own work, without the time the
// busy machine gave other threads meanwhile.
double nowMicroseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e6 * static_cast<double>(t.tv_sec) + 1e-3 * static_cast<double>(t.tv_nsec);
}

// The integer changes of the run: "Reverb" its preset, "Reverb Fade" its
// preset, quality, detune and all-pass order in turn.
void changeSettings(VortaEffect* e, int type, int change)
{
    if (type == 5) {
        UpdateEffectiParam(e, 0, 0, change % 3);
        return;
    }
    if (type == 14) {
        UpdateEffectiParam(e, 0, 0, 1 + change % 2);
        return;
    }
    if (change % 4 == 0) {
        UpdateEffectiParam(e, 0, 0, change / 4 % 3);
        return;
    }
    const int index = change % 4;
    const int values[4][3] = {{}, {0, 1, 3}, {0, 2, 3}, {0, 1, 0}};
    UpdateEffectiParam(e, 0, index, values[index][change / 4 % 3]);
}

struct BlockTimes {
    double rebuildLargest = 0; // the blocks that applied a change
    double otherLargest = 0;
    double otherMedian = 0;
    double settingLargest = 0;
    int changes = 0;
    int rebuilds = 0;
};

// The integers a block applied (the ones the model is rebuilt for).
bool appliedMoved(VortaEffect* e, const int (&before)[4])
{
    return !std::equal(before, before + 4, static_cast<effect*>(e)->iApplied[0]);
}

// The reverb over the programme, its settings changed every `every` blocks.
BlockTimes timeBlocks(int type, int every)
{
    VortaEffect* e = CreateEffect(kRate, type, false);
    configure(e, type);
    if (type == 14) {
        loadTestPreset(eff_getptr(e, 0), 1);
        loadTestPreset(eff_getptr(e, 0), 2);
        UpdateEffectiParam(e, 0, 0, 1);
    }
    UpdateEffectEnabled(e, true);
    static_cast<effect*>(e)->resetA();
    VortaEffChain* chain = effChain_new();
    UpdateEffectChainStart(chain);
    UpdateEffectChainIndex(chain, 0, e);
    UpdateEffectChainStop(chain);
    static_cast<effChain*>(chain)->setValues(2, kRate);
    const Audio& a = audio();
    std::vector<float> l(kBlock), r(kBlock);
    float* ch[2] = {l.data(), r.data()};
    std::vector<double> others;
    BlockTimes out;
    int block = 0;
    for (size_t at = 0; at + kBlock <= a.left.size(); at += kBlock, ++block) {
        if (block > 0 && block % every == 0) {
            const double t = nowMicroseconds();
            changeSettings(e, type, ++out.changes);
            out.settingLargest = std::max(out.settingLargest, nowMicroseconds() - t);
        }
        std::copy_n(a.left.begin() + static_cast<long>(at), kBlock, l.begin());
        std::copy_n(a.right.begin() + static_cast<long>(at), kBlock, r.begin());
        int applied[4];
        std::copy_n(static_cast<effect*>(e)->iApplied[0], 4, applied);
        const double t = nowMicroseconds();
        doEffCont(static_cast<effChain*>(chain), ch, nullptr, kBlock);
        const double took = nowMicroseconds() - t;
        benchmark::DoNotOptimize(l.data());
        if (block > 0 && appliedMoved(e, applied)) {
            out.rebuildLargest = std::max(out.rebuildLargest, took);
            ++out.rebuilds;
        } else {
            others.push_back(took);
        }
    }
    DestroyEffect(e);
    effChain_del(chain);
    out.otherLargest = *std::max_element(others.begin(), others.end());
    out.otherMedian = wholefile::median(others);
    return out;
}

void ReverbChanges(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    state.SetLabel(type == 5 ? "Reverb" : type == 14 ? "Reverb HC" : "Reverb Fade");
    // "Reverb" and "Reverb HC" apply a change once they have faded out, up to
    // 1000 blocks later.
    const int every = type == 16 ? 50 : 1500;
    for (auto _ : state) {
        const BlockTimes t = timeBlocks(type, every);
        state.counters["changes"] = t.changes;
        state.counters["rebuilds"] = t.rebuilds;
        state.counters["rebuild_block_max_us"] = t.rebuildLargest;
        state.counters["other_block_max_us"] = t.otherLargest;
        state.counters["other_block_median_us"] = t.otherMedian;
        state.counters["setting_call_max_us"] = t.settingLargest;
        state.counters["block_duration_us"] = 1e6 * kBlock / kRate;
    }
}

} // namespace

BENCHMARK(ReverbChanges)->Arg(5)->Arg(14)->Arg(16)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Reverb)->Arg(5)->Arg(14)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond);
