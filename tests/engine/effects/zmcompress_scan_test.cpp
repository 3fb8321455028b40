// The compressor's look-ahead scan: every chunk looks at the frames from the
// read point to the end of the look-ahead, and each of them passes the
// detector's auto-level and moving average on every scan that covers it.
// Without those two, a frame's level is its own and is kept between scans.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "effects/zmcompress.h"
#include "master_material.h"
#include "test_rate.h"

namespace {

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

// The scan as a plain loop over every frame fed so far: their detector
// levels, the read point and the detector's state, advanced chunk by chunk.
class ReferenceScan {
public:
    explicit ReferenceScan(const zmcompress& z)
        : channels_(z.channels), lookahead_(z.lookaheadFrames), read_(-z.totalDelay), autoLength_(z.autoLevelLength),
          length_(z.averageLength), autoLevel_(z.autoLevel), gain_(z.inputGain), threshold_(z.thresholdLevel),
          decay_(z.autoDecay), autoCounter(z.autoLevelLength), buffer_(std::max(1, z.averageLength))
    {
    }

    void chunk(const float* left, const float* right, int n)
    {
        for (int j = 0; j < n; ++j) {
            const float a = std::fabs(left[j] * gain_);
            levels_.push_back(channels_ == 2 ? (a + std::fabs(right[j] * gain_)) * 0.5f : a);
        }
        const int count = std::min(static_cast<int>(levels_.size()) - read_, lookahead_ + n);
        bool found = false;
        for (int i = 0; i < count; ++i) {
            const int r = read_ + i;
            float level = r < 0 ? 0.0f : levels_[r];
            if (autoLevel_) {
                autoPeak = std::max(autoPeak * decay_, static_cast<double>(level / gain_));
                if (++autoCounter >= autoLength_) {
                    autoCounter = 0;
                    autoNorm = static_cast<float>(1.5 / std::max(0.001, autoPeak));
                }
                level *= autoNorm;
            }
            if (length_ > 0) {
                if (averageFull)
                    averageSum -= buffer_[averageIndex];
                buffer_[averageIndex] = level;
                averageSum += level;
                if (++averageIndex == length_) {
                    averageIndex = 0;
                    averageFull = true;
                }
                level = static_cast<float>(averageFull ? averageSum / length_ : averageSum / averageIndex);
            }
            const double over = level - threshold_;
            if (over > 0.0 && (!found || (over / i) * bestDistance > bestOver)) {
                bestOver = over;
                bestDistance = i;
                found = true;
            }
        }
        if (!found) {
            bestOver = 0.0;
            bestDistance = 1;
        }
        read_ += n;
    }

private:
    const int channels_, lookahead_;
    int read_;
    const int autoLength_, length_;
    const bool autoLevel_;
    const float gain_, threshold_;
    const double decay_;

public:
    double autoPeak = 1;
    float autoNorm = 1;
    int autoCounter;
    double averageSum = 0;
    int averageIndex = 0;
    bool averageFull = false;
    double bestOver = 0;
    int bestDistance = 0;

private:
    std::vector<float> buffer_, levels_;
};

struct Setting {
    float attack, lookahead;
};
const Setting kSettings[] = {{0, 0.002f}, {0.5f, 0.002f}, {1, 0.002f}, {0, 0.004f}, {0.3f, 0.0064f}};

} // namespace

TEST(CompressorScan, TheDetectorRunsAsAPlainScanOfTheWholeRangeOnEveryChunk)
{
    struct Case {
        const char* name;
        int channels, mode;
        float attack, lookahead;  // look-ahead 0: off
        bool autoLevel;
        float averaging, inputGain, threshold;
    };
    const Case cases[] = {
        {"auto-level, chunks of 8", 1, 0, 0.0f, 0.002f, true, 0.0f, 1.0f, 0.25f},
        {"averaging, chunks of 40", 1, 0, 0.5f, 0.004f, false, 0.003f, 1.0f, 0.2f},
        {"both, chunks of 56, input gain", 2, 0, 1.0f, 0.0064f, true, 0.002f, 0.7f, 0.3f},
        {"both, side-chain ring", 2, 1, 0.3f, 0.006f, true, 0.004f, 1.3f, 0.25f},
        {"both, no look-ahead", 2, 0, 0.2f, 0.0f, true, 0.003f, 1.0f, 0.25f},
        {"neither", 2, 0, 0.14f, 0.0032f, false, 0.0f, 1.0f, 0.1f},
    };
    const MasterMaterial m = masterMaterial(kRate, 6);
    // The plain detector gives the reference's very values; one that rests
    // while nothing can pass the threshold gives them up to rounding.
    for (const bool rests : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (rests ? ", resting detector" : ", plain detector"));
            zmcompress z(kRate, c.channels, c.mode);
            z.detectorRests = rests;
            z.setParamI(1, c.lookahead > 0);
            z.setParamF(4, c.lookahead);
            z.setParamI(3, c.autoLevel);
            for (auto [index, value] : {std::pair{0, c.attack}, {8, c.averaging}, {5, c.inputGain}, {2, c.threshold}})
                z.setParamF(index, value);
            ReferenceScan ref(z);
            const int blocks[] = {z.chunkLength, 37, 1, 300, 2 * z.chunkLength + 3};
            int found = 0, pos = 0;
            std::vector<float> left, right;
            for (int b = 0; pos < m.frames() && !HasFailure(); ++b) {
                const int n = std::min(blocks[b % 5], m.frames() - pos);
                left.assign(m.left.begin() + pos, m.left.begin() + pos + n);
                right.assign(m.right.begin() + pos, m.right.begin() + pos + n);
                for (int at = 0; at < n; at += z.chunkLength)
                    ref.chunk(left.data() + at, right.data() + at, std::min(z.chunkLength, n - at));
                float* ch[2] = {left.data(), right.data()};
                z.process(ch, n);
                pos += n;
                SCOPED_TRACE(testing::Message() << "block ending at frame " << pos);
                z.wake();
                // Relative tolerances of the rebuilt doubles and of values
                // rounded to float from them.
                const double near = rests ? 1e-9 : 0.0, floatNear = rests ? 1e-6 : 0.0;
                EXPECT_NEAR(z.autoPeak, ref.autoPeak, near * ref.autoPeak);
                EXPECT_NEAR(z.autoNorm, ref.autoNorm, floatNear * ref.autoNorm);
                EXPECT_EQ(z.autoCounter, ref.autoCounter);
                EXPECT_NEAR(z.averageSum, ref.averageSum, near * (1 + ref.averageSum));
                EXPECT_EQ(z.averageIndex, ref.averageIndex);
                EXPECT_EQ(z.averageFull, ref.averageFull);
                EXPECT_NEAR(z.bestOver, ref.bestOver, floatNear);
                EXPECT_EQ(z.bestDistance, ref.bestDistance);
                found += ref.bestOver > 0;
            }
            EXPECT_GT(found, 20);  // the material crosses the threshold
        }
    }
}

TEST(CompressorScan, EachChunkAdvancesTheAutoLevelOverItsWholeScanRange)
{
    // One frame of 2.0, then silence: once the frame has left the range,
    // the auto-level's peak falls by its per-frame factor once for every
    // frame each chunk scans, look-ahead and chunk, so a frame scanned k
    // times decays it k times.
    for (Setting s : kSettings) {
        Mono m(s.attack, s.lookahead);
        m.z.setParamI(3, 1);
        SCOPED_TRACE(testing::Message() << "chunk " << m.z.chunkLength << ", look-ahead " << m.z.lookaheadFrames);
        std::vector<float> signal(8000, 0.0f);
        signal[1000] = 2.0f;
        std::vector<double> peaks;
        m.feed(signal, [&](int readBefore) {
            m.z.wake();
            if (readBefore > 1000)
                peaks.push_back(m.z.autoPeak);
        });
        ASSERT_GT(peaks.size(), 10u);
        const int scanned = m.z.lookaheadFrames + m.z.chunkLength;
        const double perChunk = std::pow(m.z.autoDecay, scanned);
        for (size_t k = 1; k < peaks.size(); ++k)
            ASSERT_NEAR(peaks[k] / peaks[k - 1], perChunk, 1e-12) << "chunk " << k;
    }
}

TEST(CompressorScan, TheMovingAverageStartsEachScanWithTheEndOfTheLastOne)
{
    // A step from silence to 1.0 at frame 3000, threshold 0.5, averaging
    // over 40 frames, 88 frames of look-ahead in chunks of 8: when a scan
    // starts, the average still holds the loud far end of the last scan, so
    // the steepest rise lies at a frame before the step.
    Mono m(0, 0.004f);
    m.z.setParamF(2, 0.25f);
    m.z.setParamF(8, 40.0f / zmcompress::kAverage);
    ASSERT_EQ(m.z.averageLength, 40);
    std::vector<float> signal(6000, 0.0f);
    std::fill(signal.begin() + 3000, signal.end(), 1.0f);
    int earliest = 1 << 30;
    m.feed(signal, [&](int readBefore) {
        if (m.z.bestOver > 0)
            earliest = std::min(earliest, readBefore + m.z.bestDistance);
    });
    EXPECT_LT(earliest, 3000);
    // In the steady part the average is the level itself.
    EXPECT_DOUBLE_EQ(m.z.bestOver, 0.5);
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
