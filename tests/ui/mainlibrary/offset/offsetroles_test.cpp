// Which main deck the Offset Play view treats as the one playing now and
// which as the one coming next: the rule on the values read, in a table of
// the cases that decide it, and the window's answers to the view's
// questions, read from the real decks, mixer and preview players.
#include "offsettest.h"

#include "ui/mixer/cfmixersc.h"

#include <gtest/gtest.h>

namespace {

struct RoleCase {
    const char* what;
    bool aPlays, bPlays;
    double crossfader, filterA, filterB, volumeA, volumeB;
    std::int64_t now, next;
};

TEST(OffsetPlayRoles, ThePlayingStateThenTheCrossfaderThenTheSlidersDecide)
{
    const RoleCase cases[] = {
        {"only deck A plays", true, false, 1, 0, 0, 0, 0, 0, 1},
        {"only deck B plays, crossfader at 0: playing outranks it", false, true, 0, 0, 0, 0, 0, 1, 0},
        {"both stopped, crossfader exactly 1", false, false, 1, 0.5, 0.5, 1, 1, 1, 0},
        {"both stopped, crossfader exactly 0", false, false, 0, 0.2, 0.9, 1, 1, 0, 1},
        {"filter A lower: A waits", false, false, 0.5, 0.2, 0.9, 1, 1, 1, 0},
        {"filter B lower: B waits, the volumes not read", false, false, 0.5, 0.9, 0.2, 0.1, 1, 0, 1},
        {"filters equal, volume B lower", false, false, 0.5, 0.5, 0.5, 0.8, 0.6, 0, 1},
        {"filters equal, volume A lower", false, false, 0.5, 0.5, 0.5, 0.6, 0.8, 1, 0},
        {"both stopped, nothing differs: both deck A", false, false, 0.5, 0.5, 0.5, 0.7, 0.7, 0, 0},
        {"both playing, nothing differs", true, true, 0.5, 0.5, 0.5, 0.7, 0.7, 0, 1},
        {"both playing, crossfader exactly 1", true, true, 1, 0.5, 0.5, 0.7, 0.7, 1, 0},
        {"almost 0 is not an end", false, false, 1e-9, 0.5, 0.5, 0.7, 0.7, 0, 0},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(maw::OffsetPlayRole(false, c.aPlays, c.bPlays, c.crossfader, c.filterA, c.filterB, c.volumeA,
                                      c.volumeB),
                  c.now);
        EXPECT_EQ(maw::OffsetPlayRole(true, c.aPlays, c.bPlays, c.crossfader, c.filterA, c.filterB, c.volumeA,
                                      c.volumeB),
                  c.next);
    }
}

class OffsetPlayQueries : public offsettest::Fixture {};

TEST_F(OffsetPlayQueries, TheViewAsksTheWindowForRolesFromTheDecksAndTheMixer)
{
    // Neither deck plays and the mixer's sliders stand alike: the crossfader
    // decides at its ends, and in between both roles are deck A.
    const double savedCrossfader = mawra::crossfaderslider_value;
    mawra::crossfaderslider_value = 1;
    EXPECT_EQ(view->GetOffset0(), 1);
    EXPECT_EQ(view->GetOffset1(), 0);
    EXPECT_DOUBLE_EQ(view->Crossfaderval(), 1);
    EXPECT_FALSE(view->Sliderdifference());
    mawra::crossfaderslider_value = 0.5;
    EXPECT_EQ(view->GetOffset0(), 0);
    EXPECT_EQ(view->GetOffset1(), 0);
    // Deck A plays: it is the now-playing deck whatever the crossfader says.
    decks(215, 1.5, true);
    mawra::crossfaderslider_value = 1;
    EXPECT_EQ(view->GetOffset0(), 0);
    EXPECT_EQ(view->GetOffset1(), 1);
    mawra::crossfaderslider_value = savedCrossfader;
}

TEST_F(OffsetPlayQueries, DurationsStartTimesAndPreviewPositionsComeFromTheDecks)
{
    // Empty decks answer 0.
    EXPECT_DOUBLE_EQ(view->NowPlayingDuration(0), 0);
    EXPECT_DOUBLE_EQ(view->ComingNextStartTime(1), 0);
    decks(215, 1.5, false);
    EXPECT_EQ(view->GetDeck(0), mawra::pla[0]);
    EXPECT_EQ(view->GetDeck(1), mawra::pla[1]);
    EXPECT_DOUBLE_EQ(view->NowPlayingDuration(0), 215);
    EXPECT_DOUBLE_EQ(view->ComingNextStartTime(1), 1.5);
    EXPECT_DOUBLE_EQ(view->ComingNextStartTime(0), 0) << "deck A holds no entry";
    // A stopped preview player answers 0, so the line follows the main deck.
    VortaStandin::result("player_state_positiondisplay", 42);
    EXPECT_FALSE(mawra::transitionpreview[0]->IsPlaying());
    EXPECT_DOUBLE_EQ(view->DisplayNowPlayingPositionPreview(0), 0);
    VortaStandin::result("player_state_positiondisplay", 3 * 44100);
    VortaStandin::result("player_state_playing", 1);
    ASSERT_TRUE(mawra::transitionpreview[0]->IsPlaying());
    EXPECT_DOUBLE_EQ(view->DisplayNowPlayingPositionPreview(0), 3);
    VortaStandin::result("player_state_positiondisplay", 0);
    // A deck index without a deck is a failure, not an answer.
    EXPECT_THROW(main->OffsetPlay_GetDeck(view, 2), std::exception);
}

} // namespace
