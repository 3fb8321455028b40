// The modulated delay line: mix law, delay timing, tail count, placement,
// emptying on silence, the extended delay and its counters.

#include <chrono>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "effects/dflang.h"

namespace {

// A delay line on the delay path with plain settings: one echo per delay,
// no filter, no sweep, the wet signal left in place.
dflang* plainDelay(int rate, int channels, float mix, float feedback)
{
    dflang* d = dflang_create(rate, channels, 1);
    d->setDelayMode(1);
    d->setDelLen(1);
    dflang_setvalue(d, 2, feedback);
    dflang_setvalue(d, 1, 1.0f);
    dflang_setvalue(d, 5, 0.5f);
    dflang_setvalue(d, 6, 0.0001f);
    dflang_setvalue(d, 9, 1.0f);
    dflang_setvalue(d, 11, 1.0f);
    dflang_setvalue(d, 0, mix);
    return d;
}

// Hands two channels to a processing call in blocks of at most 128 frames.
template <class Process>
void inBlocks(std::vector<float>& l, std::vector<float>& r, Process process)
{
    for (size_t at = 0; at < l.size(); at += 128) {
        float* ch[2] = {l.data() + at, r.data() + at};
        process(ch, static_cast<int>(std::min<size_t>(128, l.size() - at)));
    }
}

// Runs the delay path over a signal (on both channels), returning channel 0.
std::vector<float> runDelay(dflang* d, std::vector<float> x)
{
    std::vector<float> right = x;
    inBlocks(x, right, [d](float** ch, int n) { d->processDelay(ch, ch, n); });
    return x;
}

std::vector<float> impulse(size_t frames, size_t at = 0, float level = 1.0f)
{
    std::vector<float> x(frames, 0.0f);
    x[at] = level;
    return x;
}

} // namespace

TEST(DelayLine, MixKeepsDryWholeToHalfThenFadesIt)
{
    struct Case { float mix, dry, echo; };
    for (Case c : {Case{0.5f, 1.0f, 0.5f}, Case{1.0f, 0.0f, 2.0f}, Case{0.0f, 1.0f, 0.0f}}) {
        dflang* d = plainDelay(44100, 1, c.mix, 0.0f);
        std::vector<float> y = runDelay(d, impulse(22050 + 256));
        EXPECT_FLOAT_EQ(y[0], c.dry) << c.mix;
        // mix 0.5: the wet signal reaches the output at gain 2 x mix = 1 on a
        // line fed at mix / (1 - feedback) ... it is mix x 2 mix of the input.
        EXPECT_NEAR(y[22050], c.echo, 1e-6) << c.mix;
        dflang_delete(d);
    }
}

TEST(DelayLine, HighPassSwitchesOffBelow20_01Hz)
{
    dflang* d = dflang_create(44100, 2, 1);
    for (auto [cutoff, on] : {std::pair{20.0f, false}, {20.009f, false}, {20.01f, true}, {400.0f, true}}) {
        dflang_setvalue(d, 7, cutoff);
        EXPECT_EQ(d->filterOn, on) << cutoff;
    }
    dflang_delete(d);
}

TEST(DelayLine, DelayTimeFollowsTempoAndNoteLength)
{
    struct Case { double host; float beatLength; int note; float amount; float frames; };
    const Case cases[] = {
        {120, 0, 1, 1.0f, 22050},     // one beat at 120 BPM
        {0, 0, 1, 1.0f, 22050},       // no tempo at all: 120 BPM
        {40, 0, 5, 1.0f, 176400},     // 6 s capped at 4 s
        {90, 0.5f, 1, 1.0f, 22050},   // the beat length overrides the chain
        {120, 0, 6, 0.5f, 44100},     // note 6: 2 s whatever the tempo
        {120, 0, 0, 1.0f, 11025},     // half a beat
        {120, 0, 4, 1.0f, 66150},
        {120, 0, 9, 1.0f, 44100},     // unknown note lengths: two beats
    };
    for (const Case& c : cases) {
        dflang* d = dflang_create(44100, 2, 1);
        d->setDelayMode(1);
        d->hostTempo = c.host;
        dflang_setvalue(d, 8, c.beatLength);
        d->setDelLen(c.note);
        dflang_setvalue(d, 1, c.amount);
        EXPECT_FLOAT_EQ(d->minimumDelay, c.frames) << c.host << " " << c.note;
        dflang_delete(d);
    }
    // Removing the override hands the time back to the chain's tempo.
    dflang* d = dflang_create(44100, 2, 1);
    d->setDelayMode(1);
    d->setDelLen(1);
    d->hostTempo = 60;
    dflang_setvalue(d, 8, 0.5f);
    dflang_setvalue(d, 1, 1.0f);
    EXPECT_FLOAT_EQ(d->minimumDelay, 22050);
    dflang_setvalue(d, 8, 0.0f);
    EXPECT_FLOAT_EQ(d->minimumDelay, 44100);
    dflang_delete(d);
}

TEST(DelayLine, LongTempoDelaysAreNotWrapped)
{
    // 4 s at 40 BPM: the echo comes after 4 s, not after 4 s modulo a
    // three-second buffer.
    for (int rate : {44100, 96000}) {
        dflang* d = dflang_create(rate, 1, 1);
        d->setDelayMode(1);
        d->hostTempo = 40;
        d->setDelLen(5);
        dflang_setvalue(d, 1, 1.01f); // the longest delay amount the effect sets
        dflang_setvalue(d, 4, 1.0f);  // and the longest sweep on top
        EXPECT_GE(d->bufferLength, static_cast<int>(d->minimumDelay + d->sweepLimit) + 128);
        dflang_setvalue(d, 1, 1.0f);
        dflang_setvalue(d, 4, 0.0f);
        dflang_setvalue(d, 9, 1.0f);
        dflang_setvalue(d, 11, 1.0f);
        dflang_setvalue(d, 0, 0.5f);
        dflang_setvalue(d, 5, 0.5f);
        int delay = 4 * rate;
        std::vector<float> y = runDelay(d, impulse(delay + 512, 100));
        EXPECT_NEAR(y[100 + delay], 0.5f, 1e-6) << rate;
        for (int i = 101; i < 100 + delay; i += 997)
            ASSERT_EQ(y[i], 0.0f) << i;
        dflang_delete(d);
    }
}

TEST(DelayLine, TailCountsRepeatsDownTo0_00025)
{
    struct Case { float feedback; int repeats; };
    for (Case c : {Case{0.0f, 1}, Case{0.5f, 12}, Case{0.9f, 79}}) {
        dflang* d = plainDelay(44100, 2, 0.5f, c.feedback);
        EXPECT_EQ(d->gTailt(), c.repeats * 22050) << c.feedback;
        dflang_delete(d);
    }
    // A short line still reports at least 128 frames.
    dflang* chorus = dflang_create(44100, 1, 0);
    dflang_setvalue(chorus, 1, 0.0f);
    EXPECT_EQ(chorus->gTailt(), 128);
    dflang_delete(chorus);
}

TEST(DelayLine, FeedbackAtOrAboveOneGivesABoundedTail)
{
    for (float fb : {0.99999994f, 1.0f, 1.5f, 1000.0f}) {
        dflang* d = plainDelay(44100, 2, 0.5f, fb);
        auto start = std::chrono::steady_clock::now();
        int tail = d->gTailt();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_GT(tail, 0) << fb;
        EXPECT_LE(tail, 13230000) << fb;
        EXPECT_LT(seconds, 0.01) << "tail count of feedback " << fb << " must not loop long";
        dflang_delete(d);
    }
}

TEST(DelayLine, FirstEchoAfterTheMinimumDelayAndEachRepeatAtFeedback)
{
    dflang* d = plainDelay(44100, 1, 0.5f, 0.5f);
    std::vector<float> y = runDelay(d, impulse(22050 * 4 + 10));
    for (int i = 1; i < 22050; ++i)
        ASSERT_EQ(y[i], 0.0f) << i;
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(y[22050 * k], 0.5f * std::pow(0.5f, k - 1), 1e-6) << k;
    dflang_delete(d);
}

TEST(DelayLine, FixedPlacementOfTheWetSignal)
{
    // Only the left input carries the impulse (its echo is 0.5). Placing
    // moves the average of both wet signals to one side; 0.5 leaves them.
    struct Case { float pan, left, right; };
    for (Case c : {Case{0.0f, 0.25f, 0.0f}, Case{1.0f, 0.0f, 0.25f}, Case{0.5f, 0.5f, 0.0f}}) {
        dflang* d = plainDelay(44100, 2, 0.5f, 0.0f);
        dflang_setvalue(d, 5, c.pan);
        std::vector<float> l = impulse(22050 + 128), r(l.size(), 0.0f);
        inBlocks(l, r, [d](float** ch, int n) { d->processDelay(ch, ch, n); });
        EXPECT_NEAR(l[22050], c.left, 1e-6) << c.pan;
        EXPECT_NEAR(r[22050], c.right, 1e-6) << c.pan;
        dflang_delete(d);
    }
}

TEST(DelayLine, ResetLeavesTheLfoCrawling)
{
    dflang* d = plainDelay(44100, 1, 0.5f, 0.0f);
    dflang_setvalue(d, 3, 1.0f);
    EXPECT_FLOAT_EQ(d->rateTerm, 0.001f);
    d->reset();
    EXPECT_FLOAT_EQ(d->rateTerm, 0.0001f);
    EXPECT_EQ(d->inputGain, 1.0f);
    runDelay(d, std::vector<float>(1000, 0.0f));
    EXPECT_NEAR(d->lfoPhase, 0.1, 1e-6);
    dflang_delete(d);
}

TEST(DelayLine, MixBackToZeroEmptiesTheLineUnlessSwitchedOff)
{
    for (bool clear : {true, false}) {
        dflang* d = plainDelay(44100, 1, 0.5f, 0.5f);
        d->clearOnSilence = clear;
        runDelay(d, impulse(1000, 500));
        dflang_setvalue(d, 0, 0.0f);
        dflang_setvalue(d, 0, 0.5f);
        std::vector<float> y = runDelay(d, std::vector<float>(3 * 22050, 0.0f));
        float loudest = 0.0f;
        for (float v : y)
            loudest = std::max(loudest, std::fabs(v));
        if (clear)
            EXPECT_EQ(loudest, 0.0f) << "old echoes came back";
        else
            EXPECT_GT(loudest, 0.1f) << "the line lost its contents";
        dflang_delete(d);
    }
}

TEST(DelayLine, ExtendedDelayNeitherAllocatesNorClearsOnTheAudioThread)
{
    dflang* d = plainDelay(48000, 2, 0.5f, 0.0f);
    float* lines[2] = {d->lines[0], d->lines[1]};
    d->setExtendedDelay(1);
    EXPECT_EQ(d->lines[0], lines[0]) << "turning the extended delay on reallocated the line";
    EXPECT_EQ(d->bufferLength, 8688000);

    // Fill the lines with an old loud signal, then glide the delay amount as
    // the effect's smoothing does: every step restarts the line, and none may
    // write over the 8.7 million frames per channel.
    dflang_setvalue(d, 1, 0.02f); // 0.02^2 x 180 s = 3456 frames
    runDelay(d, std::vector<float>(200000, 0.9f));
    int changedSlots = 0;
    float before = d->lines[0][100000];
    for (int step = 1; step <= 20; ++step)
        dflang_setvalue(d, 1, 0.02f + 0.0005f * step);
    changedSlots += d->lines[0][100000] != before;
    EXPECT_EQ(changedSlots, 0);

    // ... and yet the restarted line reads silence until its new delay:
    // 0.03^2 x 180 x 48000 = 7776 frames.
    EXPECT_FLOAT_EQ(d->minimumDelay, 7776.0f);
    std::vector<float> y = runDelay(d, impulse(9000, 0, 1.0f));
    for (int i = 1; i < 7776; ++i)
        ASSERT_EQ(y[i], 0.0f) << i;
    EXPECT_NEAR(y[7776], 0.5f, 1e-6);

    d->setExtendedDelay(0);
    EXPECT_EQ(d->lines[0], lines[0]);
    EXPECT_LT(d->bufferLength, 8688000);
    dflang_delete(d);
}

TEST(DelayLine, CountersNearTwoToThe31KeepRunning)
{
    // Counters run for hours: started from just below 2^31 they must be
    // brought back without any access outside the line (AddressSanitizer).
    for (int kind : {0, 1}) {
        dflang* d = plainDelay(44100, 2, 0.5f, 0.5f);
        if (kind == 0) {
            dflang_delete(d);
            d = dflang_create(44100, 2, 0);
            dflang_setvalue(d, 1, 0.5f);
            dflang_setvalue(d, 4, 0.5f);
            dflang_setvalue(d, 3, 0.3f);
            dflang_setvalue(d, 0, 0.5f);
        }
        uint32_t start = (1u << 31) - 64;
        d->writeCounter = start;
        d->readPosition = static_cast<double>(start) - d->minimumDelay;
        d->emptyBefore = start;
        d->writeIndex = static_cast<int>(start % static_cast<uint32_t>(d->bufferLength));
        d->started = 1;
        std::vector<float> x(44100);
        for (size_t i = 0; i < x.size(); ++i)
            x[i] = std::sin(i * 0.01f);
        std::vector<float> y = kind == 1 ? runDelay(d, x) : x;
        if (kind == 0) {
            std::vector<float> r = x;
            inBlocks(y, r, [d](float** ch, int n) { dflang_process(d, ch, ch, n); });
        }
        EXPECT_LT(d->writeCounter, 3u * d->bufferLength);
        for (float v : y)
            ASSERT_TRUE(std::isfinite(v));
        if (kind == 1) { // the echo is still the input one beat later
            EXPECT_NEAR(y[22050 + 1000], x[1000] * 0.5f + x[22050 + 1000], 1e-5);
        }
        dflang_delete(d);
    }
}

TEST(ChorusLine, SweepStaysBetweenMinimumAndMaximum)
{
    for (int rate : {44100, 96000}) {
        dflang* d = dflang_create(rate, 2, 0);
        dflang_setvalue(d, 1, 0.7f);
        dflang_setvalue(d, 4, 1.0f);
        dflang_setvalue(d, 3, 0.5f);
        dflang_setvalue(d, 2, 0.3f);
        dflang_setvalue(d, 0, 0.5f);
        EXPECT_GE(d->bufferLength, static_cast<int>(d->sweepLimit) + 128) << rate;
        std::vector<float> l(rate * 4), r;
        for (size_t i = 0; i < l.size(); ++i)
            l[i] = std::sin(i * 0.02f) * 0.5f;
        r = l;
        float lo = 1e9f, hi = 0.0f;
        size_t at = 0;
        inBlocks(l, r, [&](float** ch, int n) {
            dflang_process(d, ch, ch, n);
            float distance = static_cast<float>(d->writeCounter - d->readPosition);
            if (at > static_cast<size_t>(rate)) {
                lo = std::min(lo, distance);
                hi = std::max(hi, distance);
            }
            at += n;
        });
        EXPECT_GE(lo, d->minimumDelay - 2) << rate;
        EXPECT_LE(hi, d->sweepLimit + 2) << rate;
        EXPECT_GT(hi - lo, 0.5f * (d->sweepLimit - d->minimumDelay)) << rate << " the delay does not sweep";
        dflang_delete(d);
    }
}
