// The compressor's resting detector against the plain one: while no level of
// a re-scanned range can pass the threshold, the detector skips the scan and
// later rebuilds its state. Two compressors alike, one with the rest and one
// without, must give the same samples (within rounding of the rebuilt sums
// and powers) on silence, loud bursts, material hovering at the threshold
// and settings that change as they run.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "effects/zmcompress.h"
#include "master_material.h"
#include "test_rate.h"

namespace {

// Material for a detector threshold `level`: programme scaled to it, then a
// sine whose peak sways slowly between 0.9 and 1.1 times it, so that the
// detector's level keeps meeting the threshold, then a second of silence.
MasterMaterial material(float level)
{
    MasterMaterial m = masterMaterial(kRate, 24);
    const float scale = level / 2.0f;  // the programme's loud parts pass 2
    for (int i = 0; i < m.frames(); ++i) {
        m.left[i] *= scale;
        m.right[i] *= scale;
    }
    master_material::Oscillator tone(310, kRate), sway(0.7, kRate);
    for (int i = 0; i < 4 * kRate; ++i) {
        const double v = level * (1.0 + 0.1 * sway.next()) * tone.next();
        m.left.push_back(static_cast<float>(v));
        m.right.push_back(static_cast<float>(0.97 * v));
    }
    m.left.resize(m.left.size() + kRate, 0.0f);
    m.right.resize(m.right.size() + kRate, 0.0f);
    return m;
}

struct Case {
    const char* name;
    int channels, mode;
    // Settings as (float index, value) pairs after construction, and the
    // auto-level switch.
    std::vector<std::pair<int, float>> floats;
    bool autoLevel;
    std::vector<int> blocks;
    // Called with the compressor and the frames done before each block:
    // settings that change while it runs.
    std::function<void(zmcompress&, int)> change;
    bool timeStretch = false;  // processt with separate output and gain
};

// Settings changed every 1.3 s as a user and the multiband limiter would:
// threshold, input gain, attack (chunk length), averaging, and the
// look-ahead with the extra delay that keeps the total delay (off, on and
// longer), as the limiter aligns its bands.
void changing(zmcompress& z, int done)
{
    const int every = 13 * kRate / 10;
    if (done % every >= 512)
        return;
    const int step = done / every;
    const float threshold[4] = {1.0f, 0.6f, 0.85f, 0.4f}, gain[3] = {1.0f, 1.6f, 0.8f};
    const float attack[3] = {0.0f, 0.3f, 0.6f}, averaging[3] = {0.0005f, 0.002f, 0.0f};
    const float lookahead[3] = {0.0032f, 0.0f, 0.0064f};
    z.setParamF(2, threshold[step / 2 % 4]);
    z.setParamF(5, gain[step % 3]);
    z.setParamF(0, attack[step % 3]);
    if (step % 5 == 4)
        z.setParamF(8, averaging[step / 5 % 3]);
    // Through look-ahead off, so that the total delay stays and nothing
    // resets.
    const int total = static_cast<int>(0.0064f * kRate * 0.5);
    const float seconds = lookahead[step / 3 % 3];
    z.baseDelay = total;
    z.setParamI(1, 0);
    if (seconds > 0) {
        z.setParamF(4, seconds);
        z.baseDelay = total - static_cast<int>(seconds * kRate * 0.5);
        z.setParamI(1, 1);
    }
    ASSERT_EQ(z.totalDelay, total);
}

} // namespace

TEST(CompressorRest, GivesThePlainDetectorsSamples)
{
    const std::vector<int> mixed = {37, 300, 1, 2048, 129, 64, 441, 8, 2};
    const Case cases[] = {
        // The multiband limiter's bands at their construction defaults: T = 2,
        // 22 frames of averaging, 44 of look-ahead, chunks of 8.
        {"band defaults", 2, 0, {}, false, {512}, nullptr},
        {"band defaults, mixed blocks", 2, 0, {}, false, mixed, nullptr},
        {"averaging, chunks of 40, mono", 1, 0, {{0, 0.5f}, {4, 0.004f}, {8, 0.003f}, {2, 0.2f}}, false, {256},
         nullptr},
        {"auto-level, chunks of 8", 1, 0, {{4, 0.002f}, {8, 0.0f}, {2, 0.25f}}, true, {64}, nullptr},
        {"auto-level and averaging, input gain, chunks of 56", 2, 0,
         {{0, 1.0f}, {4, 0.0064f}, {8, 0.002f}, {5, 0.7f}, {2, 0.3f}}, true, mixed, nullptr},
        // The limiter's bands as it sets them: averaging longer than the
        // look-ahead.
        {"averaging beyond the look-ahead", 2, 0, {{4, 0.0032f}, {8, 0.01f}, {2, 0.3f}}, false, {8, 8, 13, 512},
         nullptr},
        {"side-chain ring, auto-level and averaging", 2, 1,
         {{0, 0.3f}, {4, 0.006f}, {8, 0.004f}, {5, 1.3f}, {2, 0.25f}}, true, {100}, nullptr},
        {"settings changing as it runs", 2, 0, {{3, 0.9f}}, false, {256}, changing},
        {"settings changing, auto-level", 2, 0, {{3, 0.9f}}, true, mixed, changing},
        {"time-stretch use", 1, 0, {{0, 0.3f}, {1, 0.2f}, {2, 0.12f}, {4, 0.004f}, {8, 0.002f}}, true, {64}, nullptr,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 0 rests as it will; 1 rests too but is woken after every block,
        // so that its rebuilt state can be compared at every point; 2 is
        // the plain detector.
        zmcompress z[3] = {{kRate, c.channels, c.mode}, {kRate, c.channels, c.mode}, {kRate, c.channels, c.mode}};
        zmcompress& plain = z[2];
        plain.detectorRests = false;
        for (zmcompress& u : z) {
            u.setParamI(3, c.autoLevel);
            for (auto [index, value] : c.floats)
                u.setParamF(index, value);
        }
        // The detector's level at the threshold, before the input gain
        // and, with auto-level, its normalisation to about 1.5.
        const float level = c.autoLevel ? 1.0f : plain.thresholdLevel / plain.inputGain;
        const MasterMaterial m = material(level);
        std::vector<float> buffers[3][2], gains[3];
        double largest = 0;
        int reducing = 0, stale = 0;
        for (int pos = 0, b = 0; pos < m.frames(); ++b) {
            const int n = std::min(c.blocks[b % c.blocks.size()], m.frames() - pos);
            for (int k = 0; k < 3; ++k) {
                if (c.change)
                    c.change(z[k], pos);
                buffers[k][0].assign(m.left.begin() + pos, m.left.begin() + pos + n);
                buffers[k][1].assign(m.right.begin() + pos, m.right.begin() + pos + n);
                float* ch[2] = {buffers[k][0].data(), buffers[k][1].data()};
                if (c.timeStretch) {
                    std::vector<float> out(n);
                    gains[k].resize(n);
                    float* o[1] = {out.data()};
                    z[k].processt(ch, o, nullptr, gains[k].data(), n);
                    buffers[k][0] = out;
                } else {
                    z[k].process(ch, n);
                }
            }
            for (int k = 0; k < 2; ++k) {
                for (int ch = 0; ch < c.channels; ++ch)
                    for (int j = 0; j < n; ++j) {
                        const double a = buffers[k][ch][j], p = buffers[2][ch][j];
                        largest = std::max(largest, std::fabs(a - p) / std::max(1.0, std::fabs(p)));
                    }
                if (c.timeStretch)
                    for (int j = 0; j < n; ++j)
                        largest = std::max<double>(largest,
                                                   std::fabs(gains[k][j] - gains[2][j]) / std::max(1.0f, gains[2][j]));
            }
            pos += n;
            // A resting detector has not yet brought its fields up to date.
            stale += z[0].autoPeak != plain.autoPeak || z[0].averageSum != plain.averageSum;
            z[1].wake();
            const bool same = std::fabs(z[1].autoPeak - plain.autoPeak) <= 1e-9 * plain.autoPeak &&
                              std::fabs(z[1].autoNorm - plain.autoNorm) <= 1e-6f * plain.autoNorm &&
                              z[1].autoCounter == plain.autoCounter &&
                              std::fabs(z[1].averageSum - plain.averageSum) <= 1e-9 * (1 + plain.averageSum) &&
                              z[1].averageIndex == plain.averageIndex && z[1].averageFull == plain.averageFull;
            if (largest > 1e-6 || !same) {
                ADD_FAILURE() << "block ending at frame " << pos << ": samples apart by " << largest
                              << ", average sum " << z[1].averageSum << " against " << plain.averageSum
                              << ", auto-level peak " << z[1].autoPeak << " against " << plain.autoPeak;
                break;
            }
            reducing += plain.bestOver > 0;
        }
        EXPECT_GT(reducing, 20);  // the material passes the threshold
        EXPECT_GT(stale, 20);     // and the detector rests in between
    }
}

TEST(CompressorRest, LooksAgainAfterRunningWithoutTheLookAhead)
{
    // Resting over silence, then without the look-ahead, where the detector
    // keeps each frame's level and its moving average takes loud frames;
    // with the look-ahead on again (the total delay kept, so nothing
    // resets) over silence, the first scans must still see them in the
    // average.
    double found[2] = {};
    for (int k = 0; k < 2; ++k) {
        zmcompress z(kRate, 1, 0);
        z.detectorRests = k == 0;
        z.setParamF(2, 0.25f);                          // T = 0.5
        z.setParamF(8, 40.0f / zmcompress::kAverage);  // 40 frames
        const int total = z.totalDelay;
        // Loud up to 16 frames (a block of the rest's level store) before the
        // read point of the last step, silent after it.
        std::vector<float> signal(3000, 0.0f);
        std::fill(signal.begin() + 2000, signal.begin() + 2400 - total - 16, 1.0f);
        float* part[1] = {signal.data()};
        z.process(part, 1000);
        z.baseDelay = total;
        z.setParamI(1, 0);
        part[0] = signal.data() + 1000;
        z.process(part, 1400);
        z.baseDelay = 0;
        z.setParamI(1, 1);
        ASSERT_EQ(z.totalDelay, total);
        part[0] = signal.data() + 2400;
        z.process(part, 8);
        found[k] = z.bestOver;
    }
    EXPECT_GT(found[1], 0.0);
    EXPECT_EQ(found[0], found[1]);
}
