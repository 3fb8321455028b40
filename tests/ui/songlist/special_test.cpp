// The main playlist's special entries, its start entry, the change notice,
// and the automatic removals of played and special entries at its head.
#include "tests/ui/songlist/edittest.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalsettings.h"
#include "app/library/playlistfiles.h"
#include "model/lists/undostateclass.h"
#include "model/transitions/mixsettings.h"
#include "model/library/groupingmodule.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

using namespace edittest;
using platform::New;
using platform::Ref;

namespace {

// Hangs the fixture's list into the registry slot of the main playlist and puts a fresh transition
// view beside it, so that code which goes through the registry rather than through a pointer meets
// these two objects. Start positions in these tests count audio entries, whereas current, locked
// and removed rows count every entry.
class SongListSpecial : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        mawra::sublist = list;
        mawra::fadeview = New<transViewsc>();
    }
    // The registry slots and the automatic list option are global and would reach into the next
    // test. They are put back before the base class takes down the list that the slot points to.
    void TearDown() override
    {
        mawra::sublist = nullptr;
        mawra::fadeview = nullptr;
        Globals::SetRealtimeAutoList(true, false);
        EditFixture::TearDown();
    }
    // The main playlist of six entries: A, "Pause Playlist", B, C,
    // "Fade Out", D.
    void mainPlaylist()
    {
        // The second list gives the kinds: 0 marks an audio entry. Audio entries 0 to 3 therefore
        // stand in rows 0, 2, 3 and 5, which is the conversion behind most expected numbers here.
        show({"A", "Pause Playlist", "B", "C", "Fade Out", "D"}, {0, 1, 0, 0, 3, 0});
    }
};

} // namespace

TEST_F(SongListSpecial, SpecialEntriesLandAfterTheCurrentRowOrTheStart)
{
    struct Case {
        const char* what;
        std::int64_t kind;
        QString text;
        std::int64_t position, current, start, locked;
        std::int64_t row;
        QString title;
    };
    // Position 0 inserts behind the current row, position 1 behind the start entry. Start 1 is B
    // in row 2, so the new entry gets row 3; with four locked rows that is still inside the lead,
    // and it moves down to row 4. Without a current row the result is row 1, so the head entry
    // keeps its place.
    const Case cases[] = {
        {"after the current row 5", 3, {}, 0, 5, 0, 0, 6, QStringLiteral("Fade Out")},
        {"no current row: row 1, never 0", 1, {}, 0, -1, 0, 0, 1, QStringLiteral("Pause Playlist")},
        {"current row 0: row 1", 4, {}, 0, 0, 0, 0, 1, QStringLiteral("Fade Out & New Rec File")},
        {"after the start entry at row 2", 5, {}, 1, -1, 1, 0, 3, QStringLiteral("Fade Out")},
        {"after the start, below the locked rows", 1, {}, 1, -1, 1, 4, 4, QStringLiteral("Pause Playlist")},
        {"a text", 2, QStringLiteral("Break"), 0, 2, 0, 0, 3, QStringLiteral("Break")},
        {"an unknown kind has no title", 9, {}, 0, 2, 0, 0, 3, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mainPlaylist();
        list->kinds.clear();
        list->locked = c.locked;
        list->rTopRow = c.start;
        if (c.current >= 0)
            list->listn(false, c.current);
        else
            list->UnSelectAll();
        // Read before the insertion, because the new entry has to carry the value the counter held
        // at that moment.
        const std::int64_t id = GroupingModule::LastUniqueID;
        list->InsertSpecialTrack(c.kind, c.text, c.position);
        // Six rows plus the new one. The check has to stop the test here, since the next line
        // reads up to row 6.
        ASSERT_EQ(list->VisibleItem.size(), 7u);
        const Ref<plit> made = list->plit(c.row);
        EXPECT_EQ(made->oso->Action, c.kind);
        EXPECT_EQ(made->oso->titlevalue, c.title);
        // Kind 2 keeps its text twice, as title and as path1; the other kinds leave path1 empty.
        EXPECT_EQ(made->oso->path1, c.kind == 2 ? c.text : QString());
        EXPECT_EQ(made->oso->LibraryUniqueID, id) << "a fresh id";
        EXPECT_EQ(list->kinds, std::vector<std::int64_t>{c.kind});
    }
}

TEST_F(SongListSpecial, TheStartIsTheFirstAudioEntryAtOrAfterTheRow)
{
    struct Case {
        const char* what;
        std::int64_t current, first, start;
    };
    // Each result is an audio index found by searching downwards from the row. From the pause
    // entry in row 1 the search meets B in row 2, audio entry 1; from "Fade Out" in row 4 it meets
    // D, audio entry 3. A row past the end falls back to 0.
    const Case cases[] = {
        {"on the pause entry: the next audio entry", 1, -1, 1},
        {"on an audio entry", 3, -1, 2},
        {"on the fade-out entry", 4, -1, 3},
        {"a given row", -1, 2, 1},
        {"no current row: from the top", -1, -1, 0},
        {"past the last row: the first audio entry", -1, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mainPlaylist();
        // A start of 3 makes the results 0, 1 and 2 visible as changes. The fade-out case ends at
        // 3 again, and both top notices are expected there as well.
        list->rTopRow = 3;
        if (c.current >= 0)
            list->listn(false, c.current);
        else
            list->UnSelectAll();
        list->topChanges = 0;
        list->changes = 0;
        // Any value other than -1 would do: finding -1 afterwards shows that the change notice got
        // as far as the transition view.
        mawra::fadeview->viewPosition = 5;
        list->SetPlaylistStart(c.first);
        EXPECT_EQ(list->rTopRow, c.start);
        EXPECT_EQ(list->topChanges, 2) << "once itself, once from the change notice";
        EXPECT_EQ(list->changes, 1);
        EXPECT_EQ(mawra::fadeview->viewPosition, -1) << "the transition view is brought up to date";
    }
}

TEST_F(SongListSpecial, TheNoticeKeepsTheAudioCursorInsideThePlayableEntries)
{
    mainPlaylist(); // four audio entries
    // The cursor counts from the start entry. Four audio entries with start 1 leave three, so 2 is
    // the highest cursor that still fits.
    list->rTopRow = 1;
    list->audioNavi = 2;
    list->PlaylistChangedA();
    EXPECT_EQ(list->audioNavi, 2) << "B, C, D from the start: the cursor on D still stands";
    // Row 5 is D. Three audio entries remain, two of them from the start on, so the highest cursor
    // drops to 1.
    list->bRemoveRows({5}, true, false);
    list->PlaylistChangedA();
    EXPECT_EQ(list->audioNavi, 1) << "moved to the last audio entry";
    // This start lies behind the three remaining audio entries, so the highest cursor would come
    // out negative and has to be held at 0.
    list->rTopRow = 5;
    list->PlaylistChangedA();
    EXPECT_EQ(list->audioNavi, 0) << "never below 0";
}

TEST_F(SongListSpecial, RemoveFirstFollowsTheRealTimeAutoList)
{
    mainPlaylist();
    list->locked = 1;
    list->UndoStateClear();
    // Adds a second undo state to the one left by the clearing, so that the later fall back to a
    // single state can be seen.
    list->bRemoveRow(5, false, false);
    ASSERT_EQ(list->UndoState.size(), 2u);

    Globals::SetRealtimeAutoList(true, false);
    list->topChanges = 0;
    // The result tells whether the list had a first row to deal with, not whether a row went: it
    // is true here with nothing removed, and false for the empty list at the end.
    EXPECT_TRUE(list->RemoveFirst(false));
    EXPECT_EQ(rows().size(), 5) << "nothing removed";
    EXPECT_EQ(list->rTopRow, 1) << "the start moves on";
    EXPECT_EQ(list->topChanges, 2);

    Globals::SetRealtimeAutoList(true, true);
    ASSERT_TRUE(Globals::RealtimeAutoList());
    EXPECT_TRUE(list->RemoveFirst(false));
    EXPECT_EQ(rows(), (QStringList{"Pause Playlist", "B", "C", "Fade Out"})) << "the locked row 0 goes";
    ASSERT_EQ(list->UndoState.size(), 1u) << "the history starts again";
    // The one state left already describes the shortened list, so undo cannot bring the played
    // entry back.
    EXPECT_EQ(titles(list->UndoStateLast()->Item), rows());

    show({});
    EXPECT_FALSE(list->RemoveFirst(false));
}

TEST_F(SongListSpecial, RemoveSecondAndTheLeadingSpecialEntries)
{
    show({"P1", "P2", "A", "P3"}, {1, 1, 0, 1});
    Globals::SetRealtimeAutoList(true, false);
    list->RemoveFirstAction(1);
    EXPECT_EQ(rows().size(), 4) << "the option is off";
    Globals::SetRealtimeAutoList(true, true);
    // Takes the whole run of entries of the given kind at the head, P1 and P2, and stops at A. P3
    // has the same kind but stands behind an audio entry and stays.
    list->RemoveFirstAction(1);
    EXPECT_EQ(rows(), (QStringList{"A", "P3"}));

    // Two locked rows cover rows 0 and 1, so the second row is protected. RemoveFirst differs: it
    // takes row 0 although it is locked.
    list->locked = 2;
    EXPECT_TRUE(list->RemoveSecond()) << "row 1 is locked: nothing goes";
    EXPECT_EQ(rows(), (QStringList{"A", "P3"}));
    list->locked = 0;
    EXPECT_TRUE(list->RemoveSecond());
    EXPECT_EQ(rows(), (QStringList{"A"}));
    EXPECT_FALSE(list->RemoveSecond());
    EXPECT_EQ(list->UndoState.size(), 1u) << "one row: the history starts again";
}

TEST_F(SongListSpecial, RemovalsByEntryAndByKind)
{
    show({"P", "A", "B"}, {1, 0, 0});
    list->RemoveAvailableRow(0, false);
    EXPECT_EQ(rows(), (QStringList{"P", "B"})) << "the first normal entry from row 0";

    show({"A", "B", "C"});
    // The same entry object is put into the playlist a second time, giving A, B, C, B. The append
    // goes past the list, which therefore has to load again before its rows match.
    const Ref<plit> twice = playlist->itemvalue[1];
    playlist->itemvalue.append(twice);
    list->Load(-1);
    list->changes = 0;
    list->RemoveItem(twice, true);
    EXPECT_EQ(rows(), (QStringList{"A", "C", "B"})) << "only the upper row";
    EXPECT_TRUE(list->updateplaylistchanged);
    EXPECT_EQ(list->changes, 0) << "the notice is deferred";
    // This entry has the same title but is another object. RemoveItem goes by identity, so nothing
    // may be removed.
    list->RemoveItem(entry(QStringLiteral("B")), false);
    EXPECT_EQ(rows().size(), 3) << "an equal entry is not the same entry";
}

TEST_F(SongListSpecial, RemovingTheSelectionAsksForTheLibraryAndKeepsTheLockedLead)
{
    struct Case {
        const char* what;
        bool library, deletable;
        std::int64_t force, locked;
        QStringList rows;
        int confirms;
        std::size_t states;
    };
    // Rows 1 and 3 are selected each time. With two locked rows B is held back and D still goes.
    // The undo count is 2 after a removal and 1 when nothing was removed, while the library
    // playlist keeps no states at all.
    const Case cases[] = {
        {"an ordinary playlist", false, true, 0, 0, {"A", "C"}, 0, 2},
        {"the locked lead stays", false, true, 0, 2, {"A", "B", "C"}, 0, 2},
        {"removals not allowed", false, false, 0, 0, {"A", "B", "C", "D"}, 0, 1},
        {"the library without an answer", true, true, 0, 0, {"A", "B", "C", "D"}, 1, 0},
        {"the library, forced", true, true, 1, 0, {"A", "C"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<plitli> shown = c.library ? tabmodule::libraryPlaylist() : playlist;
        // Both playlists live on from case to case, so the entries left by the case before have to
        // go first.
        shown->itemvalue.clear();
        for (const char* name : {"A", "B", "C", "D"})
            shown->itemvalue.append(entry(QString::fromLatin1(name)));
        shown->AllowDelete = c.deletable;
        list->LoadPlaylist(New<plitlivie>(shown), -1);
        list->UndoStateClear();
        list->locked = c.locked;
        list->confirms = 0;
        select({1, 3});
        list->RemoveSelected(c.force);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(list->confirms, c.confirms);
        EXPECT_EQ(list->UndoState.size(), c.states);
    }
    show({});
    list->changes = 0;
    list->RemoveSelected(0);
    list->RemoveAll(0);
    EXPECT_EQ(list->changes, 0) << "a list without rows does nothing at all";
}

TEST_F(SongListSpecial, RemoveAllKeepsTheLockedLead)
{
    mainPlaylist();
    list->locked = 2;
    list->RemoveAll(0);
    EXPECT_EQ(rows(), (QStringList{"A", "Pause Playlist"}));
}

TEST_F(SongListSpecial, RemovingTheCopiedEntriesReportsTheCount)
{
    ScriptedWindows windows;
    DialogWindows* const saved = SetWindows(&windows);
    show({"A", "B", "C", "D"});
    // The copies are duplicates, not the entries themselves, so the removal has to recognise them
    // by something other than identity. B and D are copied, A and B selected, which leaves B as
    // the common one.
    list->copieditems = {playlist->itemvalue[1]->Duplicate(QString()), playlist->itemvalue[3]->Duplicate(QString())};
    select({0, 1});
    list->RemoveCopied();
    EXPECT_EQ(rows(), (QStringList{"A", "C", "D"})) << "only what is both copied and selected";
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0]->text, QStringLiteral("1 items were removed"));
    list->ClearSelection();
    list->RemoveCopied();
    EXPECT_EQ(windows.messages.size(), 1) << "nothing removed, no message";
    SetWindows(saved);
}

TEST_F(SongListSpecial, InsertingIntoTheTrashBringsTheMainListsUpToDate)
{
    prefmo::trashplaylist = playlist;
    show({"A"});
    auto library = New<EditList>();
    library->Construct();
    auto other = Module2::NewEditPlaylist();
    library->LoadPlaylist(New<plitlivie>(other), -1);
    mawra::tlist = library;
    // Appended behind the back of the library list, which was loaded while this playlist was
    // empty. Its one visible row afterwards can come only from reading the playlist again.
    other->itemvalue.append(entry(QStringLiteral("new")));
    list->bInsertRows(1, {entry(QStringLiteral("T"))}, false, true, false, false);
    EXPECT_EQ(library->VisibleItem.size(), 1u) << "the library list read its rows again, quiet or not";
    mawra::tlist = nullptr;
    prefmo::trashplaylist = nullptr;
}
