// The automix hand-over with the current deck at rates other than 1: the
// part of the block past the mix-out point is the overshoot in file frames
// divided by the current deck's step, taken from the position the deck has
// delivered, so the next deck still starts on the output frame at which the
// current one passes the point.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "deck/player.h"
#include "deck_support.h"
#include "mix_support.h"
#include "soundsystem_fixture.h"
#include "system/sys.h"
#include "test_rate.h"
#include "vorta.h"

namespace {

constexpr int kBlock = 512;

} // namespace

TEST(HandoverRates, TheNextDeckSoundsFromTheOutputFrameOfTheMixOutPoint)
{
    ASSERT_EQ(System_Init(), 0);
    setDeckGlobals();
    Deck a = deckOnFile(toneFile("rates_a", 440, 30));
    // The next deck's tone starts at its peak, so its first frames sound.
    Deck b = deckOnFile(toneFile("rates_b", 1000, 30, 0.5, -1, M_PI / 2));
    ASSERT_NE(a.player, nullptr);
    ASSERT_NE(b.player, nullptr);

    struct Case {
        float rate;
        int point; // A's mix-out point, file frames from A's start
    };
    const Case cases[] = {
        {0.75f, 3765}, {0.75f, 7777}, {1.0f, 5020}, {1.0f, 7777}, {1.5f, 7530}, {1.5f, 7777},
    };
    for (const Case& c : cases) {
        const std::string what = "rate " + std::to_string(c.rate) + ", point " + std::to_string(c.point);
        SCOPED_TRACE(what);
        SC* sc = mixSystem();
        for (BC* player : {a.player, b.player}) {
            BC_resetPlayZero(player);
            BC_setfval(player, 2, 0); // fade-in from the file's start
            SetAutomixProperties(player, -1, 0, -1, 0, -1, 0, 0, 0, 0, 0);
        }
        SoundSystem_SetDeckStructure(sc, 0, a.player);
        SoundSystem_SetDeckStructure(sc, 1, b.player);
        SoundSystem_SetNowPlaying(sc, 0);
        SetRate(a.player, c.rate); // paused: taken at once
        SetAutomixProperties(a.player, c.point, kRate, -1, 0, c.point, 0, 0, 0, 0, 0);
        // B starts 0.1 s into its fade-in, so its first frame already sounds.
        SetAutomixProperties(b.player, -1, 0, kRate / 2, 0, -1, 0, 0, 0, 0, kRate / 10);
        player_controls(a.player, 1, 0, 0, 0);

        // A's output frame j plays its file at j x rate: A passes the point
        // at output frame point / rate.
        const double expected = c.point / static_cast<double>(c.rate);
        int first = -1;
        for (int k = 0; k < 40 && first == -1; ++k) {
            renderBlock(sc, kBlock);
            for (int i = 0; i < kBlock && first == -1; ++i)
                if (sc->deckBuf[1][0][i] != 0)
                    first = k * kBlock + i;
        }
        ASSERT_TRUE(b.player->playing());
        EXPECT_NEAR(first, expected, 1.0);

        SoundSystem_ClearDeckStructure(sc, 0);
        SoundSystem_ClearDeckStructure(sc, 1);
        endSystem(sc);
    }
    deleteDeck(a);
    deleteDeck(b);
    System_Close();
}
