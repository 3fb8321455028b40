// Keeping the decks in line with the main playlist: where the current and
// the next entry go from each arrangement of the decks, that a second call
// changes nothing, the bounded tries of an entry that cannot be opened, and
// the load of the entry that belongs on one deck.
#include "automixtest.h"

#include <QElapsedTimer>

using platform::Ref;

namespace {

class AutomixSequencing : public automixtest::Fixture {};

struct ArrangementCase {
    const char* name;
    std::int64_t mode;
    std::int64_t nowPlaying;
    std::int64_t topRow;
    // The entry index each deck holds before (-1 none) and whether it plays.
    std::array<int, 2> before;
    std::array<bool, 2> playing;
    std::int64_t nowPlayingAfter;
    std::array<const char*, 2> after;
};

TEST_F(AutomixSequencing, TheCurrentEntryGoesOnTheNowPlayingDeckAndTheNextOnTheOtherNeverOverAPlayingDeck)
{
    const ArrangementCase cases[] = {
        {"manual, both empty, deck 1 now playing: deck 0 takes the role, nothing loads", 0, 1, 0, {-1, -1},
         {false, false}, 0, {"-", "-"}},
        {"automatic, both empty", 2, 0, 0, {-1, -1}, {false, false}, 0, {"a", "b"}},
        {"semi-automatic, both empty, deck 1 now playing", 1, 1, 0, {-1, -1}, {false, false}, 0, {"a", "b"}},
        {"automatic, the other deck holds the current entry", 2, 0, 0, {-1, 0}, {false, false}, 0, {"a", "b"}},
        {"automatic, the now-playing deck plays an entry past the head", 2, 0, 0, {2, -1}, {true, false}, 0,
         {"c", "b"}},
        {"automatic, deck 1 now playing", 2, 1, 0, {1, 0}, {false, false}, 1, {"b", "a"}},
        {"automatic, one song entry left", 2, 0, 2, {-1, 1}, {false, false}, 0, {"c", "-"}},
        {"automatic, the other deck plays", 2, 0, 0, {-1, 2}, {false, true}, 0, {"a", "c"}},
    };
    for (const ArrangementCase& c : cases) {
        SCOPED_TRACE(c.name);
        makePlaylist({"a", "b", "c"});
        for (std::size_t d = 0; d < 2; ++d) {
            decks[d]->Reset(false);
            if (c.before[d] >= 0)
                preload(d, entries[std::size_t(c.before[d])]);
        }
        // Once both are loaded: a load cues and so stops a deck.
        for (std::size_t d = 0; d < 2; ++d)
            setPlaying(d, c.playing[d]);
        sub->rTopRow = c.topRow;
        Globals::SetMixMode(true, c.mode);
        Globals::NowPlayingSet(c.nowPlaying);

        maw::AutoLoad(false);

        EXPECT_EQ(Globals::NowPlaying, c.nowPlayingAfter);
        EXPECT_EQ(Globals::otherdeck, 1 - c.nowPlayingAfter);
        EXPECT_EQ(on(0), QString::fromUtf8(c.after[0]));
        EXPECT_EQ(on(1), QString::fromUtf8(c.after[1]));
        EXPECT_EQ(rows(), (QStringList{"a", "b", "c"})) << "the list never changes";

        // In line already: a second call unloads and opens nothing.
        const std::array<int, 2> resets{decks[0]->resets, decks[1]->resets};
        const std::array<Ref<pconv>, 2> decoders{decks[0]->inspconv, decks[1]->inspconv};
        maw::AutoLoad(false);
        EXPECT_EQ(decks[0]->resets, resets[0]);
        EXPECT_EQ(decks[1]->resets, resets[1]);
        EXPECT_EQ(decks[0]->inspconv, decoders[0]);
        EXPECT_EQ(decks[1]->inspconv, decoders[1]);
        for (std::size_t d = 0; d < 2; ++d)
            decks[d]->playing = false;
    }
}

TEST_F(AutomixSequencing, OnlySpecialRowsLeftClearAStoppedNowPlayingDeckAndAnEmptyListTheOtherDeckToo)
{
    makePlaylist({"a", "b", "pause"});
    sub->Current->playlist->itemvalue[2]->oso->Action = 1;
    sub->LoadPlaylist(sub->Current, -1);
    preload(0, entries[0]);
    preload(1, entries[1]);
    Globals::SetMixMode(true, 2);
    Globals::NowPlayingSet(0);
    // Past both songs: only the pause entry is left.
    sub->rTopRow = 2;

    maw::AutoLoad(false);
    EXPECT_EQ(on(0), QStringLiteral("-"));
    EXPECT_EQ(on(1), QStringLiteral("b")) << "rows remain: the other deck stays loaded";

    preload(0, entries[0]);
    emptyPlaylist();
    ASSERT_EQ(sub->ListCount(), 0);
    maw::AutoLoad(false);
    EXPECT_EQ(on(0), QStringLiteral("-"));
    EXPECT_EQ(on(1), QStringLiteral("-"));
}

// An entry whose file is gone or damaged fails at every try, and while its
// row is held in place (rows on air) nothing takes it out of the list: the
// failure marks the file, the deck takes the next entry that can play, and
// the call returns at once with the mix still automatic.
struct FailingCase {
    const char* name;
    QStringList playlist;
    std::array<const char*, 2> after;
};

TEST_F(AutomixSequencing, AnEntryThatCannotBeOpenedIsPassedOverForTheNextPlayableOne)
{
    const FailingCase cases[] = {
        {"the current entry missing", {"missing", "b", "c"}, {"b", "c"}},
        {"the next entry missing", {"a", "missing", "c"}, {"a", "c"}},
        {"the next entry damaged", {"a", "damaged", "c"}, {"a", "c"}},
        {"the next two entries missing", {"a", "missing", "missing", "c"}, {"a", "c"}},
        {"nothing after the current entry can play", {"a", "missing", "missing"}, {"a", "-"}},
    };
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.name);
        filemod::failedFiles.clear();
        makePlaylist(c.playlist);
        sub->lockedRows = std::int64_t(c.playlist.size());
        for (std::size_t d = 0; d < 2; ++d)
            decks[d]->Reset(false);
        // The mode set directly: the settings pass behind the mode's setter
        // would ask the decoders for the coming entries, the failing ones too.
        Globals::MixModeValue = 2;
        Globals::NowPlayingSet(0);

        QElapsedTimer took;
        took.start();
        maw::AutoLoad(false);
        EXPECT_LT(took.elapsed(), 1000);

        EXPECT_EQ(on(0), QString::fromUtf8(c.after[0]));
        EXPECT_EQ(on(1), QString::fromUtf8(c.after[1]));
        EXPECT_EQ(rows(), c.playlist);
        EXPECT_EQ(sub->rTopRow, 0);
        EXPECT_EQ(Globals::MixMode(), 2);

        // In line now: a second call opens nothing, the failed files
        // included.
        const std::array<int, 2> resets{decks[0]->resets, decks[1]->resets};
        const std::array<Ref<pconv>, 2> decoders{decks[0]->inspconv, decks[1]->inspconv};
        maw::AutoLoad(false);
        EXPECT_EQ(decks[0]->resets, resets[0]) << "no failed file is tried again";
        EXPECT_EQ(decks[1]->resets, resets[1]) << "no failed file is tried again";
        EXPECT_EQ(decks[0]->inspconv, decoders[0]);
        EXPECT_EQ(decks[1]->inspconv, decoders[1]);
    }
}

TEST_F(AutomixSequencing, ALaterCallTriesTheEntryAgainOnceItsFileIsBack)
{
    makePlaylist({"missing", "b", "c"});
    sub->lockedRows = 3;
    Globals::MixModeValue = 2;
    Globals::NowPlayingSet(0);
    maw::AutoLoad(false);
    ASSERT_EQ(on(0), QStringLiteral("b")) << "passed over while it is missing";

    // The file turns up where the entry says.
    QDir::home().mkpath(QStringLiteral("gone"));
    QFile::copy(toneFile(QStringLiteral("a")), QDir::home().filePath(QStringLiteral("gone/missing.wav")));
    maw::AutoLoad(false);
    EXPECT_EQ(on(0), QStringLiteral("missing"));
    EXPECT_EQ(on(1), QStringLiteral("b"));
    QFile::remove(QDir::home().filePath(QStringLiteral("gone/missing.wav")));
}

TEST_F(AutomixSequencing, LoadNextTrackClearsTheDeckAndLoadsTheEntryThatBelongsOnIt)
{
    struct Case {
        const char* name;
        std::int64_t topRow;
        std::size_t deck;
        const char* after;
    };
    const Case cases[] = {
        {"the now-playing deck takes the current entry", 0, 0, "a"},
        {"the other deck takes the next entry", 0, 1, "b"},
        {"one song entry left: the other deck stays empty", 2, 1, "-"},
        {"no song entry left: the now-playing deck stays empty", 3, 0, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makePlaylist({"a", "b", "c"});
        preload(c.deck, entries[2]);
        Globals::SetMixMode(true, 2);
        Globals::NowPlayingSet(0);
        sub->rTopRow = c.topRow;
        const int resets = decks[c.deck]->resets;

        window->LoadNextTrack(std::int64_t(c.deck));

        EXPECT_GT(decks[c.deck]->resets, resets) << "cleared in every case";
        EXPECT_EQ(on(c.deck), QString::fromUtf8(c.after));
        decks[c.deck]->Reset(false);
    }

    // The current entry missing, its row held: the deck takes the entry
    // after it and the list stays as it was.
    makePlaylist({"missing", "b", "c"});
    sub->lockedRows = 3;
    QElapsedTimer took;
    took.start();
    window->LoadNextTrack(0);
    EXPECT_LT(took.elapsed(), 1000);
    EXPECT_EQ(on(0), QStringLiteral("b"));
    EXPECT_EQ(rows(), (QStringList{"missing", "b", "c"}));
    // The other deck takes the one after the now-playing deck's.
    window->LoadNextTrack(1);
    EXPECT_EQ(on(1), QStringLiteral("c"));
}

TEST_F(AutomixSequencing, NextItemMovesPastTheDecksEntryAndAnEmptyListAnswersFalse)
{
    makePlaylist({"a", "b", "c"});
    Globals::SetMixMode(true, 2);
    Globals::NowPlayingSet(0);

    EXPECT_TRUE(window->NextItem(0));
    EXPECT_EQ(sub->rTopRow, 1) << "past the current entry";
    EXPECT_EQ(rows(), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(window->NextItem(1));
    EXPECT_EQ(rows(), (QStringList{"a", "c"})) << "the second row goes";

    emptyPlaylist();
    ASSERT_EQ(sub->ListCount(), 0);
    EXPECT_FALSE(window->NextItem(0));
    EXPECT_FALSE(window->NextItem(1));
}

TEST_F(AutomixSequencing, MakingADeckAudibleMovesTheCrossfaderToIt)
{
    for (const std::int64_t deck : {1, 0}) {
        SCOPED_TRACE(deck);
        window->SetDecktoAutomixAudible(deck);
        EXPECT_EQ(Globals::NowPlaying, deck);
        EXPECT_DOUBLE_EQ(mixer->crossfaderslider->value(), double(deck));
    }
    mixer->crossfaderslider->value(0.5);
    window->SetNowPlaying(1);
    EXPECT_EQ(Globals::NowPlaying, 1);
    EXPECT_DOUBLE_EQ(mixer->crossfaderslider->value(), 0.5) << "the plain switch leaves the crossfader";
}

} // namespace
