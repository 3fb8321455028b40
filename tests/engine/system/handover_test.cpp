// The automix hand-over and offset play over mixer blocks of 512 frames:
// in which block and at which frame of it the next deck starts, and from
// which frame of its file; and the close-to-transition and transition-done
// flags the application polls.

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

constexpr int kHandoverBlock = 512;
constexpr int kNextStart = 4410;

class Handover : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(System_Init(), 0);
        setDeckGlobals();
        // The next deck's tone starts at its peak, so its first frames sound.
        a = new Deck(deckOnFile(toneFile("handover_a", 440, 30)));
        b = new Deck(deckOnFile(toneFile("handover_b", 1000, 30, 0.5, -1, M_PI / 2)));
    }
    static void TearDownTestSuite()
    {
        deleteDeck(*a);
        deleteDeck(*b);
        delete a;
        delete b;
        System_Close();
    }
    void SetUp() override
    {
        ASSERT_NE(a->player, nullptr);
        ASSERT_NE(b->player, nullptr);
        begin();
    }
    void TearDown() override { end(); }

    // A new system with both decks stopped at their start on the main slots.
    void begin()
    {
        sc = mixSystem();
        for (BC* player : {a->player, b->player}) {
            BC_resetPlayZero(player);
            BC_setfval(player, 2, 0); // fade-in from the file's start
            SetAutomixProperties(player, -1, 0, -1, 0, -1, 0, 0, 0, 0, 0);
            player->startedByTransition = false;
        }
        SoundSystem_SetDeckStructure(sc, 0, a->player);
        SoundSystem_SetDeckStructure(sc, 1, b->player);
        SoundSystem_SetNowPlaying(sc, 0);
    }
    void end()
    {
        SoundSystem_ClearDeckStructure(sc, 0);
        SoundSystem_ClearDeckStructure(sc, 1);
        endSystem(sc);
    }
    void restart()
    {
        end();
        begin();
    }

    // Index of the first frame of the next deck's block that sounds (-1: none).
    int firstSounding() const
    {
        for (int i = 0; i < kHandoverBlock; ++i)
            if (sc->deckBuf[1][0][i] != 0)
                return i;
        return -1;
    }

    static Deck* a;
    static Deck* b;
    SC* sc = nullptr;
};

Deck* Handover::a = nullptr;
Deck* Handover::b = nullptr;

} // namespace

// Deck A plays from aStart; the point is A's mix-out point (automix) or the
// trigger of offset-play pair 0 (target deck B). In block `startBlock`
// (counted from 1) B starts `lead` frames into the block from `bStart`.
TEST_F(Handover, TheNextDeckStartsOnTheFrameOfThePoint)
{
    struct Case {
        const char* name;
        int aStart;
        int point;
        bool offsetPlay;
        bool pauseAfter;
        int startBlock; // 0: B stays paused
        int lead;
        int bStart;
    };
    const int p = 10 * kHandoverBlock - 100;
    const Case cases[] = {
        {"100 frames past the point", 0, p, false, false, 10, 412, kNextStart},
        {"one frame past the point", 0, 10 * kHandoverBlock - 1, false, false, 10, 511, kNextStart},
        {"exactly at the point: the next block", 0, 10 * kHandoverBlock, false, false, 11, 0, kNextStart},
        // A cue past the point: no lead-in, and the hand-over does not move
        // the next start on, where offset play does by overshoot - block.
        {"overshoot beyond the block", 20000, 5000, false, false, 1, 0, kNextStart},
        {"offset play, overshoot beyond the block", 20000, 5000, true, false, 1, 0,
         kNextStart + (20000 + kHandoverBlock - 5000) - kHandoverBlock},
        {"offset play 100 frames past the trigger", 0, p, true, false, 10, 412, kNextStart},
        {"pause after the current song", 0, p, false, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        SetAutomixProperties(a->player, c.point, kRate, -1, 0, c.offsetPlay ? -1 : c.point, 0, 0, 0, 0, 0);
        SetAutomixProperties(b->player, -1, 0, kRate / 2, 0, -1, 0, 0, 0, 0, kNextStart);
        if (c.offsetPlay)
            SoundSystem_SetOffsetPlayParameters(sc, 0, 1, c.point, kNextStart, true);
        SoundSystem_SetPauseAfterCurrentSong(sc, c.pauseAfter ? 1 : 0);
        player_controls(a->player, 1, c.aStart, 0, 0);

        const int blocks = c.startBlock == 0 ? 20 : c.startBlock;
        for (int k = 1; k <= blocks; ++k) {
            ASSERT_TRUE(b->player->paused()) << "block " << k;
            renderBlock(sc, kHandoverBlock);
            EXPECT_EQ(deliveredPosition(a->player), c.aStart + k * kHandoverBlock);
        }
        if (c.startBlock == 0) {
            EXPECT_TRUE(b->player->paused());
            EXPECT_TRUE(a->player->playing());
        } else {
            ASSERT_TRUE(b->player->playing());
            EXPECT_EQ(b->player->startedByTransition, !c.offsetPlay);
            const int first = firstSounding();
            EXPECT_GE(first, c.lead);
            EXPECT_LE(first, c.lead + 1);
            EXPECT_EQ(deliveredPosition(b->player), c.bStart + kHandoverBlock - c.lead);
        }
    }
}

// A one-shot pair fires once; a pair without one-shot starts its target
// again whenever it is paused while the master is past the trigger.
TEST_F(Handover, AOneShotPairFiresOnce)
{
    for (bool oneShot : {true, false}) {
        SCOPED_TRACE(oneShot ? "one shot" : "repeating");
        restart();
        SoundSystem_SetOffsetPlayParameters(sc, 0, 1, 3 * kHandoverBlock, kNextStart, oneShot);
        player_controls(a->player, 1, 0, 0, 0);
        for (int k = 0; k < 4; ++k)
            renderBlock(sc, kHandoverBlock);
        ASSERT_TRUE(b->player->playing());
        EXPECT_EQ(sc->offsetTrigger[0], oneShot ? -1 : 3 * kHandoverBlock);
        player_controls(b->player, 0, -1, 0, 0);
        for (int k = 0; k < 40; ++k)
            renderBlock(sc, kHandoverBlock);
        EXPECT_EQ(b->player->paused(), oneShot);
        // Clearing disarms the pair and keeps its one-shot flag.
        SoundSystem_ClearOffsetPlayParameters(sc, 0);
        EXPECT_EQ(sc->offsetTrigger[0], -1);
        EXPECT_EQ(sc->offsetOneShot[0], oneShot);
    }
}

// Close to transition three seconds (132300 frames) before the fade-out
// start; done once the current deck is 15000 frames past the end of its
// fade-out and the next deck 15000 past the end of its fade-in.
TEST_F(Handover, TheFlagsFollowTheTransition)
{
    constexpr int kBig = 4096;
    const int fadeOut = 150000, fadeLength = 20000, fadeIn = 10000;
    SetAutomixProperties(a->player, fadeOut, fadeLength, -1, 0, fadeOut, 0, 0, 0, 0, 0);
    SetAutomixProperties(b->player, -1, 0, fadeIn, 0, -1, 0, 0, 0, 0, kNextStart);
    player_controls(a->player, 1, 0, 0, 0);
    bool wasClose = false, wasDone = false;
    for (int k = 0; k < 60 && !wasDone; ++k) {
        renderBlock(sc, kBig);
        const bool close = SoundSystem_IsCloseToTransition(sc);
        const bool done = SoundSystem_TransitionDone(sc);
        if (close && !wasClose) {
            EXPECT_GE(a->player->mrp(), fadeOut - 132300);
        }
        if (!close && !wasDone) {
            EXPECT_LT(a->player->mrp(), fadeOut - 132300);
        }
        if (done) {
            EXPECT_GE(a->player->mrp(), fadeOut + fadeLength + 15000);
            EXPECT_GE(b->player->mrp(), kNextStart + fadeIn + 15000);
            EXPECT_LT(a->player->mrp(), fadeOut + fadeLength + 15000 + kBig + 1024);
        }
        wasClose = wasClose || close;
        wasDone = done;
    }
    EXPECT_TRUE(wasClose);
    EXPECT_TRUE(wasDone);
    // With the roles swapped the finished deck is the next one and nothing
    // is armed: the flags fall back.
    SoundSystem_SetNowPlaying(sc, 1);
    EXPECT_EQ(sc->nowPlayingPlayer, b->player);
    EXPECT_EQ(sc->nextPlayer, a->player);
    renderBlock(sc, kBig);
    EXPECT_FALSE(SoundSystem_TransitionDone(sc));
    EXPECT_FALSE(SoundSystem_IsCloseToTransition(sc));
}
