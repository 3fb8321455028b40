// The application deletes a chain (effChain_del) just as its tail ends on the
// audio thread (SC::retireTail, with the freeing of conversion thread 0):
// whichever comes first, the chain is freed, and freed once. The program
// counts releases (alloc_counter.cpp), which tells whether the watched chain
// went; under AddressSanitizer a second free or a use after the free aborts.

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "effects/effchain.h"
#include "soundsystem_fixture.h"
#include "system/sys.h"
#include "vorta.h"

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
