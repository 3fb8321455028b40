// The application's setters that take no lock, its state and position
// questions, and the object counters that any thread moves, all meet the
// mixer pass, the fill thread and the conversion threads while they run: the
// deck's tempo, rate and equaliser, the master equaliser, the numbered
// settings, levels, limiter and headphone switches, the input parameter, the
// bounce hold, a slot's settings block, the jump fade and the file BPM.
// ThreadSanitizer checks every one of these meetings; the deck plays on
// throughout.

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "deck_support.h"
#include "mix_support.h"
#include "soundsystem_fixture.h"
#include "system/sys.h"
#include "vorta.h"

TEST(LockFreeSetters, TheApplicationsSettersRunBesideTheEnginesThreads)
{
    setDeckGlobals();
    ASSERT_EQ(System_Init(), 0);
    // The fill and conversion threads run; there is no device stream, so
    // this test's own thread is the output callback.
    SC* sc = SoundSystem_Create(System_GetNumDevices() + 10, -1, 2, 0, -1, false, false, 512, 44100, 1, false,
                                nullptr);
    ASSERT_NE(sc, nullptr);
    Deck deck = deckOnFile(toneFile("setters", 440, 20));
    SoundSystem_SetDeckStructure(sc, 0, deck.player);
    pplaSetting* slot = pplaSetting_new();
    SC_setpplaSetting(sc, 0, slot);
    player_controls_play(deck.player);

    std::atomic<bool> stop{false};
    std::atomic<long> blocks{0};
    std::thread mixer([&] {
        std::vector<float> device(2 * 512);
        while (!stop) {
            portAudioCallback(nullptr, device.data(), 512, nullptr, 0, sc);
            ++blocks;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    // A composition made elsewhere clears the engine's object counters.
    std::thread elsewhere([&] {
        while (!stop)
            compLayer_delete(compLayer_new(2, 44100));
    });

    const int before = player_state_positiondisplay(deck.player);
    for (int i = 0; i < 300; ++i) {
        SetTempo(deck.player, i % 2 == 0, 1.0f + 0.01f * static_cast<float>(i % 5), 0);
        SetRate(deck.player, 1.0f + 0.001f * static_cast<float>(i % 3));
        SettripleqGain(deck.player, i % 4, false, i % 7 == 0, 0.4f);
        SoundSystem_SettripleqGain(sc, i % 4, false, i % 7 == 0, 0.6f);
        for (int number : {0, 3, 4, 7, 8, 9, 10, 12, 13, 14, 16, 17})
            SC_setInt(sc, number, number == 8 ? 200 : number == 9 ? 3000 : i % 2, 0);
        SC_setf(sc, 1, 0.5f);
        SoundSystem_SetMasterLevel(sc, 0.9f);
        SoundSystem_SetHeadphoneActive(sc, 0, i % 2 == 0);
        SoundSystem_SetMaster2HeadphoneMix(sc, 0.5f);
        SoundSystem_SetTalkover(sc, 0.8f);
        SoundSystem_SetLimiterActive(sc, i % 2 == 0);
        SoundSystem_StartInput(sc, -1, 512, 100 * (i % 3));
        SoundSystem_LockBounce(sc, i % 2 == 0);
        pplaSetting_setival(slot, 0, i % 2);
        pplaSetting_setfval(slot, 0, 0.5f);
        BC_setfval(deck.player, 0, 0.05f);
        BC_setfval(deck.player, 1, 120);
        SetReverse(deck.player, false);
        (void)player_state_positiondisplay(deck.player);
        (void)player_state_playing(deck.player, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stop = true;
    mixer.join();
    elsewhere.join();
    EXPECT_GT(blocks, 100);
    EXPECT_GT(player_state_positiondisplay(deck.player), before) << "the deck played on";

    SoundSystem_SetDeckStructure(sc, 0, nullptr);
    SC_setpplaSetting(sc, 0, nullptr);
    endSystem(sc);
    pplaSetting_delete(slot);
    deleteDeck(deck);
    System_Close();
}
