// Moving the selection up, down, to the top and to the end, around the
// locked rows and on the main playlist's list; reversing rows; merging rows
// split from one file.
#include "tests/ui/songlistedit/ordering/orderingtest.h"

#include "model/decks/ppla.h"
#include "base/globals/globalsettings.h"
#include "base/undo/undomodule.h"
#include "ui/registry/mawra.h"

#include <functional>

using platform::New;
using platform::Ref;

namespace {

class Reorder : public orderingtest::Fixture {};

// A main deck without engine players whose playing state the test sets.
class FakeDeck : public ppla {
public:
    bool IsPlaying() override { return playing; }
    bool playing = false;
};

TEST_F(Reorder, MovesOfTheSelection)
{
    using Op = std::function<void(songListsc&)>;
    const Op down = [](songListsc& l) { l.movedown(); };
    const Op up = [](songListsc& l) { l.moveup(); };
    const Op top = [](songListsc& l) { l.movetotop(false); };
    const Op topOrEnd = [](songListsc& l) { l.movetotop(true); };
    const Op end = [](songListsc& l) { l.SelectiontoEnd(); };
    struct Case {
        const char* what;
        Op op;
        std::int64_t locked;
        std::vector<std::int64_t> selected;
        QStringList rows;
        QStringList selection;
    };
    const Case cases[] = {
        {"down one row", down, 0, {1}, {"A", "C", "B", "D", "E"}, {"B"}},
        {"a block down one row", down, 0, {1, 2}, {"A", "D", "B", "C", "E"}, {"B", "C"}},
        {"down from the last row: no change", down, 0, {4}, {"A", "B", "C", "D", "E"}, {"E"}},
        {"up one row", up, 0, {2}, {"A", "C", "B", "D", "E"}, {"C"}},
        {"up from the first row: no change", up, 0, {0}, {"A", "B", "C", "D", "E"}, {"A"}},
        {"up, not into the locked rows", up, 2, {2}, {"A", "B", "C", "D", "E"}, {"C"}},
        {"to the top", top, 0, {2, 4}, {"C", "E", "A", "B", "D"}, {"C", "E"}},
        {"to the top below the locked rows", top, 2, {4}, {"A", "B", "E", "C", "D"}, {"E"}},
        {"to the end is to the top outside the main playlist", topOrEnd, 0, {3}, {"D", "A", "B", "C", "E"}, {"D"}},
        {"to the end", end, 0, {1, 3}, {"A", "C", "E", "B", "D"}, {"B", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showTitles({"A", "B", "C", "D", "E"});
        list->locked = c.locked;
        selectRows(c.selected);
        const std::size_t states = list->UndoState.size();
        c.op(*list);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(selected(), c.selection);
        // Also a move that changes nothing is an edit: its notice and its
        // undo state.
        EXPECT_EQ(list->changes, 1);
        EXPECT_EQ(list->UndoState.size(), states + 1);
    }

    // With no row selected no move runs: no notice, no undo state.
    for (const Op& op : {down, up, top, topOrEnd, end}) {
        showTitles({"A", "B", "C"});
        selectRows({});
        op(*list);
        EXPECT_EQ(rows(), (QStringList{"A", "B", "C"}));
        EXPECT_EQ(list->changes, 0);
        EXPECT_EQ(list->UndoState.size(), 1u);
    }
}

TEST_F(Reorder, ToTheTopOfTheMainPlaylistKeepsClearOfTheSongOnAir)
{
    const auto savedMode = Globals::MixModeValue;
    const auto savedNow = Globals::NowPlaying;
    const auto savedDecks = mawra::pla;
    const Ref<FakeDeck> deckA = New<FakeDeck>();
    mawra::pla = {deckA, New<FakeDeck>()};
    Globals::NowPlaying = 0;
    list->ThisIsSublist = true;
    struct Case {
        const char* what;
        std::int64_t mode;
        bool playing;
        std::int64_t locked;
        bool toEnd;
        QStringList rows;
    };
    const Case cases[] = {
        {"automatic mix, deck playing: below row 0", 2, true, 0, false, {"A", "D", "B", "C", "E"}},
        {"semi-automatic mix, deck playing: below row 0", 1, true, 0, false, {"A", "D", "B", "C", "E"}},
        {"never into the locked rows", 2, true, 2, false, {"A", "B", "D", "C", "E"}},
        {"automatic mix, nothing playing: the top", 2, false, 0, false, {"D", "A", "B", "C", "E"}},
        {"manual mix: the top", 0, true, 0, false, {"D", "A", "B", "C", "E"}},
        {"to the end", 2, true, 0, true, {"A", "B", "C", "E", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::MixModeValue = c.mode;
        deckA->playing = c.playing;
        showTitles({"A", "B", "C", "D", "E"});
        list->locked = c.locked;
        selectRows({3});
        list->movetotop(c.toEnd);
        EXPECT_EQ(rows(), c.rows);
    }
    mawra::pla = savedDecks;
    Globals::MixModeValue = savedMode;
    Globals::NowPlaying = savedNow;
}

TEST_F(Reorder, ReversingTheSelectionOrEverythingBelowTheLockedRows)
{
    struct Case {
        const char* what;
        std::int64_t locked;
        std::vector<std::int64_t> selected;
        QStringList rows;
        QStringList kept; // rows whose entry objects stay
    };
    const Case cases[] = {
        {"nothing selected: all rows", 0, {}, {"E", "D", "C", "B", "A"}, {}},
        {"one row selected: all rows", 0, {2}, {"E", "D", "C", "B", "A"}, {}},
        {"one row selected: all rows below the locked ones", 2, {3}, {"A", "B", "E", "D", "C"}, {"A", "B"}},
        {"three rows selected: only those", 0, {0, 2, 3}, {"D", "B", "C", "A", "E"}, {"B", "E"}},
        {"selected rows in the locked lead stay", 2, {1, 2, 4}, {"A", "B", "E", "D", "C"}, {"A", "B", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showTitles({"A", "B", "C", "D", "E"});
        list->locked = c.locked;
        selectRows(c.selected);
        const QList<Ref<plit>> before = entries();
        list->Reverseorder();
        EXPECT_EQ(rows(), c.rows);
        // The rows that take part hold copies, also where the entry stays
        // in its place (the middle row); the others keep their entries.
        for (qsizetype i = 0; i < before.size(); ++i)
            EXPECT_EQ(before.contains(entries()[i]), c.kept.contains(rows()[i])) << "row " << i;
        EXPECT_EQ(list->changes, 1);
        UndoModule::DoUndo(*list);
        EXPECT_EQ(rows(), (QStringList{"A", "B", "C", "D", "E"})) << "undo brings the order back";
    }

    // Everything locked: only the state before is stored.
    showTitles({"A", "B"});
    list->locked = 2;
    list->Reverseorder();
    EXPECT_EQ(rows(), (QStringList{"A", "B"}));
    EXPECT_EQ(list->changes, 0);
    EXPECT_EQ(list->UndoState.size(), 1u);
}

TEST_F(Reorder, MergingSplitPartsKeepsTheFirstSelectedPartOfEachSong)
{
    // Parts 1 to 3 of one file, then a song that was never split.
    showTitles({"part1", "part2", "part3", "whole"});
    const Ref<::Song> song = entries()[0]->Song();
    for (int i = 0; i < 3; ++i) {
        const Ref<plit> part = entries()[i];
        part->Song(song);
        part->spID = 7;
        part->spIndex = i + 1;
        part->spCount = 3;
        part->spEnd = i < 2 ? 60.0 * (i + 1) : 0;
        part->pstarttime = 60.0 * i;
    }
    selectRows({1, 2, 3});
    const Ref<plit> second = entries()[1];
    list->SplitterMerge();
    EXPECT_EQ(rows(), (QStringList{"part1", "part1", "whole"})) << "part 3 is gone";
    EXPECT_EQ(entries()[1], second);
    EXPECT_EQ(second->spEnd, 0);
    EXPECT_EQ(second->spID, 0);
    EXPECT_EQ(second->spCount, 0);
    EXPECT_EQ(second->spIndex, -1);
    EXPECT_EQ(second->pstarttime, 60.0) << "the part's start stays";
    EXPECT_EQ(entries()[0]->spID, 7) << "an unselected part is left alone";
    EXPECT_EQ(list->changes, 1);

    // Rows that are no split parts: nothing goes, the list still reloads
    // and notifies.
    showTitles({"A", "B"});
    selectRows({0, 1});
    list->SplitterMerge();
    EXPECT_EQ(rows(), (QStringList{"A", "B"}));
    EXPECT_EQ(list->changes, 1);
}

TEST_F(Reorder, TheOlderMergeKeepsThePartThatWasSplit)
{
    // The entry that was split keeps index 0; the parts made from it count
    // from 1. Another group lies between them.
    showTitles({"p0", "other", "p1", "p2"});
    const auto group = [&](int row, std::int64_t id, std::int64_t index) {
        entries()[row]->spID = id;
        entries()[row]->spIndex = index;
        entries()[row]->spEnd = 30;
    };
    group(0, 5, 0);
    group(1, 6, 1);
    group(2, 5, 1);
    group(3, 5, 2);
    list->SplitterMergeOld(entries()[3]);
    EXPECT_EQ(rows(), (QStringList{"p0", "other"}));
    EXPECT_EQ(entries()[0]->spID, 0);
    EXPECT_EQ(entries()[0]->spEnd, 0);
    EXPECT_EQ(entries()[0]->spIndex, 0);
    EXPECT_EQ(entries()[1]->spID, 6);
    EXPECT_EQ(selected(), QStringList{"p0"}) << "the kept entry is the current row";

    // An entry of no group changes nothing.
    list->changes = 0;
    list->SplitterMergeOld(entries()[0]);
    EXPECT_EQ(list->changes, 0);
    list->SplitterMergeOld(nullptr);
    EXPECT_EQ(rows(), (QStringList{"p0", "other"}));
}

} // namespace
