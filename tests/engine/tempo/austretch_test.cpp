// The system time-pitch stretcher: the start-up delay measurement, pitch,
// held-over frames, and tempo mode 0's ring with short device blocks.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_fixture.h"
#include "tempo/austretch.h"
#include "tempo/tempomode.h"
#include "vorta.h"

using namespace stretch;

namespace {

// Serves a signal to an instance through its render callback.
struct RenderSource {
    const Signal& signal;
    long long position = 0;
};

int serveSource(void* context, unsigned frames, float** buffers)
{
    auto* s = static_cast<RenderSource*>(context);
    for (unsigned i = 0; i < frames; ++i, ++s->position) {
        const bool in = s->position < s->signal.frames();
        for (int c = 0; c < 2; ++c)
            buffers[c][i] = in ? s->signal.ch[c][static_cast<size_t>(s->position)] : 0.0f;
    }
    return 0;
}

// `frames` frames out of a new instance on `signal`, pulled in the given
// sizes (repeated).
Signal render(const Signal& signal, int frames, const std::vector<int>& pulls, float semitones = 0)
{
    RenderSource source{signal};
    AUStretch* s = AUStretch_Create(kRate, &serveSource, &source, 512, 2);
    AUStretch_SetTempo(s, 1);
    AUStretch_SetPitch(s, semitones);
    AUStretch_Reset(s);
    Signal out;
    for (auto& c : out.ch)
        c.assign(static_cast<size_t>(frames), 0.0f);
    float* bufs[2] = {out.ch[0].data(), out.ch[1].data()};
    for (int done = 0, k = 0; done < frames; ++k) {
        const int n = std::min(pulls[static_cast<size_t>(k) % pulls.size()], frames - done);
        AUStretch_Process(s, bufs, n, done);
        done += n;
    }
    AUStretch_Destroy(s);
    return out;
}

class TimePitch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EXPECT_EQ(global_austretch_init(kRate, 2), 0); }
};

} // namespace

TEST_F(TimePitch, StartUpDelayIsMeasuredToTheFrame)
{
    EXPECT_GT(austretch_startDelay, 0);
    // With the measured delay dropped, an impulse comes out where it went in.
    Signal impulse = padded(sine(1000, 0), 1);
    constexpr int kAt = 10000;
    impulse.ch[0][kAt] = impulse.ch[1][kAt] = 1;
    const Signal out = render(impulse, 20000, {512});
    const auto peak = std::max_element(out.ch[0].begin(), out.ch[0].end(),
                                       [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    EXPECT_NEAR(peak - out.ch[0].begin(), kAt, 1);
}

TEST_F(TimePitch, TwelveSemitonesUpDoublesTheFrequency)
{
    const Signal out = render(sine(1000, 2), 2 * kRate, {512}, 12);
    EXPECT_NEAR(peakFrequency(out.ch[0], kRate / 2, 16384, 1800, 2200), 2000, 20);
}

TEST_F(TimePitch, ShortPullsConcatenateSeamlessly)
{
    const Signal in = chord(440, 660, 1);
    const Signal whole = render(in, kRate, {512});
    const Signal pieces = render(in, kRate, {1, 100, 511, 37, 256, 64, 300});
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < kRate; ++i)
            ASSERT_EQ(pieces.ch[c][static_cast<size_t>(i)], whole.ch[c][static_cast<size_t>(i)]) << c << " " << i;
}

TEST_F(TimePitch, ModeZeroWithShortBlocksKeepsItsRingAndLatencyBounded)
{
    // Blocks shorter than a render step: the ring holds at most a step
    // beyond the block, the output is the same as with full steps.
    const Signal in = padded(sine(1000, 8), 1);
    auto run = [&](int block) {
        tempoMode unit(kRate, 2, 0, true);
        unit.setModen(0, 0);
        unit.setTempo(1.25f, -1, 0);
        return pull(unit, in, block, 6 * kRate);
    };
    const UnitRun full = run(512);
    const UnitRun shortBlocks = run(128);
    for (int i = 0; i < 6 * kRate; ++i)
        ASSERT_EQ(shortBlocks.out.ch[0][static_cast<size_t>(i)], full.out.ch[0][static_cast<size_t>(i)]) << i;
    const int steady = *std::max_element(full.latencyAfter.begin() + 100, full.latencyAfter.end());
    const int worst = *std::max_element(shortBlocks.latencyAfter.begin() + 400, shortBlocks.latencyAfter.end());
    EXPECT_LE(worst, steady + 512);
}

TEST_F(TimePitch, ModeZeroLimitsTheTempoFactor)
{
    // Asked for 10, mode 0 reads 4 input frames per output frame.
    const Signal in = sine(1000, 30);
    tempoMode unit(kRate, 2, 0, true);
    unit.setModen(0, 0);
    unit.setTempo(10, -1, 0);
    const UnitRun run = pull(unit, in, 512, 2 * kRate);
    const double rate = (run.readAfter.back() - run.readAfter[20]) / double((run.readAfter.size() - 21) * 512);
    EXPECT_NEAR(rate, 4.0, 0.1);
}

// The latency mode 0 reports is the delay a click takes through it, within
// one render step, also where the ring holds several steps of output (each
// of them `tempo` input frames per frame).
TEST_F(TimePitch, ModeZeroLatencyIsTheDelayOfAClickAtEveryTempo)
{
    const Signal in = padded(clicks(60, 12), 2);
    for (float tempo : {0.5f, 1.25f, 2.0f, 3.0f}) {
        SCOPED_TRACE(tempo);
        tempoMode unit(kRate, 2, 0, true);
        unit.setModen(0, 0);
        unit.setTempo(tempo, -1, 0);
        const UnitRun run = pull(unit, in, 512, static_cast<int>((12 / tempo + 1) * kRate));
        const std::vector<int> errors = clickLatencyErrors(run, in, tempo);
        ASSERT_EQ(errors.size(), 12u);
        EXPECT_LE(worstOf(errors), 512) << testing::PrintToString(errors);
    }
}
