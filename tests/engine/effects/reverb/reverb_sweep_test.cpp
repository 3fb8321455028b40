// The swept filter of a reverb tap, run a block at a time, follows the
// design of every chunk's frequency as closely as when each chunk is run on
// its own (and so designed exactly): with a design every eighth chunk, and
// with a design about twice a block (the older reverb's taps).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/deq.h"
#include "effects/reverb/lfoEnv.h"
#include "test_signals.h"
#include "vector_width.h"

namespace {

struct Sweep {
    const char* name;
    double start, range, stepSeconds, q;
};

// A band-pass swept up from `start` over `range` / 4 Hz and back down, each
// way in stepSeconds / (2 x 0.33) seconds (LFO speed 0.5).
void sweepSetUp(lfoEnv& env, const Sweep& s, bool coarse)
{
    env.type = 4;
    env.start = s.start;
    env.range = s.range;
    env.stepCount = 2;
    env.setLFOStep(0, s.stepSeconds, s.stepSeconds, 0);
    env.setLFOStep(1, s.stepSeconds, s.stepSeconds, 1);
    env.amount(1.0);
    env.freq(0.5);
    env.coarseSweep = coarse;
    env.initFilter(s.start, s.q, s.q);
    env.reset();
}

// Three seconds of noise through the sweep, a block of 128 frames at a time.
std::vector<float> sweptBlocks(const Sweep& s, bool coarse)
{
    const int frames = 3 * 44100;
    std::vector<float> blocks = uniformNoise(frames, 5, 0.5f);
    lfoEnv a(44100, 1, 3);
    sweepSetUp(a, s, coarse);
    for (int at = 0; at < frames; at += 128) {
        float* p[1] = {blocks.data() + at};
        a.processM(p, p, std::min(128, frames - at));
    }
    return blocks;
}

// Error of block-wise processing against chunk by chunk, in dB below the
// signal.
double blockError(const Sweep& s, bool coarse)
{
    const int frames = 3 * 44100;
    const std::vector<float> input = uniformNoise(frames, 5, 0.5f);
    std::vector<float> blocks = input, chunks = input;
    lfoEnv a(44100, 1, 3), b(44100, 1, 3);
    sweepSetUp(a, s, coarse);
    sweepSetUp(b, s, coarse);
    for (int at = 0; at < frames; at += 128) {
        float* p[1] = {blocks.data() + at};
        a.processM(p, p, std::min(128, frames - at));
    }
    for (int at = 0; at < frames; at += 4) {
        float* p[1] = {chunks.data() + at};
        b.processM(p, p, std::min(4, frames - at));
    }
    EXPECT_EQ(a.filter->targetFreq, b.filter->targetFreq) << "both end on the last chunk's frequency";
    double signal = 0, error = 0;
    for (int i = 0; i < frames; ++i) {
        signal += static_cast<double>(chunks[i]) * chunks[i];
        error += (static_cast<double>(blocks[i]) - chunks[i]) * (static_cast<double>(blocks[i]) - chunks[i]);
    }
    EXPECT_GT(signal, 0);
    return 10 * std::log10(error / signal);
}

} // namespace

TEST(ReverbSweep, BlocksFollowTheExactDesignOfEveryChunk)
{
    // A slow sweep of 600 to 1600 Hz twice a second, where both ways of
    // designing stay far below the signal; a sweep as fast and narrow as the
    // older reverb's taps can run (30 to 2000 Hz and back within a twentieth
    // of a second), where designs every eighth chunk fall behind.
    struct Case {
        Sweep sweep;
        double bound; // dB, for both ways
    };
    const Case cases[] = {
        {{"slow and wide", 600, 4000, 0.25, 1.0}, -120},
        {{"fast and narrow", 30, 8000, 0.02, 0.3}, -35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sweep.name);
        const double everyEighth = blockError(c.sweep, false), twiceABlock = blockError(c.sweep, true);
        EXPECT_LT(everyEighth, c.bound);
        EXPECT_LT(twiceABlock, c.bound);
        EXPECT_LT(twiceABlock, everyEighth) << "designs twice a block follow at least as closely";
    }
}

TEST(ReverbSweep, EveryVectorWidthGivesTheSameSamples)
{
    const Sweep sweeps[] = {{"slow and wide", 600, 4000, 0.25, 1.0}, {"fast and narrow", 30, 8000, 0.02, 0.3}};
    for (const Sweep& s : sweeps)
        for (bool coarse : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (coarse ? ", designed twice a block" : ", every eighth chunk"));
            std::vector<float> narrow;
            {
                const VectorWidth width(false);
                narrow = sweptBlocks(s, coarse);
            }
            for (bool wide : vectorWidths()) {
                const VectorWidth width(wide);
                const std::vector<float> got = sweptBlocks(s, coarse);
                for (size_t i = 0; i < got.size(); ++i)
                    ASSERT_EQ(got[i], narrow[i]) << "frame " << i << (wide ? ", 256-bit" : ", 128-bit");
            }
        }
}
