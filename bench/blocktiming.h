// Timing of audio blocks for the benchmarks: warms up, then runs one block
// per iteration and reports "us_per_block", the time per block, and
// "x_realtime", how many times faster than the block's duration that is.
#pragma once

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

template <typename Block>
void timeBlocks(benchmark::State& state, int frames, int rate, Block block)
{
    for (int warm = 0; warm < 200; ++warm)
        block();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        block();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perBlock = seconds / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["us_per_block"] = perBlock * 1e6;
    state.counters["x_realtime"] = static_cast<double>(frames) / rate / perBlock;
}
