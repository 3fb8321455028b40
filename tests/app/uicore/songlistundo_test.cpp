// The song list's undo snapshots: the bounded stack, availability and
// stepping through the undo module, rows rebuilt below the locked ones, the
// lists that store nothing, the base state of clearing and a new playlist,
// and the snapshot's counting of marker rows.
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/undostateclass.h"
#include "model/songs/song.h"
#include "tests/platform/qstring_printer.h"
#include "base/undo/undomodule.h"
#include "platform/exceptions.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <gtest/gtest.h>

#include <QStringList>

using platform::New;
using platform::Ref;

namespace {

// Each call makes a new Song, so two entries with the same title are still different songs. The
// default action of 0 gives an ordinary row, not a marker.
Ref<plit> entry(const QString& title, std::int64_t action = 0)
{
    auto song = New<Song>();
    song->titlevalue = title;
    song->Action = action;
    return New<plit>(song);
}

// A null entry becomes "-", so a list with a hole gives a readable mismatch instead of a null
// dereference.
QStringList titles(const QList<Ref<plit>>& entries)
{
    QStringList out;
    for (const Ref<plit>& e : entries)
        out.append(e ? e->oso->titlevalue : QStringLiteral("-"));
    return out;
}

// A song list whose owner keeps rows at the top of the list.
class LockedList : public songListsc {
public:
    std::int64_t LockedRow() const override { return locked; }
    // Number of rows kept at the top; 0 leaves the whole list open to an undo.
    std::int64_t locked = 0;
};

class SongListUndo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A reload publishes the list's totals, which reads the settings.
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
        playlist = Module2::NewEditPlaylist();
        list = New<LockedList>();
        list->Construct();
        // The view is assigned directly instead of through LoadPlaylist, which would already store
        // a base state for a new playlist. Tests therefore begin with an empty stack.
        list->Current = New<plitlivie>(playlist);
    }
    void TearDown() override
    {
        // The libraries and settings are global, so they are released here to keep one test's
        // state out of the next.
        tabmodule::libraries().clear();
        Globals::Prefs = nullptr;
    }

    // Changes the playlist in place and stores nothing. The view in the list still refers to the
    // same playlist, but every row gets a new Song, so tests compare titles, not pointers.
    void rows(const QStringList& names)
    {
        playlist->itemvalue.clear();
        for (const QString& n : names)
            playlist->itemvalue.append(entry(n));
    }
    // An edit as the list makes one: the state before, the change, the
    // state after.
    void edit(const QStringList& after)
    {
        // True replaces the current snapshot, false appends one. After a base state of A, B, an
        // edit to A, B, C rewrites the base and adds one, leaving two snapshots.
        list->UndoStateStore(true, 0);
        rows(after);
        list->UndoStateStore(false, 0);
    }

    Ref<plitli> playlist;
    Ref<LockedList> list;
};

} // namespace

TEST_F(SongListUndo, SixtyStoresKeepTheNewestFiftyTwo)
{
    list->UndoStateStore(true, 0);
    EXPECT_EQ(list->UndoState.size(), 1u) << "a replacing store on an empty stack appends";
    list->UndoState.clear();
    for (int i = 0; i < 60; ++i) {
        playlist->itemvalue.append(entry(QString::number(i)));
        list->UndoStateStore(false, 0);
    }
    ASSERT_EQ(list->UndoState.size(), 52u);
    // Store i sees i + 1 rows and so has Ubound i. Of stores 0 to 59 the last 52 remain, which
    // makes store 8 the oldest.
    EXPECT_EQ(list->UndoState.front()->Ubound(), 8) << "the first eight went";
    EXPECT_EQ(list->UndoState.back()->Ubound(), 59);
    // The snapshot holds copies and a copy of the view of the same playlist.
    EXPECT_NE(list->UndoState.back()->Item[0], playlist->itemvalue[0]);
    // The row is copied but its song is shared, so a change inside a Song shows in the snapshot
    // too.
    EXPECT_EQ(list->UndoState.back()->Item[0]->oso, playlist->itemvalue[0]->oso);
    EXPECT_NE(list->UndoState.back()->View, list->Current);
    EXPECT_EQ(list->UndoState.back()->View->playlist, playlist);
    EXPECT_TRUE(playlist->lastmodified) << "a store marks the playlist as recently changed";
}

TEST_F(SongListUndo, UndoAndRedoStepThroughTheSnapshots)
{
    using namespace UndoModule;
    rows({"A", "B"});
    // Leaves one snapshot of the present rows, the state that the first undo returns to.
    list->UndoStateClear();
    EXPECT_FALSE(playlist->lastmodified) << "the base state is no change";
    edit({"A", "B", "C"});
    ASSERT_EQ(list->UndoState.size(), 2u);

    struct Step {
        const char* what;
        bool redo;
        QStringList rows;
        bool undoAvailable, redoAvailable;
    };
    EXPECT_TRUE(UndoAvailable(*list));
    EXPECT_FALSE(RedoAvailable(*list));
    const Step steps[] = {
        {"undo", false, {"A", "B"}, false, true},
        {"redo", true, {"A", "B", "C"}, true, false},
        {"undo again", false, {"A", "B"}, false, true},
    };
    // The steps build on one another: each starts from the stack position the previous one left,
    // so their order matters.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.redo ? DoRedo(*list) : DoUndo(*list);
        EXPECT_EQ(titles(playlist->itemvalue), s.rows);
        EXPECT_EQ(UndoAvailable(*list), s.undoAvailable);
        EXPECT_EQ(RedoAvailable(*list), s.redoAvailable);
        EXPECT_EQ(list->ListCount(), std::int64_t(s.rows.size())) << "the list reads its rows again";
    }
    // The rows are copies: the snapshot stays as it was.
    const Ref<Song> shown = playlist->itemvalue[0]->oso;
    // Swaps the row's song pointer instead of editing the title, because a store shares the Song
    // itself between row and snapshot.
    playlist->itemvalue[0]->oso = New<Song>();
    EXPECT_EQ(list->UndoState.front()->Item[0]->oso->titlevalue, QStringLiteral("A"));
    // The next edit first rewrites the base snapshot from the present rows. Without the old song
    // back, the last undo would not give "A" again.
    playlist->itemvalue[0]->oso = shown;

    // A change after the undo drops the newer snapshot.
    edit({"A", "B", "D"});
    EXPECT_EQ(list->UndoState.size(), 2u);
    // The index counts back from the newest snapshot: at 0 with two stored, there is nothing to
    // redo and one step to undo.
    EXPECT_EQ(list->UndoStateIndex, 0);
    EXPECT_FALSE(RedoAvailable(*list));
    DoUndo(*list);
    EXPECT_EQ(titles(playlist->itemvalue), (QStringList{"A", "B"}));
}

TEST_F(SongListUndo, LockedRowsStayAsTheyAre)
{
    rows({"A", "B", "C", "D"});
    list->UndoStateClear();
    edit({"X", "Y", "Z"});
    // Undo keeps X and Y and takes the rows from index 2 on from the snapshot, C and D, so the
    // list grows from three rows to four.
    list->locked = 2;
    UndoModule::DoUndo(*list);
    EXPECT_EQ(titles(playlist->itemvalue), (QStringList{"X", "Y", "C", "D"}));
}

TEST_F(SongListUndo, ListsThatAreNotEditableStoreNothing)
{
    const Ref<plitli> library = tabmodule::libraryPlaylist();
    library->AllowEdit = true; // editable, yet the library list of the tab
    // With both flags set this way, the refusal has to come from the list being the current tab's
    // library list.
    library->Library = false;
    struct Case {
        const char* what;
        Ref<plitli> shown;
    };
    const Case cases[] = {
        {"the library list of the current tab", library},
        {"a locked list", Module2::NewLockedPlaylist(QStringLiteral("Log"))},
        {"a file-browser listing", Module2::NewFileBrowserPlaylist(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->UndoState.clear();
        list->Current = New<plitlivie>(c.shown);
        list->UndoStateStore(false, 0);
        EXPECT_TRUE(list->UndoState.empty());
    }
}

TEST_F(SongListUndo, AnotherPlaylistStartsTheStackAfresh)
{
    rows({"A"});
    list->UndoStateClear();
    edit({"A", "B"});
    list->LoadPlaylist(list->Current, -1);
    EXPECT_EQ(list->UndoState.size(), 2u) << "the same playlist keeps its snapshots";
    auto other = Module2::NewEditPlaylist();
    other->itemvalue = {entry(QStringLiteral("Q"))};
    // A different playlist drops both old snapshots and stores its own rows as the new base, so no
    // undo can bring A or B into it.
    list->LoadPlaylist(New<plitlivie>(other), -1);
    ASSERT_EQ(list->UndoState.size(), 1u);
    EXPECT_EQ(titles(list->UndoState[0]->Item), (QStringList{"Q"}));
    EXPECT_FALSE(UndoModule::UndoAvailable(*list));
}

TEST_F(SongListUndo, ASnapshotCountsOnlyRowsThatAreNoMarkers)
{
    auto state = New<UndoStateClass>(list->Current);
    // Ubound is the last index, not a count, so no rows give -1.
    EXPECT_EQ(state->Ubound(), -1);
    state->Item = {entry(QStringLiteral("fade out"), 3), entry(QStringLiteral("song"), 0),
                   entry(QStringLiteral("pause"), 1), entry(QStringLiteral("next"), -1)};
    // Actions 3 and 1 mark rows to skip, while 0 and -1 count. Available item 0 is therefore at
    // index 1 and item 1 at index 3.
    EXPECT_EQ(state->AvailableItem(0), state->Item[1]);
    EXPECT_EQ(state->AvailableItem(1), state->Item[3]);
    // The search now passes the marker at index 0 and meets the null at 1, so it returns nothing
    // although a song follows at 2.
    state->Item.insert(1, nullptr);
    EXPECT_FALSE(state->AvailableItem(0)) << "an empty element ends the search";
    EXPECT_THROW(New<UndoStateClass>(nullptr), platform::MissingObjectException);
}
