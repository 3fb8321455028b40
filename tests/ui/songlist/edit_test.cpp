// The song list's row editing: insertion below the locked rows, copies and
// the entries themselves, insertion after an entry, moving the selection,
// removing rows, and the undo states stored around each change.
#include "tests/ui/songlist/edittest.h"

#include "app/library/playlistfiles.h"
#include "model/lists/undostateclass.h"
#include "base/globals/globalobjects.h"
#include "model/lists/sourceplaylists.h"
#include "platform/dictionary.h"
#include "base/undo/undomodule.h"

using namespace edittest;
using platform::New;
using platform::Ref;

namespace {

// The fixture builds a new playlist and list for each test, but the cases inside one test share
// them. The case loops therefore refill the playlist and reset the history and counters they check
// before they act.
class SongListEdit : public EditFixture {};

} // namespace

// Rows outside the list are pulled to its nearest end: with four rows, row 9 becomes 4 and row -3
// becomes 0. Locked rows then push the target down, unless the call ignores them. A notice goes
// out only when the call is neither quiet nor ignoring locked rows.
TEST_F(SongListEdit, InsertionKeepsClearOfTheLockedRows)
{
    struct Case {
        const char* what;
        std::int64_t locked, row;
        bool ignoreLocked, quiet, keepEntries;
        QStringList rows;
        int changes;
    };
    const Case cases[] = {
        {"two locked rows: row 0 becomes row 2", 2, 0, false, false, false, {"A", "B", "X", "Y", "C", "D"}, 1},
        {"locked rows ignored: row 0, no notice", 2, 0, true, false, false, {"X", "Y", "A", "B", "C", "D"}, 0},
        {"quiet: no notice", 0, 1, false, true, true, {"A", "X", "Y", "B", "C", "D"}, 0},
        {"past the last row: the end", 0, 9, false, false, true, {"A", "B", "C", "D", "X", "Y"}, 1},
        {"a negative row: row 0", 0, -3, false, false, false, {"X", "Y", "A", "B", "C", "D"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show({"A", "B", "C", "D"});
        // Loading a playlist can itself leave a state in the history, so it is emptied here. The
        // sizes checked below then count only what the insertion stored.
        list->UndoStateClear();
        list->locked = c.locked;
        list->changes = 0;
        // Both entries are held by name because the checks below look for these very objects in
        // the playlist, while the titles would match for copies as well.
        const Ref<plit> x = entry(QStringLiteral("X")), y = entry(QStringLiteral("Y"));
        list->bInsertRows(c.row, {x, y}, c.ignoreLocked, c.quiet, c.keepEntries, false);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(selected(), (QStringList{"X", "Y"})) << "the inserted entries are selected";
        EXPECT_EQ(list->changes, c.changes);
        // Without keepEntries the playlist holds copies, never the objects
        // handed in.
        EXPECT_EQ(playlist->itemvalue.contains(x), c.keepEntries);
        EXPECT_EQ(playlist->itemvalue.contains(y), c.keepEntries);
        // The state before is always stored; the state after only with the
        // notice.
        EXPECT_EQ(list->UndoState.size(), c.changes ? 2u : 1u);
    }
}

TEST_F(SongListEdit, AnEmptyInsertionStillClearsTheSelectionAndNotifies)
{
    show({"A", "B"});
    list->UndoStateClear();
    // Without a selected row beforehand, the empty selection checked below would prove nothing.
    select({1});
    list->Addrows({});
    EXPECT_EQ(rows(), (QStringList{"A", "B"}));
    EXPECT_TRUE(selected().isEmpty());
    // The counter was not reset after show(), so 1 also means that loading the playlist raised no
    // notice.
    EXPECT_EQ(list->changes, 1);
    // The states before and after are both stored, although the rows in them are the same.
    EXPECT_EQ(list->UndoState.size(), 2u);
}

TEST_F(SongListEdit, ReplacingEverythingIsOneUndoStep)
{
    show({"A", "B", "C"});
    list->UndoStateClear();
    // The last argument replaces the whole list. If taking out A, B and C stored a step of its
    // own, the single undo below would stop at a list between the two instead of returning to
    // them.
    list->bInsertRows(0, {entry(QStringLiteral("X"))}, false, false, false, true);
    EXPECT_EQ(rows(), (QStringList{"X"}));
    UndoModule::DoUndo(*list);
    EXPECT_EQ(rows(), (QStringList{"A", "B", "C"})) << "one undo returns to the list before the replacement";
}

TEST_F(SongListEdit, AddAfterGoesBelowTheLowestRowOfTheEntry)
{
    show({"A", "B", "C"});
    const Ref<plit> split = playlist->itemvalue[0];
    // AddAfter only acts for an entry whose spID is not 0.
    split->spID = 7;
    playlist->itemvalue.insert(2, split); // the same object in rows 0 and 2
    // The playlist was changed directly, so the list must build its rows again. They are now A, B,
    // A, C, and the lowest row of the entry is 2, which puts X in row 3.
    list->Load(-1);

    list->AddAfter(split, {entry(QStringLiteral("X"))});
    EXPECT_EQ(rows(), (QStringList{"A", "B", "A", "X", "C"}));

    const Ref<plit> elsewhere = entry(QStringLiteral("E"));
    // The identifier is set so that this entry passes the same condition as the first one and only
    // its absence from the rows decides where Y goes.
    elsewhere->spID = 3;
    list->AddAfter(elsewhere, {entry(QStringLiteral("Y"))});
    EXPECT_EQ(rows(), (QStringList{"A", "B", "A", "X", "C", "Y"})) << "an entry in no row: at the end";

    // The entry is still in rows 0 and 2, so only the cleared identifier can stop the insertion,
    // and the six rows stay six.
    split->spID = 0;
    list->AddAfter(split, {entry(QStringLiteral("Z"))});
    EXPECT_EQ(rows().size(), 6) << "an entry without split identifier inserts nothing";
}

TEST_F(SongListEdit, MovingTheSelectionKeepsItTogetherAndSelected)
{
    struct Case {
        const char* what;
        std::int64_t locked;
        std::vector<std::int64_t> chosen;
        std::int64_t target;
        QStringList rows, selected;
    };
    // The target counts rows as they were before the move. For rows 1 and 3 to row 4, two rows
    // leave from above the target, so they go in at 4 - 2 = 2 among the remaining 0, 2, 4. In the
    // last case row 1 is locked and drops out, and target 0 becomes 2, so row 3 alone lands below
    // the locked rows.
    const Case cases[] = {
        {"rows 1 and 3 to row 4", 0, {1, 3}, 4, {"0", "2", "1", "3", "4"}, {"1", "3"}},
        {"rows 1 and 3 to row 0", 0, {1, 3}, 0, {"1", "3", "0", "2", "4"}, {"1", "3"}},
        {"a locked row stays, a locked target moves down", 2, {1, 3}, 0, {"0", "1", "3", "2", "4"}, {"3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show({"0", "1", "2", "3", "4"});
        list->UndoStateClear();
        list->locked = c.locked;
        select(c.chosen);
        list->bMoveSelectedRows(c.target);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(selected(), c.selected);
        EXPECT_EQ(list->UndoState.size(), 2u);
    }
}

TEST_F(SongListEdit, AMoveInTheLibraryKeepsItsSongs)
{
    // The groupings a removal from the library would update.
    Globals::GroupPlaylistArtist = Module2::NewGroupPlaylist();
    Globals::GroupPlaylistAlbum = Module2::NewGroupPlaylist();
    Globals::GroupPlaylistGenre = Module2::NewGroupPlaylist();
    const Ref<plitli> library = tabmodule::libraryPlaylist();
    for (const char* name : {"A", "B", "C"}) {
        const Ref<plit> e = entry(QString::fromLatin1(name));
        library->itemvalue.append(e);
        // Each song is registered under its own path, which differs by title, so the count starts
        // at 3 and would fall if the move dropped a song.
        tabmodule::trackdict()->SetValue(e->oso->path(), e->oso);
    }
    list->LoadPlaylist(New<plitlivie>(library), -1);
    select({2});
    list->bMoveSelectedRows(0);
    EXPECT_EQ(rows(), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(tabmodule::trackdict()->Count(), 3) << "moving a row is no removal from the library";
    // These globals outlive the test and the fixture's teardown does not reset them.
    Globals::GroupPlaylistArtist = nullptr;
    Globals::GroupPlaylistAlbum = nullptr;
    Globals::GroupPlaylistGenre = nullptr;
}

TEST_F(SongListEdit, RemovalSortsTheRowsAndSkipsTheLockedOnes)
{
    struct Case {
        const char* what;
        std::int64_t locked;
        std::vector<std::int64_t> given;
        bool ignoreLocked, quiet;
        QStringList rows;
        int changes;
    };
    // Taking rows 2, 0, 1 in the given order would go wrong, since each removal shifts the rows
    // below it: after 2 and 0 only B and D remain, and row 1 would then be D instead of B. In the
    // same way, removing row 1 twice would take C along with B.
    const Case cases[] = {
        {"rows 2, 0, 1", 0, {2, 0, 1}, false, false, {"D"}, 1},
        {"row 0 locked", 1, {2, 0, 1}, false, false, {"A", "D"}, 1},
        {"locked rows forced", 1, {2, 0, 1}, true, true, {"D"}, 0},
        {"a row given twice goes once", 0, {1, 1}, false, false, {"A", "C", "D"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show({"A", "B", "C", "D"});
        list->UndoStateClear();
        list->locked = c.locked;
        list->changes = 0;
        // D survives in every case, so the selection is empty because the removal clears it, not
        // because the selected row went.
        select({3});
        // The quiet flag comes before the locked one here, the reverse of bInsertRows.
        list->bRemoveRows(c.given, c.quiet, c.ignoreLocked);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_TRUE(selected().isEmpty());
        EXPECT_EQ(list->changes, c.changes);
        EXPECT_EQ(list->UndoState.size(), c.quiet ? 1u : 2u);
    }
}

TEST_F(SongListEdit, RemovingThePlayableEndPullsTheStartBack)
{
    show({"A", "B", "P", "C"}, {0, 0, 1, 0});
    // rTopRow counts playable entries, not rows. P is of kind 1 and is passed over, so C in row 3
    // has number 2. Once C is gone, A and B remain and the highest number is 1.
    list->rTopRow = 2; // C, the third playable entry
    list->bRemoveRows({3}, false, false);
    EXPECT_EQ(list->rTopRow, 1);
    list->bRemoveRows({0, 1, 2}, false, false);
    EXPECT_EQ(list->rTopRow, 0) << "none left";
}

TEST_F(SongListEdit, OnlyEditablePlaylistsStoreSnapshots)
{
    const Ref<plitli> library = tabmodule::libraryPlaylist();
    // Editing is allowed explicitly, so the library is refused snapshots for being the library and
    // not for being locked.
    library->AllowEdit = true;
    auto otherLibrary = Module2::NewEditPlaylist();
    otherLibrary->Library = true;
    struct Case {
        const char* what;
        Ref<plitli> shown;
    };
    const Case cases[] = {
        {"not editable", Module2::NewLockedPlaylist(QStringLiteral("Log"))},
        {"a library", otherLibrary},
        {"the current library's main playlist", library},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.shown->itemvalue = {entry(QStringLiteral("A")), entry(QStringLiteral("B"))};
        list->LoadPlaylist(New<plitlivie>(c.shown), -1);
        list->UndoStateClear();
        list->bRemoveRow(1, false, true);
        EXPECT_TRUE(list->UndoState.empty());
        // With an empty history the last state reads as null.
        EXPECT_FALSE(list->UndoStateLast());
    }
}

TEST_F(SongListEdit, AnotherPlaylistClearsTheHistoryAReloadKeepsIt)
{
    show({"A", "B"});
    list->UndoStateClear();
    list->bRemoveRow(0, false, false);
    ASSERT_EQ(list->UndoState.size(), 2u);
    list->LoadPlaylist(list->Current, -1);
    EXPECT_EQ(list->UndoState.size(), 2u) << "reloading the same playlist";
    auto other = Module2::NewEditPlaylist();
    other->itemvalue = {entry(QStringLiteral("Q"))};
    list->LoadPlaylist(New<plitlivie>(other), -1);
    // The old history is gone and the new playlist's opening state is stored, which gives its
    // first undo something to return to. The check is fatal because the next line reads that
    // state.
    ASSERT_EQ(list->UndoState.size(), 1u);
    EXPECT_EQ(titles(list->UndoStateLast()->Item), (QStringList{"Q"}));
}

TEST_F(SongListEdit, UndoBringsSongsBackOffTheTrashList)
{
    show({"A", "B"});
    list->UndoStateClear();
    const Ref<plit> b = playlist->itemvalue[1];
    prefmo::trashplaylist = Module2::NewEditPlaylist();
    // The trash list holds a duplicate of B, not B itself, so the undo cannot find it by comparing
    // objects.
    prefmo::trashplaylist->itemvalue = {b->Duplicate(QString()), entry(QStringLiteral("Other"))};
    list->bRemoveRow(1, false, false);
    UndoModule::DoUndo(*list);
    EXPECT_EQ(rows(), (QStringList{"A", "B"}));
    EXPECT_EQ(titles(prefmo::trashplaylist->itemvalue), (QStringList{"Other"}));
    EXPECT_NE(playlist->itemvalue[1], b) << "the rows are copies of the snapshot's";

    // An undo in the trash list itself keeps what it brought back.
    prefmo::trashplaylist = playlist;
    list->bRemoveRow(0, false, false);
    UndoModule::DoUndo(*list);
    EXPECT_EQ(rows(), (QStringList{"A", "B"}));
    prefmo::trashplaylist = nullptr;
}

TEST_F(SongListEdit, AFilteredViewInsertsAfterItsLastVisibleEntry)
{
    show({"A", "B", "C", "D", "E"});
    list->VisibleItem = {0, 2}; // a search shows A and C
    // Row 9 is past the two visible rows, so the insertion follows C, the last one shown. C is at
    // position 2 of the playlist, hence X goes to position 3, ahead of the hidden D and E.
    list->bInsertRows(9, {entry(QStringLiteral("X"))}, false, false, false, false);
    EXPECT_EQ(titles(playlist->itemvalue), (QStringList{"A", "B", "C", "X", "D", "E"}));
}

TEST_F(SongListEdit, AMoveInASortedViewLosesNoEntry)
{
    struct Case {
        const char* what;
        std::vector<std::int64_t> order, chosen;
        std::int64_t target;
        QStringList entries;
    };
    const Case cases[] = {
        // The target position less the rows taken from above it would lie
        // before the first entry.
        {"rows above the target", {3, 4, 0, 1, 2}, {0, 1}, 2, {"D", "E", "A", "B", "C"}},
        // The target position would lie past the end once the rows below it
        // are taken out.
        {"rows below the target", {0, 4, 1, 2, 3}, {2, 3, 4}, 1, {"A", "E", "B", "C", "D"}},
        // Rows that show the later entry higher up: each row's own entry
        // moves.
        {"positions rising upward", {3, 1, 0, 2, 4}, {0, 1}, 5, {"A", "C", "E", "D", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show({"A", "B", "C", "D", "E"});
        // VisibleItem maps each row to a position in the playlist, and setting it by hand stands
        // in for a sort. With 0, 4, 1, 2, 3 the rows read A, E, B, C, D. Row 1 is E at position 4,
        // but only two entries are left once B, C and D are out, so they go to the end.
        list->VisibleItem = c.order;
        select(c.chosen);
        list->bMoveSelectedRows(c.target);
        EXPECT_EQ(titles(playlist->itemvalue), c.entries);
    }
}
