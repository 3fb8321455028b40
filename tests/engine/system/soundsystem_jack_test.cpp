// The sound system on the real-time paced JACK device (48 kHz, 4 outputs,
// 2 inputs): format fallback, start, the shut-down order, the threads under
// load from exports that take the mixer lock, and the input stream.

#include <atomic>
#include <future>

#include <gtest/gtest.h>

#include "composition/complayer.h"
#include "deck/player.h"
#include "decode/conv.h"
#include "soundsystem_fixture.h"
#include "system/mic.h"

namespace {

// Runs the sound system against a live JACK server, where the device's clock and not the test
// decides when a callback comes. States that another thread brings about are therefore polled with
// a time limit. The first three tests start the output driver, while the two microphone tests open
// only the input stream. Each test ends in shutDown, which waits between the two closing calls
// until the system no longer asks for output.
class JackSystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(System_Init(), 0);
        ZEMBRIO_REQUIRE_JACK();
        device = jackDevice();
        // A fatal failure here skips the test body, but TearDown still runs and closes the engine.
        ASSERT_NE(device, -1) << "the JACK server's device \"system\" is not listed";
    }
    void TearDown() override { System_Close(); }

    // The shut-down order the application follows.
    static void shutDown(SC* sc)
    {
        EXPECT_EQ(SoundSystem_Close(sc), 0);
        // The wait stands between the two calls so that SoundSystem_CloseEnd does not run while
        // output is still asked for. A timeout is recorded as a failure, and the last step is
        // still taken.
        EXPECT_TRUE(waitUntil([&] { return SC_notAskingForOutput(sc) == 1; }, 10.0));
        EXPECT_EQ(SoundSystem_CloseEnd(sc), 0);
    }

    int device = -1;
};

} // namespace

TEST_F(JackSystem, TheDefaultRateFallsBackTo48000AndTheSystemWorks)
{
    // Counted before the system exists, so that the comparison at the end covers the threads it
    // started.
    const int before = taskCount();
    SC* sc = SoundSystem_Create(device, -1, 4, 0, 2, false, false, 512, -1, 1, false, nullptr);
    EXPECT_EQ(SC_getOrate(sc), 48000);
    EXPECT_EQ(SoundSystem_GetOutputChannels(sc), 4);
    EXPECT_EQ(sc->mainChannel, 0);
    EXPECT_EQ(sc->cueChannel, 2);
    EXPECT_FALSE(SoundSystem_GetWorks(sc)) << "not started yet";
    ASSERT_EQ(SoundSystem_DriverStart(sc), 0);
    EXPECT_TRUE(waitUntil([&] { return SoundSystem_GetWorks(sc); }, 10.0));
    EXPECT_EQ(SC_notAskingForOutput(sc), 0) << "the callback runs";
    // At 48000 Hz these 200 ms are 9600 frames, about 19 blocks of 512, so the shut-down meets a
    // callback in full run.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    shutDown(sc);
    EXPECT_TRUE(waitUntil([&] { return taskCount() <= before; }, 20.0)) << "every engine thread joined";
}

TEST_F(JackSystem, AnExplicitRateTheDeviceRefusesHasNoFallback)
{
    SC* sc = SoundSystem_Create(device, -1, 4, 0, 2, false, false, 512, 44100, 1, false, nullptr);
    EXPECT_EQ(SC_getOrate(sc), 44100);
    EXPECT_EQ(SoundSystem_GetOutputChannels(sc), 4);
    EXPECT_NE(SoundSystem_DriverStart(sc), 0);
    // That something does not happen cannot be polled for, so the test gives a late start 300 ms
    // to show itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(SoundSystem_GetWorks(sc));
    shutDown(sc);
}

TEST_F(JackSystem, ThreadsAndTheCallbackRunWhileExportsTakeTheMixerLock)
{
    SC* sc = SoundSystem_Create(device, -1, 4, 0, 2, false, false, 512, -1, 1, false, nullptr);
    ASSERT_EQ(SoundSystem_DriverStart(sc), 0);
    ASSERT_TRUE(waitUntil([&] { return SoundSystem_GetWorks(sc); }, 10.0));
    SC_setInt(sc, 15, 1, 0); // buffered: the pre-render thread renders under M

    std::atomic<bool> stop{false};
    auto hammer = [&](int which) {
        BC player;
        compLayer layer(2, 48000);
        for (int n = 0; !stop; ++n) {
            if (which == 0) {
                System_Lock(sc);
                System_Unlock(sc);
                // The value runs through 1, 2, 3 and never 0, so the target keeps changing while
                // buffering stays on.
                SC_setInt(sc, 15, 1 + n % 3, n % 2);
                SC_setPtr(sc, 0, 0, nullptr);
                SC_tailStop(sc);
            } else {
                // Four rounds make a cycle: n = 0 fills slot 0, n = 1 fills slot 15, n = 2 empties
                // slot 0 and n = 3 empties slot 15.
                sc->setPlayer(n % 2 == 0 ? 0 : 15, n % 4 < 2 ? &player : nullptr);
                SC_setCompLayers(sc, n % 3, n % 2 == 0 ? &layer : nullptr);
                SC_SetConvThread(sc, nullptr);
            }
        }
        // The player and the layer are locals of this function, so the slots must be emptied
        // before it returns.
        sc->setPlayer(0, nullptr);
        sc->setPlayer(15, nullptr);
        for (int i = 0; i < 3; ++i)
            SC_setCompLayers(sc, i, nullptr);
    };
    const int64_t readBefore = sc->framesRead;
    auto a = std::async(std::launch::async, hammer, 0);
    auto b = std::async(std::launch::async, hammer, 1);
    // At least 1.5 s of hammering, and on until the callback has taken half
    // a second of the ring: a loaded machine's server may miss cycles.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // The result is not checked here because the frame count is tested again below.
    waitUntil([&] { return sc->framesRead - readBefore > 48000 / 2; }, 20.0);
    stop = true;
    if (a.wait_for(std::chrono::seconds(10)) != std::future_status::ready
        || b.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "deadlock: an export never got its locks";
        // The destructor of a future from std::async waits for its thread, so returning with a
        // stuck thread would hang the test. std::_Exit leaves without running destructors.
        std::_Exit(1);
    }
    // The callback went on delivering the pre-rendered ring meanwhile.
    EXPECT_GT(sc->framesRead - readBefore, 48000 / 2);
    SC_setInt(sc, 15, 0, 0);
    shutDown(sc);
}

TEST_F(JackSystem, TheInputOpensAtTheOutputRateAndFeedsTheMicrophoneRing)
{
    SC* sc = SoundSystem_Create(device, -1, 4, 0, 2, false, false, 512, -1, 1, false, nullptr);
    sc->mic->singleChannelInput = true; // as after a one-channel device
    SoundSystem_StartInput(sc, device, 512, 2048);
    ASSERT_TRUE(sc->inputOpen);
    EXPECT_EQ(SoundSystem_GetInputSampleRate(sc), 48000);
    EXPECT_FALSE(sc->mic->singleChannelInput) << "a two-channel device is two-channel again";
    EXPECT_EQ(sc->inputParameter, 2048);
    sc->micStart(false);
    EXPECT_TRUE(sc->mic->running);
    EXPECT_EQ(sc->mic->fadeIn, 15435);
    // The ring fills only as the device delivers input, so the count is awaited.
    EXPECT_TRUE(waitUntil([&] { return sc->mic->ringWritten > 0; }, 10.0));
    sc->micStop();
    EXPECT_FALSE(sc->mic->running);
    EXPECT_EQ(sc->mic->ringWritten, 0);
    SoundSystem_StopInput(sc);
    EXPECT_FALSE(sc->inputOpen);
    sc->micStart(false); // without an input stream: nothing
    EXPECT_FALSE(sc->mic->running);
    shutDown(sc);
}

TEST_F(JackSystem, AnInputRecorderRunsTheMicrophoneRecordOnlyWhileAttached)
{
    SC* sc = SoundSystem_Create(device, -1, 4, 0, 2, false, false, 512, -1, 1, false, nullptr);
    SoundSystem_StartInput(sc, device, 512, 0);
    ASSERT_TRUE(sc->inputOpen);
    convs* recorder = recCreate(48000, 2);
    SC_setRecorder(sc, 0, recorder, 0);
    EXPECT_TRUE(sc->mic->running);
    EXPECT_TRUE(sc->mic->recordOnly);
    // 4800 frames are a tenth of a second at 48000 Hz.
    EXPECT_TRUE(waitUntil([&] { return recorder->decodedFile->recStored > 4800; }, 10.0));
    EXPECT_EQ(sc->mic->ringWritten, 0) << "record-only: nothing for the mixer";
    SC_setRecorderStop(sc, 0);
    EXPECT_FALSE(sc->mic->running) << "detaching stops a record-only microphone";
    EXPECT_TRUE(recorder->decodedFile->finished);

    // A microphone the user started keeps running.
    sc->micStart(false);
    convs* second = recCreate(48000, 2);
    SC_setRecorder(sc, 0, second, 0);
    // Attaching to a microphone that already runs leaves its mode alone, and that is how detaching
    // can tell it from one the recorder started.
    EXPECT_FALSE(sc->mic->recordOnly);
    SC_setRecorderStop(sc, 0);
    EXPECT_TRUE(sc->mic->running);
    sc->micStop();
    conv_delete(recorder);
    conv_delete(second);
    shutDown(sc);
}
