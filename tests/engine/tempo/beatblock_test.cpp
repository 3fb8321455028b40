// The beat-block stretcher on its own: tempo to block length, the plain and
// reversed blocks, the echo, the output bound, output on demand, and what
// the voices may read of their rings.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "noise_fixture.h"
#include "tempo/dstretch_t4.h"
#include "test_rate.h"

namespace {

// Pulls `frames` frames from the stretcher in passes of `pass` frames, as the
// tempo unit does: it says how much the pass still wants, feeds what the
// stretcher lacks and takes what it holds. Both channels get the input; the
// first channel's output is returned. `afterPass` sees the stretcher after
// every pass.
std::vector<float> drive(dst4& s, const std::vector<float>& input, int pass, int frames,
                         const std::function<void(const dst4&)>& afterPass = {})
{
    std::vector<float> out(static_cast<size_t>(frames), 0.0f);
    std::vector<float> second(static_cast<size_t>(frames), 0.0f);
    std::vector<float> chunk;
    size_t fed = 0;
    for (int at = 0; at < frames; at += pass) {
        const int f = std::min(pass, frames - at);
        int done = 0;
        for (int idle = 0; done < f && idle < 1000; ++idle) {
            s.wanted = f - done;
            if (s.outputAvailable() == 0) {
                const int n = std::min(40960, s.getSamplesNeeded());
                if (n > 0) {
                    chunk.assign(static_cast<size_t>(n), 0.0f);
                    for (int i = 0; i < n; ++i, ++fed)
                        chunk[static_cast<size_t>(i)] = fed < input.size() ? input[fed] : 0.0f;
                    float* bufs[2] = {chunk.data(), chunk.data()};
                    s.putSamples(bufs, n);
                }
            }
            const int a = std::min(s.outputAvailable(), f - done);
            if (a < 1)
                continue;
            float* bufs[2] = {out.data() + at, second.data() + at};
            done += s.getSamples(bufs, nullptr, done, a);
        }
        EXPECT_EQ(done, f) << "the stretcher stalled at output frame " << at;
        if (afterPass)
            afterPass(s);
    }
    return out;
}

// A signal whose every frame differs from the frames a ring length away.
std::vector<float> ramp(int frames)
{
    std::vector<float> x(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        x[static_cast<size_t>(i)] = static_cast<float>(i % 65536) / 65536.0f - 0.5f;
    return x;
}

// Dry blocks without echo or floor; overlap as given.
void plain(dst4& s, double overlap)
{
    s.setParamF(1, 0);
    s.setParamF(4, 0);
    s.setParamF(5, overlap);
}

double energy(const std::vector<float>& x, int from, int n)
{
    double sum = 0;
    for (int i = from; i < from + n; ++i)
        sum += static_cast<double>(x[static_cast<size_t>(i)]) * x[static_cast<size_t>(i)];
    return sum;
}

} // namespace

TEST(BeatBlock, TempoSetsTheBlockLength)
{
    struct Case {
        double bpm;
        double scaled;
    };
    // The tempo is scaled into 700 .. 1400; implausible values count as 120.
    for (const Case& c : {Case{120, 960}, Case{3, 960}, Case{5000, 960}, Case{71, 1136}, Case{0, 960},
                          Case{NAN, 960}, Case{INFINITY, 960}, Case{200, 800}, Case{87.5, 700}}) {
        dst4 s(kRate, 2, false);
        s.setbpm(c.bpm);
        EXPECT_DOUBLE_EQ(s.bpm, c.scaled) << c.bpm;
    }
    struct Length {
        double bpm, factor, frames;
    };
    // Factor 0.5 gives four beats at the scaled tempo, 1 four times that, 0
    // sixteen frames.
    for (const Length& c : {Length{120, 0.5, 11025}, Length{71, 0.5, 60.0 / 1136 * kRate * 4},
                            Length{120, 1, 44100}, Length{120, 0, 16}, Length{120, 0.75, 22050}}) {
        dst4 s(kRate, 1, false);
        s.blockFactor = c.factor;
        s.setbpm(c.bpm);
        EXPECT_NEAR(s.blockLength, c.frames, 1e-6) << c.bpm << " " << c.factor;
    }
}

// Also after 13.5 hours of playing, when the frame counters pass 2^31.
TEST(BeatBlock, UnityRateWithoutOverlapPassesTheInput)
{
    const std::vector<float> in = noise(3 * kRate, 0.5f, 7);
    for (int64_t played : {int64_t{0}, (int64_t{1} << 31) - kRate}) {
        dst4 s(kRate, 1, false);
        plain(s, 0);
        s.inWritten = s.outWrite = s.outRead = played;
        s.inReadPos = s.consumedPos = static_cast<double>(played);
        const std::vector<float> out = drive(s, in, 512, 2 * kRate);
        for (int i = 0; i < 2 * kRate; ++i)
            ASSERT_EQ(out[static_cast<size_t>(i)], in[static_cast<size_t>(i)]) << played << " " << i;
        EXPECT_EQ(s.outWrite, played + 2 * kRate);
    }
}

// Every block plays its segment backwards: past the crossfade, output frame
// i of a block is input frame inStart + total - 1 - i. With long blocks and a
// long tail this holds only when the block fits in the rings beside the tail
// of the previous block.
TEST(BeatBlock, ReversedBlocksPlayTheirSegmentBackwards)
{
    struct Case {
        double factor, overlap, rate;
    };
    for (const Case& c : {Case{0.5, 0, 1}, Case{0.5, 0.9, 1.25}, Case{1, 0.5, 1}, Case{1, 0.5, 0.8}}) {
        SCOPED_TRACE(testing::Message() << "factor " << c.factor << " overlap " << c.overlap << " rate " << c.rate);
        const std::vector<float> in = ramp(8 * kRate);
        dst4 s(kRate, 1, false);
        plain(s, c.overlap);
        s.setParamF(0, c.factor);
        s.setParamI(1, 1);
        s.setRate(c.rate);
        struct Block {
            int64_t inStart, outStart;
            int blockLen, total, fadeStart;
            double xfade;
        };
        std::vector<Block> blocks;
        const std::vector<float> out = drive(s, in, 256, 5 * kRate, [&](const dst4& d) {
            const ccc& a = d.voiceA;
            if (blocks.empty() || blocks.back().outStart != a.lastOut)
                blocks.push_back({a.inStart, a.lastOut, a.blockLen, a.total, a.fadeStart, a.xfade});
        });
        ASSERT_GE(blocks.size(), 3u);
        int checked = 0;
        for (const Block& b : blocks) {
            EXPECT_LE(b.total + (b.total > b.blockLen ? b.blockLen * c.rate : 0), s.ringFrames());
            // Past the crossfade (whose weights are held for up to four
            // frames) and before the blend into the reverb.
            const int from = b.xfade > 0 ? static_cast<int>(std::ceil(b.xfade)) + 4 : 0;
            for (int i = from; i < std::min(b.blockLen, b.fadeStart); ++i) {
                const int64_t o = b.outStart + i;
                if (o >= static_cast<int64_t>(out.size()))
                    break;
                ASSERT_EQ(out[static_cast<size_t>(o)], in[static_cast<size_t>(b.inStart + b.total - 1 - i)])
                    << "block at " << b.outStart << ", frame " << i;
                ++checked;
            }
        }
        EXPECT_GT(checked, kRate / 4);
    }
}

// The echo of the previous block follows it at the feedback gain, however the
// passes fall on the block boundaries: with passes of 525 frames every block
// of 11025 frames ends with a pass.
TEST(BeatBlock, EchoFollowsThePreviousBlock)
{
    std::vector<float> in(static_cast<size_t>(4 * kRate), 0.0f);
    const std::vector<float> burst = noise(11025, 0.5f, 3);
    std::copy(burst.begin(), burst.end(), in.begin());
    for (int pass : {512, 525}) {
        SCOPED_TRACE(pass);
        dst4 s(kRate, 1, false);
        plain(s, 0);
        s.setParamF(1, 0.25); // feedback 0.5
        s.setParamF(3, 0);    // no reverb
        const std::vector<float> out = drive(s, in, pass, 3 * kRate);
        const double first = energy(out, 0, 11025);
        const double echo = energy(out, 11025, 11025);
        EXPECT_NEAR(10 * std::log10(echo / first), 20 * std::log10(0.5 * 0.9999f), 0.1);
    }
}

TEST(BeatBlock, OutputStaysWithinTwenty)
{
    const std::vector<float> in = noise(3 * kRate, 1.0f, 5);
    for (int way : {0, 1}) {
        dst4 s(kRate, 2, false);
        s.setParamI(0, way);
        s.setParamF(1, 1); // feedback 2: the echo grows
        s.setParamF(4, 1);
        s.setRate(0.5);
        const std::vector<float> out = drive(s, in, 512, 3 * kRate);
        float peak = 0;
        for (float v : out)
            peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 20.0f) << way;
        EXPECT_GT(peak, 2.0f) << way;
    }
}

TEST(BeatBlock, MakesOutputOnDemand)
{
    dst4 s(kRate, 2, false);
    const std::vector<float> in = noise(40000, 0.5f, 9);
    std::vector<float> right = in;
    float* bufs[2] = {const_cast<float*>(in.data()), right.data()};
    // Nothing is wanted: the input is taken, no output made.
    s.wanted = 0;
    s.putSamples(bufs, 20000);
    EXPECT_EQ(s.outputAvailable(), 0);
    EXPECT_EQ(s.getlatency(), 20000);
    // A pass that wants 300 frames gets exactly 300, and no more however often
    // it asks; everything made is reported.
    s.wanted = 300;
    EXPECT_EQ(s.outputAvailable(), 300);
    EXPECT_EQ(s.outputAvailable(), 300);
    std::vector<float> l(1000), r(1000), inter(2000);
    float* out[2] = {l.data(), r.data()};
    EXPECT_EQ(s.getSamples(out, nullptr, 10, 1000), 300);
    EXPECT_EQ(s.getSamples(out, nullptr, 0, 10), 0);
    // The next pass goes on where the last one stopped; interleaved output
    // carries the same frames.
    s.wanted = 4;
    ASSERT_EQ(s.outputAvailable(), 4);
    EXPECT_EQ(s.getSamples(nullptr, inter.data(), 0, 4), 4);
    EXPECT_EQ(s.outRead, 304);
    // After a reset the latency counts only the new input.
    s.reset();
    s.wanted = 0;
    s.putSamples(bufs, 1000);
    EXPECT_EQ(s.getlatency(), 1000);
}

// What a voice blends with or reads is always what this run wrote: old
// contents of the rings never reach the output. The rings are filled with a
// loud value before the run to show it.
TEST(BeatBlock, OldRingContentsNeverReachTheOutput)
{
    struct Case {
        int way;
        double power;  // float parameter 6
        double blockA; // overlap of the first blocks
        double blockB; // overlap from one second on
    };
    // Way 1 with a texture that reads its grains at the slowest rate (its
    // grains reach past what the read rate says); way 0 with a tail that
    // grows from one block to the next, so the new block crossfades over
    // frames the shorter tail never wrote.
    for (const Case& c : {Case{1, 0.75, 0.9, 0.9}, Case{1, 0.296, 0.9, 0.9}, Case{0, 0.296, 0.2, 0.95}}) {
        SCOPED_TRACE(testing::Message() << "way " << c.way << " power " << c.power);
        dst4 s(kRate, 1, false);
        s.setParamI(0, c.way);
        s.setParamF(6, c.power);
        s.setParamF(4, 0.5);
        s.setParamF(5, c.blockA);
        for (float** ring : {s.outRing, s.wetRing, s.dryRing})
            std::fill(ring[0], ring[0] + s.ringFrames(), 1000.0f);
        const std::vector<float> in = noise(4 * kRate, 0.25f, 11);
        int passes = 0;
        const std::vector<float> out = drive(s, in, 512, 3 * kRate, [&](const dst4&) {
            if (++passes == kRate / 512)
                s.setParamF(5, c.blockB);
        });
        float peak = 0;
        for (float v : out)
            peak = std::max(peak, std::fabs(v));
        EXPECT_LT(peak, 4.0f);
    }
}

// The corners of the parameter space: every float parameter at 0, then every
// one at 1, each way of working, forwards and backwards, at 44.1 and 96 kHz,
// slowing down and speeding up. Every pass is served, the output is finite
// and bounded.
TEST(BeatBlock, ParameterCornersKeepRunning)
{
    for (int rate : {44100, 96000}) {
        const std::vector<float> in = noise(static_cast<size_t>(3 * rate), 0.5f, 13);
        for (double value : {0.0, 1.0}) {
            for (int way : {0, 1}) {
                for (int reverse : {0, 1}) {
                    for (double tempo : {0.5, 2.0}) {
                        SCOPED_TRACE(testing::Message() << rate << " Hz, parameters " << value << ", way " << way
                                                        << ", reverse " << reverse << ", tempo " << tempo);
                        dst4 s(rate, 2, false);
                        for (int i = 0; i < 8; ++i)
                            s.setParamF(i, value);
                        s.setParamI(0, way);
                        s.setParamI(1, reverse);
                        s.setRate(tempo);
                        s.setbpm(95);
                        const std::vector<float> out = drive(s, in, 512, rate);
                        for (float v : out)
                            ASSERT_TRUE(std::fabs(v) <= 20.0f) << v;
                    }
                }
            }
        }
    }
}
