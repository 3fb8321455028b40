// The composition's metronome: its click, beat sync and output.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "composition/metronome.h"
#include "vorta.h"

namespace {

// A click of 100 frames at full level, so that starts are easy to see.
void squareClick(metronome& m)
{
    std::vector<short> block(100, 1000);
    m.setSoundShort(block.data(), m.sampleRate, 100);
}

// Renders `frames` frames of one channel and returns the frames at which a
// click begins (a non-zero sample after silence).
std::vector<int> clickStarts(metronome& m, int frames, int mode = 0)
{
    std::vector<float> out(frames, 0.0f);
    float* buffers[1] = {out.data()};
    for (int at = 0; at < frames; at += 512) {
        float* block[1] = {buffers[0] + at};
        m.output(block, std::min(512, frames - at), mode);
    }
    std::vector<int> starts;
    for (int i = 0; i < frames; ++i)
        if (out[i] != 0 && (i == 0 || out[i - 1] == 0))
            starts.push_back(i);
    return starts;
}

} // namespace

TEST(Metronome, GeneratedClickIsAFallingSawtoothSweep)
{
    metronome m(1, 44100);
    ASSERT_EQ(m.soundFrames, 1984);
    // Period 4 at the start: 0.5, 0.25, 0, -0.25, and again.
    const float first[] = {0.5f, 0.25f, 0.0f, -0.25f, 0.5f};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(m.sound[i], first[i]) << i;
    // At its last frame the period is 466 frames.
    EXPECT_FLOAT_EQ(m.sound[1983], static_cast<float>(1 - (1983 % 466) / 466.0 - 0.5));
    for (int i = 0; i < m.soundFrames; ++i)
        ASSERT_LE(std::fabs(m.sound[i]), 0.5f);
}

TEST(Metronome, BeatSyncAlignsThePhase)
{
    metronome m(1, 48000);
    EXPECT_EQ(m.beatFrames, 24000);
    m.syncStartTo(60000);
    EXPECT_EQ(m.beatPhase, 12000);
    EXPECT_FALSE(m.soundPlaying()) << "the click is shorter than 12000 frames";

    // Within 2047 frames of the last sync nothing changes; from 2048 on the
    // phase is realigned.
    m.beatPhase = 5;
    m.syncStartTo(60000 + 2047);
    EXPECT_EQ(m.beatPhase, 5);
    m.syncStartTo(60000 + 2048);
    EXPECT_EQ(m.beatPhase, 12000 + 2048);

    // A sync that lands inside a click starts it at the right point.
    m.resetOnNextSync();
    m.syncStartTo(24000 + 100);
    EXPECT_EQ(m.voices[0], 100);

    m.setParamF(0, 0);
    EXPECT_EQ(m.beatFrames, 24000) << "a tempo of 0 runs at 120 BPM";
    m.setParamF(0, 60);
    EXPECT_EQ(m.beatFrames, 48000);
}

TEST(Metronome, ClicksOnEveryBeatAndPlaysOutInMode11)
{
    metronome m(1, 44100);
    squareClick(m);
    std::vector<int> starts = clickStarts(m, 3 * 22050 + 100);
    EXPECT_EQ(starts, (std::vector<int>{22049, 44099, 66149}));

    metronome quiet(1, 44100);
    squareClick(quiet);
    quiet.soundStart(0);
    std::vector<int> none = clickStarts(quiet, 3 * 22050, 11);
    EXPECT_EQ(none, std::vector<int>{0}) << "only the sounding click plays out";
    EXPECT_FALSE(quiet.soundPlaying());

    // A fifth click while four sound restarts voice 0.
    metronome busy(1, 44100);
    for (int i = 0; i < 4; ++i)
        busy.soundStart(10 + i);
    busy.soundStart(500);
    EXPECT_EQ(busy.voices[0], 500);
    EXPECT_EQ(busy.voices[3], 13);
}

TEST(Metronome, LoadedSoundsAreResampledAndNormalised)
{
    metronome m(2, 44100);
    std::vector<short> samples(22050);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(8000 * std::sin(i * 0.01));
    m.soundStart(1500);
    EXPECT_EQ(metronome_setSoundData(&m, samples.data(), 22050, 22050), 0);
    EXPECT_EQ(m.soundFrames, 44100);
    EXPECT_FALSE(m.soundPlaying()) << "clicks of the old sound stop";
    float peak = 0;
    for (int i = 0; i < m.soundFrames; ++i)
        peak = std::max(peak, std::fabs(m.sound[i]));
    EXPECT_NEAR(peak, 1.0f, 1e-4);
    // Every other frame is a source frame, and between two the mean.
    const float scale = 1.0f / *std::max_element(samples.begin(), samples.end());
    EXPECT_FLOAT_EQ(m.sound[200], samples[100] * scale);
    EXPECT_FLOAT_EQ(m.sound[201], (samples[100] + samples[101]) * 0.5f * scale);

    metronome_setSoundData(&m, nullptr, 0, 0);
    EXPECT_EQ(m.soundFrames, 1984) << "no samples restore the generated click";
}
