// The main deck players' events on the main window: the first start's date,
// the automix crossfader and the playlist clock when a deck starts, the
// refresh after an unload and a finished decode, and the new binding after
// a load.
#include "deckstest.h"

#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/lists/tlisttimeadd.h"

using platform::Ref;

namespace {

class MainDeckPlayers : public deckstest::Fixture {};

TEST_F(MainDeckPlayers, AStartMovesTheAutomixCrossfaderAndStartsThePlaylistClockOnlyForTheRightDeck)
{
    struct Case {
        const char* name;
        std::int64_t mode;
        std::int64_t nowPlaying;
        std::size_t starting;
        double crossfader;
        bool clock;
    };
    const Case cases[] = {
        {"automatic, deck B now playing starts", 2, 1, 1, 1.0, true},
        {"automatic, deck A now playing starts", 2, 0, 0, 0.0, true},
        {"automatic, the next deck starts by hand", 2, 1, 0, 0.5, false},
        {"manual, any deck starts", 0, 0, 1, 0.5, true},
        {"semi-automatic, the other deck starts", 1, 0, 1, 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::SetMixMode(true, c.mode);
        Globals::NowPlaying = c.nowPlaying;
        Globals::otherdeck = 1 - c.nowPlaying;
        mawra::crossfaderslider_value = 0.5;
        mawra::playdate = {};
        list->listTimeAdd->playStartInit(1);

        decks[c.starting]->StartedPlaying();

        EXPECT_TRUE(mawra::playdate[c.starting].has_value());
        EXPECT_FALSE(mawra::playdate[1 - c.starting].has_value());
        EXPECT_DOUBLE_EQ(mawra::crossfaderslider_value, c.crossfader);
        EXPECT_EQ(list->listTimeAdd->playStart != 0, c.clock);
    }
}

TEST_F(MainDeckPlayers, ThePlayDateKeepsTheFirstStartUntilTheDeckIsCleared)
{
    const platform::Date early(100.0);
    mawra::playdate[1] = early;
    decks[1]->StartedPlaying();
    EXPECT_EQ(mawra::playdate[1]->TotalSeconds(), 100.0) << "a start after a pause keeps the date";

    window->ClearDeck(1, false);
    mawra::playdate[1].reset();
    decks[1]->StartedPlaying();
    ASSERT_TRUE(mawra::playdate[1].has_value());
    EXPECT_GT(mawra::playdate[1]->TotalSeconds(), early.TotalSeconds());
    // A start in cue mode is no start.
    mawra::playdate[0].reset();
    decks[0]->cuemode = true;
    decks[0]->StartedPlaying();
    EXPECT_FALSE(mawra::playdate[0].has_value());
}

TEST_F(MainDeckPlayers, AnUnloadClearsThePercentOfTheSlotShowingItAndSchedulesTheTransitions)
{
    Globals::SetMixMode(true, 2);
    Globals::NowPlaying = 1;
    Globals::otherdeck = 0;
    mawra::SetPlayerStateGUI(0);
    for (const Ref<PlayerContainer>& v : mawra::plaview)
        v->percent->Digits(QStringLiteral("42%"));
    list->transiResetList->timed = {};

    // The deck's unload ends with this event.
    decks[1]->events.Resetted();

    // Deck B is on the left while it plays in the automatic mix.
    EXPECT_EQ(mawra::plaview[0]->percent->Digits(), QString());
    EXPECT_EQ(mawra::plaview[1]->percent->Digits(), QStringLiteral("42%"));
    EXPECT_NE(list->transiResetList->timed[0], 0);

    // A finished decode schedules them too.
    list->transiResetList->timed = {};
    decks[0]->updatetransitiondevicem(true);
    EXPECT_NE(list->transiResetList->timed[0], 0);
}

TEST_F(MainDeckPlayers, ALoadBindsTheOnScreenDecksAgain)
{
    Globals::SetMixMode(true, 2);
    Globals::NowPlaying = 1;
    Globals::otherdeck = 0;
    ASSERT_EQ(mawra::GuiPlayer(0), Ref<ppla>(decks[0]));
    decks[1]->events.SongLoaded();
    EXPECT_EQ(mawra::GuiPlayer(0), Ref<ppla>(decks[1]));
    EXPECT_EQ(mawra::GuiPlayer(1), Ref<ppla>(decks[0]));
}

} // namespace
