// The LFO envelope: its step LFO, gain steering and delay rings.
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "effects/reverb/lfoEnv.h"
#include "test_signals.h"


// Drives lfoEnv directly: the tests set its fields, run buffers through it in place and read back
// phase, step, ring and counter state as well as the sound. Typically a test picks type and range,
// describes the LFO with setLFOStep and freq, and calls reset after these settings and before
// processing. Where a delay is involved, initResample comes before amount, and the ring length
// follows from range. The first tests compare with numbers worked out by hand, while the
// table-driven ones put each listed ring processor through one shared set-up.
TEST(LfoEnv, ShapesAndStepSequence)
{
    // Shape 2 is checked on both sides of its peak: it climbs to 1 at mid-cycle and is back at one
    // half by three quarters.
    EXPECT_DOUBLE_EQ(lfoEnv::lfoshape(2, 0.25), 0.5);
    EXPECT_DOUBLE_EQ(lfoEnv::lfoshape(2, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(lfoEnv::lfoshape(2, 0.75), 0.5);
    EXPECT_DOUBLE_EQ(lfoEnv::lfoshape(1, 0.25), 0.75);
    EXPECT_DOUBLE_EQ(lfoEnv::lfoshape(7, 0.25), 0.0);

    // One step of 1000 samples at blend 0 and speed (1 - 0.005) / 0.65,
    // where the step lasts exactly stepTime / 2: 500 samples.
    lfoEnv env(44100, 1, 0);
    env.type = 1;
    env.stepCount = 1;
    env.setLFOStep(0, 1000.0 / 44100, 1.0, 0);
    env.freq((1 - 0.005) / 0.65);
    env.reset();
    EXPECT_NEAR(env.incSample[0], 1.0 / 500, 1e-12);
    // The chunk increment is sixteen sample increments, so a chunk of 16 frames moves the phase by
    // 0.032.
    EXPECT_NEAR(env.incChunk[0], 16.0 / 500, 1e-12);
    std::vector<float> buf(512, 1.0f);
    float* p[1] = {buf.data()};
    env.processM(p, p, 512); // 32 chunks: phase 32 x 16/500 = 1.024
    EXPECT_EQ(env.step, 0) << "a single step repeats";
    EXPECT_NEAR(env.phase[0], 0.024, 1e-9) << "the overshoot carries into the next cycle";
    // For this step the value equals the phase; the tolerance is wider because value is compared
    // as a float.
    EXPECT_NEAR(env.value, 0.024f, 1e-6f);
}

TEST(LfoEnv, GainRisesFromSilenceAfterReset)
{
    lfoEnv env(44100, 2, 0);
    env.type = 1;
    env.start = 1;
    env.range = 0;
    env.amount(0.05);
    EXPECT_FLOAT_EQ(env.amountFloor, 0.2f);
    EXPECT_DOUBLE_EQ(env.depth, 0.0);
    env.reset();
    // A constant input of 1 makes each output sample equal to the gain itself. The 800 frames are
    // 50 chunks of 16.
    std::vector<float> l(800, 1.0f), r(800, 1.0f);
    float* p[2] = {l.data(), r.data()};
    env.processS(p, p, 800);
    EXPECT_NEAR(l[0], 0.02f, 1e-6f);
    EXPECT_NEAR(r[16], 0.04f, 1e-6f) << "one step of 0.02 per 16-frame chunk";
    EXPECT_NEAR(l[799], 1.0f, 1e-6f) << "full gain after 50 chunks";
    // Frame 783 is the last of the 49th chunk, so it still has 49 x 0.02 = 0.98: the gain is held
    // within a chunk and moves only at the next one.
    EXPECT_NEAR(l[783], 0.98f, 1e-6f);
}

TEST(LfoEnv, FilterSteeringWithoutAFilterChangesNothing)
{
    // Types 4 and 5 act on a filter, and none is attached here, so the samples must come back bit
    // for bit while the LFO goes on advancing.
    for (int type : {4, 5}) {
        lfoEnv env(44100, 1, 0);
        env.type = type;
        env.setLFOStep(0, 0.01, 0.01, 0);
        env.freq(0.5);
        env.amount(1);
        env.reset();
        std::vector<float> in = uniformNoise(256, 3, 0.5f), buf = in;
        float* p[1] = {buf.data()};
        env.processM(p, p, 256);
        EXPECT_EQ(buf, in) << "type " << type;
        // The sum accepts either sign of movement: a phase part of the way through a step, or a
        // phase back at 0 with the step number moved on.
        EXPECT_GT(env.phase[0] + env.step, 0) << "the LFO still runs";
    }
}

TEST(LfoEnv, DelayModulationStaysInsideItsWindow)
{
    // The window is range times the length given to initResample: 0.1 x 6000 = 600 frames. With a
    // span of 598 the delay can move between 1 and 599 frames.
    lfoEnv env(44100, 1, 0);
    env.type = 3;
    env.range = 0.1;
    env.stepCount = 1;
    env.setLFOStep(0, 0.05, 0.05, 2);
    env.freq(0.5);
    env.initResample(6000);
    env.amount(1); // window 600, span 598
    env.reset();
    ASSERT_EQ(env.ringLength, 600);
    std::vector<float> ramp(4000);
    // Each sample holds its own frame number plus one, so input minus output reads directly as the
    // delay in frames, including fractions when the read is interpolated linearly.
    for (int i = 0; i < 4000; ++i)
        ramp[i] = static_cast<float>(i + 1);
    std::vector<float> buf = ramp;
    for (int at = 0; at < 4000; at += 128) {
        float* q[1] = {buf.data() + at};
        // 4000 is not a multiple of 128: 31 full blocks cover 3968 frames and the last call gets
        // the remaining 32.
        env.processMResample(q, q, std::min(128, 4000 - at));
    }
    for (int i = 0; i < 600; ++i)
        ASSERT_EQ(buf[i], ramp[i]) << "the first window passes unchanged";
    for (int i = 600; i < 4000; ++i) {
        float lag = ramp[i] - buf[i];
        ASSERT_GE(lag, 1.0f) << i;
        ASSERT_LE(lag, 599.0f) << i;
    }
}

// Every ring processor keeps a frame counter; close to 2^31 it must neither
// overflow nor read outside its rings.
TEST(LfoEnv, RingCountersNearTwoToThe31)
{
    using Process = void (lfoEnv::*)(float**, float**, int);
    // readHead marks the processors whose separate read positions have to be moved together with
    // the write counter.
    struct Case { const char* name; Process run; bool readHead; };
    const Case cases[] = {
        {"MResample", &lfoEnv::processMResample, false},
        {"SResample", &lfoEnv::processSResample, false},
        {"LP", &lfoEnv::processSResampleLP, false},
        {"LPHP", &lfoEnv::processSResampleLPHP, false},
        {"HP", &lfoEnv::processSResampleHP, false},
        {"HPLow", &lfoEnv::processSResampleHPLow, false},
        {"Noise", &lfoEnv::processSResampleNoise, false},
        {"2", &lfoEnv::processSResample2, true},
        {"2Dit", &lfoEnv::processSResample2Dit, true},
        {"2Stereo", &lfoEnv::processSResample2Stereo, true},
    };
    for (const Case& c : cases) {
        lfoEnv env(44100, 2, 0);
        env.type = 3;
        env.range = 0.5;
        env.stepCount = 2;
        env.setLFOStep(0, 0.3, 0.3, 2);
        env.setLFOStep(1, 0.2, 0.2, 0);
        env.freq(0.3);
        env.initResample(6000);
        env.amount(1);
        env.initrsfreq(0, 0.5);
        env.initrsfreq(1, 0.4);
        env.inFeedback = 0.9f;
        env.reset();
        // Run long enough to fill the ring, then jump the counters.
        std::vector<float> l = uniformNoise(128, 1, 0.5f), r = uniformNoise(128, 2, 0.5f);
        float* p[2] = {l.data(), r.data()};
        // The 7680 frames pass the 3000-frame window (0.5 x 6000) more than twice. The buffers are
        // not refilled, so each block's output is the next block's input.
        for (int k = 0; k < 60; ++k)
            (env.*c.run)(p, p, 128);
        // Dividing and multiplying back rounds the jump down to a whole number of ring capacities.
        // Each counter keeps its place modulo the capacity, so the stored sound stays where it
        // was, while written lands at most 64 below INT_MAX or up to one capacity lower.
        int lift = (INT_MAX - 64 - env.written) / lfoEnv::ringCapacity * lfoEnv::ringCapacity;
        env.written += lift;
        if (c.readHead) {
            // The read positions get the same lift, which keeps their distance to written. Lifting
            // written alone would make the delay look billions of frames long.
            env.readPos += lift;
            env.channelReadPos[0] += lift;
            env.channelReadPos[1] += lift;
        }
        for (int k = 0; k < 40; ++k) {
            std::vector<float> nl = uniformNoise(128, 10 + k, 0.5f), nr = uniformNoise(128, 50 + k, 0.5f);
            // Copying keeps the storage that p points into; moving nl into l could leave p
            // pointing at freed memory.
            std::copy(nl.begin(), nl.end(), l.begin());
            std::copy(nr.begin(), nr.end(), r.begin());
            (env.*c.run)(p, p, 128);
            for (int i = 0; i < 128; ++i) {
                ASSERT_TRUE(std::isfinite(l[i]) && std::isfinite(r[i])) << c.name;
                // A loose bound rather than an expected value: it catches garbage or runaway
                // feedback, not small errors. A failure here ends the whole test, so later cases
                // do not run.
                ASSERT_LT(std::fabs(l[i]), 100.0f) << c.name;
            }
        }
        // A counter that had wrapped round would be negative.
        EXPECT_GT(env.written, 0) << c.name;
        EXPECT_LT(env.written, INT_MAX - 64) << c.name << ": folded, not overflowed";
    }
}

// The ring processors after a reset (and after initResample, or a second
// reset with nothing run between) give what they give after silence: the
// reset rings hold nothing of what was heard before.
TEST(LfoEnv, ResetRingsHoldSilence)
{
    using Process = void (lfoEnv::*)(float**, float**, int);
    // The echoes and combs read their rings a window back from the first
    // frame on.
    struct Case { const char* name; Process run; bool echo; };
    const Case cases[] = {
        {"MResample", &lfoEnv::processMResample, false}, {"SResample", &lfoEnv::processSResample, false},
        {"LP", &lfoEnv::processSResampleLP, false},      {"LPHP", &lfoEnv::processSResampleLPHP, false},
        {"HP", &lfoEnv::processSResampleHP, false},      {"HPLow", &lfoEnv::processSResampleHPLow, false},
        {"Noise", &lfoEnv::processSResampleNoise, false}, {"2", &lfoEnv::processSResample2, false},
        {"2, echoes", &lfoEnv::processSResample2, true}, {"2Dit", &lfoEnv::processSResample2Dit, false},
        {"2Stereo", &lfoEnv::processSResample2Stereo, false},
    };
    enum Restart { kReset, kResetAndResample, kResetTwice };
    for (const Case& c : cases)
        for (Restart restart : {kReset, kResetAndResample, kResetTwice}) {
            // The enum prints as a number: 0 is one reset, 1 is reset then initResample, 2 is two
            // resets.
            SCOPED_TRACE(testing::Message() << c.name << ", restart " << restart);
            // `heard` runs noise and `quiet` silence, then both restart.
            lfoEnv heard(44100, 2, 0), quiet(44100, 2, 0);
            // Both envelopes get identical settings, so after the restart only leftovers from
            // their different histories could make their outputs differ.
            for (lfoEnv* env : {&heard, &quiet}) {
                env->type = 3;
                env->range = 0.5;
                env->stepCount = 2;
                env->setLFOStep(0, 0.3, 0.3, 2);
                env->setLFOStep(1, 0.2, 0.2, 0);
                env->freq(0.3);
                env->initResample(6000);
                env->amount(1);
                env->initrsfreq(0, 0.5);
                env->initrsfreq(1, 0.4);
                env->echoOn = c.echo;
                env->echoGain = 0.9f;
                env->reset();
            }
            std::vector<float> l(128), r(128), ql(128), qr(128);
            float* p[2] = {l.data(), r.data()};
            float* q[2] = {ql.data(), qr.data()};
            // Fills the buffers in place: p and q point into them.
            auto fill = [](std::vector<float>& to, const std::vector<float>& from) {
                std::copy(from.begin(), from.end(), to.begin());
            };
            // Past the whole ring.
            for (int k = 0; k < 200; ++k) {
                fill(l, uniformNoise(128, 1 + k, 0.5f));
                fill(r, uniformNoise(128, 100 + k, 0.5f));
                // Processing is in place, so the silence is written afresh for each block instead
                // of relying on what the last call left.
                std::fill(ql.begin(), ql.end(), 0.0f);
                std::fill(qr.begin(), qr.end(), 0.0f);
                (heard.*c.run)(p, p, 128);
                (quiet.*c.run)(q, q, 128);
            }
            for (lfoEnv* env : {&heard, &quiet}) {
                env->reset();
                if (restart == kResetAndResample)
                    env->initResample(6000);
                if (restart == kResetTwice)
                    env->reset();
            }
            // 60 blocks are 7680 frames, more than twice the 3000-frame window, so delayed reads
            // reach back across the restart before fresh input has replaced the ring.
            for (int k = 0; k < 60; ++k) {
                fill(l, uniformNoise(128, 300 + k, 0.5f));
                fill(r, uniformNoise(128, 400 + k, 0.5f));
                // Copied before either run, because the first call overwrites l and r with its
                // output.
                fill(ql, l);
                fill(qr, r);
                (heard.*c.run)(p, p, 128);
                (quiet.*c.run)(q, q, 128);
                for (int i = 0; i < 128; ++i) {
                    // Exact equality is meant: the same arithmetic on the same state gives the
                    // same bits, so even a faint remnant shows.
                    ASSERT_EQ(l[i], ql[i]) << "block " << k << ", frame " << i;
                    ASSERT_EQ(r[i], qr[i]) << "block " << k << ", frame " << i;
                }
            }
        }
}

TEST(LfoEnv, RenewKeepsRingsAndForgetsSettings)
{
    lfoEnv env(48000, 2, 0);
    env.type = 3;
    env.range = 0.5;
    env.initResample(6000);
    env.amount(1);
    // The second channel's ring is the one watched, since renew(1) drops to one channel and must
    // still keep that allocation.
    float* ring = env.ring[1];
    env.renew(1);
    EXPECT_EQ(env.ring[1], ring);
    EXPECT_EQ(env.channels, 1);
    EXPECT_EQ(env.type, 0);
    EXPECT_EQ(env.range, 1.0);
    // A ring length of 1 stands for no delay, which is why the processing below returns its input
    // unchanged.
    EXPECT_EQ(env.ringLength, 1);
    // Without initResample after a renew the envelope has no delay ring.
    std::vector<float> in = uniformNoise(64, 4, 0.5f), buf = in;
    float* p[1] = {buf.data()};
    env.processMResample(p, p, 64);
    EXPECT_EQ(buf, in);
}
