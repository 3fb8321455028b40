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

namespace {

// The LFO of a frequency sweep stepped chunk after chunk as its steering
// steps it: the phase moves on and carries into the next step, the target is
// depth x value and the slewed frequency moves toward it by at most its step.
struct LfoModel {
    int step = 0;
    double phase[8] = {};
    float value = 0;
    double target = 0, slewed = 0;

    explicit LfoModel(const lfoEnv& e) : step(e.step), value(e.value), target(e.freqTarget), slewed(e.freqSlewed)
    {
        std::copy(e.phase, e.phase + 8, phase);
    }
    void chunk(const lfoEnv& e)
    {
        phase[step] += e.incChunk[step];
        if (phase[step] >= 1) {
            const double carry = phase[step] - 1;
            phase[step] = 0;
            if (++step >= e.stepCount || step >= 8)
                step = 0;
            phase[step] = carry;
        }
        value = static_cast<float>(lfoEnv::lfoshape(static_cast<int>(e.shape[step]), phase[step]));
        target = e.depth * value;
        if (target > slewed)
            slewed = std::min(slewed + e.freqStep, target);
        else if (target < slewed)
            slewed = std::max(slewed - e.freqStep, target);
    }
};

} // namespace

// Sweeps run together end every block with their LFOs where stepping chunk
// after chunk leaves them, and give the same samples in every vector width:
// LFOs that stay in a step
// for many blocks, move on to the next step or pass a fold's middle within a
// block, slewed frequencies that chase their targets or meet them, ramps up
// and down, a sweep as deep as its start is high, one designed every eighth
// chunk, and starts that the owner moves between blocks.
TEST(ReverbSweep, LfosEndEveryBlockWhereChunkStepsLeaveThemInEveryWidth)
{
    struct Setup {
        double start, range, stepA, stepB;
        int shapeA, shapeB;
        double initial;
        bool coarse;
    };
    const Setup setups[] = {
        {50, 230, 0.3, 1.1, 2, 2, 0.1, true},  {200, 600, 0.05, 1.1, 2, 2, 0.45, true},
        {850, 1560, 0.2, 0.9, 2, 2, 0.7, true}, {300, 2000, 0.07, 0.5, 0, 1, 0.0, true},
        {600, 900, 0.04, 3.0, 1, 0, 0.3, true}, {20, 8000, 0.5, 0.5, 2, 0, 0.2, true},
        {1200, 3800, 2.0, 0.02, 2, 1, 0.9, true}, {400, 500, 0.1, 0.3, 2, 2, 0.5, false},
        {100, 40, 4.0, 4.0, 2, 2, 0.25, true},
    };
    constexpr int kEnvs = std::size(setups);
    std::vector<float> narrow;
    for (bool wide : vectorWidths()) {
        SCOPED_TRACE(wide ? "256-bit vectors" : "128-bit vectors");
        const VectorWidth width(wide);
        std::vector<lfoEnv*> envs;
        for (const Setup& s : setups) {
            lfoEnv* e = new lfoEnv(44100, 1, 3);
            e->type = 4;
            e->start = s.start;
            e->range = s.range;
            e->stepCount = 2;
            e->setLFOStep(0, s.stepA, s.stepA, s.shapeA);
            e->setLFOStep(1, s.stepB, s.stepB, s.shapeB);
            e->amount(1);
            e->initialPos(s.initial);
            e->freq(0.5);
            e->coarseSweep = s.coarse;
            e->initFilter(s.start, 1.2, 1.2);
            e->reset();
            envs.push_back(e);
        }
        std::vector<std::vector<float>> x(kEnvs, std::vector<float>(300));
        std::vector<float*> ptrs(kEnvs);
        std::vector<float**> bufs(kEnvs);
        for (int k = 0; k < kEnvs; ++k) {
            ptrs[k] = x[k].data();
            bufs[k] = &ptrs[k];
        }
        const int sizes[] = {128, 128, 33, 128, 4, 300, 100};
        std::vector<float> samples;
        for (int block = 0; block < 1500; ++block) {
            const int n = sizes[block % std::size(sizes)];
            std::vector<LfoModel> models;
            if (block % 97 == 50)
                for (int k = 0; k < kEnvs; k += 2)
                    envs[k]->start += 10;
            for (int k = 0; k < kEnvs; ++k) {
                const std::vector<float> noise = uniformNoise(n, 31 * block + k, 0.5f);
                std::copy(noise.begin(), noise.end(), x[k].begin());
                models.emplace_back(*envs[k]);
                for (int c = 0; c < (n + 3) / 4; ++c)
                    models[k].chunk(*envs[k]);
            }
            lfoEnv::processMMany(envs.data(), bufs.data(), kEnvs, n);
            for (int k = 0; k < kEnvs; ++k) {
                samples.insert(samples.end(), x[k].begin(), x[k].begin() + n);
                const lfoEnv& e = *envs[k];
                const LfoModel& m = models[k];
                ASSERT_EQ(e.step, m.step) << "sweep " << k << ", block " << block;
                for (int j = 0; j < 8; ++j)
                    ASSERT_EQ(e.phase[j], m.phase[j]) << "sweep " << k << ", block " << block << ", step " << j;
                ASSERT_EQ(e.value, m.value) << "sweep " << k << ", block " << block;
                ASSERT_EQ(e.freqTarget, m.target) << "sweep " << k << ", block " << block;
                ASSERT_EQ(e.freqSlewed, m.slewed) << "sweep " << k << ", block " << block;
                ASSERT_EQ(e.filter->targetFreq, static_cast<float>(m.target + e.start))
                    << "the filter ends on the last chunk's frequency; sweep " << k << ", block " << block;
            }
        }
        for (lfoEnv* e : envs)
            delete e;
        if (!wide) {
            narrow = samples;
            continue;
        }
        ASSERT_EQ(samples.size(), narrow.size());
        for (size_t i = 0; i < samples.size(); ++i)
            ASSERT_EQ(samples[i], narrow[i]) << "sample " << i << " of the 256-bit vectors";
    }
}
