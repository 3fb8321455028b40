// Starting and stopping the playlist: which deck becomes the now-playing
// deck and which starts, the stop's order of steps on the decks and the
// crossfader, and where each kind of stop and each "after playlist stop"
// setting leaves the list and the decks.
#include "automixtest.h"

using platform::Ref;

namespace {

// The fixture adds no TearDown, so the tests that leave a deck playing clear its flag themselves
// at the end of each row.
class PlaylistControl : public automixtest::Fixture {
protected:
    // Decks 0 and 1 loaded with the first two entries of four.
    void loadedDecks()
    {
        makePlaylist({"a", "b", "c", "d"});
        preload(0, entries[0]);
        preload(1, entries[1]);
        transport.clear();
    }
};

TEST_F(PlaylistControl, StartPicksThePlayingDeckDeckZeroFirstElseStartsTheNowPlayingDeck)
{
    struct Case {
        const char* name;
        std::int64_t mode;
        std::int64_t nowPlaying;
        std::array<bool, 2> playing;
        std::int64_t nowPlayingAfter;
        QStringList transport;
    };
    // Only the rows where nothing plays expect a "play". Where a deck is already running, the
    // start merely picks the now-playing deck: with both playing and deck 1 in the role, it goes
    // to deck 0. Manual mode 0 turns into 2, while 1 and 2 stay as they are.
    const Case cases[] = {
        {"manual, nothing plays: automatic mode, deck 0 starts", 0, 0, {false, false}, 0, {"play 0"}},
        {"automatic, nothing plays, deck 1 now playing: deck 1 starts", 2, 1, {false, false}, 1, {"play 1"}},
        {"deck 1 plays alone: it becomes the now-playing deck", 2, 0, {false, true}, 1, {}},
        {"both play: deck 0 becomes the now-playing deck", 1, 1, {true, true}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadedDecks();
        Globals::MixModeValue = c.mode;
        Globals::NowPlayingSet(c.nowPlaying);
        setPlaying(0, c.playing[0]);
        setPlaying(1, c.playing[1]);
        // Cleared a second time, after the playing flags are set, so that only the start's own
        // commands remain.
        transport.clear();
        // The test clock gets a known reading, because the start stores the clock's value in
        // PlaylistElapsed; the check expects the same 5e9.
        clock.set(5e9);

        maw::StartPlaylist();

        EXPECT_EQ(Globals::MixMode(), c.mode == 0 ? 2 : c.mode);
        EXPECT_EQ(Globals::NowPlaying, c.nowPlayingAfter);
        EXPECT_EQ(transport, c.transport);
        EXPECT_DOUBLE_EQ(window->PlaylistElapsed, 5e9);
        decks[0]->playing = decks[1]->playing = false;
    }
}

TEST_F(PlaylistControl, AStopStopsAndCuesBothDecksPutsDeckZeroOnAirAndReloadsWhereTheSettingSays)
{
    // The top row decides the decks: 0 gives "a" and "b", 1 gives "b" and "c". rightClick matters
    // to the setting 2, and the kinds 1 and 2 override the setting.
    struct Case {
        const char* name;
        std::int64_t afterStop;
        bool rightClick;
        std::int64_t kind;
        std::int64_t topRow;
        std::array<const char*, 2> decks;
    };
    const Case cases[] = {
        {"\"From Top\"", 0, false, 0, 0, {"a", "b"}},
        {"\"Keep\"", 1, false, 0, 1, {"b", "c"}},
        {"\"Right-Click\" with a right-click", 2, true, 0, 0, {"a", "b"}},
        {"\"Right-Click\" without one", 2, false, 0, 1, {"b", "c"}},
        {"the end of an export keeps the position", 0, false, 1, 1, {"b", "c"}},
        {"\"Playlist from Start\" goes to the top whatever the setting", 1, false, 2, 0, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The playlist runs on deck 1 with the second entry; deck 0 holds
        // the third.
        makePlaylist({"a", "b", "c", "d"});
        // Decks "c" and "b" match neither expected result, so each row proves a reload: from the
        // top, deck 0 changes from "c" to "a"; with the position kept, the two decks exchange
        // their entries.
        preload(0, entries[2]);
        preload(1, entries[1]);
        sub->rTopRow = 1;
        Globals::MixModeValue = 2;
        Globals::NowPlayingSet(1);
        setPlaying(1, true);
        // Starts on deck 1's side, so the 0.0 expected afterwards can only come from the stop.
        mixer->crossfaderslider->Valuev(true, 1.0);
        mawra::playdate = {platform::Date(100.0), platform::Date(200.0), std::nullopt};
        // Any value other than 0 would do; it makes the return to 0 visible.
        window->PlaylistElapsed = 123;
        prefmo::afterplayliststop = c.afterStop;
        transport.clear();

        maw::StopPlaylist(c.rightClick, c.kind);

        // The playing deck stops first, then both cue back to their
        // entries' starts, deck 0 first.
        ASSERT_FALSE(transport.isEmpty());
        EXPECT_EQ(transport.first(), QStringLiteral("stop 1"));
        // indexOf gives -1 for a missing entry. At least 1 for deck 0 therefore means both present
        // and after the stop at index 0, and a missing cue of deck 1 fails the comparison with
        // deck 0's.
        const qsizetype cueA = transport.indexOf(QStringLiteral("cue 0"));
        const qsizetype cueB = transport.indexOf(QStringLiteral("cue 1"));
        EXPECT_GE(cueA, 1);
        EXPECT_GT(cueB, cueA);
        EXPECT_FALSE(decks[0]->playing || decks[1]->playing);
        EXPECT_FALSE(mawra::playdate[0] || mawra::playdate[1]);
        EXPECT_EQ(Globals::NowPlaying, 0);
        EXPECT_DOUBLE_EQ(mixer->crossfaderslider->value(), 0.0);
        EXPECT_EQ(window->PlaylistElapsed, 0);
        EXPECT_EQ(sub->rTopRow, c.topRow);
        EXPECT_EQ(on(0), QString::fromUtf8(c.decks[0]));
        EXPECT_EQ(on(1), QString::fromUtf8(c.decks[1]));
        // Both outcomes move only the top row; no entry may leave the list or change its place.
        EXPECT_EQ(rows(), (QStringList{"a", "b", "c", "d"}));
    }
}

TEST_F(PlaylistControl, AStopWhileNothingRunsDoesNothingAndFromStartInManualModeClearsBothDecks)
{
    struct Case {
        const char* name;
        std::int64_t mode;
        bool deckZeroPlays;
        std::int64_t kind;
        std::array<const char*, 2> decks;
        std::int64_t topRow;
    };
    // The first two rows must leave everything as set up. The third goes to the top but, in manual
    // mode, loads nothing, so both decks end empty ("-").
    const Case cases[] = {
        {"automatic, nothing plays", 2, false, 0, {"b", "c"}, 1},
        {"manual, a deck plays: the playlist does not run", 0, true, 0, {"b", "c"}, 1},
        {"manual, \"Playlist from Start\"", 0, false, 2, {"-", "-"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makePlaylist({"a", "b", "c", "d"});
        preload(0, entries[1]);
        preload(1, entries[2]);
        sub->rTopRow = 1;
        Globals::MixModeValue = c.mode;
        Globals::NowPlayingSet(0);
        setPlaying(0, c.deckZeroPlays);
        // The middle is neither deck's side, so a crossfader moved as in a real stop, to 0.0,
        // would be noticed.
        mixer->crossfaderslider->Valuev(true, 0.5);
        transport.clear();

        maw::StopPlaylist(false, c.kind);

        // Kind 2 is left out, because it does act on the decks here and its commands are not what
        // this test checks.
        if (c.kind != 2)
            EXPECT_EQ(transport, QStringList{});
        EXPECT_EQ(on(0), QString::fromUtf8(c.decks[0]));
        EXPECT_EQ(on(1), QString::fromUtf8(c.decks[1]));
        EXPECT_EQ(sub->rTopRow, c.topRow);
        EXPECT_DOUBLE_EQ(mixer->crossfaderslider->value(), 0.5);
        // Only the second row sets the flag; left on, it would make the next row start with a
        // playing deck.
        decks[0]->playing = false;
    }
}

} // namespace
