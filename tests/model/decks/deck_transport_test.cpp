// A deck's transport against the recording stand-in engine: play, stop, the
// play/pause toggle and the fading starts and stops, the start and stop
// reports that follow the engine's polled state, and the position setter with
// its limits, the play-state queries, reverse play and the forward/backward
// search.

#include "decktest.h"

#include "model/decks/pplastate.h"
#include "model/transitions/fadtemlist.h"

#include <climits>

using platform::New;
using platform::Ref;

namespace {

// Each test starts with an entry loaded on deck A and its player at hand. The player pointer is
// borrowed from the deck and is valid only until the deck is reset or opens another entry.
class DeckTransport : public DeckTest {
protected:
    void SetUp() override
    {
        DeckTest::SetUp();
        deck = loaded(deckA());
        player = deck->phan(0);
    }
    // The reverse order of the set-up: the deck gives up its player and decoder while the base
    // fixture is still in place.
    void TearDown() override
    {
        deck->Reset(false);
        DeckTest::TearDown();
    }
    // The engine reports the player playing (kinds 0, 1 and 4) or not.
    static void enginePlays(bool playing) { VortaStandin::result("player_state_playing", playing ? 1 : 0); }
    // Builds the expected line of a position call. In the tests below mode 0 leaves the player
    // paused and 1 has it play; the position is in samples, so 2 s is 88200, and a fade of 0 means
    // none.
    std::string controls(int mode, int position, int repeat, float fade) const
    {
        return VortaStandin::line("player_controls", player, mode, position, repeat, fade);
    }

    Ref<ppla> deck;
    BC* player = nullptr;
};

// Follows one period of playback from the refused request to the stop. The event log and the
// engine log are separate, so each stage is checked in both.
TEST_F(DeckTransport, PlayAsksFirstThenAnnouncesTheStartBeforeTheEngineStartsAndThePollReportsIt)
{
    // Refused: nothing reaches the engine and the cue stays.
    deck->IsCued = true;
    // The fixture answers the DoNotAllowPlayback event with this flag, so the deck hears the
    // refusal before it has touched the cue or the engine.
    refusePlayback = true;
    deck->Play();
    EXPECT_EQ(raised, Log{"DoNotAllowPlayback"});
    EXPECT_EQ(callsOf({"player_controls_play"}), Log{});
    EXPECT_TRUE(deck->IsCued);

    refusePlayback = false;
    raised.clear();
    deck->Play();
    EXPECT_EQ(raised, (Log{"DoNotAllowPlayback", "PrePlayEvent"})) << "announced before the engine plays";
    EXPECT_EQ(callsOf({"player_controls_play"}), Log{VortaStandin::line("player_controls_play", player)});
    EXPECT_FALSE(deck->IsCued);

    // The poll reports the start once per period of playback.
    raised.clear();
    enginePlays(true);
    deck->Cpp_playEvents();
    // The second poll sees the same playing engine and must stay silent; StartedPlayingEventCalled
    // is what remembers the report. Stop clears that flag, so the next period of playback can be
    // reported again.
    deck->Cpp_playEvents();
    EXPECT_EQ(raised, Log{"PrePlayEvent (playing)"});
    EXPECT_TRUE(deck->StartedPlayingEventCalled);

    // Stop: ticks taken, the engine stopped, the stop reported.
    raised.clear();
    deck->Stop();
    EXPECT_GT(deck->LastPlayTicks, 0);
    EXPECT_EQ(callsOf({"player_controls_stop"}), Log{VortaStandin::line("player_controls_stop", player)});
    EXPECT_EQ(raised, (Log{"PlayerPaused", "StoppedPlayingEvent"}));
    EXPECT_FALSE(deck->StartedPlayingEventCalled);

    // A stopped deck is left alone.
    enginePlays(false);
    // The value 5 is a marker: if Stop went on although the engine is not playing, it would
    // overwrite it with current ticks.
    deck->LastPlayTicks = 5;
    raised.clear();
    VortaStandin::clear();
    deck->Stop();
    EXPECT_EQ(raised, Log{});
    EXPECT_EQ(deck->LastPlayTicks, 5);
    EXPECT_EQ(callsOf({"player_controls_stop"}), Log{});
}

// Play still asks and announces in cue mode, but the poll adds no report of its own when it finds
// the engine playing.
TEST_F(DeckTransport, InCueModeThePollAnnouncesNoStart)
{
    deck->cuemode = true;
    deck->Play();
    enginePlays(true);
    deck->Cpp_playEvents();
    EXPECT_EQ(raised, (Log{"DoNotAllowPlayback", "PrePlayEvent"}));

    // Resuming internally in cue mode starts the players and reports a cue.
    raised.clear();
    VortaStandin::clear();
    // This path bypasses Play: the engine starts without the permission question or the start
    // announcement, and the only event is Cued.
    deck->PausedInternal(false);
    EXPECT_EQ(callsOf({"player_controls_play"}), Log{VortaStandin::line("player_controls_play", player)});
    EXPECT_EQ(raised, Log{"Cued"});
}

// A row gives the engine state and the arguments, then the expected events, engine calls and
// playwait. Events are compared in order, which shows where the toggle asks before it acts.
TEST_F(DeckTransport, ThePlayPauseToggle)
{
    struct Case {
        bool playing, wait;
        std::int64_t noOverride;
        bool override;
        Log events;
        Log engine;
        std::int64_t playwait;
    };
    const Log play{VortaStandin::line("player_controls_play", player)};
    const Log stop{VortaStandin::line("player_controls_stop", player)};
    // Waiting matters only on a stopped deck: it sets playwait to 1 and starts nothing, while a
    // playing deck is stopped at once. A handler that takes over through overridePlay prevents the
    // start, unless noOverride is 1, which skips that event altogether. Otherwise the usual
    // permission question follows.
    const Case cases[] = {
        {false, true, 0, false, {}, {}, 1},
        {true, true, 0, false, {"PlayerPaused", "StoppedPlayingEvent"}, stop, 0},
        {false, false, 1, true, {"DoNotAllowPlayback", "PrePlayEvent"}, play, 0},
        {false, false, 0, true, {"overridePlay"}, {}, 0},
        {false, false, 0, false, {"overridePlay", "DoNotAllowPlayback", "PrePlayEvent"}, play, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playing ? "playing" : "stopped") + (c.wait ? ", wait" : "") +
                     ", noOverride " + std::to_string(c.noOverride) + (c.override ? ", overridden" : ""));
        enginePlays(c.playing);
        overridePlay = c.override;
        // playwait belongs to the deck shared by all rows, so the 1 left by the first row would
        // spoil the next ones.
        deck->playwait = 0;
        raised.clear();
        VortaStandin::clear();
        // The engine state is given again after the clear, so that it is in force when the toggle
        // asks for it.
        enginePlays(c.playing);
        deck->playPause(c.wait, c.noOverride);
        EXPECT_EQ(raised, c.events);
        EXPECT_EQ(callsOf({"player_controls_play", "player_controls_stop"}), c.engine);
        EXPECT_EQ(deck->playwait, c.playwait);
    }
}

// The position of 88200 samples, 2 s, has to come back in each call, so a fade begins where the
// deck stands. Argument 0 sends the fixed fade of -1.2 and argument 1 the length from the
// template, with a minus sign.
TEST_F(DeckTransport, FadingStartsAndStopsSendTheirFadeAtTheCurrentPosition)
{
    VortaStandin::result("player_state_positiondisplay", 88200);
    // An empty list forces the template to be made on first use. The size of 1 at the end shows
    // that stopfaded found the one playfaded had made instead of adding another.
    MoreGlobals::fadtemlist.clear();
    deck->stopfaded(0);
    deck->playfaded(0);
    // Without a "For Fade Out" template one is made, with 2 s.
    deck->playfaded(1);
    deck->stopfaded(1);
    EXPECT_EQ(callsOf({"player_controls"}),
              (Log{controls(0, 88200, 0, -1.2f), controls(1, 88200, 0, -1.2f), controls(1, 88200, 0, -2.0f),
                   controls(0, 88200, 0, -2.0f)}));
    ASSERT_TRUE(MoreGlobals::getNamedFade(QStringLiteral("For Fade Out")));
    EXPECT_EQ(MoreGlobals::fadtemlist.size(), 1);
    struct Case {
        std::int64_t kind;
        double fade;
    };
    // These kinds are numbered differently from the argument of playfaded and stopfaded: there 0
    // gives -1.2, here that is kind 2. Kinds 0 and 7 have no fade and give 0.
    for (const Case c : {Case{1, 0.05}, Case{2, -1.2}, Case{3, -2}, Case{0, 0}, Case{7, 0}})
        EXPECT_EQ(ppla::FadeOfKind(c.kind), c.fade) << c.kind;
}

// Each call compares the engine's state with lastisplaying and reports the difference, so the
// second call in the same state is silent.
TEST_F(DeckTransport, UpdateIsPlayingReportsOnlyChangesAndNothingAtTheCuePoint)
{
    enginePlays(true);
    deck->UpdateIsPlaying();
    deck->UpdateIsPlaying();
    EXPECT_EQ(raised, Log{"PrePlayEvent"});
    raised.clear();
    enginePlays(false);
    deck->IsCued = true;
    deck->UpdateIsPlaying();
    // The remembered state is updated even when the stop is not reported; otherwise the next start
    // would not count as a change.
    EXPECT_FALSE(deck->lastisplaying);
    EXPECT_EQ(raised, Log{}) << "a deck stopped at its cue point reports nothing";
    enginePlays(true);
    // The deck is seen playing once more before the second stop. That stop is reported although
    // the test never took back IsCued, so playing has ended the silence of the cue point.
    deck->UpdateIsPlaying();
    enginePlays(false);
    raised.clear();
    deck->UpdateIsPlaying();
    EXPECT_EQ(raised, (Log{"StoppedPlayingEvent", "PlayerPaused"}));
}

TEST_F(DeckTransport, ThePollCuesAParkedLoopAndMovesTheCueAwayFromTheStart)
{
    // A composition player standing at its start is cued; a move of more
    // than 0.2 s away uncues any deck.
    const auto composition = New<platform::Object>();
    deck->clp = composition;
    // 100 samples are about 2 ms, close enough to the start to count as standing there. The later
    // 44100 samples are 1 s, well beyond the 0.2 s limit.
    VortaStandin::result("player_state_positiondisplay", 100);
    deck->Cpp_playEvents();
    EXPECT_TRUE(deck->IsCued);
    // Without clp the deck is an ordinary one again, which shows that the uncueing does not depend
    // on the composition.
    deck->clp = nullptr;
    VortaStandin::result("player_state_positiondisplay", 44100);
    deck->Cpp_playEvents();
    EXPECT_FALSE(deck->IsCued);

    // A main deck in automatic mode runs forward into a transition.
    Globals::MixModeValue = 2;
    // Reverse play is set in the deck state alone, so the poll has to correct both sides: the
    // state back to 0 and the engine through SetReverse.
    deck->pst()->reverse = 1;
    VortaStandin::result("SoundSystem_IsCloseToTransition", 1);
    VortaStandin::clear();
    VortaStandin::result("SoundSystem_IsCloseToTransition", 1);
    deck->Cpp_playEvents();
    EXPECT_EQ(deck->pst()->reverse, 0);
    EXPECT_EQ(callsOf({"SetReverse"}), Log{VortaStandin::line("SetReverse", player, false)});
    Globals::MixModeValue = 0;
}

// The upper limit is normally 2 ms before the end: 500 s on a 180 s song becomes 179.998 s. In
// modes 1 and 2 the deck that is playing now has to stay 4 s before the end, so the same request
// becomes 176 s.
TEST_F(DeckTransport, ThePositionSetterLimitsTheValueAndReportsTheCue)
{
    struct Case {
        double duration;
        std::int64_t mixMode, nowPlaying;
        bool stop;
        double value;
        int sent;
    };
    // The 3 s song makes the 4 s limit negative, and 0 is sent instead. A requested -3 s is a
    // different matter: this setter passes it on as -132300 samples.
    const Case cases[] = {
        {180, 0, 0, false, 500, int(179.998 * 44100)},
        {180, 2, 0, false, 500, 176 * 44100},
        {180, 1, 0, false, 500, 176 * 44100},
        {180, 2, 1, false, 500, int(179.998 * 44100)}, // deck A is not playing now
        {3, 2, 0, false, 500, 0},
        {180, 0, 0, true, 12.5, int(12.5 * 44100)},
        {180, 0, 0, true, -3, -3 * 44100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("duration " + std::to_string(c.duration) + " mode " + std::to_string(c.mixMode) + " value " +
                     std::to_string(c.value));
        VortaStandin::clear();
        VortaStandin::result("convs_duration", c.duration);
        Globals::MixModeValue = c.mixMode;
        Globals::NowPlaying = c.nowPlaying;
        deck->Position(c.stop, false, 0, c.value);
        // Exactly one position call is expected per row, with the stop flag turned into mode 0, so
        // limiting must not cause a second move.
        EXPECT_EQ(callsOf({"player_controls"}), Log{controls(c.stop ? 0 : 1, c.sent, 0, 0)});
    }
    Globals::MixModeValue = 0;
    Globals::NowPlaying = 0;

    // Standing at the entry's start time exactly cues the deck; 1 ms away
    // uncues it; in cue mode it only reports a cue.
    const double start = deck->TheItem->StartTime(0, false);
    raised.clear();
    deck->Position(true, false, 0, start);
    EXPECT_TRUE(deck->IsCued);
    deck->Position(true, false, 0, start + 0.001);
    EXPECT_FALSE(deck->IsCued);
    // At this point the deck is uncued. In cue mode the move to the start raises Cued but leaves
    // IsCued false, which is why the three events do not match the flag one for one.
    deck->cuemode = true;
    deck->Position(true, false, 0, start);
    EXPECT_FALSE(deck->IsCued);
    EXPECT_EQ(raised, (Log{"Cued", "Uncued", "Cued"}));
    EXPECT_NEAR(deck->LastSetPosition, start, 1e-12);
}

// Absolute moves take the value as the new position, relative ones add it to the engine's 10 s.
// Both end at 0 unless the deck has negative time, so -15 s from 10 s gives 0 and not -5 s.
TEST_F(DeckTransport, RelativeAndCrossfadedMovesKeepThePlayStateAndTheStartLimit)
{
    VortaStandin::result("player_state_positiondisplay", 441000); // 10 s
    VortaStandin::result("convs_duration", 100);
    struct Case {
        bool negative, relative;
        double value;
        int sent;
    };
    const Case cases[] = {
        {false, false, -2, 0},
        {true, false, -2, -2 * 44100},
        // A move back from 10 s: to 5 s, and at most to the start.
        {false, true, -5, 5 * 44100},
        {false, true, -15, 0},
        {false, true, 5, 15 * 44100},
        {true, true, -5, 5 * 44100},
        // Far outside the engine's range: kept at its limit, not wrapped.
        {true, false, -1e12, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.negative ? "negative times" : "") + (c.relative ? " relative " : " ") +
                     std::to_string(c.value));
        deck->hasnegativetimeb = c.negative;
        VortaStandin::clear();
        VortaStandin::result("player_state_positiondisplay", 441000);
        // The duration of 100 s keeps the end limit out of the way, so a forward move to 15 s is
        // sent as it is.
        VortaStandin::result("convs_duration", 100);
        if (c.relative)
            deck->PositionwCrossfadeModePOS(0, c.value);
        else
            deck->PositionwCrossfadeMode(0, c.value);
        EXPECT_EQ(callsOf({"player_controls"}), Log{controls(0, c.sent, 0, 0)}) << "a paused deck stays paused";
    }
}

// 22050 samples are 0.5 s whatever argument is given. What the engine is asked does differ between
// methods: IsPlaying asks for kind 0 and IsPlayingNoLoopsearch for kind 4.
TEST_F(DeckTransport, PositionAndPlayStateQueriesIgnoreTheirKindArgument)
{
    VortaStandin::result("player_state_positiondisplay", 22050);
    EXPECT_EQ(deck->Position(0), 0.5);
    EXPECT_EQ(deck->Position(3), 0.5);
    enginePlays(true);
    EXPECT_EQ(deck->IsPaused(true), deck->IsPaused(false));
    EXPECT_TRUE(deck->IsPlaying());
    // Earlier queries have already added lines of the same name, so only the last one is compared.
    EXPECT_EQ(callsOf({"player_state_playing"}).back(), VortaStandin::line("player_state_playing", player, 0));
    deck->IsPlayingNoLoopsearch();
    EXPECT_EQ(callsOf({"player_state_playing"}).back(), VortaStandin::line("player_state_playing", player, 4));

    // Semi-automatic mode with "elapsed exceeds" never reads past the end.
    VortaStandin::result("player_state_positiondisplay", 44100 * 12);
    Globals::MixModeValue = 1;
    // The engine stands at 12 s, past the end at 10 s, and the lock makes Position answer 10. With
    // the lock off, the same mode gives the raw 12 again, so both conditions are needed.
    prefmo::elapsedDisplayLock = 1;
    EXPECT_EQ(deck->Position(0), 10);
    prefmo::elapsedDisplayLock = 0;
    EXPECT_EQ(deck->Position(0), 12);
    Globals::MixModeValue = 0;
}

// The first argument is the direction, with 0 ending the search, and the second the requested
// rate. A request of 1 gives forbaratev 2 and a request of 3 gives 3; ending the search puts it
// back to 1.2.
TEST_F(DeckTransport, TheSearchStartsAPausedDeckAndPausesItAgainAndOverridesTheDirection)
{
    enginePlays(false);
    deck->SetForwardBackward(-1, 1);
    // A paused deck has to run to be searched, so this flag remembers that the search started it.
    // The end of the search reads it to decide whether to pause the deck again.
    EXPECT_TRUE(deck->ForwardBackwardWasPaused);
    EXPECT_EQ(deck->forbaratev, 2);
    deck->SetForwardBackward(0, 0);
    EXPECT_EQ(deck->forbaratev, 1.2);
    EXPECT_EQ(callsOf({"player_controls_play", "player_controls_stop", "SetReverse"}),
              (Log{VortaStandin::line("player_controls_play", player), VortaStandin::line("SetReverse", player, true),
                   VortaStandin::line("player_controls_stop", player),
                   VortaStandin::line("SetReverse", player, false)}));

    // A playing deck goes on playing.
    enginePlays(true);
    VortaStandin::clear();
    enginePlays(true);
    deck->SetForwardBackward(1, 3);
    EXPECT_EQ(deck->forbaratev, 3);
    deck->SetForwardBackward(0, 0);
    EXPECT_EQ(callsOf({"player_controls_play", "player_controls_stop"}), Log{});

    // Reverse play lives in the deck state.
    VortaStandin::clear();
    // Each call flips the state between 0 and 1 and sends the result on, so two calls end in
    // forward play.
    deck->reverse();
    EXPECT_EQ(deck->pst()->reverse, 1);
    deck->reverse();
    EXPECT_EQ(callsOf({"SetReverse"}),
              (Log{VortaStandin::line("SetReverse", player, true), VortaStandin::line("SetReverse", player, false)}));
}

// The brake time is given in seconds and sent in samples: 0.5 s becomes 22050. The two resets have
// an engine call each and must not stand in for one another.
TEST_F(DeckTransport, BrakeAndResetsReachEveryPlayer)
{
    deck->BrakeStart(0.5);
    deck->resetPlay();
    deck->resetPlayZero();
    EXPECT_EQ(callsOf({"player_brake", "BC_resetPlay", "BC_resetPlayZero"}),
              (Log{VortaStandin::line("player_brake", player, 22050), VortaStandin::line("BC_resetPlay", player),
                   VortaStandin::line("BC_resetPlayZero", player)}));
}

} // namespace

namespace {

// Sending and reading differ here: play and value settings go to each player in phanv, in order,
// while state queries go to the one player that phana chooses.
TEST_F(DeckTest, ACompositionsMainPlayerSendsToBothPlayersAndReadsTheActiveOne)
{
    const Ref<ppla> deck = makeDeck(QStringLiteral("none"), 0);
    deck->HanUb = 1;
    // The players are made by hand because no entry is opened. The deck therefore gets no mixer
    // slot, and the test has to delete them itself.
    BC* const first = VORTA(player_create)(0, 44100, 44100, false, false, false, 1);
    BC* const second = VORTA(player_create)(0, 44100, 44100, false, false, false, 1);
    deck->phanv = {first, second};
    VortaStandin::clear();
    deck->Play();
    deck->BC_Setfval(2, 1.5);
    EXPECT_EQ(callsOf({"player_controls_play", "BC_setfval"}),
              (Log{VortaStandin::line("player_controls_play", first),
                   VortaStandin::line("player_controls_play", second),
                   VortaStandin::line("BC_setfval", first, 2, 1.5f), VortaStandin::line("BC_setfval", second, 2, 1.5f)}));

    // The active player is the first present one the engine calls active,
    // else player 0.
    struct Case {
        BC* zero;
        bool active;
        BC* read;
    };
    for (const Case c : {Case{first, true, first}, Case{first, false, first}, Case{nullptr, true, second},
                         Case{nullptr, false, nullptr}}) {
        deck->phanv[0] = c.zero;
        VortaStandin::clear();
        VortaStandin::result("BC_getIsActive", c.active ? 1 : 0);
        EXPECT_EQ(deck->phana(), c.read);
        deck->IsPlaying();
        EXPECT_EQ(callsOf({"player_state_playing"}),
                  c.read ? Log{VortaStandin::line("player_state_playing", c.read, 0)} : Log{});
    }
    // The deck is reset before the players are deleted. The last row left place 0 empty, so the
    // first player can be reached only through the local pointer.
    deck->ResetfromHandles(false);
    VORTA(player_delete)(first);
    VORTA(player_delete)(second);
}

} // namespace
