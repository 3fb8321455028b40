// The master bus's equaliser, clip limiter and multiband limiter on 256-frame
// stereo blocks at 44100 Hz. Besides the time per block, "rt_percent" gives the
// time as a percentage of the block's duration (5.8 ms). The multiband limiter
// as the sound system runs it (its band compressors at their construction
// defaults) and with working settings is also timed at 64 and 256 frames with
// the band compressors' detector resting while it can find nothing and with the
// plain detector, in the same run. The multiband limiter's three-band split of
// both channels is timed alone in 128-bit and (where the processor has AVX2)
// 256-bit vectors, with "ns_per_frame" beside the time per block.
//
//   build/bench/dynamics_bench

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/dcomp.h"
#include "core/deq.h"
#include "core/widevectors.h"
#include "effects/eqstate.h"
#include "effects/mbandlim.h"
#include "effects/zmcompress.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 256;
constexpr int kSource = 10 * kRate;  // frames of test programme, played in a loop

// Music-like programme: a bass line, a few partials and noise, peaking above
// full scale now and then so that the limiters work.
struct Programme {
    Programme() : left(kSource), right(kSource)
    {
        std::mt19937 random(3);
        std::uniform_real_distribution<float> noise(-0.15f, 0.15f);
        for (int i = 0; i < kSource; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double beat = std::fmod(t * 2.0, 1.0) < 0.1 ? 1.0 : 0.4;
            const double tone = 0.6 * std::sin(2 * M_PI * 55 * t) * beat + 0.2 * std::sin(2 * M_PI * 440 * t) +
                                0.1 * std::sin(2 * M_PI * 3520 * t);
            left[i] = static_cast<float>(tone) + noise(random);
            right[i] = static_cast<float>(tone * 0.9) + noise(random);
        }
    }
    std::vector<float> left, right;
};

const Programme& programme()
{
    static const Programme p;
    return p;
}

struct Equaliser {
    Equaliser()
    {
        const int kinds[3] = {5, 4, 6};
        const float freq[3] = {100, 1000, 8000}, q[3] = {0.5f, 0.3f, 0.5f}, gain[3] = {4, -3, 2};
        for (int b = 0; b < 3; ++b) {
            band[b] = deq_create(kRate, kinds[b], 2, false, 0);
            deq_setparam(band[b], 0, freq[b]);
            deq_setparam(band[b], 2, q[b]);
            deq_setparam(band[b], 1, gain[b]);
        }
    }
    ~Equaliser()
    {
        for (deq* b : band)
            deq_freethru(b);
    }
    void process(float** ch)
    {
        for (deq* b : band)
            b->process(ch, nullptr, kBlock);
    }
    deq* band[3];
};

dcomp* masterLimiter()
{
    dcomp* d = dcomp_create(kRate, 2, 1);
    dcomp_setlookahead(d, 0.045f);
    const float params[5] = {0.92f, 0.005f, 5, 1, 0.96f};
    for (int i = 0; i < 5; ++i)
        dcomp_setvalue(d, i, params[i]);
    return d;
}

void setUpMultiband(mbandlim& lim)
{
    for (int b = 0; b < 3; ++b) {
        lim.paramf(3 + 6 * b, 0.4f);   // threshold
        lim.paramf(4 + 6 * b, 0.3f);   // attack
        lim.paramf(5 + 6 * b, 0.4f);   // release
        lim.paramf(6 + 6 * b, 0.8f);   // ratio
        lim.paramf(7 + 6 * b, 0.5f);   // output
    }
    lim.paramf(20, 0.5f);
}

// Copies the next block of the programme into the work block.
struct Feed {
    float left[kBlock], right[kBlock];
    float* ch[2] = {left, right};
    int pos = 0;
    void next()
    {
        const Programme& p = programme();
        std::copy_n(p.left.begin() + pos, kBlock, left);
        std::copy_n(p.right.begin() + pos, kBlock, right);
        pos = (pos + kBlock) % (kSource - kBlock);
    }
};

// Runs `work` once per iteration and adds "rt_percent": the time per block
// as a percentage of the block's duration.
template <typename Work>
void timeBlocks(benchmark::State& state, Work work)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        work();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perBlock = seconds / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["rt_percent"] = 100.0 * perBlock / (static_cast<double>(kBlock) / kRate);
}

void BM_EqLimiterMultiband(benchmark::State& state)
{
    Equaliser eq;
    dcomp* limiter = masterLimiter();
    mbandlim multiband(kRate, 2);
    setUpMultiband(multiband);
    Feed feed;
    timeBlocks(state, [&] {
        feed.next();
        eq.process(feed.ch);
        limiter->processClipLimit(feed.ch, kBlock, 0);
        multiband.process(feed.ch, kBlock);
        benchmark::DoNotOptimize(feed.left[0]);
    });
    dcomp_delete(limiter);
}
BENCHMARK(BM_EqLimiterMultiband);

void BM_Equaliser(benchmark::State& state)
{
    Equaliser eq;
    Feed feed;
    timeBlocks(state, [&] {
        feed.next();
        eq.process(feed.ch);
        benchmark::DoNotOptimize(feed.left[0]);
    });
}
BENCHMARK(BM_Equaliser);

void BM_ClipLimiter(benchmark::State& state)
{
    dcomp* limiter = masterLimiter();
    Feed feed;
    timeBlocks(state, [&] {
        feed.next();
        limiter->processClipLimit(feed.ch, kBlock, 0);
        benchmark::DoNotOptimize(feed.left[0]);
    });
    dcomp_delete(limiter);
}
BENCHMARK(BM_ClipLimiter);

void BM_Multiband(benchmark::State& state)
{
    mbandlim multiband(kRate, 2);
    setUpMultiband(multiband);
    Feed feed;
    timeBlocks(state, [&] {
        feed.next();
        multiband.process(feed.ch, kBlock);
        benchmark::DoNotOptimize(feed.left[0]);
    });
}
BENCHMARK(BM_Multiband);

// Arguments: frames per block, 1 for the resting detector or 0 for the plain
// one, and 0 for the band compressors at their construction defaults (as the
// sound system runs the limiter) or 1 for the settings above.
void BM_MultibandDetector(benchmark::State& state)
{
    const int frames = static_cast<int>(state.range(0));
    mbandlim multiband(kRate, 2);
    multiband.outputLevel = 0.7f;
    if (state.range(2) != 0)
        setUpMultiband(multiband);
    for (zmcompress* z : multiband.bandCompressor)
        z->detectorRests = state.range(1) != 0;
    const Programme& p = programme();
    std::vector<float> left(frames), right(frames);
    float* ch[2] = {left.data(), right.data()};
    int pos = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::copy_n(p.left.begin() + pos, frames, left.begin());
        std::copy_n(p.right.begin() + pos, frames, right.begin());
        pos = (pos + frames) % (kSource - frames);
        multiband.process(ch, frames);
        benchmark::DoNotOptimize(left[0]);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perBlock = seconds / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["rt_percent"] = 100.0 * perBlock / (static_cast<double>(frames) / kRate);
}
BENCHMARK(BM_MultibandDetector)
    ->ArgNames({"frames", "rests", "working"})
    ->ArgsProduct({{64, 256}, {0, 1}, {0, 1}});

// Argument: 1 for the 256-bit split, 0 for the 128-bit one.
void BM_BandSplit(benchmark::State& state)
{
    const bool was = simd::wideVectors;
    simd::wideVectors = state.range(0) != 0 && simd::wideAvailable();
    if (state.range(0) != 0 && !simd::wideVectors) {
        simd::wideVectors = was;
        state.SkipWithError("no AVX2 on this processor");
        return;
    }
    EQSTATE eq[2];
    for (EQSTATE& e : eq)
        e.old_initt(880, 2600, kRate, 0, true);  // the limiter's crossovers at construction
    std::vector<float> bands[3][2];
    for (auto& band : bands)
        for (auto& channel : band)
            channel.resize(kBlock);
    float* const low[2] = {bands[0][0].data(), bands[0][1].data()};
    float* const mid[2] = {bands[1][0].data(), bands[1][1].data()};
    float* const high[2] = {bands[2][0].data(), bands[2][1].data()};
    Feed feed;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        feed.next();
        const float* const in[2] = {feed.left, feed.right};
        EQSTATE::splitPair(eq[0], eq[1], in, low, mid, high, kBlock);
        benchmark::DoNotOptimize(low[0][0]);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perBlock = seconds / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["ns_per_frame"] = 1e9 * perBlock / kBlock;
    simd::wideVectors = was;
}
BENCHMARK(BM_BandSplit)->ArgName("wide")->Arg(0)->Arg(1);

} // namespace
