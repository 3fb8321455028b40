// Changes to a multiband limiter through the exports, which the application
// makes from its own thread while the limiter's owner processes it: the
// master limiters wait for the mixer pass (M), a composition's for its
// output lock; and changes made while the null device takes audio as fast
// as it is rendered leave the output playing (under the sanitizers, a
// change that ran beside the pass shows as a race or a read before a band
// compressor's ring).

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "composition/complayer.h"
#include "core/mallocsmallards.h"
#include "deck_support.h"
#include "effects/mbandlim.h"
#include "soundsystem_fixture.h"
#include "system/sys.h"
#include "vorta.h"

namespace {

// Whether a change through each export waits while the owner's lock is held,
// and is made once it is released.
void expectChangesWaitFor(mbandlim* limiter, const std::function<void()>& lock, const std::function<void()>& unlock)
{
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<bool()> made;
    } exports[] = {
        {"mbandlim_paramf", [&] { mbandlim_paramf(limiter, 20, 0.3f); },
         [&] { return limiter->masterOutput == 0.6f; }},
        {"mbandlim_parami", [&] { mbandlim_parami(limiter, 2, 0, 1); }, [&] { return limiter->dynamicsmode == 1; }},
        {"mbandlim_setptr", [&] { mbandlim_setptr(limiter, 1, 2, nullptr); },
         [&] { return limiter->bandChain[2][1] == nullptr; }},
    };
    for (const auto& e : exports) {
        lock();
        std::atomic<bool> done{false};
        std::thread changer([&] {
            e.change();
            done = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(done.load()) << e.name << " ran while the owner's lock was held";
        unlock();
        changer.join();
        EXPECT_TRUE(done.load()) << e.name;
        EXPECT_TRUE(e.made()) << e.name << " made its change";
    }
}

} // namespace

TEST(LimiterChanges, TheMasterLimitersChangesWaitForTheMixerPass)
{
    ASSERT_EQ(System_Init(), 0);
    SC* sc = systemWithoutStream(2, 0, -1);
    ASSERT_NE(sc, nullptr);
    for (int bus = 0; bus < 2; ++bus) {
        SCOPED_TRACE(bus);
        expectChangesWaitFor(static_cast<mbandlim*>(SC_getPtr(sc, bus)), [&] { System_Lock(sc); },
                             [&] { System_Unlock(sc); });
    }
    endSystem(sc);
    System_Close();
}

TEST(LimiterChanges, ACompositionsLimiterChangesWaitForItsOutput)
{
    compLayer* comp = compLayer_new(2, 44100);
    ASSERT_NE(comp, nullptr);
    expectChangesWaitFor(static_cast<mbandlim*>(compLayer_getptr(comp, 2, 0, 0, 0)),
                         [&] { mutlo(comp->outputLock); }, [&] { mutun(comp->outputLock); });
    compLayer_delete(comp);
}

TEST(LimiterChanges, ChangesWhileTheNullDevicePlaysLeaveTheOutputPlaying)
{
    setDeckGlobals();
    ASSERT_EQ(System_Init(), 0);
    SC* sc = nullDeviceSystem();
    ASSERT_NE(sc, nullptr) << "a sound system on the null device";
    Deck a = deckOnFile(toneFile("limiterchanges", 440, 60), sc->outputRate);
    ASSERT_NE(a.player, nullptr);
    SoundSystem_SetDeckStructure(sc, 0, a.player);
    SoundSystem_SetNowPlaying(sc, 0);
    player_controls_play(a.player);
    SoundSystem_DriverStart(sc);
    ASSERT_TRUE(waitUntil([&] { return SoundSystem_GetWorks(sc) != 0; }, 5));

    // Every change that resets the band compressors, over and over, while
    // the pass runs the limiter on the loud tone.
    auto* limiter = static_cast<mbandlim*>(SC_getPtr(sc, 0));
    ASSERT_TRUE(limiter->enabled);
    const std::uint64_t blocksBefore = sc->outputBlocks.load();
    const int positionBefore = player_state_positiondisplay(a.player);
    for (int round = 0; round < 400; ++round) {
        mbandlim_parami(limiter, 2, 0, round % 2);
        mbandlim_parami(limiter, 7 + round % 3, 0, round % 3);
        mbandlim_paramf(limiter, 3 + round % 18, float(round % 10) / 10.0f);
        mbandlim_paramf(limiter, round % 2, 0.5f);
        if (round % 50 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(waitUntil([&] { return sc->outputBlocks.load() > blocksBefore + 20; }, 5)) << "the output went on";
    EXPECT_GT(player_state_positiondisplay(a.player), positionBefore) << "the deck played on";
    EXPECT_NE(SoundSystem_GetWorks(sc), 0);

    SoundSystem_ClearDeckStructure(sc, 0);
    endSystem(sc);
    deleteDeck(a);
    System_Close();
}
