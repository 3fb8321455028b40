// The block-wise adjustable delay line.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "effects/reverb/delayern.h"

namespace {

// Runs a ramp 0, 1, 2, ... through every channel of the line in blocks and
// returns the output (the channels agree).
std::vector<float> runRamp(delayern& d, int frames, int block, int& next)
{
    std::vector<float> out;
    std::vector<float> left(block), right(block);
    float* bufs[2] = {left.data(), right.data()};
    for (int done = 0; done < frames; done += block) {
        for (int i = 0; i < block; ++i)
            left[i] = right[i] = static_cast<float>(next++);
        d.process(bufs, block, 0);
        if (d.channels == 2) {
            EXPECT_EQ(left, right);
        }
        out.insert(out.end(), left.begin(), left.end());
    }
    return out;
}

} // namespace

TEST(Delayern, BuildsUpThenDelaysTheRamp)
{
    delayern d(1);
    d.setDelayInit(16000, 0);
    d.setDelay(100, 64);
    int next = 0;
    std::vector<float> out = runRamp(d, 640, 64, next);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(out[i], static_cast<float>(i)) << "frame " << i << " passes undelayed";
    for (int i = 100; i < 640; ++i)
        ASSERT_EQ(out[i], static_cast<float>(i - 100)) << "frame " << i;
    EXPECT_EQ(d.written - d.read, 100);
}

TEST(Delayern, CutsTheBacklogButNeverLengthensIt)
{
    delayern d(2);
    d.setDelayInit(16000, 0);
    d.setDelay(100, 64);
    int next = 0;
    runRamp(d, 640, 64, next);
    d.setDelay(10, 64);
    EXPECT_EQ(d.written - d.read, 74);
    d.setDelay(500, 64);
    runRamp(d, 640, 64, next);
    EXPECT_EQ(d.written - d.read, 74) << "a longer delay waits for a reset";
    d.reset();
    runRamp(d, 640, 64, next);
    EXPECT_EQ(d.written - d.read, 500);

    d.setDelayf(0.001f); // 16 frames, no block allowance
    EXPECT_EQ(d.delay, 16);
    EXPECT_EQ(d.written - d.read, 16);
}

TEST(Delayern, CountersPastTwoToThe31KeepTheDelay)
{
    // After about 13.5 hours at 44.1 kHz a 32-bit count would overflow.
    delayern d(2);
    d.setDelayInit(16000, 0);
    d.setDelay(100, 64);
    int next = 0;
    runRamp(d, 256, 64, next);
    int64_t shift = (int64_t{1} << 31) - 128 - d.written;
    d.written += shift;
    d.read += shift;
    d.writeIndex = static_cast<int>(d.written % d.capacity);
    d.readIndex = static_cast<int>(d.read % d.capacity);
    // Lines the ring up with the new counters: fill it from the ramp's past.
    for (int i = 0; i < 256; ++i) {
        int64_t at = (d.written - 256 + i) % d.capacity;
        d.line[0][at] = d.line[1][at] = static_cast<float>(i);
    }
    std::vector<float> out = runRamp(d, 512, 64, next);
    EXPECT_GT(d.written, int64_t{1} << 31);
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ(out[i], static_cast<float>(256 + i - 100)) << i;
}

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
