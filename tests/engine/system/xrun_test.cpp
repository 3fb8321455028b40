// Device faults: the stream callbacks count the output underflows and input
// overflows the device layer reports, from the flags of each block, by hand
// and on the JACK device when the mixer pass misses its deadline.

#include <portaudio.h>

#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "soundsystem_fixture.h"

TEST(Xruns, TheCallbacksCountUnderflowsAndOverflowsFromTheirFlags)
{
    ASSERT_EQ(System_Init(), 0);
    SC* sc = systemWithoutStream(2, 0, -1);
    std::vector<float> device(2 * 512), input(2 * 512, 0.0f);
    struct Block {
        unsigned long flags;
        uint64_t underflows, overflows; // counts after the block
    };
    // Each block goes through the output callback and then the input callback.
    const Block blocks[] = {
        {0, 0, 0},
        {paPrimingOutput, 0, 0},
        {paOutputUnderflow, 1, 0},
        {paOutputOverflow, 1, 0},
        {paInputUnderflow, 1, 0},
        {paInputOverflow, 1, 1},
        {paOutputUnderflow | paInputOverflow, 2, 2},
        {0, 2, 2},
    };
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.flags);
        EXPECT_EQ(portAudioCallback(nullptr, device.data(), 512, nullptr, b.flags, sc), paContinue);
        EXPECT_EQ(portAudioInputCallback(input.data(), nullptr, 512, nullptr, b.flags, sc), paContinue);
        EXPECT_EQ(sc->outputUnderflows.load(), b.underflows);
        EXPECT_EQ(sc->inputOverflows.load(), b.overflows);
    }
    endSystem(sc);
    System_Close();
}

TEST(XrunsOnJack, AMixerPassHeldPastItsDeadlineCountsAnUnderflow)
{
    ASSERT_EQ(System_Init(), 0);
    ZEMBRIO_REQUIRE_JACK();
    const int device = jackDevice();
    ASSERT_NE(device, -1) << "the JACK server's device \"system\" is not listed";
    SC* sc = SoundSystem_Create(device, -1, 4, 0, 2, false, false, 512, -1, 1, false, nullptr);
    ASSERT_EQ(SoundSystem_DriverStart(sc), 0);
    ASSERT_TRUE(waitUntil([&] { return SoundSystem_GetWorks(sc); }, 10.0));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const uint64_t before = sc->outputUnderflows.load();
    // The direct callback waits for the mixer lock: ten periods go by.
    System_Lock(sc);
    std::this_thread::sleep_for(std::chrono::milliseconds(110));
    System_Unlock(sc);
    EXPECT_TRUE(waitUntil([&] { return sc->outputUnderflows.load() > before; }, 10.0))
        << "the device layer's report of the missed blocks was not counted";
    EXPECT_EQ(SoundSystem_Close(sc), 0);
    EXPECT_TRUE(waitUntil([&] { return SC_notAskingForOutput(sc) == 1; }, 10.0));
    EXPECT_EQ(SoundSystem_CloseEnd(sc), 0);
    System_Close();
}
