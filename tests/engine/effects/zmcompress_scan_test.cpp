// The compressor's look-ahead scan: every chunk looks at the frames from the
// read point to the end of the look-ahead, but each frame passes the
// detector's auto-level and moving average once, so their times are in
// frames whatever the chunk length and the look-ahead.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "effects/zmcompress.h"

namespace {

constexpr int kRate = 44100;

// A mono compressor with the given attack knob (which sets the chunk
// length) and look-ahead, fed chunk by chunk.
struct Mono {
    Mono(float attack, float lookahead) : z(kRate, 1, 0)
    {
        z.setParamF(0, attack);
        z.setParamF(4, lookahead);
    }
    // Feeds `signal` in chunks and returns the frames fed; `after` gets the
    // frame at the read point before each chunk (counted from the first
    // frame fed: the unit's own counts wrap).
    template <typename After>
    int feed(std::vector<float> signal, After after)
    {
        const int n = z.chunkLength;
        int pos = 0;
        for (; pos + n <= static_cast<int>(signal.size()); pos += n) {
            float* ch[1] = {signal.data() + pos};
            z.process(ch, n);
            after(pos - z.totalDelay);
        }
        return pos;
    }
    zmcompress z;
};

struct Setting {
    float attack, lookahead;
};
const Setting kSettings[] = {{0, 0.002f}, {0.5f, 0.002f}, {1, 0.002f}, {0, 0.004f}, {0.3f, 0.0064f}};

} // namespace

TEST(CompressorScan, TheMovingAverageTakesEachFrameOnce)
{
    // A step from silence to 1.0 at frame 3000, threshold 0.5, averaging
    // over 40 frames: the average passes the threshold at the 21st loud
    // frame, and the scan must not see a rise anywhere before it.
    const int step = 3000;
    for (Setting s : kSettings) {
        Mono m(s.attack, s.lookahead);
        m.z.setParamF(2, 0.25f);  // T = 0.5
        m.z.setParamF(8, 40.0f / zmcompress::kAverage);
        ASSERT_EQ(m.z.averageLength, 40);
        std::vector<float> signal(6000, 0.0f);
        std::fill(signal.begin() + step, signal.end(), 1.0f);
        const int firstOver = step + 20;
        int earliest = 1 << 30, found = 0;
        m.feed(signal, [&](int readBefore) {
            if (m.z.bestOver > 0) {
                earliest = std::min(earliest, readBefore + m.z.bestDistance);
                ++found;
            }
        });
        SCOPED_TRACE(testing::Message() << "chunk " << m.z.chunkLength << ", look-ahead " << m.z.lookaheadFrames);
        EXPECT_GT(found, 0);
        EXPECT_GE(earliest, firstOver);
        // In the steady part the average is the level itself.
        EXPECT_DOUBLE_EQ(m.z.bestOver, 0.5);
    }
}

TEST(CompressorScan, TheAutoLevelPeakDecaysOncePerFrame)
{
    // One frame of 2.0 at frame 1000, then silence: the auto-level's peak
    // falls by its per-frame factor once for each frame the detector has
    // taken since, which is every frame written so far.
    const int impulse = 1000;
    for (Setting s : kSettings) {
        Mono m(s.attack, s.lookahead);
        m.z.setParamI(3, 1);
        std::vector<float> signal(20000, 0.0f);
        signal[impulse] = 2.0f;
        const int lastTaken = m.feed(signal, [](int) {}) - 1;
        const double expected = 2.0 * std::pow(m.z.autoDecay, lastTaken - impulse);
        SCOPED_TRACE(testing::Message() << "chunk " << m.z.chunkLength << ", look-ahead " << m.z.lookaheadFrames);
        EXPECT_NEAR(m.z.autoPeak / expected, 1.0, 1e-9);
    }
}

TEST(CompressorScan, ALoweredThresholdAppliesToTheFramesAlreadyInTheLookAhead)
{
    // Loud frames wait in the look-ahead while the newest ones are silent;
    // then the threshold drops below their level.
    Mono m(0, 0.004f);  // chunks of 8, 88 frames of look-ahead
    m.z.setParamF(8, 0);
    std::vector<float> signal(4000, 0.0f);
    std::fill(signal.begin() + 1000, signal.begin() + 1040, 0.8f);
    const int fed = 1000 + 40 + 16;  // the loud run and two silent chunks
    m.feed(std::vector<float>(signal.begin(), signal.begin() + fed), [](int) {});
    EXPECT_EQ(m.z.bestOver, 0.0);  // T = 2
    m.z.setParamF(2, 0.25f);       // T = 0.5
    m.feed(std::vector<float>(signal.begin() + fed, signal.begin() + fed + 8), [](int) {});
    EXPECT_NEAR(m.z.bestOver, 0.3, 1e-6);
}

TEST(CompressorScan, AfterAResetOnlyWhatFollowsCounts)
{
    // Two compressors with different pasts give the same output after a
    // reset.
    std::vector<float> after(6000);
    for (size_t i = 0; i < after.size(); ++i)
        after[i] = (i / 700) % 2 == 0 ? 0.9f : 0.1f;
    std::vector<float> outputs[2];
    for (int k = 0; k < 2; ++k) {
        Mono m(0.2f, 0.003f);
        m.z.setParamF(2, 0.2f);
        m.z.setParamI(3, 1);
        m.feed(std::vector<float>(k == 0 ? 9000 : 2500, 0.7f), [](int) {});
        m.z.reset();
        outputs[k] = after;
        float* ch[1] = {outputs[k].data()};
        m.z.process(ch, static_cast<int>(after.size()));
    }
    EXPECT_EQ(outputs[0], outputs[1]);
}
