// The transition players follow the pair of entries the transition views
// show, reopening nothing for the same entries, and the hand-over roles arm
// the main decks only when the engine can run the transition: automatic
// mode, both files decoded (or the other deck empty), no repeat.
#include "automixtest.h"

#include "model/bridge/pconv.h"
#include "model/transitions/ttransi.h"
#include "ui/transitions/offsetplaybackgroundsc.h"

#include <QElapsedTimer>

using platform::New;
using platform::Ref;

namespace {

class TransitionPlayers : public automixtest::Fixture {
protected:
    void SetUp() override
    {
        automixtest::Fixture::SetUp();
        for (std::size_t p = 0; p < 2; ++p) {
            previews[p]->events.Resetted = [this, p] { note("reset", p); };
            previews[p]->events.SongLoaded = [this, p] { note("load", p); };
        }
        window->OffsetPlayBackground = New<offsetplaybackgroundsc>();
    }
    void TearDown() override
    {
        window->OffsetPlayBackground = nullptr;
        automixtest::Fixture::TearDown();
    }

    QString preview(std::size_t p) const
    {
        const Ref<::plit>& entry = previews[p]->TheItem;
        return previews[p]->HasContent() && entry ? entry->oso->titlevalue : QStringLiteral("-");
    }
    // Polls the deck's decoder until its file is decoded completely.
    static bool decoded(const Ref<deckstest::Deck>& deck)
    {
        QElapsedTimer waited;
        waited.start();
        while (!deck->done && waited.elapsed() < 10000) {
            deck->messages(0);
            QTest::qWait(10);
        }
        return deck->done;
    }
};

TEST_F(TransitionPlayers, InAnAutomaticModeThePlayersHoldTheNavigatedPairAndReloadOnlyWhatChanged)
{
    makePlaylist({"a", "b", "c"});
    Globals::MixModeValue = 2;

    maw::CheckLoadTransitionPlayers(0);
    EXPECT_EQ(preview(0), QStringLiteral("a"));
    EXPECT_EQ(preview(1), QStringLiteral("b"));

    // The same pair again: nothing is reset, reopened or cued.
    const std::array<Ref<pconv>, 2> decoders{previews[0]->inspconv, previews[1]->inspconv};
    transport.clear();
    maw::CheckLoadTransitionPlayers(0);
    EXPECT_EQ(transport, QStringList{});
    EXPECT_EQ(previews[0]->inspconv, decoders[0]);
    EXPECT_EQ(previews[1]->inspconv, decoders[1]);

    // The pair moves on by one: player 1 lets go of b before player 0
    // takes it, then takes c.
    sub->rTopRow = 1;
    maw::CheckLoadTransitionPlayers(0);
    EXPECT_EQ(transport, (QStringList{"reset 0", "reset 1", "load 0", "load 1"}));
    EXPECT_EQ(preview(0), QStringLiteral("b"));
    EXPECT_EQ(preview(1), QStringLiteral("c"));

    // Navigated to the last entry: player 1 has nothing to hold.
    sub->audioNavi = 1;
    maw::CheckLoadTransitionPlayers(0);
    EXPECT_EQ(preview(0), QStringLiteral("c"));
    EXPECT_EQ(preview(1), QStringLiteral("-"));
    sub->audioNavi = 0;
}

TEST_F(TransitionPlayers, AMissingFileLeavesItsPlayerEmptyUnlessTheEntryIsSilenceInAnAutomaticMode)
{
    struct Case {
        const char* name;
        std::int64_t mode;
        bool offsetPlayShown;
        bool silent;
        const char* second;
    };
    const Case cases[] = {
        {"automatic, missing file", 2, false, false, "-"},
        {"automatic, missing file of a silent entry: loaded without a file", 2, false, true, "missing"},
        {"manual with the Offset Play panel, missing file of a silent entry", 0, true, true, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makePlaylist({"a", "missing", "c"});
        entries[1]->oso->Silentnew = c.silent;
        entries[1]->oso->timev = 2;
        Globals::MixModeValue = c.mode;
        window->OffsetPlayBackground->s_Visibleget(c.offsetPlayShown);
        if (c.mode == 0) {
            // The Offset Play panel previews the decks' entries: deck 1 is
            // given the entry by hand, as the panel's own load would.
            decks[1]->TheItem = entries[1];
        }

        maw::CheckLoadTransitionPlayers(0);

        EXPECT_EQ(preview(1), QString::fromUtf8(c.second));
        decks[1]->TheItem = nullptr;
        for (const Ref<deckstest::Deck>& p : previews)
            p->Reset(false);
    }
}

TEST_F(TransitionPlayers, InManualModeThePlayersFollowTheDecksWhileOffsetPlayShowsAndAreEmptiedOtherwise)
{
    makePlaylist({"a", "b", "c"});
    Globals::MixModeValue = 0;
    preload(1, entries[2]);
    window->OffsetPlayBackground->s_Visibleget(true);

    maw::CheckLoadTransitionPlayers(0);
    EXPECT_EQ(preview(0), QStringLiteral("-")) << "deck 0 is empty";
    EXPECT_EQ(preview(1), QStringLiteral("c"));
    EXPECT_EQ(previews[1]->TheItem, decks[1]->TheItem);

    // Hidden: the loaded player is emptied, the empty one left alone.
    window->OffsetPlayBackground->s_Visibleget(false);
    transport.clear();
    maw::CheckLoadTransitionPlayers(0);
    EXPECT_EQ(transport, QStringList{"reset 1"});
    EXPECT_EQ(preview(0), QStringLiteral("-"));
    EXPECT_EQ(preview(1), QStringLiteral("-"));
}

TEST_F(TransitionPlayers, TheMainDecksAreArmedOnlyWhenTheEngineCanRunTheTransition)
{
    struct Case {
        const char* name;
        std::int64_t mode;
        std::int64_t kind;
        bool otherLoaded;
        bool repeat;
        bool armed;
    };
    const Case cases[] = {
        {"automatic, both decoded", 2, 0, true, false, true},
        {"automatic, the other deck empty counts as ready", 2, 0, false, false, true},
        {"automatic, the now-playing deck repeats its entry", 2, 0, true, true, false},
        {"automatic, repeating, kind 1 arms anyway", 2, 1, true, true, true},
        {"semi-automatic", 1, 0, true, false, false},
        {"semi-automatic, kind 1", 1, 1, true, false, true},
        {"manual", 0, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makePlaylist({"a", "b", "c"});
        for (const Ref<deckstest::Deck>& deck : decks)
            deck->Reset(false);
        preload(0, entries[0]);
        if (c.otherLoaded)
            preload(1, entries[1]);
        Globals::MixModeValue = 2;
        Globals::NowPlayingSet(0);
        ASSERT_TRUE(decoded(decks[0]));
        if (c.otherLoaded)
            ASSERT_TRUE(decoded(decks[1]));
        // The hand-over from the current entry, as the list computes it.
        entries[0]->transiv = New<ttransi>();
        decks[0]->IsRepeatOneval = c.repeat;
        Globals::MixModeValue = c.mode;

        maw::UpdTransPlay(c.kind);

        EXPECT_EQ(decks[0]->hastransition, c.armed) << "the now-playing deck's outgoing side";
        EXPECT_EQ(window->UpdTransPlaym, 0);
        decks[0]->IsRepeatOneval = false;
    }
}

TEST_F(TransitionPlayers, KindSixAndANestedCallLeaveTheMainDecksAlone)
{
    makePlaylist({"a", "b", "c"});
    preload(0, entries[0]);
    preload(1, entries[1]);
    Globals::MixModeValue = 2;
    Globals::NowPlayingSet(0);
    ASSERT_TRUE(decoded(decks[0]) && decoded(decks[1]));
    entries[0]->transiv = New<ttransi>();
    maw::UpdTransPlay(0);
    ASSERT_TRUE(decks[0]->hastransition);

    // Semi-automatic: kind 6 sets the transition players only; the decks
    // stay armed.
    Globals::MixModeValue = 1;
    maw::UpdTransPlay(6);
    EXPECT_TRUE(decks[0]->hastransition);

    // A call made while one runs returns at once.
    window->UpdTransPlaym = 1;
    maw::UpdTransPlay(0);
    EXPECT_TRUE(decks[0]->hastransition);
    EXPECT_EQ(window->UpdTransPlaym, 1);
    window->UpdTransPlaym = 0;
    maw::UpdTransPlay(0);
    EXPECT_FALSE(decks[0]->hastransition) << "the call proper disarms";
}

} // namespace
