// The sound system on a JACK device with only two playback ports: a
// four-channel request takes the two-channel fallback, and the callback then
// writes only the stream's two channels.

#include <vector>

#include <gtest/gtest.h>

#include "soundsystem_fixture.h"

TEST(StereoJack, AFourChannelRequestTakesTheTwoChannelFallback)
{
    ZEMBRIO_REQUIRE_JACK();
    ASSERT_EQ(System_Init(), 0);
    const int device = jackDevice();
    if (device == -1) {
        System_Close();
        FAIL() << "the two-port JACK server's device \"system\" is not listed";
    }
    ASSERT_EQ(System_GetOutputDeviceChannelCount(device), 2);
    SC* sc = SoundSystem_Create(device, -1, 4, 0, 2, false, false, 512, -1, 1, false, nullptr);
    EXPECT_EQ(SC_getOrate(sc), 48000);
    EXPECT_EQ(SoundSystem_GetOutputChannels(sc), 2);
    EXPECT_EQ(sc->mainChannel, 0);
    EXPECT_EQ(sc->cueChannel, 0);

    // One block into a buffer as large as a four-channel one: only the first
    // 512 x 2 samples are the stream's.
    std::vector<float> buffer(512 * 4, 7.0f);
    EXPECT_EQ(portAudioCallback(nullptr, buffer.data(), 512, nullptr, 0, sc), 0);
    for (int i = 0; i < 512 * 2; ++i)
        ASSERT_EQ(buffer[i], 0.0f) << i;
    for (int i = 512 * 2; i < 512 * 4; ++i)
        ASSERT_EQ(buffer[i], 7.0f) << "written past the stream's block at " << i;

    ASSERT_EQ(SoundSystem_DriverStart(sc), 0);
    EXPECT_TRUE(waitUntil([&] { return SoundSystem_GetWorks(sc); }, 10.0));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(SoundSystem_Close(sc), 0);
    EXPECT_TRUE(waitUntil([&] { return SC_notAskingForOutput(sc) == 1; }, 10.0));
    EXPECT_EQ(SoundSystem_CloseEnd(sc), 0);
    System_Close();
}
