// The application deletes a chain (effChain_del) just as its tail ends on the
// audio thread (SC::retireTail, with the freeing of conversion thread 0):
// whichever comes first, the chain is freed, and freed once. A tail stop
// frees the tails it ends only after the mixer's lock is released. The
// program counts releases (alloc_counter.cpp), which tells whether the
// watched chain went, and the time a thread holds one probed lock with the
// allocations and releases it makes meanwhile (it links with
// --wrap=pthread_mutex_lock and --wrap=pthread_mutex_unlock); under
// AddressSanitizer a second free or a use after the free aborts.

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "effects/effchain.h"
#include "soundsystem_fixture.h"
#include "system/sys.h"
#include "vorta.h"

extern "C" int __real_pthread_mutex_lock(pthread_mutex_t* m);
extern "C" int __real_pthread_mutex_unlock(pthread_mutex_t* m);

namespace {

using Clock = std::chrono::steady_clock;

// What the threads did while holding the probed lock. Only the thread that
// holds it writes, so the lock itself orders the writes.
std::atomic<pthread_mutex_t*> probedLock{nullptr};
struct HoldRecord {
    long allocations = 0;
    long releases = 0;
    Clock::duration held{};
    Clock::duration longest{};
};
HoldRecord holds;
thread_local long allocationsAtLock = 0;
thread_local long releasesAtLock = 0;
thread_local Clock::time_point lockedAt;
// Whether this thread's hold began while the lock was probed: a hold taken
// just before the probe began (the audio thread's, mid-block) is not
// counted at its release.
thread_local bool probedHold = false;

} // namespace

extern "C" int __wrap_pthread_mutex_lock(pthread_mutex_t* m)
{
    const int result = __real_pthread_mutex_lock(m);
    if (m == probedLock.load(std::memory_order_relaxed)) {
        probedHold = true;
        allocationsAtLock = allocationCount();
        releasesAtLock = releaseCount();
        lockedAt = Clock::now();
    }
    return result;
}

extern "C" int __wrap_pthread_mutex_unlock(pthread_mutex_t* m)
{
    if (probedHold && m == probedLock.load(std::memory_order_relaxed)) {
        probedHold = false;
        const Clock::duration held = Clock::now() - lockedAt;
        holds.held += held;
        holds.longest = std::max(holds.longest, held);
        holds.allocations += allocationCount() - allocationsAtLock;
        holds.releases += releaseCount() - releasesAtLock;
    }
    return __real_pthread_mutex_unlock(m);
}

TEST(TailDeletion, ADeletionAsTheTailEndsFreesTheChainOnce)
{
    ASSERT_EQ(System_Init(), 0);
    // No stream and no threads: this test plays the audio thread and
    // conversion thread 0 itself.
    SC* sc = systemWithoutStream(2, 0, -1);
    ASSERT_NE(sc, nullptr);
    constexpr int kRounds = 3000;
    int kept = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto* chain = new effChain;
        chain->setTailActive(true);
        sc->tailChains[0][0][0] = chain;
        watchRelease(chain);
        // Both sides start together, so the two steps meet in every order.
        std::atomic<int> ready{0};
        std::thread audio([&] {
            ++ready;
            while (ready < 2) {
            }
            sc->retireTail(0, 0, 0);
        });
        ++ready;
        while (ready < 2) {
        }
        effChain_del(chain);
        audio.join();
        sc->freeFinishedTails();
        if (!watchedReleased())
            ++kept;
        ASSERT_EQ(sc->tailChains[0][0][0], nullptr) << "round " << round;
    }
    EXPECT_EQ(kept, 0) << "chains neither the application nor the engine freed, of " << kRounds;
    endSystem(sc);
    System_Close();
}

// Six tails of reverb chains the application has deleted while they rang:
// a tail stop takes them out of their places under the mixer's lock and
// frees them after it, while the audio thread goes on rendering blocks; it
// neither allocates nor frees, and the lock is held for no free.
TEST(TailDeletion, ATailStopFreesTheTailsOnlyAfterReleasingTheMixersLock)
{
    ASSERT_EQ(System_Init(), 0);
    SC* sc = systemWithoutStream(2, 0, -1);
    ASSERT_NE(sc, nullptr);
    constexpr int kTails = 6;
    const struct {
        int deck, chain, place;
    } places[kTails] = {{0, 0, 0}, {0, 0, 9}, {0, 1, 3}, {1, 0, 0}, {1, 1, 5}, {1, 1, 9}};
    for (const auto& p : places) {
        VortaEffChain* handle = effChain_new();
        VortaEffect* reverb = CreateEffect(44100, 16, false); // "Reverb Fade"
        ASSERT_NE(reverb, nullptr);
        UpdateEffectEnabled(reverb, true);
        UpdateEffectChainStart(handle);
        UpdateEffectChainIndex(handle, 0, reverb);
        UpdateEffectChainStop(handle);
        DestroyEffect(reverb); // the chain holds the last reference
        auto* chain = static_cast<effChain*>(handle);
        chain->createTypes(0, 0);
        chain->setTailActive(true);
        chain->tailRemaining = 10 * 44100;
        sc->tailChains[p.deck][p.chain][p.place] = chain;
        effChain_del(handle); // deferred: its tail rings
        watchRelease(chain);
    }

    // The audio thread renders blocks until the stop is done, and a few more,
    // a block every 2 ms: far fewer before the stop than the two seconds of
    // silence that would end the tails themselves.
    std::atomic<bool> stopped{false};
    long audioAllocations = 0, audioReleases = 0;
    int blocks = 0;
    std::thread audio([&] {
        std::vector<float> device(2 * 512);
        for (int after = 0; after < 5; after += stopped ? 1 : 0, ++blocks) {
            AllocationProbe probe;
            portAudioCallback(nullptr, device.data(), 512, nullptr, 0, sc);
            audioAllocations += probe.allocations();
            audioReleases += probe.releases();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    holds = {};
    const long releasesBefore = releaseCount();
    probedLock = sc->lockMix;
    SC_tailStop(sc);
    probedLock = nullptr;
    const long releasesByStop = releaseCount() - releasesBefore;
    stopped = true;
    audio.join();

    std::printf("lock M held %.1f us in all, at most %.1f us, over %d blocks; the stop freed %ld blocks\n",
                std::chrono::duration<double, std::micro>(holds.held).count(),
                std::chrono::duration<double, std::micro>(holds.longest).count(), blocks, releasesByStop);
    EXPECT_GT(releasesByStop, kTails) << "the chains and their reverbs are freed by the stop";
    EXPECT_TRUE(watchedReleased());
    for (const auto& p : places)
        EXPECT_EQ(sc->tailChains[p.deck][p.chain][p.place], nullptr);
    EXPECT_EQ(holds.releases, 0) << "frees made while holding the mixer's lock";
    EXPECT_EQ(holds.allocations, 0) << "allocations made while holding the mixer's lock";
    EXPECT_EQ(audioAllocations, 0);
    EXPECT_EQ(audioReleases, 0);
    endSystem(sc);
    System_Close();
}
