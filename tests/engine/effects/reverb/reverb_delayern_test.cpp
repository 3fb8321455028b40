// The block-wise adjustable delay line.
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

// Reading from a separate input gives what delaying a copy of it in place
// gives, through the build-up, the steady delay and a cut backlog; the
// second channel may be delayed in place beside it.
TEST(Delayern, FromASeparateInputAsInPlace)
{
    delayern inPlace(2), apart(2);
    for (delayern* d : {&inPlace, &apart}) {
        d->setDelayInit(300, 64);
        d->setDelay(150, 64);
    }
    int next = 0;
    for (int block = 0; block < 12; ++block) {
        const int n = block % 3 == 0 ? 64 : 37;
        if (block == 7)
            for (delayern* d : {&inPlace, &apart})
                d->setDelay(40, 64);
        std::vector<float> input(n), a0(n), a1(n), b0(n), b1(n);
        for (int i = 0; i < n; ++i) {
            input[i] = static_cast<float>(next);
            a1[i] = b1[i] = static_cast<float>(-next++);
        }
        a0 = input;
        b0.assign(n, 99.0f);
        float* a[2] = {a0.data(), a1.data()};
        float* b[2] = {b0.data(), b1.data()};
        inPlace.process(a, n, 0);
        const float* from[2] = {input.data(), b1.data()};
        apart.processFrom(from, b, n);
        ASSERT_EQ(a0, b0) << "block " << block;
        ASSERT_EQ(a1, b1) << "block " << block;
        ASSERT_EQ(inPlace.written - inPlace.read, apart.written - apart.read);
    }
}

TEST(Delayern, WrapIsTheModuloOfEveryValue)
{
    for (const int size : {1, 7, 20128}) {
        const int64_t s = size;
        const int64_t values[] = {0,     1,         s - 1,         s,         s + 1,     2 * s - 1, 2 * s,
                                  2 * s + 1, -1,    -s + 1,        -s,        -s - 1,    -2 * s - 3, int64_t{1} << 40,
                                  -(int64_t{1} << 40)};
        for (const int64_t x : values) {
            const int64_t expected = ((x % s) + s) % s;
            EXPECT_EQ(delayern::wrap(x, size), expected) << x << " modulo " << size;
        }
    }
}
