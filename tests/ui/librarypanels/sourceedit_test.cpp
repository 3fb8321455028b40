// The source list's editing commands through their real calls over a small
// library of playlists and folders: delete on the last clicked row (not when
// a reload put another playlist there), rename and duplicate on the
// selected row, copy and paste as independent playlists, move to the top
// level, the in-folder test, the folder-structure rebuild, and the tree
// check that repairs unreachable playlists and ends on damaged trees.

#include "sourcelisttest.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/library/topfolders.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

#include "tests/support/guiapp.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

using platform::New;
using platform::Ref;

namespace {

// Records what the source list raises to its owner.
class RecordingSources : public SourceListbox {
public:
    // The view is noted and nothing is removed, so a test can count the library's playlists
    // afterwards and find them all.
    void DeletePlayliste(const Ref<plitlivie>& view) override { deleted.append(view); }
    void Rename(const Ref<plitlivie>& view, std::int64_t y) override
    {
        renamed.append(view);
        // The height stays -1 until a rename is raised, which keeps it apart from a real position.
        renameY = y;
    }
    void Duplicate(const Ref<plitlivie>& view) override { duplicated.append(view); }

    QList<Ref<plitlivie>> deleted, renamed, duplicated;
    std::int64_t renameY = -1;
};

// The editable flag sets both the edit and the delete permission. Entries each hold a new song,
// and Ubound is the last index: 3 entries give 2, none gives -1.
Ref<plitli> playlistNamed(const QString& name, std::int64_t id, bool editable = true, int entries = 0)
{
    auto p = New<plitli>();
    p->Name(name);
    p->UniqueID = id;
    p->AllowEdit = editable;
    p->AllowDelete = editable;
    for (int n = 0; n < entries; ++n)
        p->itemvalue.append(New<plit>(New<Song>()));
    return p;
}

// A parent id of 0 means the top level. The folder is created open so that its content appears as
// rows, which the tests look up and select.
Ref<plitli> folderNamed(const QString& name, std::int64_t id, std::int64_t parent = 0)
{
    auto f = playlistNamed(name, id);
    f->IsFolder = true;
    f->IsOpen = true;
    f->ParentFolderID = parent;
    return f;
}

// The recording list is installed as the program's own source list, so commands that reach it
// through mawra::playlistmenuc act on src. The tests fill the library, select a row with
// listn(false, row) and call the command.
class SourceEditing : public sourcelisttest::Fixture {
protected:
    void SetUp() override
    {
        sourcelisttest::Fixture::SetUp();
        src = New<RecordingSources>();
        saved = mawra::playlistmenuc;
        mawra::playlistmenuc = src;
    }
    void TearDown() override
    {
        // The global is put back before src is released and before the base fixture takes down the
        // rest.
        mawra::playlistmenuc = saved;
        src = nullptr;
        sourcelisttest::Fixture::TearDown();
    }
    // The library's own playlists, in this order; the list reloaded.
    void library(const QList<Ref<plitli>>& playlists)
    {
        // The playlists are replaced first and the rows reloaded after that. Row numbers from
        // before this call may no longer fit and must be looked up again.
        tabmodule::curlibp()->playlist = playlists;
        src->LoadList(-1, true);
    }
    // The row's playlist.
    Ref<plitli> at(std::int64_t row) const { return src->CellTag[row]->playlist; }
    // The row depends on the order after the reload, not on the order in which the playlists were
    // passed, so tests look it up instead of counting.
    std::int64_t rowOf(const Ref<plitli>& p) const { return src->listnPlaylist(p); }
    // The click handling's record of a click on the row.
    void clicked(std::int64_t row)
    {
        // A click leaves three traces: the row number, the playlist seen there, and the selection.
        // Deleting needs all three, since comparing the playlist shows whether a reload has moved
        // the rows in the meantime.
        src->cellclickrow = row;
        src->cellclickplaylist = at(row);
        src->listn(false, row);
    }

    Ref<SourceListbox> saved;
    Ref<RecordingSources> src;
};

// Each case brings the list into a state, then DeletePlaylist either raises one event with the
// expected playlist or none.
TEST_F(SourceEditing, DeleteActsOnTheLastClickedRowWhileItStillShowsThatPlaylist)
{
    // Row 0 is the library; rows 1 to 4 the playlists.
    const auto a = playlistNamed("A", 11), b = playlistNamed("B", 12), locked = playlistNamed("L", 13, false),
               d = playlistNamed("D", 14);
    // Both permissions are off here, so the playlist's own editableplaylist flag alone has to
    // allow the deletion.
    auto flagged = playlistNamed("F", 15, false);
    flagged->editableplaylist = true;
    struct Case {
        const char* what;
        std::function<void()> act;
        Ref<plitli> expected; // nothing: no event
    };
    // The clicked row decides, not the selection: after a click on A and a key move to D, A is
    // deleted. A selection must still exist, though, and the clicked playlist must be editable.
    const std::vector<Case> cases = {
        {"clicked editable row", [&] { clicked(rowOf(b)); }, b},
        {"own editable flag", [&] { clicked(rowOf(flagged)); }, flagged},
        {"clicked, then the selection moved by key", [&] { clicked(rowOf(a)); src->listn(false, rowOf(d)); }, a},
        {"not editable", [&] { clicked(rowOf(locked)); }, nullptr},
        {"no row selected", [&] { clicked(rowOf(b)); src->listn(false, -1); }, nullptr},
        {"clicked row gone after a reload with fewer rows",
         [&] {
             clicked(rowOf(flagged));
             library({a, b});
             // The size is the first number past the last row, so the recorded click points just
             // outside the reloaded list. The line after it selects a valid row, which leaves the
             // clicked row as the sole reason to refuse.
             src->cellclickrow = src->CellTag.size();
             src->listn(false, rowOf(a));
         },
         nullptr},
        {"a reload put another playlist on the clicked row",
         [&] {
             // B is clicked in the row after A. The reload puts Above there and moves B down. The
             // selection follows B, but the clicked row now shows another playlist, so nothing may
             // be deleted.
             clicked(rowOf(b));
             library({a, playlistNamed("Above", 20), b, locked, d, flagged});
             src->listn(false, src->listnPlaylist(b));
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases swap the library, so each one starts again from the same five playlists.
        library({a, b, locked, d, flagged});
        src->deleted.clear();
        c.act();
        src->DeletePlaylist();
        if (!c.expected) {
            EXPECT_TRUE(src->deleted.isEmpty());
            continue;
        }
        // Without exactly one event the test stops, because the next line reads the first entry.
        ASSERT_EQ(src->deleted.size(), 1);
        EXPECT_EQ(src->deleted[0]->playlist, c.expected);
    }
    // Nothing is removed here: the owner does that.
    EXPECT_EQ(tabmodule::playlistcount(), 6);
}

TEST_F(SourceEditing, RenameNeedsAnEditableSelectionDuplicateAnySelection)
{
    const auto own = playlistNamed("Own", 11), locked = playlistNamed("Locked", 12, false);
    library({own, locked});
    // RenamePlaylist passes this stored position on as the y of its event.
    src->lasty = 37;
    // -1 stands for no selection. Its cast gives the list one element type, as rowOf returns
    // std::int64_t.
    for (const std::int64_t row : {std::int64_t(-1), rowOf(own), rowOf(locked)}) {
        SCOPED_TRACE(row);
        src->renamed.clear();
        src->duplicated.clear();
        src->listn(false, row);
        src->RenamePlaylist();
        src->DuplicatePlaylist();
        // The locked row can be duplicated but not renamed, and with no selection neither event is
        // raised.
        EXPECT_EQ(src->renamed.size(), row == rowOf(own) ? 1 : 0);
        EXPECT_EQ(src->duplicated.size(), row >= 0 ? 1 : 0);
        if (row >= 0)
            EXPECT_EQ(src->duplicated[0]->playlist, at(row));
    }
    // The loop ended on the locked row, so the editable one has to be selected again.
    src->listn(false, rowOf(own));
    src->RenamePlaylist();
    EXPECT_EQ(src->renamed.last()->playlist, own);
    EXPECT_EQ(src->renameY, 37);
}

TEST_F(SourceEditing, CopyAndPasteMakeIndependentTopLevelPlaylists)
{
    // The source is locked, not editable, inside a folder and named to a top folder, so each
    // property that a paste must reset starts with the opposite value.
    auto source = playlistNamed("Mix", 11, false, 3);
    source->Locked = true;
    source->ParentFolderID = 30;
    source->topfolder_id = QStringLiteral("Rock");
    auto folder = folderNamed("Folder", 30);
    library({folder, source});

    // Nothing copied yet: paste does nothing.
    src->pasteplaylist();
    EXPECT_EQ(tabmodule::playlistcount(), 2);

    src->listn(false, src->listnPlaylist(source));
    src->Copyplaylist();
    // Later changes to the source do not reach the snapshot.
    source->itemvalue.removeLast();
    // With the source renamed, the search for "Mix" below finds the pasted playlists and nothing
    // else.
    source->Name(QStringLiteral("Changed"));
    src->pasteplaylist();
    src->pasteplaylist();
    QList<Ref<plitli>> pasted;
    // Two pastes of one snapshot must give two playlists with separate ids, so they are gathered
    // by name.
    for (const Ref<plitli>& p : tabmodule::curlibp()->playlist)
        if (p->Name() == QStringLiteral("Mix"))
            pasted.append(p);
    ASSERT_EQ(pasted.size(), 2);
    EXPECT_NE(pasted[0]->UniqueID, pasted[1]->UniqueID);
    for (const Ref<plitli>& p : pasted) {
        // The last index is 2, so three entries: the snapshot was taken before the source lost its
        // third.
        EXPECT_EQ(p->Ubound(), 2);
        EXPECT_TRUE(p->AllowEdit && p->AllowDelete);
        EXPECT_FALSE(p->Locked || p->IsFolder);
        EXPECT_EQ(p->ParentFolderID, 0);
        EXPECT_TRUE(p->topfolder_id.isEmpty());
        // The song is shared with the source, while the entry around it is a new object. Changing
        // a pasted playlist's entries thus leaves the source's entries alone.
        EXPECT_EQ(p->Item(0)->Song(), source->Item(0)->Song());
        EXPECT_NE(p->Item(0), source->Item(0));
    }
    EXPECT_NE(pasted[0]->Item(0), pasted[1]->Item(0));
    // The last paste is selected; the playlists are in name order.
    EXPECT_EQ(src->CellTag[src->listn()]->playlist, pasted[1]);
    // "Changed" comes before "Folder" and "Mix", so the renamed source is first after the reload.
    EXPECT_EQ(tabmodule::playlist(0)->Name(), QStringLiteral("Changed"));

    // A copied folder pastes as an empty plain playlist at the top level.
    src->listn(false, src->listnPlaylist(folder));
    src->Copyplaylist();
    src->pasteplaylist();
    // The pasted playlist is read through the selection, as two playlists are now called "Folder"
    // and a search by name could return the original.
    const Ref<plitli> plain = at(src->listn());
    EXPECT_EQ(plain->Name(), QStringLiteral("Folder"));
    EXPECT_FALSE(plain->IsFolder);
    EXPECT_EQ(plain->Ubound(), -1);
}

TEST_F(SourceEditing, APasteGoesUnderTheCurrentUserTopFolder)
{
    mawra::sourcesextp = New<sourcesext>();
    tabmodule::curlibp()->topfolders = tabmodule::topfolders_init();
    tabmodule::curlibp()->topfolders->append(New<topfolder>(QStringLiteral("Rock")));
    const auto source = playlistNamed("Mix", 11);
    library({source});
    src->listn(false, rowOf(source));
    // One copy serves the three pastes in the loop, so a paste does not use up the snapshot.
    src->Copyplaylist();
    // Position 3 is the appended "Rock", and the paste takes its name as top folder id. Positions
    // 1 and 0 are not folders of the user's, so the id stays empty.
    for (const auto& [current, expected] : std::vector<std::pair<std::int64_t, QString>>{{3, "Rock"}, {1, ""}, {0, ""}}) {
        SCOPED_TRACE(current);
        mawra::sourcesextp->currenttopfolder = current;
        src->pasteplaylist();
        EXPECT_EQ(at(src->listn())->topfolder_id, expected);
    }
}

TEST_F(SourceEditing, MoveToTheTopLevelTakesAFoldersContentAlong)
{
    // Inner sits in Outer and Child in Inner, so moving Inner shows whether a folder at a lower
    // level keeps its content.
    const auto outer = folderNamed("Outer", 30), inner = folderNamed("Inner", 31, 30);
    auto child = playlistNamed("Child", 12);
    child->ParentFolderID = 31;
    auto tunes = New<iTunesPlaylistClass>();
    tunes->Name(QStringLiteral("Tunes"));
    tunes->ParentFolderID = 30;
    library({outer, inner, child, tunes});
    src->listn(false, src->listnPlaylist(inner));
    src->MovetoRoot();
    EXPECT_EQ(inner->ParentFolderID, 0);
    // Child still names Inner by its id 31. Only the moved folder's own parent changes, and the
    // content follows through that link.
    EXPECT_EQ(child->ParentFolderID, 31);
    EXPECT_TRUE(inner->HasPlaylist(child, -1));

    src->listn(false, src->listnPlaylist(tunes));
    src->MovetoRoot();
    // An iTunes playlist is not moved: it keeps Outer as its parent although it was selected.
    EXPECT_EQ(tunes->ParentFolderID, 30);
    src->listn(false, -1);
    // Without a selection the call must change nothing and must not read a row at -1.
    src->MovetoRoot();
    EXPECT_EQ(outer->ParentFolderID, 0);
}

// OpenFolderRow asks whether a row lies inside the selected folder, at whatever depth. The cases
// cover no selection, the folder itself, a direct and an indirect child, an outsider and a row
// past the end.
TEST_F(SourceEditing, TheInFolderTestFollowsTheSelectedFolderDownward)
{
    const auto top = folderNamed("Top", 30), sub = folderNamed("Sub", 31, 30);
    auto deep = playlistNamed("Deep", 12);
    deep->ParentFolderID = 31;
    const auto other = playlistNamed("Other", 13);
    library({top, sub, deep, other});
    const std::int64_t topRow = src->listnPlaylist(top), deepRow = src->listnPlaylist(deep),
                       otherRow = src->listnPlaylist(other);
    EXPECT_FALSE(src->OpenFolderRow(deepRow)) << "no row selected";
    src->listn(false, topRow);
    // The selected folder does not count as lying inside itself.
    EXPECT_FALSE(src->OpenFolderRow(topRow));
    // Deep is two levels down: its parent 31 is Sub, whose parent 30 is Top.
    EXPECT_TRUE(src->OpenFolderRow(deepRow));
    EXPECT_TRUE(src->OpenFolderRow(src->listnPlaylist(sub)));
    EXPECT_FALSE(src->OpenFolderRow(otherRow));
    EXPECT_FALSE(src->OpenFolderRow(src->CellTag.size()));
    src->listn(false, otherRow);
    EXPECT_FALSE(src->OpenFolderRow(deepRow)) << "a playlist holds nothing";
}

TEST_F(SourceEditing, TheRebuildReloadsTheSourceListWithTheSettingOff)
{
    // The setting is turned off both in the array and in the stored preferences, so it stays off
    // if one is read again from the other.
    prefmo::liboption[2] = 0;
    Globals::Prefs->SetInt(QStringLiteral("liboption2"), 0);
    const auto a = playlistNamed("A", 11);
    library({a});
    const std::int64_t before = src->loads;
    src->RebuildFolders();
    // The rebuild must reload the list exactly once, even though the setting is off.
    EXPECT_EQ(src->loads, before + 1);
    EXPECT_GT(rowOf(a), 0);
}

// The expected parents stand in the same order as the playlists of the tree, one for each.
struct TreeCase {
    const char* what;
    // Per playlist: unique id, parent id, folder flag.
    std::vector<std::tuple<std::int64_t, std::int64_t, bool>> tree;
    // The parent ids after the repair.
    std::vector<std::int64_t> parents;
};

TEST_F(SourceEditing, TheTreeCheckRepairsUnreachablePlaylistsAndEnds)
{
    // A cycle is cut at one place: of two folders naming each other the first moves to the top and
    // the second keeps 30. In the third from last case two folders share id 30, so the second has
    // a real parent and nothing changes. A folder that is its own parent moves to the top and
    // keeps its child.
    const std::vector<TreeCase> cases = {
        {"parent deleted", {{11, 0, false}, {12, 99, false}}, {0, 0}},
        {"parent is no folder", {{11, 0, false}, {12, 11, false}}, {0, 0}},
        {"two folders naming each other", {{30, 31, true}, {31, 30, true}}, {0, 30}},
        {"folder holding a playlist of lower index", {{12, 30, false}, {30, 99, true}}, {0, 0}},
        {"five-folder cycle", {{31, 35, true}, {32, 31, true}, {33, 32, true}, {34, 33, true}, {35, 34, true}},
         {0, 31, 32, 33, 34}},
        {"two folders sharing an id, one inside the other", {{30, 0, true}, {30, 30, true}, {12, 30, false}},
         {0, 30, 30}},
        {"a folder inside itself", {{30, 30, true}, {12, 30, false}}, {0, 30}},
        {"intact tree", {{30, 0, true}, {31, 30, true}, {12, 31, false}}, {0, 30, 31}},
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.what);
        QList<Ref<plitli>> playlists;
        for (const auto& [id, parent, folder] : c.tree) {
            auto p = playlistNamed("P", id);
            p->ParentFolderID = parent;
            p->IsFolder = folder;
            playlists.append(p);
        }
        // The playlists are set directly, without a reload, so the check below is the call that
        // meets the damaged tree.
        tabmodule::curlibp()->playlist = playlists;
        src->ValidatePlaylistParents(false);
        std::vector<std::int64_t> parents;
        // The library holds the same playlist objects, so repairs show up here, still in the order
        // of the case.
        for (const Ref<plitli>& p : playlists)
            parents.push_back(p->ParentFolderID);
        EXPECT_EQ(parents, c.parents);
        // There must be one entry for each playlist, all true, which means that after the repair
        // each can be reached.
        EXPECT_EQ(src->playlistfound, QList<bool>(qsizetype(c.tree.size()), true));
    }
}

TEST_F(SourceEditing, TheTreeCheckRemovesOrRecordsDepthsOnRequest)
{
    // Depths: the folder's content sits at level 0 below a top folder, the
    // sub-folder's at level 1.
    auto top = folderNamed("Top", 30), sub = folderNamed("Sub", 31, 30);
    auto deep = playlistNamed("Deep", 12);
    deep->ParentFolderID = 31;
    auto lost = playlistNamed("Lost", 13);
    lost->ParentFolderID = 77;
    tabmodule::curlibp()->playlist = {top, sub, deep, lost};
    // With true the check removes a playlist that cannot be reached instead of moving it to the
    // top: Lost names parent 77, which no folder has.
    src->ValidatePlaylistParents(true);
    EXPECT_EQ(tabmodule::curlibp()->playlist, (QList<Ref<plitli>>{top, sub, deep}));
    src->ValidatePlaylistParents(false);
    // One entry remains for each of the three playlists that are left.
    EXPECT_EQ(src->playlistfounddeep, (QList<std::int64_t>{1, 1, 1}));

    // With an empty library both lists must be emptied as well, and not keep the three entries of
    // the previous run.
    tabmodule::curlibp()->playlist.clear();
    src->ValidatePlaylistParents(false);
    EXPECT_TRUE(src->playlistfound.isEmpty());
    EXPECT_TRUE(src->playlistfounddeep.isEmpty());
}

TEST_F(SourceEditing, MovingToATopFolderNamesTheNestedPlaylistsToo)
{
    mawra::sourcesextp = New<sourcesext>();
    tabmodule::curlibp()->topfolders = tabmodule::topfolders_init();
    // "Pop" comes first, so that position 1 in the menu is "Rock" and a mix-up with position 0
    // would show.
    for (const char* name : {"Pop", "Rock"})
        tabmodule::curlibp()->topfolders->append(New<topfolder>(QString::fromLatin1(name)));
    auto outer = folderNamed("Outer", 30), inner = folderNamed("Inner", 31, 30);
    inner->ParentFolderID = 30;
    auto deep = playlistNamed("Deep", 12);
    deep->ParentFolderID = 31;
    auto tunes = New<iTunesPlaylistClass>();
    tunes->Name(QStringLiteral("Tunes"));
    tunes->itemvalue.append(New<plit>(New<Song>()));
    library({outer, inner, deep, tunes});
    auto submenu = New<DMenu>();
    submenu->SelectedItemval = 1; // "Rock"

    src->listn(false, src->listnPlaylist(inner));
    mawra::sourcesextp->movetotopfolder(submenu, 0);
    EXPECT_EQ(inner->ParentFolderID, 0);
    EXPECT_EQ(inner->topfolder_id, "Rock");
    // The top folder's name is handed down to the content, while Deep keeps Inner as its parent.
    EXPECT_EQ(deep->topfolder_id, "Rock");
    EXPECT_EQ(deep->ParentFolderID, 31);
    // Outer was the parent of the moved folder and must not be touched.
    EXPECT_TRUE(outer->topfolder_id.isEmpty());

    // An iTunes playlist stays; an editable copy goes to the folder.
    src->listn(false, src->listnPlaylist(tunes));
    mawra::sourcesextp->movetotopfolder(submenu, 0);
    EXPECT_TRUE(tunes->topfolder_id.isEmpty());
    // The four playlists of the start and the new copy make five.
    EXPECT_EQ(tabmodule::playlistcount(), 5);
    Ref<plitli> copy;
    // The copy has the same name as the original, so the object itself is compared too. The
    // conversion gives both sides the same reference type.
    for (const Ref<plitli>& p : tabmodule::curlibp()->playlist)
        if (p->Name() == "Tunes" && p != Ref<plitli>(tunes))
            copy = p;
    // If no copy was made the test has to stop here, since the lines below read from it.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->topfolder_id, "Rock");
    // A last index of 0 means one entry, so the copy took over the content of the iTunes playlist.
    EXPECT_EQ(copy->Ubound(), 0);
    EXPECT_TRUE(Module2::IsEditablePlaylist(copy));
}

} // namespace
