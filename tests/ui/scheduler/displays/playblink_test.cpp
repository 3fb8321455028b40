// The blinking play buttons of waiting players: both play buttons of each
// main on-screen deck (player panel and wave strip) and the editor player's,
// their phases (0 steady, 1 unlit, 2 lit) run by run, the cue mode that
// keeps a deck steady and deck A taking up deck B's lit phase.
#include "displaystest.h"

#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/library/playlistcontainer.h"
#include "ui/controls/advancedbuttonra.h"

using platform::Ref;

namespace {

class PlayBlink : public displaystest::Fixture {
protected:
    void TearDown() override
    {
        for (const Ref<ppla>& deck : mawra::pla)
            deck->cuemode = false;
        displaystest::Fixture::TearDown();
    }
    // The phases of deck slot i's two buttons: player panel, wave strip.
    static std::pair<std::int64_t, std::int64_t> phases(std::size_t i)
    {
        return {mawra::plaview[i]->playbutton->Blink(), mawra::wavedeckbottom[i]->playbuttonWD->Blink()};
    }
    using Phases = std::pair<std::int64_t, std::int64_t>;
};

TEST_F(PlayBlink, AWaitingDeckBlinksAtEachRunAndAnEmptyOneStaysSteady)
{
    loadDeck(0);
    ASSERT_FALSE(mawra::pla[0]->IsCued);
    for (const std::int64_t phase : {1, 2, 1, 2}) {
        passAfter(51);
        EXPECT_EQ(phases(0), Phases(phase, phase));
        EXPECT_EQ(phases(1), Phases(0, 0)) << "deck B holds nothing";
    }
    // Runs 50 ticks apart: the block's gate is closed.
    passAfter(50);
    EXPECT_EQ(phases(0), Phases(2, 2));

    // Playing, cued or in cue mode the deck is not waiting: steady at once.
    struct Case {
        const char* what;
        bool plays, cued, cueMode, loopWithin;
        bool blinks;
    };
    const Case cases[] = {
        {"playing", true, false, false, false, false},
        {"waiting again", false, false, false, false, true},
        {"cued", false, true, false, false, false},
        {"in cue mode", false, false, true, false, false},
        {"playing in its loop", true, false, false, true, true},
        {"cued in its loop", false, true, false, true, true},
        {"in cue mode and in its loop", false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playing(c.plays);
        mawra::pla[0]->IsCued = c.cued;
        mawra::pla[0]->cuemode = c.cueMode;
        VortaStandin::result("player_state_loopwithin", c.loopWithin ? 1 : 0);
        const Phases before = phases(0);
        passAfter(51);
        if (c.blinks) {
            EXPECT_NE(phases(0).first, 0);
            EXPECT_NE(phases(0), before) << "toggled";
        } else {
            EXPECT_EQ(phases(0), Phases(0, 0));
        }
    }
}

TEST_F(PlayBlink, ADeckInCueModeNeverBlinks)
{
    loadDeck(0);
    mawra::pla[0]->cuemode = true;
    for (int run = 0; run < 3; ++run) {
        passAfter(51);
        EXPECT_EQ(phases(0), Phases(0, 0));
    }
}

TEST_F(PlayBlink, TwoWaitingDecksSettleInOppositePhases)
{
    loadDeck(0);
    loadDeck(1);
    // Deck A takes up deck B's lit phase as B's last run left it.
    const std::pair<Phases, Phases> runs[] = {
        {{1, 1}, {1, 1}}, {{2, 2}, {2, 2}}, {{2, 2}, {1, 1}}, {{1, 1}, {2, 2}}, {{2, 2}, {1, 1}},
    };
    for (const auto& [a, b] : runs) {
        passAfter(51);
        EXPECT_EQ(phases(0), a);
        EXPECT_EQ(phases(1), b);
    }
}

TEST_F(PlayBlink, DeckAJoinsDeckBLitPhaseAtItsFirstRun)
{
    loadDeck(0);
    mawra::plaview[1]->playbutton->Blink(2);
    mawra::wavedeckbottom[1]->playbuttonWD->Blink(2);
    passAfter(51);
    EXPECT_EQ(phases(0), Phases(2, 2));
}

TEST_F(PlayBlink, ADeckChangedWithin20TicksBeforeARunKeepsItsPhase)
{
    loadDeck(0);
    passAfter(51);
    ASSERT_EQ(phases(0), Phases(1, 1));
    // The button's own timer was set 10 ticks before the next run.
    main->cuebuttontimer[0] = platform::Ticks() + 41;
    passAfter(51);
    EXPECT_EQ(phases(0), Phases(1, 1)) << "10 ticks after its last change";
    passAfter(51);
    EXPECT_EQ(phases(0), Phases(2, 2));
}

TEST_F(PlayBlink, TheEditorPlayButtonBlinksWhileTheEditorPlayerWaits)
{
    const Ref<advancedbuttonra> button = mawra::playlistarea->editorplaybutton;
    passAfter(51);
    EXPECT_EQ(button->Blink(), 0) << "nothing loaded";

    // The editor player holds a track: the stand-in's deck A file.
    loadDeck(0);
    mawra::editorplayer->OpenFile(platform::New<platform::FolderItem>(QDir::homePath() + QStringLiteral("/deck0.wav")),
                                  mawra::pla[0]->TheItem, nullptr);
    ASSERT_TRUE(mawra::editorplayer->HasContent());
    for (const std::int64_t phase : {1, 2, 1}) {
        passAfter(51);
        EXPECT_EQ(button->Blink(), phase);
    }
    // Its own timer is read later than the run's T: a run 51 ticks after
    // the last one may come only 50 ticks after the change.
    main->editorcuebuttontimer = platform::Ticks() + 1;
    passAfter(51);
    EXPECT_EQ(button->Blink(), 1) << "50 ticks after its last change";

    playing(true);
    passAfter(51);
    EXPECT_EQ(button->Blink(), 0) << "playing: steady";
    mawra::editorplayer->Reset(false);
}

} // namespace
