// Unloading a deck against the recording stand-in engine: what Reset clears
// and keeps, the empty deck it leaves alone, the deck states it updates, and
// ResetfromHandles, which leaves a composition's players alive.

#include "tests/model/decks/decktest.h"

#include "app/appobject.h"
#include "model/decks/pplarecords.h"
#include "model/decks/pplastate.h"
#include "ui/decks/deckviews.h"

using platform::New;
using platform::Ref;

namespace {

// A view that counts what the deck tells it.
class CountingWave : public wavec {
public:
    void plaResetted() override { ++resets; }
    int resets = 0;
};

class CountingAltView : public deckaltviewsc {
public:
    void Updateplayer() override { ++updates; }
    int updates = 0;
};

// A deck that records itself and notes what the unload asks of its
// recording, effect chains and start points.
class BookkeepingDeck : public ppla {
public:
    // Answers 1 until recordThis has run, so the unload finds a recording to end and a later query
    // finds none.
    std::int64_t isrecordthis(std::int64_t) override { return recording ? 1 : 0; }
    void recordThis(std::int64_t mode, const QString&) override
    {
        told.push_back("recordThis " + std::to_string(mode));
        recording = false;
    }
    // The entry carries transeffdone as it is at the moment of the call. "updateChainRel 1" next
    // to a field that reads 0 after Reset shows that the chains are told before the flag is
    // cleared.
    void updateChainRel() override { told.push_back("updateChainRel " + std::to_string(transeffdone)); }
    // std::to_string prints six decimals, which is why 12.5 is expected as "saveAsStart
    // 12.500000".
    void saveAsStart(double at, const QString&) override { told.push_back("saveAsStart " + std::to_string(at)); }

    bool recording = true;
    Log told;
};

class CountingLog : public plaLog {
public:
    void finish() override { ++finished; }
    int finished = 0;
};

TEST_F(DeckTest, ResetEndsTheRecordingReleasesTheChainsAndSavesAPendingStartPoint)
{
    struct Case {
        double pending;
        bool launched;
        Log told;
        int finished;
    };
    // With 12.5 pending in export_val[0] the start point is saved, and with 0.0 no saveAsStart is
    // expected. The row with LaunchFinished set also expects the play log to be finished once, the
    // other row not at all.
    const Case cases[] = {
        {12.5, true, {"recordThis 1", "updateChainRel 1", "saveAsStart 12.500000"}, 1},
        {0.0, false, {"recordThis 1", "updateChainRel 1"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        auto deck = New<BookkeepingDeck>();
        deck->mainpla = 1;
        deck->Construct(QStringLiteral("main"), 0);
        loaded(deck);
        auto log = New<CountingLog>();
        // Takes the place of the deck's own log. The local reference keeps it readable after the
        // reset.
        deck->plalogp = log;
        deck->export_val[0] = c.pending;
        deck->markTranseffDone();
        // The flag belongs to the whole application, so it is raised just around the Reset and
        // lowered again before the next row or test.
        app().LaunchFinished = c.launched;
        deck->Reset(false);
        app().LaunchFinished = false;
        // Whole logs are compared, so the order counts as well: recording first, then the chains,
        // then the start point.
        EXPECT_EQ(deck->told, c.told);
        EXPECT_EQ(deck->export_val[0], 0.0);
        EXPECT_EQ(deck->transeffdone, 0);
        EXPECT_EQ(log->finished, c.finished);
    }
}

TEST_F(DeckTest, ResetEmptiesTheDeckAndKeepsWhatTheNextOpenNeeds)
{
    const Ref<ppla> deck = loaded(deckA(), 3);
    const Ref<plit> entry = deck->TheItem;
    const Ref<platform::FolderItem> file = deck->lastf;
    // Kept because phanv[0] is null after the reset, while the expected engine lines still need
    // the player's address.
    BC* const player = deck->phan(0);
    auto wave = New<CountingWave>();
    auto view = New<CountingAltView>();
    deck->wave = wave;
    deck->cont_bkalt = view;
    // The fields set from here on get values that differ from those a reset deck must show, for
    // example LastPlayTicks 9 against 0, so a field that Reset skipped would be noticed. IsCued is
    // the opposite case: it is set to show that it survives.
    deck->lastconv = deck->inspconv;
    deck->StartedPlayingEventCalled = true;
    deck->LastPlayTicks = 9;
    deck->playwait = 1;
    deck->transeffdone = 1;
    deck->forwardbackwarddirection = -1;
    deck->LastSetPosition = 4;
    deck->IsCued = true;
    // Tempo and gain go into the state of the loaded entry. After the reset the deck no longer has
    // that entry, so the values can be found in DefaultPlayerState only if Reset carried them
    // over.
    deck->pst()->pitchv = 20;
    deck->pst()->gainval = 0.8;

    deck->Reset(false);
    EXPECT_EQ(raised, Log{"Resetted"});
    EXPECT_FALSE(deck->HasContent());
    EXPECT_EQ(deck->phanv[0], nullptr);
    // The expression is false only when all five references are empty, so one leftover is enough
    // to fail.
    EXPECT_FALSE(deck->TheItem || deck->TheFile || deck->inspconv || deck->LoopInstance || deck->lastconv);
    EXPECT_FALSE(deck->StartedPlayingEventCalled);
    EXPECT_EQ(deck->LastPlayTicks, 0);
    EXPECT_EQ(deck->playwait, 0);
    EXPECT_EQ(deck->transeffdone, 0);
    EXPECT_EQ(deck->forwardbackwarddirection, 0);
    EXPECT_EQ(deck->LastSetPosition, 0);
    EXPECT_EQ(deck->DeckBPM(), 0);
    EXPECT_EQ(wave->resets, 1);
    EXPECT_EQ(view->updates, 1);
    // What the next open and reLoad need stays.
    EXPECT_EQ(deck->lastitem, entry);
    EXPECT_EQ(deck->lastf, file);
    EXPECT_TRUE(deck->IsCued);
    EXPECT_EQ(deck->wave, wave);
    // The entry's tempo and mixer become the deck's own.
    EXPECT_EQ(deck->DefaultPlayerState->pitchv, 20);
    EXPECT_EQ(deck->tempostate->pitchv, 20);
    EXPECT_EQ(deck->DefaultPlayerState->gainval, 0.8);
    // The BPM is cleared in the engine before the player goes.
    EXPECT_EQ(callsOf({"BC_setfval", "player_delete"}),
              (Log{VortaStandin::line("BC_setfval", player, 1, 0.0f), VortaStandin::line("player_delete", player)}));

    // Opened again at once; a further reset of an empty deck raises nothing
    // and leaves its states alone. It still releases the deck's effect
    // slots, with the tail flag of the transition it was given.
    deck->OpenFile(deck->lastf, deck->lastitem, nullptr);
    EXPECT_TRUE(deck->HasContent());
    // Empties the reopened deck once more. The reset under test is the one further down, which
    // starts without a player.
    deck->Reset(true);
    // Drops the events of reopening and of the reset just made, so the empty log expected below
    // speaks for the last reset alone.
    raised.clear();
    const Ref<pplastate> before = deck->DefaultPlayerState;
    before->pitchv = 33;
    // An entry without a player: the deck has no content but still something to let go. The
    // entry's tempo was set to 20, so a DefaultPlayerState that still reads 33 shows that nothing
    // was copied from it.
    deck->TheItem = entry;
    deck->transeffdone = 1;
    VortaStandin::clear();
    deck->Reset(false);
    EXPECT_EQ(raised, Log{});
    EXPECT_FALSE(deck->TheItem);
    EXPECT_EQ(deck->transeffdone, 0);
    EXPECT_EQ(deck->DefaultPlayerState->pitchv, 33);
    // Both lines end in the 1 that transeffdone held when the reset began, although the field
    // reads 0 afterwards, so it has to be passed on before it is cleared. The two lines differ in
    // the slot, 0 and 1.
    EXPECT_EQ(VortaStandin::calls(), (Log{VortaStandin::line("SC_setEffChain", main, 1, 0, 0, 0, nullptr, 1),
                                          VortaStandin::line("SC_setEffChain", main, 1, 0, 0, 1, nullptr, 1)}));
}

TEST_F(DeckTest, ResetKeepsTheDecoderOfAPrelisterUnlessTheDeckIsAMainOrTransitionPreviewPlayer)
{
    for (const std::int64_t indd : {0, 1, 10, 11, 2, 5}) {
        const Ref<ppla> deck = loaded(makeDeck(indd < 2 ? QStringLiteral("main") : QString(), 0, indd));
        deck->lastconv = deck->inspconv;
        deck->Reset(false);
        // Of the indices tried, 2 and 5 keep lastconv, while 0, 1, 10 and 11 lose it.
        EXPECT_EQ(bool(deck->lastconv), indd >= 2 && indd <= 9) << indd;
    }
}

TEST_F(DeckTest, ResetWithCloseApTakesTheDeckOutOfItsEntrysState)
{
    const Ref<ppla> deck = loaded(deckA());
    const Ref<ppla> other = deckA();
    const Ref<pplastate> state = deck->pst();
    // The deck stands at 0 and 2 with another deck between them, which shows that entries are
    // compared with the deck before they are cleared and that the search ends after entry 1.
    state->ap = {deck, other, deck};
    deck->closeAp = 1;
    deck->Reset(false);
    EXPECT_EQ(state->ap[0], nullptr);
    EXPECT_EQ(state->ap[1], other);
    EXPECT_EQ(state->ap[2], deck) << "only entries 0 and 1";
}

TEST_F(DeckTest, AVideoWindowWithoutItsControlsStopsTheReset)
{
    const Ref<ppla> deck = loaded(deckA());
    deck->notesw = New<edittextwin>();
    deck->videowin = New<compvidwin>();
    deck->videowin->pla = deck;
    // The window has no cont yet, and the unload needs it. The exception comes before the player
    // is released, so the deck still has content and can be reset again once cont is there.
    EXPECT_THROW(deck->Reset(false), platform::MissingObjectException);
    EXPECT_FALSE(deck->notesw) << "the steps before stay done";
    EXPECT_TRUE(deck->HasContent());
    deck->videowin->cont = New<movcont>();
    deck->videowin->cont->pla = deck;
    // Holds the window past the reset, so its own links back to the deck can be checked after the
    // deck has dropped it.
    const Ref<compvidwin> window = deck->videowin;
    deck->Reset(false);
    EXPECT_FALSE(deck->videowin);
    EXPECT_FALSE(window->pla || window->cont->pla);
    EXPECT_FALSE(deck->HasContent());
}

TEST_F(DeckTest, ResetfromHandlesForgetsTheCompositionsPlayersWithoutTouchingTheMixer)
{
    const Ref<ppla> deck = makeDeck(QStringLiteral("none"), 0);
    deck->HanUb = 1;
    // The players are created directly and put into phanv by hand, so they belong to the test,
    // which deletes them itself at the end.
    BC* const first = VORTA(player_create)(0, 44100, 44100, false, false, false, 1);
    BC* const second = VORTA(player_create)(0, 44100, 44100, false, false, false, 1);
    deck->phanv = {first, second};
    deck->TheItem = entryWithFile(8);
    deck->pst()->pitchv = 15;
    auto wave = New<CountingWave>();
    deck->wave = wave;
    VortaStandin::clear();
    deck->ResetfromHandles(false);
    EXPECT_EQ(raised, Log{"Resetted"});
    EXPECT_FALSE(deck->HasContent());
    EXPECT_EQ(deck->phanv[1], nullptr);
    EXPECT_FALSE(deck->TheItem);
    // The entry's tempo still moves into the deck's default state, as it does in Reset.
    EXPECT_EQ(deck->DefaultPlayerState->pitchv, 15);
    // Unlike Reset, this way of emptying does not tell the wave.
    EXPECT_EQ(wave->resets, 0);
    EXPECT_EQ(callsOf({"player_delete", "SoundSystem_ClearDeckStructure", "BC_setfval"}), Log{});
    // The players are alive: the composition still uses them.
    VORTA(player_state_playing)(first, 0);
    VORTA(player_state_playing)(second, 0);
    VORTA(player_delete)(first);
    VORTA(player_delete)(second);
}

TEST_F(DeckTest, AfterAResetNoOperationReachesTheDeletedPlayer)
{
    const Ref<ppla> deck = loaded(deckA());
    deck->Reset(false);
    VortaStandin::clear();
    // Any question about the play state would be answered with "playing", so a method that went on
    // without a player would have a reason to act. The list was cleared just before, which keeps
    // the first reset's player_delete out of the check.
    VortaStandin::result("player_state_playing", 1);
    deck->Play();
    deck->Stop();
    deck->playPause(false, 1);
    deck->Cpp_playEvents();
    deck->UpdateIsPlaying();
    deck->Position(false, false, 0, 3);
    deck->SetReverse();
    deck->SetForwardBackward(1, 1);
    deck->BrakeStart(1);
    deck->resetPlay();
    // A second reset must not delete the player again.
    deck->Reset(false);
    EXPECT_EQ(callsOf({"player_controls", "player_controls_play", "player_controls_stop", "player_state_playing",
                       "SetReverse", "player_brake", "BC_resetPlay", "player_delete"}),
              Log{});
}

} // namespace
