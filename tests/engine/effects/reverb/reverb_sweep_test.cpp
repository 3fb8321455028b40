// The swept filter of a reverb tap, run a block at a time, follows the
// design of every chunk's frequency as closely as when each chunk is run on
// its own (and so designed exactly).
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/deq.h"
#include "effects/reverb/lfoEnv.h"
#include "test_signals.h"

namespace {

// A band-pass swept from 600 Hz over 1000 Hz and back, twice a second.
void sweepSetUp(lfoEnv& env)
{
    env.type = 4;
    env.start = 600;
    env.range = 4000;
    env.stepCount = 2;
    env.setLFOStep(0, 0.25, 0.25, 0);
    env.setLFOStep(1, 0.25, 0.25, 1);
    env.amount(1.0);
    env.freq(0.5);
    env.initFilter(600, 1.0, 1.0);
    env.reset();
}

} // namespace

TEST(ReverbSweep, BlocksFollowTheExactDesignOfEveryChunk)
{
    const int frames = 3 * 44100;
    const std::vector<float> input = uniformNoise(frames, 5, 0.5f);
    std::vector<float> blocks = input, chunks = input;
    lfoEnv a(44100, 1, 3), b(44100, 1, 3);
    sweepSetUp(a);
    sweepSetUp(b);
    for (int at = 0; at < frames; at += 128) {
        float* p[1] = {blocks.data() + at};
        a.processM(p, p, std::min(128, frames - at));
    }
    for (int at = 0; at < frames; at += 4) {
        float* p[1] = {chunks.data() + at};
        b.processM(p, p, std::min(4, frames - at));
    }
    double signal = 0, error = 0;
    for (int i = 0; i < frames; ++i) {
        signal += static_cast<double>(chunks[i]) * chunks[i];
        error += (static_cast<double>(blocks[i]) - chunks[i]) * (static_cast<double>(blocks[i]) - chunks[i]);
    }
    ASSERT_GT(signal, 0);
    EXPECT_LT(10 * std::log10(error / signal), -90) << "error below the signal, dB";
    EXPECT_EQ(a.filter->targetFreq, b.filter->targetFreq) << "both end on the last chunk's frequency";
}
