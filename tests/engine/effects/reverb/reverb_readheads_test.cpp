// The read heads of the reverb taps' envelopes, stepped side by side and
// read back a block at a time, give what the heads give frame by frame: the
// one head of processSResample2 and the two of processSResample2Stereo. A
// tap's heads reading its delay line's ring give what they give reading the
// line's output back from their own ring.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "effects/reverb/delayern.h"
#include "effects/reverb/lfoEnv.h"
#include "effects/reverb/lfoEnv_wide.h"
#include "effects/reverb/old_revmodel.h"
#include "test_signals.h"
#include "vector_width.h"

namespace {

// The read head frame by frame: the frame is written, the speed recomputed
// every second frame once the ring holds more than its window, the output read
// between the two ring samples around the position, the position advanced.
void frameByFrame(lfoEnv& e, float** in, float** out, int n)
{
    const int cap = lfoEnv::ringCapacity;
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < e.channels; ++c) {
            int back = e.writeIndex - e.ringLength;
            float echo = e.echoOn ? e.echoGain * e.ring[c][back < 0 ? back + cap : back] : 0.0f;
            e.ring[c][e.writeIndex] = in[c][i] + echo;
        }
        ++e.written;
        e.writeIndex = (e.writeIndex + 1) % cap;
        if (e.written > e.ringLength && ++e.speedCounter >= 2) {
            e.speedCounter = 0;
            const double distance = e.written - e.readPos;
            const float fold =
                static_cast<float>(std::clamp(distance / std::max(1, e.ringLength - 4), 0.01, 0.99));
            e.fold[0] = fold;
            if (e.direction[0]) {
                e.readSpeed = 1 - std::max(0.001f, fold * e.slowDepth[e.step]);
                if (distance >= e.ringLength - 10)
                    e.direction[0] = 0;
            } else {
                e.readSpeed = 1 + std::max(0.001f, fold * e.fastDepth[e.step]);
                if (distance < 20) {
                    e.direction[0] = 1;
                    e.phase[e.step] = 0;
                    if (++e.step >= e.stepCount || e.step >= 8)
                        e.step = 0;
                    e.phase[e.step] = 0;
                }
            }
        }
        const auto d = static_cast<int64_t>(e.readPos);
        const int at = static_cast<int>(d % cap), next = at + 1 == cap ? 0 : at + 1;
        const auto f = static_cast<float>(e.readPos - static_cast<double>(d));
        for (int c = 0; c < e.channels; ++c)
            out[c][i] = e.ring[c][at] * (1 - f) + e.ring[c][next] * f;
        e.readPos += e.readSpeed;
        if (e.readPos > lfoEnv::counterFold) {
            e.readPos -= lfoEnv::counterFold;
            e.written -= lfoEnv::counterFold;
        }
    }
}

// processSResample2Stereo frame by frame: the frame is written, then each
// channel's head in turn reads between the two ring samples around its
// position and advances by the one speed, which is recomputed from the head
// whose turn it is every tenth channel-frame.
void frameByFrameStereo(lfoEnv& e, float** in, float** out, int n)
{
    const int cap = lfoEnv::ringCapacity;
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < e.channels; ++c)
            e.ring[c][e.writeIndex] = in[c][i];
        ++e.written;
        e.writeIndex = (e.writeIndex + 1) % cap;
        for (int c = 0; c < e.channels; ++c) {
            if (e.written > e.ringLength && ++e.speedCounter >= 10) {
                e.speedCounter = 0;
                const double distance = e.written - e.channelReadPos[c];
                double p = std::clamp(distance / std::max(1, e.ringLength - 4), 0.01, 0.99);
                p = p < 0.5 ? 2 * p : 2 * (1 - p);
                const auto fold = static_cast<float>(p);
                e.fold[c] = fold;
                if (e.direction[c]) {
                    e.readSpeed = 1 - std::max(0.001f, fold * e.slowDepth[c]);
                    if (distance >= e.ringLength - 10)
                        e.direction[c] = 0;
                } else {
                    e.readSpeed = 1 + std::max(0.001f, fold * e.fastDepth[c]);
                    if (distance < 20)
                        e.direction[c] = 1;
                }
            }
            const auto d = static_cast<int64_t>(e.channelReadPos[c]);
            const int at = static_cast<int>(d % cap), next = at + 1 == cap ? 0 : at + 1;
            const auto f = static_cast<float>(e.channelReadPos[c] - static_cast<double>(d));
            out[c][i] = e.ring[c][at] * (1 - f) + e.ring[c][next] * f;
            e.channelReadPos[c] += e.readSpeed;
        }
        bool all = true;
        for (int c = 0; c < e.channels; ++c)
            all &= e.channelReadPos[c] > lfoEnv::counterFold;
        if (all) {
            for (int c = 0; c < e.channels; ++c)
                e.channelReadPos[c] -= lfoEnv::counterFold;
            e.written -= lfoEnv::counterFold;
        }
    }
}

struct Head {
    int channels;
    double range;   // with the ring base 11000: the window
    float slow, fast; // read-head depths of the two LFO steps
    bool echo;
};

void setUp(lfoEnv& e, const Head& h)
{
    e.type = 3;
    e.range = h.range;
    e.stepCount = 2;
    e.setLFOStep(0, 0.4, 0.4, 0);
    e.setLFOStep(1, 0.2, 0.2, 0);
    e.initResample(11000);
    e.amount(1);
    e.initrsfreq(0, h.slow);
    e.initrsfreq(1, h.fast);
    e.echoOn = h.echo;
    e.echoGain = 0.9f;
    e.reset();
}

// Two equal sets of heads: one for the block path under test, one for the
// frame by frame reference.
struct HeadSets {
    std::vector<lfoEnv*> a, b;

    template <std::size_t N>
    explicit HeadSets(const Head (&heads)[N])
    {
        for (const Head& h : heads) {
            a.push_back(new lfoEnv(44100, h.channels, 0));
            b.push_back(new lfoEnv(44100, h.channels, 0));
            setUp(*a.back(), h);
            setUp(*b.back(), h);
        }
    }
    ~HeadSets()
    {
        for (lfoEnv* e : a)
            delete e;
        for (lfoEnv* e : b)
            delete e;
    }
    HeadSets(const HeadSets&) = delete;
    HeadSets& operator=(const HeadSets&) = delete;
};

// The same noise of block `block` into both sets' first n frames.
void fillBoth(std::vector<std::vector<float>>& ina, std::vector<std::vector<float>>& inb, int n, int block)
{
    for (std::size_t k = 0; k < ina.size(); ++k) {
        const std::vector<float> noise = uniformNoise(n, 1000 * block + int(k), 0.5f);
        std::copy(noise.begin(), noise.end(), ina[k].begin());
        std::copy(noise.begin(), noise.end(), inb[k].begin());
    }
}

// Side by side in two-head or in four-head vectors.
void sideBySide(bool wide)
{
    const VectorWidth width(wide);
    // Windows from the shortest (2 frames) to most of the ring, slow and
    // deep heads that bounce often, two channels, an echo; enough heads for
    // full and part-filled vectors of either width.
    const Head heads[] = {
        {1, 0.3, 0.2f, 0.2f, false},   {2, 0.5, 0.3f, 0.1f, false},  {1, 0.0001, 0.2f, 0.2f, false},
        {1, 0.002, 0.9f, 0.9f, false}, {2, 1.6, 0.05f, 0.5f, false}, {1, 0.9, 0.9f, 0.9f, true},
        {1, 0.02, 0.7f, 0.8f, false},  {1, 0.4, 0.1f, 0.6f, false},  {2, 0.01, 0.9f, 0.3f, false},
        {1, 0.07, 0.5f, 0.9f, false},  {2, 0.05, 0.6f, 0.7f, false},
    };
    constexpr int kHeads = std::size(heads);
    HeadSets sets(heads);
    std::vector<lfoEnv*>& a = sets.a;
    std::vector<lfoEnv*>& b = sets.b;
    // Lift the counters of the last head close to where they are lowered.
    for (lfoEnv* e : {a.back(), b.back()}) {
        const int lift = (lfoEnv::counterFold - 3000) / lfoEnv::ringCapacity * lfoEnv::ringCapacity;
        e->written += lift;
        e->readPos += lift;
    }
    std::vector<std::vector<float>> ina(2 * kHeads, std::vector<float>(128)), inb = ina;
    std::vector<float*> pa(2 * kHeads), pb(2 * kHeads);
    std::vector<float**> bufs(kHeads);
    for (int k = 0; k < 2 * kHeads; ++k) {
        pa[k] = ina[k].data();
        pb[k] = inb[k].data();
    }
    for (int k = 0; k < kHeads; ++k)
        bufs[k] = &pa[2 * k];
    std::vector<double> positions(kHeads * lfoEnv::headBlock);
    const int sizes[] = {128, 128, 77, 1, 128, 64, 3};
    int done = 0;
    for (int block = 0; done < 20 * 44100; ++block) {
        const int n = sizes[block % std::size(sizes)];
        fillBoth(ina, inb, n, block);
        lfoEnv::processSResample2Many(a.data(), bufs.data(), kHeads, n, positions.data());
        for (int k = 0; k < kHeads; ++k)
            frameByFrame(*b[k], &pb[2 * k], &pb[2 * k], n);
        for (int k = 0; k < kHeads; ++k)
            for (int c = 0; c < heads[k].channels; ++c)
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(ina[2 * k + c][i], inb[2 * k + c][i])
                        << "head " << k << ", channel " << c << ", frame " << done + i;
        done += n;
    }
    for (int k = 0; k < kHeads; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(a[k]->readPos, b[k]->readPos);
        EXPECT_EQ(a[k]->written, b[k]->written);
        EXPECT_EQ(a[k]->step, b[k]->step);
        EXPECT_EQ(a[k]->direction[0], b[k]->direction[0]);
        EXPECT_EQ(a[k]->speedCounter, b[k]->speedCounter);
    }
    EXPECT_LT(a.back()->written, lfoEnv::counterFold) << "the lifted head was lowered";
}

} // namespace

TEST(ReverbReadHeads, SideBySideAsFrameByFrame)
{
    for (bool wide : vectorWidths()) {
        SCOPED_TRACE(wide ? "four to a vector" : "two to a vector");
        sideBySide(wide);
    }
}

TEST(ReverbReadHeads, TwoHeadsSideBySideAsFrameByFrame)
{
    const Head heads[] = {
        {2, 0.3, 0.2f, 0.2f, false}, {2, 0.0001, 0.5f, 0.6f, false}, {2, 1.6, 0.05f, 0.5f, false},
        {2, 0.05, 0.9f, 0.9f, false}, {1, 0.5, 0.3f, 0.3f, false},
    };
    constexpr int kHeads = std::size(heads);
    HeadSets sets(heads);
    std::vector<lfoEnv*>& a = sets.a;
    std::vector<lfoEnv*>& b = sets.b;
    for (lfoEnv* e : {a.back(), b.back()}) {
        const int lift = (lfoEnv::counterFold - 3000) / lfoEnv::ringCapacity * lfoEnv::ringCapacity;
        e->written += lift;
        e->channelReadPos[0] += lift;
    }
    std::vector<std::vector<float>> ina(2 * kHeads, std::vector<float>(128)), inb = ina;
    std::vector<std::vector<double>> scratch(2 * kHeads, std::vector<double>(lfoEnv::headBlock));
    double* positions[kHeads][2];
    for (int k = 0; k < kHeads; ++k) {
        positions[k][0] = scratch[2 * k].data();
        positions[k][1] = scratch[2 * k + 1].data();
    }
    const int sizes[] = {128, 128, 77, 1, 128, 64, 3};
    int done = 0;
    for (int block = 0; done < 20 * 44100; ++block) {
        const int n = sizes[block % std::size(sizes)];
        fillBoth(ina, inb, n, block);
        std::vector<lfoEnv::HeadSteps> steps(kHeads);
        lfoEnv::stepStereoHeads(a.data(), kHeads, n, positions, steps.data());
        for (int k = 0; k < kHeads; ++k) {
            float* pa[2] = {ina[2 * k].data(), ina[2 * k + 1].data()};
            float* pb[2] = {inb[2 * k].data(), inb[2 * k + 1].data()};
            a[k]->readStereoHeads(pa, pa, positions[k], n, steps[k]);
            frameByFrameStereo(*b[k], pb, pb, n);
            for (int c = 0; c < heads[k].channels; ++c)
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(pa[c][i], pb[c][i]) << "head " << k << ", channel " << c << ", frame " << done + i;
        }
        done += n;
    }
    for (int k = 0; k < kHeads; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(a[k]->channelReadPos[0], b[k]->channelReadPos[0]);
        EXPECT_EQ(a[k]->channelReadPos[1], b[k]->channelReadPos[1]);
        EXPECT_EQ(a[k]->written, b[k]->written);
        EXPECT_EQ(a[k]->speedCounter, b[k]->speedCounter);
    }
    EXPECT_LT(a.back()->written, lfoEnv::counterFold) << "the lifted head was lowered";
}

namespace {

// A tap: its delay line and its envelope's read heads.
struct Tap {
    int channels;
    int delay;
    int extra;       // the line's room beyond its delay
    double range;    // the heads' window, as in Head
    float slow, fast;
};

// A tap's line and heads, twice: `a` runs readHeadsThrough, `b` the line's
// processFrom and then readHeads on its output.
struct TapPair {
    delayern lineA, lineB;
    lfoEnv a, b;
    explicit TapPair(const Tap& t)
        : lineA(t.channels), lineB(t.channels), a(44100, t.channels, 0), b(44100, t.channels, 0)
    {
        for (delayern* line : {&lineA, &lineB}) {
            line->setDelayInit(t.delay, t.extra);
            line->setDelay(t.delay, 0);
        }
        for (lfoEnv* e : {&a, &b})
            setUp(*e, {t.channels, t.range, t.slow, t.fast, false});
    }
};

void throughTheLine(bool wide)
{
    const VectorWidth width(wide);
    constexpr int kLine = old_revmodel::tapLineExtra;
    // Delays from none to longer than a block, windows from a few frames to
    // most of the ring, both channel counts, and a line without the room to
    // hold the heads' frames.
    const Tap taps[] = {
        {1, 300, kLine, 0.3, 0.2f, 0.2f},  {2, 1000, kLine, 0.5, 0.3f, 0.1f}, {1, 0, kLine, 0.05, 0.6f, 0.7f},
        {1, 4000, kLine, 1.6, 0.05f, 0.5f}, {2, 77, kLine, 0.002, 0.9f, 0.9f}, {1, 500, 128, 0.4, 0.1f, 0.6f},
    };
    constexpr int kTaps = std::size(taps);
    std::vector<std::unique_ptr<TapPair>> pairs;
    for (const Tap& t : taps)
        pairs.push_back(std::make_unique<TapPair>(t));
    // Lift the heads' counters of the second tap close to where they are lowered.
    for (lfoEnv* e : {&pairs[1]->a, &pairs[1]->b}) {
        const int lift = (lfoEnv::counterFold - 200000) / lfoEnv::ringCapacity * lfoEnv::ringCapacity;
        e->written += lift;
        e->readPos += lift;
    }
    std::vector<double> pa(lfoEnv::headBlock), pb(lfoEnv::headBlock);
    std::vector<float> in[2] = {std::vector<float>(128), std::vector<float>(128)};
    std::vector<float> outA[2] = {in[0], in[0]}, outB[2] = {in[0], in[0]};
    int fromLine[kTaps] = {}, restored[kTaps] = {};
    const int sizes[] = {128, 128, 77, 1, 128, 64, 3};
    int done = 0;
    for (int block = 0; done < 12 * 44100; ++block) {
        const int n = sizes[block % std::size(sizes)];
        for (int c = 0; c < 2; ++c) {
            const std::vector<float> noise = uniformNoise(n, 7000 * block + c, 0.5f);
            std::copy(noise.begin(), noise.end(), in[c].begin());
        }
        // The lines' backlogs cut, and the lines restarted (passing their
        // first frames undelayed again), while the heads run on.
        const bool cut = block % 900 == 450, restart = block % 900 == 800;
        for (int k = 0; k < kTaps; ++k) {
            SCOPED_TRACE(k);
            TapPair& p = *pairs[static_cast<size_t>(k)];
            for (delayern* line : {&p.lineA, &p.lineB}) {
                if (cut)
                    line->setDelay(line->delay / 2, 0);
                if (restart) {
                    line->setDelay(taps[k].delay, 0);
                    line->reset();
                }
            }
            lfoEnv* ea = &p.a;
            lfoEnv* eb = &p.b;
            double* toA = pa.data();
            double* toB = pb.data();
            lfoEnv::HeadSteps sa, sb;
            lfoEnv::stepHeads(&ea, 1, n, &toA, &sa);
            lfoEnv::stepHeads(&eb, 1, n, &toB, &sb);
            const float* from[2] = {in[0].data(), in[1].data()};
            float* a[2] = {outA[0].data(), outA[1].data()};
            float* b[2] = {outB[0].data(), outB[1].data()};
            const int staleBefore = p.a.ringStale;
            p.a.readHeadsThrough(p.lineA, from, a, toA, n, sa);
            p.lineB.processFrom(from, b, n);
            p.b.readHeads(b, b, toB, n, sb);
            fromLine[k] += p.a.ringStale > staleBefore;
            restored[k] += staleBefore > 0 && p.a.ringStale == 0;
            for (int c = 0; c < taps[k].channels; ++c)
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(a[c][i], b[c][i]) << "channel " << c << ", frame " << done + i;
        }
        done += n;
    }
    for (int k = 0; k < kTaps; ++k) {
        SCOPED_TRACE(k);
        TapPair& p = *pairs[static_cast<size_t>(k)];
        if (taps[k].extra == kLine) {
            EXPECT_GT(fromLine[k], 1000) << "the heads read from the line";
            EXPECT_GT(restored[k], 0) << "the heads' ring was written again";
        } else {
            EXPECT_EQ(fromLine[k], 0) << "the line cannot hold the heads' frames";
        }
        // The heads' ring, written back, holds what the other's holds.
        p.a.restoreFromLine(p.lineA);
        for (int c = 0; c < taps[k].channels; ++c)
            for (int f = 0; f <= lfoEnv::ringCapacity; ++f)
                ASSERT_EQ(p.a.ring[c][f], p.b.ring[c][f]) << "channel " << c << ", ring frame " << f;
        EXPECT_EQ(p.a.readPos, p.b.readPos);
        EXPECT_EQ(p.a.written, p.b.written);
        EXPECT_EQ(p.a.writeIndex, p.b.writeIndex);
        EXPECT_EQ(p.lineA.read, p.lineB.read);
    }
    EXPECT_LT(pairs[1]->a.written, lfoEnv::counterFold) << "the lifted heads were lowered";
}

// The two wide steppings of the heads' positions, each over all its lanes.
struct SteppingKernel {
    const char* name;
    bool available;
    void (*step)(lfoWide::HeadLanes&, int, int, double* const*, int, lfoWide::Turn, void*);
    int groups; // of 4 or 8 lanes, all lanes
};

std::vector<SteppingKernel> wideSteppings()
{
    return {
        {"256-bit", true, lfoWide::stepQuads, lfoWide::maxQuads},
        {"512-bit", simd::widestAvailable(), lfoWidest::stepOcts, lfoWide::maxQuads / 2},
    };
}

} // namespace

TEST(ReverbReadHeads, ThroughTheDelayLineAsItsOutputReadBack)
{
    for (bool wide : vectorWidths()) {
        SCOPED_TRACE(wide ? "four to a vector" : "two to a vector");
        throughTheLine(wide);
    }
}

// The wide stepping gives a head's fold (its distance behind the writer over
// its window) as the float of the division, also where the quotient lies next
// to a point halfway between two floats, where a faster form (a product with
// the window's reciprocal) rounds the other way; and the heads' speeds from
// that fold.
TEST(ReverbReadHeads, WideFoldIsTheDivisionsFloatNextToHalfwayPoints)
{
    if (!simd::wideAvailable())
        GTEST_SKIP() << "the processor has no 256-bit vectors";
    for (const SteppingKernel& k : wideSteppings()) {
        if (!k.available)
            continue;
        SCOPED_TRACE(k.name);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> folds(0.02f, 0.98f);
        std::uniform_int_distribution<int> windows(16, lfoEnv::ringCapacity - 4);
        int quotientsOffHalf = 0;
        // Rounds of lanes whose distances (from their windows and the points
        // halfway between two floats next to which their quotients lie) come
        // from distanceOf, or for `offOnly`, only lanes whose product with
        // the reciprocal rounds to another float than the quotient.
        const auto rounds = [&](int count, bool offOnly, auto distanceOf) {
            for (int round = 0; round < count; ++round) {
                lfoWide::HeadLanes lanes{};
                double expected[4 * lfoWide::maxQuads];
                for (int l = 0; l < 4 * lfoWide::maxQuads; ++l) {
                    bool off = false;
                    do {
                        const float f = folds(random);
                        const double half = (static_cast<double>(f) + std::nextafter(f, 1.0f)) / 2;
                        const double window = windows(random);
                        const double distance = distanceOf(half, window, l);
                        lanes.written[l] = 1000000;
                        lanes.pos[l] = lanes.written[l] + 1 - distance;
                        lanes.window[l] = window;
                        const double d = lanes.written[l] + 1 - lanes.pos[l];
                        expected[l] = std::clamp(d / window, 0.01, 0.99);
                        off = static_cast<float>(d * (1 / window)) != static_cast<float>(d / window);
                    } while (offOnly && !off);
                    quotientsOffHalf += off;
                    lanes.leaveAt[l] = 1e9;
                    lanes.speed[l] = 1;
                    lanes.slow[l] = lanes.fast[l] = 0.1f;
                }
                std::vector<double> rows(4 * lfoWide::maxQuads * lfoEnv::headBlock);
                double* to[4 * lfoWide::maxQuads];
                for (int l = 0; l < 4 * lfoWide::maxQuads; ++l)
                    to[l] = rows.data() + l * lfoEnv::headBlock;
                k.step(lanes, k.groups, k.groups, to, 1, [](void*, int, lfoWide::HeadLanes&) {}, nullptr);
                for (int l = 0; l < 4 * lfoWide::maxQuads; ++l) {
                    const auto fold = static_cast<float>(expected[l]);
                    ASSERT_EQ(lanes.fold[l], fold) << "round " << round << " lane " << l;
                    // The heads gain: their speeds come from the same fold.
                    ASSERT_EQ(lanes.speed[l], static_cast<double>(1 + std::max(0.001f, fold * 0.1f)))
                        << "round " << round << " lane " << l;
                }
            }
        };
        // Quotients within a few units of the halfway point.
        const auto near = [](double half, double window, int l) { return half * window + (l % 5 - 2) * 1e-12; };
        rounds(200, false, near);
        // The fixture reaches the cases that need the division.
        EXPECT_GT(quotientsOffHalf, 20);
        // Every lane such a case: a stepping that corrects only some lanes'
        // products must reach each of them, not only through another lane of
        // its vector.
        rounds(20, true, near);
    }
}

// The wide steppings give, for every head, the least and the greatest of its
// block's distances behind the writer (writer count + frame - position), as
// read from the positions they wrote: over blocks of every parity and length,
// heads on either kind of frame, turning at the writer and leaving it.
TEST(ReverbReadHeads, WideSteppingFindsTheBlocksNearestAndFurthestReads)
{
    if (!simd::wideAvailable())
        GTEST_SKIP() << "the processor has no 256-bit vectors";
    constexpr int kLanes = 4 * lfoWide::maxQuads;
    const int lengths[] = {1, 2, 3, 8, 9, 127, lfoEnv::headBlock};
    for (const SteppingKernel& k : wideSteppings()) {
        if (!k.available)
            continue;
        SCOPED_TRACE(k.name);
        std::mt19937 random(11);
        std::uniform_real_distribution<double> distances(14.0, 40.0), speeds(0.97, 1.03), frac(0.0, 1.0);
        lfoWide::HeadLanes lanes{};
        for (int l = 0; l < kLanes; ++l) {
            lanes.written[l] = 50000 + l;
            lanes.window[l] = 30 + l % 7;
            lanes.leaveAt[l] = lanes.window[l] - 6;
            // Near the writer or near the window's end, to turn or leave.
            lanes.pos[l] = lanes.written[l] + 1 - (l % 2 == 0 ? distances(random) : lanes.window[l] - 8 * frac(random));
            lanes.speed[l] = speeds(random);
            lanes.dir[l] = l % 3 == 0 ? 0 : -1;
            lanes.fold[l] = 0.5f;
            lanes.slow[l] = 0.05f + 0.1f * static_cast<float>(frac(random));
            lanes.fast[l] = 0.05f + 0.1f * static_cast<float>(frac(random));
        }
        std::vector<double> rows(kLanes * lfoEnv::headBlock);
        double* to[kLanes];
        for (int l = 0; l < kLanes; ++l)
            to[l] = rows.data() + l * lfoEnv::headBlock;
        int turns = 0;
        for (int round = 0; round < 60; ++round) {
            const int n = lengths[round % std::size(lengths)];
            const int even = round % (k.groups + 1);
            double before[kLanes];
            std::copy_n(lanes.written, kLanes, before);
            k.step(lanes, even, k.groups, to, n,
                   [](void* c, int, lfoWide::HeadLanes&) { ++*static_cast<int*>(c); }, &turns);
            for (int l = 0; l < kLanes; ++l) {
                double least = lfoEnv::ringCapacity - n, most = 1;
                for (int i = 0; i < n; ++i) {
                    const double d = before[l] + i + 1 - to[l][i];
                    least = std::min(least, d);
                    most = std::max(most, d);
                }
                ASSERT_EQ(lanes.nearest[l], least) << "round " << round << " lane " << l;
                ASSERT_EQ(lanes.furthest[l], most) << "round " << round << " lane " << l;
                lanes.written[l] += n;
            }
        }
        // The fixture reaches the turns at the writer.
        EXPECT_GT(turns, 10);
    }
}
