// A device that does not play in real time: the pause the output callback
// makes after each of its blocks, and the sound system on ALSA's null device
// (the tests' default device), which takes audio as fast as it comes, where
// another thread still gets the mixer's lock at the next block.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include <gtest/gtest.h>

#include "soundsystem_fixture.h"
#include "system/outputpace.h"

TEST(OutputPace, OnlyADeviceFarAboveRealTimeGetsAShortPause)
{
    const struct Case {
        const char* name;
        double speed;          // times real time the device takes blocks at
        unsigned long frames;  // per block
        double expectedPause;  // after the first window
    } cases[] = {
        {"real time", 1.0, 512, 0.0},
        {"a little fast, as a device's prefill or clock", 2.0, 512, 0.0},
        {"unpaced, long blocks", 100.0, 512, OutputPace::kLongestPause},
        {"unpaced, short blocks", 100.0, 32, OutputPace::kPausePerBlock * 32 / 48000.0},
    };
    const double rate = 48000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutputPace pace;
        const double block = double(c.frames) / rate / c.speed;
        double now = 10.0;
        double pause = -1;
        // The first window tells nothing yet.
        EXPECT_EQ(pace.pauseAfter(c.frames, rate, now), 0.0);
        for (; now < 10.0 + 3 * OutputPace::kWindow; now += block)
            pause = pace.pauseAfter(c.frames, rate, now);
        EXPECT_DOUBLE_EQ(pause, c.expectedPause);
    }

    // A device that turns real time again loses its pause after a window.
    OutputPace pace;
    double now = 0;
    for (; now < 0.5; now += 512 / 48000.0 / 100)
        pace.pauseAfter(512, rate, now);
    ASSERT_GT(pace.pauseAfter(512, rate, now), 0.0);
    for (const double end = now + 2 * OutputPace::kWindow; now < end; now += 512 / 48000.0)
        pace.pauseAfter(512, rate, now);
    EXPECT_EQ(pace.pauseAfter(512, rate, now), 0.0);
    EXPECT_EQ(pace.pauseAfter(512, 0, now), 0.0) << "no rate, no pause";
}

TEST(UnpacedDevice, AnotherThreadGetsTheMixLockAtTheNextBlock)
{
    ASSERT_EQ(System_Init(), 0);
    const int device = outputDeviceNamed("default");
    ASSERT_GE(device, 0) << "the device layer lists no default device";
    SC* sc = SoundSystem_Create(device, -1, 2, 0, 0, false, false, 512, -1, 0, false, nullptr);
    ASSERT_NE(sc, nullptr);
    SoundSystem_DriverStart(sc);
    ASSERT_TRUE(waitUntil([&] { return SoundSystem_GetWorks(sc) != 0; }, 5));

    // The device takes audio far faster than real time.
    const std::uint64_t before = sc->outputBlocks.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const double blocksPerSecond = double(sc->outputBlocks.load() - before) / 0.2;
    EXPECT_GT(blocksPerSecond, OutputPace::kUnpacedSpeed * sc->outputRate / 512);

    // Three hundred takes of the lock, as the interface's engine calls make
    // them, and the blocks delivered while each waited. A take that comes
    // while a block renders gets the lock once that block is out, the
    // block's count a moment later (one or two blocks); without the pause
    // it misses the gap after each block again and again, and tens to
    // hundreds of blocks go by.
    std::uint64_t most = 0;
    for (int take = 0; take < 300; ++take) {
        const std::uint64_t asked = sc->outputBlocks.load();
        sc->lockM();
        const std::uint64_t passed = sc->outputBlocks.load() - asked;
        sc->unlockM();
        most = std::max(most, passed);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LE(most, 20u) << "blocks that went by while the longest take waited";

    endSystem(sc);
    System_Close();
}
