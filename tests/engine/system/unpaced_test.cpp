// A device that does not play in real time: ALSA's null device (the tests'
// default device) takes audio as fast as the output callback renders it, so
// the callback comes again the moment a block is out. Another thread that
// asks for the mixer's lock still gets it after a block or two, and the
// callback never sleeps to make room for it.
//
// The program links with --wrap=Pa_OpenStream, so that the output callback
// the engine hands the device layer runs inside a probe that marks its
// thread; with --wrap of the sleep calls, which count the calls made on a
// marked thread; and with --wrap=pthread_mutex_lock, which notes how many
// blocks were out when the test's thread began to wait for the lock (after
// the engine has heard it ask), whatever delays the thread before that.

#include <portaudio.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include <gtest/gtest.h>

#include "deck_support.h"
#include "mix_support.h"
#include "soundsystem_fixture.h"
#include "system/sys.h"
#include "vorta.h"

extern "C" PaError __real_Pa_OpenStream(PaStream** stream, const PaStreamParameters* input,
                                        const PaStreamParameters* output, double rate, unsigned long frames,
                                        PaStreamFlags flags, PaStreamCallback* callback, void* user);
extern "C" int __real_clock_nanosleep(clockid_t clock, int flags, const timespec* wait, timespec* left);
extern "C" int __real_nanosleep(const timespec* wait, timespec* left);
extern "C" int __real_usleep(useconds_t microseconds);
extern "C" int __real_pthread_mutex_lock(pthread_mutex_t* m);

namespace {

thread_local bool inOutputCallback = false;
std::atomic<long> callbackCalls{0};
std::atomic<long> callbackSleeps{0};

// The lock whose takes are measured, the measuring thread's mark, and the
// blocks that were out when that thread began to wait for it.
std::atomic<SC*> measured{nullptr};
thread_local bool measuring = false;
thread_local std::uint64_t blocksWhenWaiting = 0;

int probedOutputCallback(const void* input, void* output, unsigned long frames,
                         const PaStreamCallbackTimeInfo* time, PaStreamCallbackFlags flags, void* user)
{
    inOutputCallback = true;
    callbackCalls.fetch_add(1, std::memory_order_relaxed);
    const int answer = portAudioCallback(input, output, frames, time, flags, user);
    inOutputCallback = false;
    return answer;
}

void countSleep()
{
    if (inOutputCallback)
        callbackSleeps.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

extern "C" PaError __wrap_Pa_OpenStream(PaStream** stream, const PaStreamParameters* input,
                                        const PaStreamParameters* output, double rate, unsigned long frames,
                                        PaStreamFlags flags, PaStreamCallback* callback, void* user)
{
    if (callback == &portAudioCallback)
        callback = &probedOutputCallback;
    return __real_Pa_OpenStream(stream, input, output, rate, frames, flags, callback, user);
}

extern "C" int __wrap_clock_nanosleep(clockid_t clock, int flags, const timespec* wait, timespec* left)
{
    countSleep();
    return __real_clock_nanosleep(clock, flags, wait, left);
}

extern "C" int __wrap_nanosleep(const timespec* wait, timespec* left)
{
    countSleep();
    return __real_nanosleep(wait, left);
}

extern "C" int __wrap_usleep(useconds_t microseconds)
{
    countSleep();
    return __real_usleep(microseconds);
}

extern "C" int __wrap_pthread_mutex_lock(pthread_mutex_t* m)
{
    if (measuring) {
        SC* sc = measured.load(std::memory_order_relaxed);
        if (sc != nullptr && m == sc->lockMix)
            blocksWhenWaiting = sc->outputBlocks.load();
    }
    return __real_pthread_mutex_lock(m);
}

TEST(UnpacedDevice, AThreadAskingForTheMixLockGetsItWithinTwoBlocksWhileTwoDecksPlay)
{
    setDeckGlobals();
    ASSERT_EQ(System_Init(), 0);
    SC* sc = nullDeviceSystem();
    ASSERT_NE(sc, nullptr) << "a sound system on the null device";
    Deck a = deckOnFile(toneFile("unpaced_a", 440, 60), sc->outputRate);
    Deck b = deckOnFile(toneFile("unpaced_b", 660, 60), sc->outputRate);
    ASSERT_NE(a.player, nullptr);
    ASSERT_NE(b.player, nullptr);
    SoundSystem_SetDeckStructure(sc, 0, a.player);
    SoundSystem_SetDeckStructure(sc, 1, b.player);
    SoundSystem_SetNowPlaying(sc, 0);
    player_controls_play(a.player);
    player_controls_play(b.player);
    SoundSystem_DriverStart(sc);
    ASSERT_TRUE(waitUntil([&] { return SoundSystem_GetWorks(sc) != 0; }, 5));
    ASSERT_GT(callbackCalls.load(), 0) << "the device layer runs the probed callback";

    // The device takes audio far faster than real time.
    const std::uint64_t before = sc->outputBlocks.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const double blocksPerSecond = double(sc->outputBlocks.load() - before) / 0.2;
    EXPECT_GT(blocksPerSecond, 4.0 * sc->outputRate / 512);

    // Three hundred takes of the lock through the application's export, and
    // the blocks delivered while each waited: the one being rendered when it
    // asked, and at most one more whose count was not yet raised.
    const int aBefore = player_state_positiondisplay(a.player);
    const int bBefore = player_state_positiondisplay(b.player);
    measured = sc;
    measuring = true;
    std::uint64_t most = 0;
    for (int take = 0; take < 300; ++take) {
        System_Lock(sc);
        const std::uint64_t passed = sc->outputBlocks.load() - blocksWhenWaiting;
        System_Unlock(sc);
        most = std::max(most, passed);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    measuring = false;
    measured = nullptr;
    EXPECT_LE(most, 2u) << "blocks that went by while the longest take waited";
    EXPECT_GT(player_state_positiondisplay(a.player), aBefore) << "deck A played on";
    EXPECT_GT(player_state_positiondisplay(b.player), bBefore) << "deck B played on";
    EXPECT_EQ(callbackSleeps.load(), 0) << "sleeps in the output callback, over " << callbackCalls.load()
                                        << " blocks";

    SoundSystem_ClearDeckStructure(sc, 0);
    SoundSystem_ClearDeckStructure(sc, 1);
    endSystem(sc);
    deleteDeck(a);
    deleteDeck(b);
    System_Close();
}
