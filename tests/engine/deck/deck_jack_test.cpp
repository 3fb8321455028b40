// A deck playing on the real-time paced JACK device (48 kHz) from a 44.1 kHz
// file: its position advances with the device's clock, which keeps to the
// wall clock.

#include <chrono>
#include <cstdint>
#include <thread>

#include <gtest/gtest.h>

#include "deck/player.h"
#include "deck_support.h"
#include "soundsystem_fixture.h"

namespace {

// The deck's position and the frames the device has taken, read between two
// of the device's blocks so that they belong together.
struct Reading {
    int position = 0;
    std::uint64_t deviceFrames = 0;
};

Reading readTogether(SC* sc, BC* deck)
{
    for (;;) {
        const std::uint64_t before = sc->outputFrames.load();
        const int position = player_state_positiondisplay(deck);
        if (sc->outputFrames.load() == before)
            return {position, before};
    }
}

} // namespace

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
    ASSERT_TRUE(waitUntil([&] { return SoundSystem_GetWorks(sc); }, 10.0));

    player_controls_play(deck);
    ASSERT_TRUE(waitUntil([&] { return player_state_positiondisplay(deck) > 0; }, 10.0)) << "the deck plays";
    using Clock = std::chrono::steady_clock;
    const Reading first = readTogether(sc, deck);
    const auto start = Clock::now();
    // Two seconds of the device's time, however long a loaded machine takes.
    ASSERT_TRUE(waitUntil([&] { return sc->outputFrames.load() - first.deviceFrames >= 2 * 48000; }, 30.0));
    const Reading last = readTogether(sc, deck);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();

    // The file's seconds follow the device's: unconverted, the 44.1 kHz file
    // would run 8.8 % fast on the 48 kHz device. Either reading may be a
    // block off.
    const double played = (last.position - first.position) / 44100.0;
    const double deviceTime = double(last.deviceFrames - first.deviceFrames) / 48000.0;
    EXPECT_NEAR(played / deviceTime, 1.0, 0.02) << played << " s of the file in " << deviceTime << " s of the device";
    // The device plays in real time: never faster than the wall clock; under
    // load the non-real-time server may miss cycles, which only loses time.
    EXPECT_LE(deviceTime, wall * 1.02 + 0.05) << "the device took " << deviceTime << " s in " << wall << " s";

    SoundSystem_Close(sc);
    EXPECT_TRUE(waitUntil([&] { return SC_notAskingForOutput(sc) == 1; }, 10.0));
    SoundSystem_CloseEnd(sc);
    player_delete(deck);
    conv_delete(reader);
    System_Close();
}
