// The block paths of the older reverb's parts give what the parts give frame
// by frame: the tap delay lines, the comb and all-pass cells, and envelopes
// run together.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "core/deq.h"
#include "effects/reverb/delayern.h"
#include "effects/reverb/lfoEnv.h"
#include "effects/reverb/old_reverb_cells.h"
#include "effects/reverb/tapsum.h"
#include "test_signals.h"
#include "vector_width.h"

namespace {

// The line frame by frame: each frame is written, then read back once
// `delay` frames have been written.
struct FrameLine {
    std::vector<float> ring;
    int64_t written = 0, read = 0;
    int delay = 0;
    float step(float x)
    {
        const int64_t size = static_cast<int64_t>(ring.size());
        ring[written % size] = x;
        float y = x;
        if (written >= delay)
            y = ring[read++ % size];
        ++written;
        return y;
    }
};

} // namespace

// Whole blocks give what the line gives frame by frame: while the delay
// builds up, once it runs, across the ring's end, after cuts, and with a
// backlog too long for a block to be written at once.
TEST(Delayern, BlocksGiveWhatFramesGive)
{
    struct Case {
        const char* name;
        int maxDelay, extra, delay, cutTo; // cutTo < 0: no cut
        std::vector<int> blocks;
    };
    const Case cases[] = {
        {"a tap's delay", 300, 128, 300, -1, {128}},
        {"no delay", 100, 0, 0, -1, {128}},
        {"blocks of every size", 500, 128, 437, -1, {1, 7, 128, 33, 64, 5}},
        {"a cut to a shorter delay", 2000, 128, 1500, 200, {128}},
        {"the backlog fills the ring", 1000, 0, 1000, -1, {128, 100}},
        {"a backlog one block short of the ring", 1128, 0, 1000, -1, {128}},
        {"a backlog less than a block short of the ring", 1050, 0, 1000, -1, {128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delayern d(2);
        d.setDelayInit(c.maxDelay, c.extra);
        d.setDelay(c.delay, 0);
        FrameLine ref;
        ref.ring.assign(static_cast<size_t>(d.capacity), 0.0f);
        ref.delay = c.delay;
        std::vector<float> left(128), right(128);
        float* bufs[2] = {left.data(), right.data()};
        int next = 0;
        for (int k = 0; next < 8000; ++k) {
            if (c.cutTo >= 0 && next >= 4000 && ref.delay != c.cutTo) {
                d.setDelay(c.cutTo, 0);
                ref.delay = c.cutTo;
                ref.read = std::max(ref.read, ref.written - c.cutTo);
            }
            const int n = c.blocks[static_cast<size_t>(k) % c.blocks.size()];
            for (int i = 0; i < n; ++i) {
                left[i] = static_cast<float>(next + i);
                right[i] = -left[i];
            }
            d.process(bufs, n, 0);
            for (int i = 0; i < n; ++i) {
                const float want = ref.step(static_cast<float>(next + i));
                ASSERT_EQ(left[i], want) << "frame " << next + i;
                ASSERT_EQ(right[i], -want) << "frame " << next + i;
            }
            next += n;
        }
        EXPECT_EQ(d.written - d.read, ref.written - ref.read);
    }
}

namespace {

// The block paths give what the cells give sample by sample: combs of every
// length from shorter than a run to longer than a block, run together on one
// input, and all-passes on one channel and on two channels' frames in turn,
// from fresh lines on, in blocks of several sizes and after a mute.
// Combs eight or four to a vector.
void cellsInBlocks(bool wide)
{
    const VectorWidth width(wide);
    const int lengths[] = {1,  3,  7,  8,   9,   11,  20,  38,  40,  47,  55,
                           64, 100, 127, 128, 129, 140, 300, 505, 512, 700, 1390};
    constexpr int kCombs = std::size(lengths);
    std::vector<old_comb> a(kCombs), b(kCombs);
    std::vector<old_allpass> pa(kCombs), pb(kCombs), va(kCombs), vb(kCombs);
    for (int k = 0; k < kCombs; ++k) {
        for (old_comb* c : {&a[k], &b[k]}) {
            c->setbuffer(lengths[k], 0);
            c->setfeedback(0.5f + 0.03f * k);
            c->setdamp(0.1f * (k % 5));
        }
        for (old_allpass* p : {&pa[k], &pb[k], &va[k], &vb[k]}) {
            p->setbuffer(lengths[k], 0);
            p->setfeedback(0.5f + 0.01f * k);
        }
    }
    std::vector<float*> outs(kCombs);
    std::vector<std::vector<float>> out(kCombs, std::vector<float>(128));
    for (int k = 0; k < kCombs; ++k)
        outs[k] = out[k].data();
    std::vector<old_comb*> run(kCombs);
    for (int k = 0; k < kCombs; ++k)
        run[k] = &a[k];
    std::vector<float> scratch(kCombs * old_comb::maxBlock);
    const int sizes[] = {128, 1, 77, 128, 5, 128, 64};
    int done = 0;
    for (int block = 0; done < 20000; ++block) {
        const int n = sizes[block % std::size(sizes)];
        if (block == 60)
            for (int k = 0; k < kCombs; ++k) {
                a[k].mute();
                b[k].mute();
                pa[k].mute();
                pb[k].mute();
                va[k].mute();
                vb[k].mute();
            }
        const std::vector<float> x = uniformNoise(n, block + 1, 0.5f), y = uniformNoise(n, block + 500, 0.5f);
        // All combs in one call, or in two calls of fewer combs, so that
        // one, two and three groups of eight run side by side.
        if (block % 2 == 0) {
            old_comb::processMany(run.data(), kCombs, x.data(), outs.data(), n, scratch.data());
        } else {
            constexpr int kFirst = 9;
            old_comb::processMany(run.data(), kFirst, x.data(), outs.data(), n, scratch.data());
            old_comb::processMany(run.data() + kFirst, kCombs - kFirst, x.data(), outs.data() + kFirst, n,
                                  scratch.data());
        }
        for (int k = 0; k < kCombs; ++k) {
            std::vector<float> mono = x, left = x, right = y;
            pa[k].processbf(mono.data(), mono.data(), n);
            float* both[2] = {left.data(), right.data()};
            va[k].processbfva(both, both, n);
            for (int i = 0; i < n; ++i) {
                ASSERT_EQ(out[k][i], b[k].process(x[i])) << "comb of " << lengths[k] << ", frame " << done + i;
                ASSERT_EQ(mono[i], pb[k].process(x[i])) << "all-pass of " << lengths[k] << ", frame " << done + i;
                ASSERT_EQ(left[i], vb[k].process(x[i])) << "two-channel all-pass, frame " << done + i;
                ASSERT_EQ(right[i], vb[k].process(y[i])) << "two-channel all-pass, frame " << done + i;
            }
        }
        done += n;
    }
}

} // namespace

TEST(OldReverbCells, BlocksGiveWhatSamplesGive)
{
    for (bool wide : vectorWidths()) {
        SCOPED_TRACE(wide ? "eight combs to a vector" : "four combs to a vector");
        cellsInBlocks(wide);
    }
}

namespace {

// Envelopes run together (processMMany, processSMany) give what each gives on
// its own: frequency sweeps designed every eighth chunk and about twice a
// block (their LFOs four by four on processors with AVX2, then two by two, an
// odd one alone), pans (some of which reach their targets), a gain through a
// filter and a bypassed sweep.
void manyTogether(bool wide)
{
    const VectorWidth width(wide);
    struct Setup {
        int channels, filterKind, type;
        double start, range, stepTime;
        bool coarse, bypassed;
        int shape = 2; // the LFO steps' shape
    };
    const Setup setups[] = {
        {1, 3, 4, 300, 2000, 0.05, true, false}, {1, 3, 4, 50, 800, 0.3, true, false},
        {2, 3, 4, 900, 3000, 0.02, true, false}, {1, 3, 4, 200, 1000, 0.1, false, false},
        {1, 1, 4, 5000, 60000, 0.2, false, false}, {1, 3, 4, 400, 500, 0.1, true, true},
        {2, 0, 2, 0.5, 0.6, 0.15, false, false},   {2, 0, 2, 0.32, 0.9, 0.01, false, false},
        {2, 3, 1, 0.8, 0.4, 0.2, false, false},
        // Slow pans, which catch up with their targets and hold them.
        {2, 0, 2, 0.5, 0.6, 4.0, false, false},   {2, 0, 2, 0.0, 1.0, 1.5, false, false},
        // Sweeps whose LFOs rise and fall in ramps.
        {1, 3, 4, 300, 2000, 0.07, true, false, 0}, {1, 3, 4, 600, 900, 0.04, true, false, 1},
        {1, 3, 4, 250, 700, 0.09, true, false},
    };
    constexpr int kEnvs = std::size(setups);
    std::vector<lfoEnv*> a, b;
    for (const Setup& s : setups)
        for (std::vector<lfoEnv*>* v : {&a, &b}) {
            lfoEnv* e = new lfoEnv(44100, s.channels, s.filterKind);
            e->type = s.type;
            e->start = s.start;
            e->range = s.range;
            e->stepCount = 2;
            e->setLFOStep(0, s.stepTime, s.stepTime, s.shape);
            e->setLFOStep(1, 2 * s.stepTime, 2 * s.stepTime, s.shape);
            e->coarseSweep = s.coarse;
            e->amount(1);
            if (s.filterKind != 0)
                e->initFilter(s.type == 4 ? s.start : 700, 0.8, 2.0);
            e->reset();
            e->freq(0.5);
            e->bypass = s.bypassed ? 1.0f : 0.0f;
            v->push_back(e);
        }
    std::vector<std::vector<float>> xa(2 * kEnvs, std::vector<float>(128)), xb = xa;
    std::vector<float*> pa(2 * kEnvs), pb(2 * kEnvs);
    std::vector<float**> bufs(kEnvs);
    for (int k = 0; k < 2 * kEnvs; ++k) {
        pa[k] = xa[k].data();
        pb[k] = xb[k].data();
    }
    for (int k = 0; k < kEnvs; ++k)
        bufs[k] = &pa[2 * k];
    const int sizes[] = {128, 128, 33, 128, 4, 100};
    for (int block = 0; block < 800; ++block) {
        const int n = sizes[block % std::size(sizes)];
        for (int k = 0; k < 2 * kEnvs; ++k) {
            const std::vector<float> noise = uniformNoise(n, 77 * block + k, 0.5f);
            std::copy(noise.begin(), noise.end(), xa[k].begin());
            std::copy(noise.begin(), noise.end(), xb[k].begin());
        }
        // The monophonic envelopes go through processMMany, the others
        // through processSMany; alone, each by its own call.
        std::vector<lfoEnv*> monoEnvs, stereoEnvs;
        std::vector<float**> monoBufs, stereoBufs;
        for (int k = 0; k < kEnvs; ++k) {
            const bool stereo = setups[k].channels == 2;
            (stereo ? stereoEnvs : monoEnvs).push_back(a[k]);
            (stereo ? stereoBufs : monoBufs).push_back(bufs[k]);
            float** alone = &pb[2 * k];
            if (stereo)
                b[k]->processS(alone, alone, n);
            else
                b[k]->processM(alone, alone, n);
        }
        lfoEnv::processMMany(monoEnvs.data(), monoBufs.data(), static_cast<int>(monoEnvs.size()), n);
        lfoEnv::processSMany(stereoEnvs.data(), stereoBufs.data(), static_cast<int>(stereoEnvs.size()), n);
        for (int k = 0; k < kEnvs; ++k)
            for (int c = 0; c < setups[k].channels; ++c)
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(xa[2 * k + c][i], xb[2 * k + c][i]) << "envelope " << k << ", block " << block;
    }
    for (int k = 0; k < kEnvs; ++k) {
        EXPECT_EQ(a[k]->pan, b[k]->pan) << k;
        if (a[k]->filter != nullptr) {
            EXPECT_EQ(a[k]->filter->targetFreq, b[k]->filter->targetFreq) << k;
        }
    }
    for (lfoEnv* e : a)
        delete e;
    for (lfoEnv* e : b)
        delete e;
}

} // namespace

TEST(LfoEnv, ManyTogetherAsEachAlone)
{
    for (bool wide : vectorWidths()) {
        SCOPED_TRACE(wide ? "256-bit vectors" : "two pans to a vector");
        manyTogether(wide);
    }
}

// A band's taps added at once give what adding them one after the other
// gives, sample for sample: one- and two-channel taps, a tap read into both
// channels, a tap without a gain, block lengths that leave a tail, and the sum
// scaled first in the same pass as by a pass of its own.
TEST(TapSum, AtOnceAsTapAfterTap)
{
    constexpr int kTaps = 9;
    std::vector<std::vector<float>> taps;
    for (int k = 0; k < 2 * kTaps; ++k)
        taps.push_back(uniformNoise(128, 31 + k, 0.7f));
    for (bool wide : vectorWidths()) {
        SCOPED_TRACE(wide ? "eight frames to a vector" : "term by term");
        const VectorWidth width(wide);
        // Frame counts by the channels scaled first (none, the first, both)
        // and their scale.
        const struct {
            int frames, scaled;
            float scale;
        } cases[] = {{128, 0, 1}, {61, 0, 1}, {7, 0, 1}, {128, 2, 0.63f}, {61, 1, 0.63f}, {7, 2, 1.7f}};
        for (const auto& k0 : cases) {
            const int frames = k0.frames;
            SCOPED_TRACE(testing::Message() << frames << " frames, " << k0.scaled << " channels scaled by "
                                            << k0.scale);
            std::vector<TapTerm> terms;
            for (int k = 0; k < kTaps; ++k) {
                const bool both = k % 3 == 1; // one channel read into both
                terms.push_back({{taps[2 * k].data(), both ? taps[2 * k].data() : taps[2 * k + 1].data()},
                                 k % 4 == 3 ? 1 : 2, k == 5 ? 1.0f : 0.37f + 0.11f * static_cast<float>(k)});
            }
            std::vector<float> got[2] = {uniformNoise(frames, 5, 0.3f), uniformNoise(frames, 6, 0.3f)};
            std::vector<float> want[2] = {got[0], got[1]};
            float* dest[2] = {got[0].data(), got[1].data()};
            addTapTerms(dest, terms.data(), kTaps, frames, k0.scaled, k0.scale);
            for (int c = 0; c < k0.scaled; ++c)
                for (float& x : want[c])
                    x *= k0.scale;
            for (const TapTerm& t : terms)
                for (int c = 0; c < t.width; ++c)
                    for (int i = 0; i < frames; ++i)
                        want[c][static_cast<size_t>(i)] += t.from[c][i] * t.gain;
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < frames; ++i)
                    ASSERT_EQ(got[c][static_cast<size_t>(i)], want[c][static_cast<size_t>(i)])
                        << "channel " << c << ", frame " << i << " of " << frames;
        }
    }
}
