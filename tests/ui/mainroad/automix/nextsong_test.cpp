// The move to the next song on request: the list following decks swapped by
// hand, the immediate hand-over when the decks allow it, and otherwise the
// transition started at once, with a copy of the song left for later where
// asked and enough of it is left.
#include "automixtest.h"

#include "base/dialogs/scriptedwindows.h"
#include "model/transitions/amixmodule.h"
#include "model/transitions/ttransi.h"

using platform::New;
using platform::Ref;

namespace {

// The two tests of the move run many table rows inside one fixture object, so gtest's SetUp and
// TearDown do not separate the rows. Each row therefore goes through arrange, the call, the checks
// and TearDownCase, and a setting added to a row must be undone there or it leaks into the next.
class NextSong : public automixtest::Fixture {
protected:
    void TearDown() override
    {
        // Both are static, so they outlive the fixture and would carry the sampler's settings into
        // later tests.
        amixModule::sSampleMode = {};
        Globals::ssampleflag1 = 0;
        automixtest::Fixture::TearDown();
    }

    // The list of the names with deck 0 and 1 holding the entries at those
    // indexes (-1 none) and playing as given; deck 0 is the now-playing deck.
    void arrange(const QStringList& names, std::array<int, 2> held, std::array<bool, 2> playing,
                 std::int64_t mode, double crossfader)
    {
        // The list comes first, because the indexes in held refer to the entries it creates. It
        // also puts the top row back to 0, so a caller wanting another top row sets it after this
        // call.
        makePlaylist(names);
        for (std::size_t d = 0; d < 2; ++d) {
            decks[d]->Reset(false);
            if (held[d] >= 0)
                preload(d, entries[std::size_t(held[d])]);
        }
        // Once both are loaded: a load cues and so stops a deck.
        for (std::size_t d = 0; d < 2; ++d)
            setPlaying(d, playing[d]);
        Globals::MixModeValue = mode;
        Globals::NowPlayingSet(0);
        mixer->crossfaderslider->Valuev(true, crossfader);
        // Emptied after the set-up, so that the log holds only what the move itself causes.
        transport.clear();
        // Taken after the resets above, so a later difference counts only the move's own resets.
        resetsBefore = {decks[0]->resets, decks[1]->resets};
    }
    void TearDownCase()
    {
        // Called by hand at the end of a row, not a gtest hook. The flags are written directly,
        // without a stop command to the decks.
        decks[0]->playing = decks[1]->playing = false;
        Globals::Prefs->SetInt(QStringLiteral("fadenow play later"), 0);
    }

    // The reset count of each deck just before the move. An unchanged count shows that a deck was
    // not cleared in between.
    std::array<int, 2> resetsBefore{};
};

TEST_F(NextSong, TheListFollowsSwappedDecksAndAFreeOtherDeckTakesOverAtOnce)
{
    // Deck 0 starts with the first row and deck 1 with "b". An empty transport list also means
    // that no hand-over is expected.
    struct Case {
        const char* name;
        QStringList playlist;
        std::int64_t mode;
        std::array<bool, 2> playing;
        double crossfader;
        QStringList rowsAfter;
        std::int64_t topRow;
        std::int64_t nowPlaying;
        std::array<const char*, 2> decks;
        QStringList transport;
        double crossfaderAfter;
    };
    // The last two rows fix the crossfader limit with deck 0 now playing: at 0.95 the move does
    // nothing, at 0.96 deck 1 takes over. On a hand-over the top row goes from 0 to 1 and the list
    // stays; on a swap the list changes and the top row stays 0.
    const Case cases[] = {
        {"automatic, the other deck plays: the two entries change places", {"a", "b", "c"}, 2, {false, true}, 0.5,
         {"b", "a", "c"}, 0, 1, {"a", "b"}, {}, 0.5},
        {"the same with a text entry between them: it keeps its place", {"a", "text", "b", "c"}, 2,
         {false, true}, 0.5, {"b", "text", "a", "c"}, 0, 1, {"a", "b"}, {}, 0.5},
        {"automatic, both stopped: the other deck starts, the freed deck takes the entry after",
         {"a", "b", "c"}, 2, {false, false}, 0.0, {"a", "b", "c"}, 1, 1, {"c", "b"}, {"play 1"}, 1.0},
        {"semi-automatic, both play, crossfader over on the other side", {"a", "b", "c"}, 1, {true, true}, 0.96,
         {"a", "b", "c"}, 1, 1, {"c", "b"}, {"play 1"}, 1.0},
        {"semi-automatic, both play, crossfader at 0.95: nothing", {"a", "b", "c"}, 1, {true, true}, 0.95,
         {"a", "b", "c"}, 0, 0, {"a", "b"}, {}, 0.95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 1 in the plain lists and 2 where the text entry stands between, so deck 1 holds "b" in
        // both.
        const int second = int(c.playlist.indexOf(QStringLiteral("b")));
        arrange(c.playlist, {0, second}, c.playing, c.mode, c.crossfader);
        const bool handOver = !c.transport.isEmpty();

        maw::MoveToNextSong(0, nullptr);

        EXPECT_EQ(rows(), c.rowsAfter);
        EXPECT_EQ(sub->rTopRow, c.topRow);
        EXPECT_EQ(Globals::NowPlaying, c.nowPlaying);
        EXPECT_EQ(on(0), QString::fromUtf8(c.decks[0]));
        EXPECT_EQ(on(1), QString::fromUtf8(c.decks[1]));
        // The filter keeps only entries containing "play", so cues and loads do not count here.
        EXPECT_EQ(transport.filter(QStringLiteral("play")), c.transport);
        EXPECT_DOUBLE_EQ(mixer->crossfaderslider->value(), c.crossfaderAfter);
        EXPECT_EQ(decks[1]->resets, resetsBefore[1]) << "the incoming deck keeps its entry";
        EXPECT_EQ(decks[0]->resets > resetsBefore[0], handOver) << "only a hand-over clears the outgoing deck";
        TearDownCase();
    }
}

TEST_F(NextSong, WithTheNowPlayingDeckPlayingTheTransitionStartsAndACopyIsLeftWhereAskedAndWorthIt)
{
    // The copy's row is an index into the list as it was before the move; nowPlaying may be left
    // out of a row and is then 0.
    struct Case {
        const char* name;
        QStringList playlist;
        std::int64_t mode;
        std::int64_t playLater;
        std::array<bool, 2> playing;
        std::int64_t topRow;
        std::int64_t selectedRow;
        bool sampleBeforeText;
        bool starts;
        // The row the copy of the current entry goes to, -1 none.
        std::int64_t copyRow;
        std::int64_t nowPlaying = 0;
    };
    // Copy row 3 means three things here: the end of a three-entry list, the place of the selected
    // "d", which moves down to 4, and the place of the text entry, which moves down likewise.
    // "longa" stands where enough of the song must be left, "a" where too little is.
    const Case cases[] = {
        {"\"Fade Now\": the transition starts, nothing is inserted", {"longa", "b", "c"}, 2, 0, {true, false}, 0,
         -1, false, true, -1},
        {"\"Fade Now Continue Later\": a copy at the end", {"longa", "b", "c"}, 2, 1, {true, false}, 0, -1, false,
         true, 3},
        {"continue later with a row selected below the next: the copy goes there", {"longa", "b", "c", "d"}, 2, 1,
         {true, false}, 0, 3, false, true, 3},
        {"continue later with under 5 s left: nothing at all", {"a", "b", "c"}, 2, 1, {true, false}, 0, -1, false,
         false, -1},
        {"continue later with only the current entry left: nothing at all", {"x", "longa"}, 2, 1, {true, false},
         1, -1, false, false, -1},
        {"the song sampler's copy goes before the next text entry", {"longa", "b", "c", "text", "d"}, 2, 0,
         {true, false}, 0, -1, true, true, 3},
        {"manual, deck 1 plays alone: it becomes the now-playing deck and hands over", {"a", "b", "c"}, 0, 0,
         {false, true}, 0, -1, false, true, -1, 1},
        {"manual, both play: nothing after the choice of the now-playing deck", {"a", "b", "c"}, 0, 0,
         {true, true}, 0, -1, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This is the argument of the move, not the mix mode, which is c.mode: 5 for the sampler's
        // row, 0 for the others.
        const std::int64_t mode = c.sampleBeforeText ? 5 : 0;
        const int current = int(c.topRow);
        // Deck 1 gets an entry only in the manual rows; in automatic mode it starts empty. The
        // crossfader at 0.2 is neither an end nor the middle, so a change by the move shows.
        arrange(c.playlist, {current, c.mode == 0 ? 1 : -1}, c.playing, c.mode, 0.2);
        sub->rTopRow = c.topRow;
        if (c.selectedRow >= 0)
            sub->listn(false, c.selectedRow);
        Globals::Prefs->SetInt(QStringLiteral("fadenow play later"), c.playLater);
        amixModule::sSampleMode = {0, 1, c.sampleBeforeText ? 1 : 0, 0};
        const QStringList before = rows();
        // Read before the move, because the copy has to start where the song was at that time.
        const double position = decks[0]->Position(0);

        maw::MoveToNextSong(mode, nullptr);

        // A started transition is recognised by the crossfader in the middle, 0.5; otherwise it
        // must still be at the 0.2 set by arrange.
        EXPECT_DOUBLE_EQ(mixer->crossfaderslider->value(), c.starts ? 0.5 : 0.2);
        QStringList expected = before;
        if (c.copyRow >= 0)
            expected.insert(c.copyRow, before[c.topRow]);
        EXPECT_EQ(rows(), expected);
        if (c.copyRow >= 0) {
            // The references are compared by identity: a second reference to the same entry would
            // give equal row names and still fail.
            const Ref<::plit> copy = sub->plit(c.copyRow);
            EXPECT_NE(copy, entries[std::size_t(c.topRow)]) << "a copy, not the entry itself";
            EXPECT_NEAR(copy->pstarttime, position, 0.5) << "it starts where the song was left";
        }
        EXPECT_EQ(Globals::ssampleflag1, c.sampleBeforeText ? 1 : 0);
        EXPECT_EQ(Globals::NowPlaying, c.nowPlaying);
        EXPECT_EQ(transport.filter(QStringLiteral("play")), QStringList{}) << "no deck is started by hand";
        // Cleared per row, or the sampler's 1 would fail the check in the row after it.
        Globals::ssampleflag1 = 0;
        TearDownCase();
    }
}

// A fade template of that length, crossfading.
Ref<fadtem> fade(const char* name, std::int64_t ms)
{
    // Both fades get the full length and the offset is its negative, so 3000 gives an offset of
    // -3000.
    auto made = New<fadtem>();
    made->name = QString::fromUtf8(name);
    made->FadeInMS = made->FadeOutMS = ms;
    made->OffsetMS = -ms;
    return made;
}

TEST_F(NextSong, ANewDefaultFadeReplacesTheTransitionsAndAsksBeforeReplacingEditedOnes)
{
    struct Case {
        const char* name;
        bool skipQuestion;
        bool edited;
        std::optional<ScriptedWindows::Reply> answer;
        bool asked;
        bool editedStays;
    };
    const Case cases[] = {
        {"the key action asks nothing", true, true, std::nullopt, false, false},
        {"nothing edited: nothing to ask", false, false, std::nullopt, false, false},
        {"edited, answered \"Yes\"", false, true, ScriptedWindows::PressReturn(), true, false},
        {"edited, answered \"No\"", false, true, ScriptedWindows::PressEscape(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makePlaylist({"a", "b", "c"});
        // Entry a's transition edited by hand, entry b's as the default gives.
        const Ref<ttransi> edited = New<ttransi>();
        // The default is read anew in each row, because the previous row's call left its own
        // "Chosen" as the default. The hand-made fade differs from it in name and length, 3000
        // against 2000, and so counts as edited.
        edited->Paste(c.edited ? fade("By hand", 3000) : MoreGlobals::DefaultFade());
        entries[0]->transiv = edited;
        const Ref<ttransi> plain = New<ttransi>();
        plain->Paste(MoreGlobals::DefaultFade());
        entries[1]->transiv = plain;
        const Ref<fadtem> chosen = fade("Chosen", 2000);
        ScriptedWindows windows;
        // The windows object is local to the row, so it is taken out again right after the call,
        // before an ASSERT can leave the test and destroy it while still installed.
        SetWindows(&windows);
        if (c.answer)
            windows.Script(*c.answer);

        maw::SetDefaultFade(chosen, c.skipQuestion);
        SetWindows(nullptr);

        EXPECT_EQ(MoreGlobals::DefaultFadeval, chosen);
        // An ASSERT, since the message check below reads the first question and needs it to exist.
        ASSERT_EQ(windows.questions.size(), c.asked ? 1 : 0);
        if (c.asked)
            EXPECT_EQ(windows.questions[0].message,
                      QStringLiteral("Change custom transitions edited with Transition Editor on the main playlist?"));
        // Identity again: the entry keeps the very same transition object only when the question
        // is answered "No".
        EXPECT_EQ(entries[0]->transiv == edited, c.editedStays);
        EXPECT_NE(entries[1]->transiv, plain) << "a transition as the old default gave is always replaced";
    }
}

} // namespace
