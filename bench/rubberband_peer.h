// Bare Rubber Band, the peer of the engine's tempo modes in the benchmarks:
// real time, the faster or the finer engine, two channels, fed from a source
// as the stretcher asks and read back a block at a time.
#pragma once

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>
#include <rubberband/RubberBandStretcher.h>

class RubberBandPeer {
public:
    RubberBandPeer(int rate, int block, bool finer, double tempo)
        : blockFrames(block),
          s(rate, 2,
            RubberBand::RubberBandStretcher::OptionProcessRealTime |
                (finer ? RubberBand::RubberBandStretcher::OptionEngineFiner
                       : RubberBand::RubberBandStretcher::OptionEngineFaster),
            1.0 / tempo, 1.0),
          in{std::vector<float>(block), std::vector<float>(block)},
          out{std::vector<float>(block), std::vector<float>(block)},
          ins{in[0].data(), in[1].data()},
          outs{out[0].data(), out[1].data()}
    {
        s.setMaxProcessSize(static_cast<size_t>(block));
    }

    // One block of output; `source.read(bufs, frames)` gives the input.
    template <class Source>
    void block(Source& source)
    {
        while (s.available() < blockFrames) {
            const int n = std::max(1, std::min(blockFrames, static_cast<int>(s.getSamplesRequired())));
            source.read(ins, n);
            s.process(ins, static_cast<size_t>(n), false);
        }
        s.retrieve(outs, static_cast<size_t>(blockFrames));
        benchmark::DoNotOptimize(out[0].data());
    }

private:
    int blockFrames;
    RubberBand::RubberBandStretcher s;
    std::vector<float> in[2];
    std::vector<float> out[2];
    float* ins[2];
    float* outs[2];
};
