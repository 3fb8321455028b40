// The input callback: conversion into the microphone channels, the gain
// ramp, the microphone ring and its overrun guard, and microphone to memory.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "soundsystem_fixture.h"
#include "system/mic.h"

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(System_Init(), 0); }
    void TearDown() override
    {
        if (sc != nullptr)
            endSystem(sc);
        System_Close();
    }

    // A system whose microphone gain stands still at g (target g / 3).
    void make(bool mono, float g)
    {
        sc = systemWithoutStream(2, 0, -1, false, mono);
        sc->mic->gain = g;
        sc->mic->gainTarget = g / 3.0;
    }

    // Feeds frames of interleaved input (one or two channels).
    int feed(const std::vector<float>& input, int frames)
    {
        return portAudioInputCallback(input.data(), nullptr, frames, nullptr, 0, sc);
    }

    std::vector<float> stereo(int frames, float left, float right)
    {
        std::vector<float> v(2 * frames);
        for (int i = 0; i < frames; ++i) {
            v[2 * i] = left;
            v[2 * i + 1] = right;
        }
        return v;
    }

    SC* sc = nullptr;
};

} // namespace

TEST_F(Input, TheInputIsTripledScaledAndRingedPerBusChannel)
{
    struct Case {
        const char* name;
        bool mono, singleInput, monoMic;
        float left, right;
        float expected0, expected1;
    };
    const float g = 1.5f;
    const Case cases[] = {
        // Stereo input on a mono bus: summed and tripled, then the ramp.
        {"stereo on mono bus", true, false, false, 0.1f, 0.2f, 0.3f * 3 * g * g, 0},
        {"stereo on stereo bus", false, false, false, 0.1f, 0.2f, 0.1f * 3 * g * g, 0.2f * 3 * g * g},
        {"mono microphone", false, false, true, 0.1f, 0.2f, 0.1f * 3 * g * g, 0.1f * 3 * g * g},
        // One-channel input: copied unscaled; the ramp still scales it.
        {"single-channel input", false, true, false, 0.1f, 0, 0.1f * g, 0.1f * g},
    };
    for (const Case& c : cases) {
        make(c.mono, g);
        sc->monoMic = c.monoMic;
        sc->mic->singleChannelInput = c.singleInput;
        std::vector<float> in = c.singleInput ? std::vector<float>(256, c.left) : stereo(256, c.left, c.right);
        EXPECT_EQ(feed(in, 256), 0);
        MicStruct* mic = sc->mic;
        EXPECT_EQ(mic->ringWritten, 256) << c.name;
        const int channels = c.mono ? 1 : 2;
        EXPECT_NEAR(mic->ring[255 * channels], c.expected0, 1e-6) << c.name;
        if (!c.mono) {
            EXPECT_NEAR(mic->ring[255 * channels + 1], c.expected1, 1e-6) << c.name;
        }
        endSystem(sc);
        sc = nullptr;
    }
}

TEST_F(Input, TheGainRampsTowardThreeTimesItsTarget)
{
    make(false, 0);
    sc->mic->gainTarget = 1.0 / 3;
    feed(stereo(512, 0.1f, 0.1f), 512);
    // The conversion uses the gain at the block's start (0), so the block is
    // silent, while the ramp moves the gain up by 0.0019 / 23 per frame.
    EXPECT_NEAR(sc->mic->gain, 512 * 0.0019 / 23, 1e-9);
    EXPECT_EQ(sc->mic->ring[2 * 511], 0.0f);
}

TEST_F(Input, TheRingNeverRunsOverFramesNotYetRead)
{
    make(false, 1.5f);
    MicStruct* mic = sc->mic;
    const int blocks = MicStruct::kRingFrames / 480;
    for (int b = 0; b < blocks; ++b)
        feed(stereo(480, 0.1f, 0.1f), 480);
    ASSERT_EQ(mic->ringWritten, MicStruct::kRingFrames);
    const float first = mic->ring[0];

    // Full: a further block is dropped and frame 0 keeps its sample.
    feed(stereo(480, 0.2f, 0.2f), 480);
    EXPECT_EQ(mic->ringWritten, MicStruct::kRingFrames);
    EXPECT_EQ(mic->ring[0], first);

    // Once the reader has taken 100 frames, exactly 100 more fit.
    mic->ringRead = 100;
    feed(stereo(480, 0.2f, 0.2f), 480);
    EXPECT_EQ(mic->ringWritten, MicStruct::kRingFrames + 100);
    EXPECT_NE(mic->ring[0], first);
    EXPECT_EQ(mic->ring[2 * 100], first) << "frame 100 is still unread";
}

TEST_F(Input, RecordOnlyAndClosingKeepTheRingEmpty)
{
    make(false, 1.5f);
    sc->mic->recordOnly = true;
    EXPECT_EQ(feed(stereo(256, 0.1f, 0.1f), 256), 0);
    EXPECT_EQ(sc->mic->ringWritten, 0);
    sc->closing = true;
    EXPECT_EQ(feed(stereo(256, 0.1f, 0.1f), 256), 2) << "a closing system aborts its input";
}

TEST_F(Input, MicrophoneToMemoryClipsInsteadOfWrapping)
{
    // After x 3 x 1.5 and the ramp's x 1.5, 0.5 is 3.375: far beyond full
    // scale. A mono bus sums the two sides and writes each sample twice.
    const short q = static_cast<short>(0.01f * 3 * 1.5f * 1.5f * 32767);
    struct Case {
        bool mono;
        std::vector<float> in;
        std::vector<short> expected;
    };
    const Case cases[] = {
        {false, {0.5f, -0.5f, -0.5f, 0.5f, 0.01f, -0.01f}, {32767, -32767, -32767, 32767, q, short(-q)}},
        {true, {0.5f, 0.5f, -0.5f, -0.5f, 0.005f, 0.005f}, {32767, 32767, -32767, -32767, q, q}},
    };
    for (const Case& c : cases) {
        make(c.mono, 1.5f);
        std::vector<short> memory(2 * 6, 1234);
        sc->micToMemory = true;
        sc->micMemory = memory.data();
        sc->micMemoryCapacity = 5;
        sc->micMemoryPosition = 0;
        sc->micPeakReset = true;
        feed(c.in, 3);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(memory[i], c.expected[i], 1) << (c.mono ? "mono " : "stereo ") << i;
        EXPECT_EQ(sc->micPeak, 32767.0f);
        EXPECT_EQ(sc->micMemoryPosition, 3);

        // Two frames fit; the rest of the block is neither stored nor ringed.
        feed(stereo(3, 0.01f, 0.01f), 3);
        EXPECT_EQ(sc->micMemoryPosition, 5);
        EXPECT_EQ(memory[10], 1234);
        EXPECT_EQ(sc->mic->ringWritten, 0);
        endSystem(sc);
        sc = nullptr;
    }
}
