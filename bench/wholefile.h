// Whole-file benchmarks: the engine and its peer process the same audio one
// after the other, several rounds in one process; each reports the median of
// its rounds as seconds of audio per second of CPU time ("audio_s_per_s", and
// "peer_audio_s_per_s" with "peer_over_ours", the peer's time over ours).
// CPU time (user and system, of this process and of the programs it ran and
// waited for) is steadier than the wall clock on a loaded machine; the wall
// clock's medians stand beside it ("wall_audio_s_per_s" and
// "peer_wall_audio_s_per_s").
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

namespace wholefile {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

inline double cpuSeconds()
{
    double total = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage u{};
        getrusage(who, &u);
        total += static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
            + 1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
    }
    return total;
}

inline double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The CPU seconds of `run`, and its wall-clock seconds into `wall`.
inline double seconds(const std::function<void()>& run, double* wall = nullptr)
{
    const double start = cpuSeconds();
    const double wallStart = wallSeconds();
    run();
    if (wall != nullptr)
        *wall = wallSeconds() - wallStart;
    return cpuSeconds() - start;
}

// Runs `ours` and, when given, `peer` alternately for `rounds` rounds on
// `audioSeconds` of audio. A run that returns false stops the benchmark.
// ZEMBRIO_BENCH_ROUNDS sets the rounds, and ZEMBRIO_BENCH_NO_PEER leaves the
// peer out (for instruction counts of the engine alone under callgrind).
inline void paired(benchmark::State& state, double audioSeconds, int rounds, const std::function<bool()>& ours,
                   std::function<bool()> peer = {})
{
    if (const char* r = std::getenv("ZEMBRIO_BENCH_ROUNDS"); r != nullptr && std::atoi(r) > 0)
        rounds = std::atoi(r);
    if (std::getenv("ZEMBRIO_BENCH_NO_PEER") != nullptr)
        peer = {};
    std::vector<double> a, b, wallA, wallB;
    bool ok = true;
    double wall = 0;
    for (auto _ : state)
        for (int r = 0; r < rounds && ok; ++r) {
            a.push_back(seconds([&] { ok = ours(); }, &wall));
            wallA.push_back(wall);
            if (ok && peer) {
                b.push_back(seconds([&] { ok = peer(); }, &wall));
                wallB.push_back(wall);
            }
        }
    if (!ok) {
        state.SkipWithError("a run failed");
        return;
    }
    state.counters["audio_s_per_s"] = audioSeconds / median(a);
    state.counters["wall_audio_s_per_s"] = audioSeconds / median(wallA);
    if (!b.empty()) {
        state.counters["peer_audio_s_per_s"] = audioSeconds / median(b);
        state.counters["peer_wall_audio_s_per_s"] = audioSeconds / median(wallB);
        state.counters["peer_over_ours"] = median(b) / median(a);
    }
}

// Stereo programme at 44100 Hz: a bass line and a chord with a beat at 120
// BPM, and clicks; the right channel is a little quieter.
inline void programme(std::vector<float>& left, std::vector<float>& right, double seconds, int rate = 44100)
{
    const auto n = static_cast<size_t>(seconds * rate);
    left.resize(n);
    right.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double beat = std::fmod(t * 2.0, 1.0);
        const double click = beat < 0.01 ? 0.5 * std::sin(2 * M_PI * 2000 * t) : 0;
        const double tone = 0.4 * std::sin(2 * M_PI * 55 * t) * (beat < 0.3 ? 1.0 : 0.5)
            + 0.15 * (std::sin(2 * M_PI * 440 * t) + std::sin(2 * M_PI * 554.4 * t) + std::sin(2 * M_PI * 659.3 * t));
        left[i] = static_cast<float>(tone + click);
        right[i] = static_cast<float>(0.9 * tone + click);
    }
}

} // namespace wholefile
