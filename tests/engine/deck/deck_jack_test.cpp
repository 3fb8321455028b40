// A deck playing on the real-time paced JACK device (48 kHz) from a 44.1 kHz
// file: its position advances with the wall clock.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "deck/player.h"
#include "deck_support.h"
#include "soundsystem_fixture.h"

TEST(DeckOnJack, APlayingDecksPositionAdvancesWithTheClock)
{
    ZEMBRIO_REQUIRE_JACK();
    ASSERT_EQ(System_Init(), 0);
    const int device = jackDevice();
    if (device == -1) {
        System_Close();
        FAIL() << "the JACK server's device \"system\" is not listed";
    }
    setDeckGlobals();
    convs* reader = decodedReader(sineFile("jack", 441, 10));
    ASSERT_NE(reader, nullptr);

    SC* sc = SoundSystem_Create(device, -1, 4, 0, 2, false, false, 512, -1, 1, false, nullptr);
    ASSERT_EQ(SC_getOrate(sc), 48000);
    BC* deck = deckOn(reader, SC_getOrate(sc));
    sc->setPlayer(0, deck);
    ASSERT_EQ(SoundSystem_DriverStart(sc), 0);
    ASSERT_TRUE(waitUntil([&] { return SoundSystem_GetWorks(sc); }, 1.0));

    player_controls_play(deck);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    using Clock = std::chrono::steady_clock;
    const int before = player_state_positiondisplay(deck);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const int after = player_state_positiondisplay(deck);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_NEAR((after - before) / 44100.0, wall, 0.1);
    EXPECT_NEAR(wall, 3, 0.1);

    SoundSystem_Close(sc);
    EXPECT_TRUE(waitUntil([&] { return SC_notAskingForOutput(sc) == 1; }, 1.0));
    SoundSystem_CloseEnd(sc);
    player_delete(deck);
    conv_delete(reader);
    System_Close();
}
