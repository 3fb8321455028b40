// Loading the source list: the fixed row order from the library, its
// special views, the play log and its sessions, the program's own lists and
// the library's playlists and folders; restoring the selection and the
// fall-back for a row outside the rows.
#include "sourcelisttest.h"

using namespace sourcelisttest;
using platform::New;
using platform::Ref;
using Texts = QList<QString>;

namespace {

// Each test fills the library through addPlaylist and the global switches, calls LoadList, and
// reads the result back as "name/depth" texts from rows() or from the parallel row arrays CellTag
// and MyRowPocture. While the library and the play log are closed and no duplicates row exists,
// rows 0 to 3 are fixed, so the library's own playlists are read from row 4 on. Views that the
// list shows are recorded in loaded, which separates a silently restored selection from one that
// acts like a user's choice. Option and IsOpen changes take effect at the next LoadList, so every
// change is followed by a new load.
class SourceListLoad : public Fixture {};

} // namespace

TEST_F(SourceListLoad, AnEmptyLibraryListsExactlyFourRows)
{
    // Row -1 lies outside the rows and no view was selected before, so this load ends without a
    // selection.
    sources->LoadList(-1, false);
    EXPECT_EQ(rows(), (Texts{"Library/0", "Play Log/0", "File Browser/0", "Temp Playlist/0"}));
    EXPECT_EQ(sources->ListCount(), 4);
    EXPECT_EQ(sources->CellTag, sources->plits);
    EXPECT_EQ(sources->CellTag[0], tabmodule::libraryPlaylistView());
    EXPECT_EQ(sources->CellTag[2], Globals::filebrowserlistview);
    EXPECT_EQ(sources->CellTag[3], Globals::DrawerListTempView);
    // The folder flag does not depend on the open state or on content: the library and the play
    // log carry it here while closed and without rows below them.
    const QList<bool> folders{sources->MyRowPocture[0]->Folder, sources->MyRowPocture[1]->Folder,
                              sources->MyRowPocture[2]->Folder, sources->MyRowPocture[3]->Folder};
    EXPECT_EQ(folders, (QList<bool>{true, true, false, false}));
    EXPECT_EQ(sources->listn(), -1);
    EXPECT_TRUE(sources->loaded.isEmpty()) << "loading shows nothing by itself";

    // A second load rebuilds the same rows rather than adding to them.
    sources->LoadList(-1, false);
    EXPECT_EQ(sources->ListCount(), 4);
    EXPECT_EQ(sources->MyRowPocture.size(), 4);
}

TEST_F(SourceListLoad, TheOpenLibraryListsItsSpecialViewsByTheOptions)
{
    tabmodule::libraryPlaylist()->IsOpen = true;
    const struct {
        std::int64_t groups, folders;
        Texts below;
    } cases[] = {
        {1, 1, {"Artist/1", "Album/1", "Genre/1", "Folders/1", "Searches/1", "Last Added/1"}},
        {0, 1, {"Folders/1", "Searches/1", "Last Added/1"}},
        {1, 0, {"Artist/1", "Album/1", "Genre/1", "Searches/1", "Last Added/1"}},
        {0, 0, {"Searches/1", "Last Added/1"}},
    };
    for (const auto& c : cases) {
        // Option 1 switches Artist, Album and Genre together and option 2 switches Folders alone;
        // Searches and Last Added stay in all four cases.
        prefmo::liboption[1] = c.groups;
        prefmo::liboption[2] = c.folders;
        sources->LoadList(-1, false);
        const Texts all = rows();
        EXPECT_EQ(all.first(), QStringLiteral("Library/0"));
        EXPECT_EQ(all.mid(1, c.below.size()), c.below) << c.groups << c.folders;
        // The rows after the special views move with their number: with six of them Play Log
        // stands at row 7, with two at row 3.
        EXPECT_EQ(all.mid(1 + c.below.size()), (Texts{"Play Log/0", "File Browser/0", "Temp Playlist/0"}));
    }
    // This relies on the last case, {0, 0}: with both options off, Searches is the first row below
    // the library.
    EXPECT_EQ(sources->CellTag[1], tabmodule::SearchesPlaylistView());
}

TEST_F(SourceListLoad, TheOpenPlayLogListsItsSessionsNewestFirst)
{
    for (const char* name : {"A", "B", "C"}) {
        auto session = Module2::NewLockedPlaylist(QString::fromLatin1(name));
        session->Name(QString::fromLatin1(name));
        // Sessions are appended oldest first, so the list has to walk them backwards to give C, B,
        // A.
        LogModule::SessionLog.append(session);
    }
    sources->LoadList(-1, false);
    EXPECT_EQ(sources->ListCount(), 4) << "a closed play log lists no session";
    Globals::RecentlyPlayed->IsOpen = true;
    sources->LoadList(-1, false);
    EXPECT_EQ(rows().mid(1, 4), (Texts{"Play Log/0", "C/1", "B/1", "A/1"}));
}

TEST_F(SourceListLoad, TheDuplicatesRowIsListedOnlyWhileItHasEntries)
{
    prefmo::duplTempList = Module2::NewEditPlaylist();
    prefmo::duplTempList->Name(QStringLiteral("Duplicates"));
    // List and view both exist from here on, so the missing row after the next load comes from the
    // empty list alone.
    prefmo::duplTempListView = New<plitlivie>(prefmo::duplTempList);
    sources->LoadList(-1, false);
    EXPECT_EQ(rowOf(prefmo::duplTempList), -1);
    prefmo::duplTempList->itemvalue.append(New<plit>());
    sources->LoadList(-1, false);
    EXPECT_EQ(rows(), (Texts{"Library/0", "Play Log/0", "File Browser/0", "Duplicates/0", "Temp Playlist/0"}));
}

TEST_F(SourceListLoad, OwnPlaylistsFollowByNameAndByTheTopFolderOptions)
{
    auto folder = addPlaylist(QStringLiteral("Folder"), true);
    // Folders are linked by number: "Inside" names 500 as its parent, which makes it content of
    // this folder.
    folder->UniqueID = 500;
    addPlaylist(QStringLiteral("zeta"));
    addPlaylist(QStringLiteral("Inside"), false, 500);
    addPlaylist(QStringLiteral("Alpha"));
    sources->LoadList(-1, false);
    EXPECT_EQ(rows().mid(4), (Texts{"Alpha/0", "Folder/0", "zeta/0"})) << "sorted by name, a closed folder's content hidden";
    EXPECT_TRUE(sources->MyRowPocture[5]->Folder);

    mawra::sourcesextp->listplaylistswithoutfolders = true;
    sources->LoadList(-1, false);
    EXPECT_EQ(rows().mid(4), (Texts{"Alpha/0", "Inside/0", "zeta/0"})) << "flat: no folder, the content at depth 0";

    // With the iTunes playlists shown, "All Playlists" lists no own playlist.
    mawra::sourcesextp->listplaylistswithoutfolders = false;
    Globals::ShowiTunesPlaylistsValue = true;
    Globals::useituneslibrary = true;
    sources->LoadList(-1, false);
    EXPECT_EQ(sources->ListCount(), 4);
    // The iTunes switches stay on, so this value alone brings the three rows back; "Inside"
    // remains hidden because its folder is closed.
    mawra::sourcesextp->currenttopfolder = 1;
    sources->LoadList(-1, false);
    EXPECT_EQ(rows().mid(4), (Texts{"Alpha/0", "Folder/0", "zeta/0"})) << "\"Not In Any\" lists them";
}

TEST_F(SourceListLoad, AnOpenFolderListsItsContentButNotThatOfAClosedSubfolder)
{
    auto f1 = addPlaylist(QStringLiteral("F1"), true);
    f1->UniqueID = 11;
    f1->IsOpen = true;
    auto f2 = addPlaylist(QStringLiteral("F2"), true, 11);
    f2->UniqueID = 12;
    auto p = addPlaylist(QStringLiteral("P"), false, 12);
    sources->LoadList(-1, false);
    EXPECT_EQ(rows().mid(4), (Texts{"F1/0", "F2/1"}));
    // F1 being open is not enough: P hangs under F2, and a closed folder ends the descent at its
    // own row.
    EXPECT_EQ(rowOf(p), -1);
    f2->IsOpen = true;
    sources->LoadList(-1, false);
    EXPECT_EQ(rows().mid(4), (Texts{"F1/0", "F2/1", "P/2"}));
}

TEST_F(SourceListLoad, AFolderCycleListsEachFolderOnceUnderTheLowestIndex)
{
    // Five open folders whose parents run round in a ring: 1 in 5, 2 in 1,
    // 3 in 2, 4 in 3, 5 in 4. Names keep the index order after sorting.
    for (int i = 1; i <= 5; ++i) {
        // The first folder names parent 5 before a folder with that number exists; the ring is
        // closed once the fifth gets its id.
        auto f = addPlaylist(QStringLiteral("Ring %1").arg(i), true, i == 1 ? 5 : i - 1);
        f->UniqueID = i;
        f->IsOpen = true;
    }
    // No folder of the ring is at the top level, so listing only from parentless folders would
    // show none of them, and following the content without a stop would never end.
    sources->LoadList(-1, false);
    const Texts listed = rows().mid(4);
    ASSERT_EQ(listed.size(), 5) << listed.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(listed.first(), QStringLiteral("Ring 1/0"));
    // Each step down the ring adds one to the depth, from "Ring 1/0" to "Ring 5/4"; together with
    // the size of 5 this rules out repeats.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(listed.count(QStringLiteral("Ring %1/%2").arg(i).arg(i - 1)), 1) << i;
}

TEST_F(SourceListLoad, TwoFoldersSharingAnIdListWithoutHanging)
{
    auto a = addPlaylist(QStringLiteral("A"), true);
    a->UniqueID = 7;
    a->IsOpen = true;
    // Parent 7 matches A and also B itself, so B can be found as its own content.
    auto b = addPlaylist(QStringLiteral("B"), true, 7);
    b->UniqueID = 7;
    b->IsOpen = true;
    sources->LoadList(-1, false);
    const Texts listed = rows().mid(4);
    // Only bounds are checked: both folders must appear, and two folders listed at most twice give
    // 4 rows.
    EXPECT_GE(listed.size(), 2);
    EXPECT_LE(listed.size(), 4) << "each folder at most twice";
    EXPECT_EQ(listed.first(), QStringLiteral("A/0"));
}

TEST_F(SourceListLoad, ARowOutsideTheRowsFallsBackToThePreviousView)
{
    auto mix = addPlaylist(QStringLiteral("Mix"));
    sources->LoadList(-1, false);
    // Choosing the row this way shows its view, which is the one entry in loaded that the later
    // checks count from.
    sources->listn(false, 4);
    ASSERT_EQ(sources->loaded.size(), 1);
    const Ref<plitlivie> mixView = sources->CellTag[4];
    // A playlist sorted in before it moves its row.
    addPlaylist(QStringLiteral("Early"));
    // With "Early" there are six rows, 0 to 5, so 6 is the first row past the end.
    for (const std::int64_t row : {std::int64_t(-5), std::int64_t(-1), std::int64_t(6), std::int64_t(1000)}) {
        sources->LoadList(row, false);
        // "Early" takes row 4 and pushes "Mix" to 5; the selection follows the view, not the old
        // row number.
        EXPECT_EQ(sources->listn(), 5) << row;
        EXPECT_EQ(sources->CellTag[5], mixView) << row;
        // The flag must be off again after the load, since a reload does nothing while it is set.
        EXPECT_FALSE(sources->IgnoreChange);
    }
    EXPECT_EQ(sources->loaded.size(), 1) << "restoring the selection shows nothing again";
    EXPECT_EQ(sources->ScrollPosition(), 0);
    (void)mix;
}

TEST_F(SourceListLoad, ARowWithinTheRowsIsChosenAsByTheUser)
{
    addPlaylist(QStringLiteral("Mix"));
    sources->LoadList(-1, false);
    // Row 4 exists now, so it is selected and its view shown; the load before it selected nothing,
    // which leaves exactly one entry in loaded.
    sources->LoadList(4, true);
    EXPECT_EQ(sources->listn(), 4);
    ASSERT_EQ(sources->loaded.size(), 1);
    EXPECT_EQ(sources->loaded[0], sources->CellTag[4]);
    EXPECT_EQ(sources->lastselectedplaylist, sources->CellTag[4]->playlist);
}

TEST_F(SourceListLoad, WithoutThePreviousViewTheRowTheLibraryListShowsIsTaken)
{
    auto first = addPlaylist(QStringLiteral("First"));
    sources->LoadList(-1, false);
    sources->shownInTlist = sources->CellTag[4];
    sources->LoadList(-1, false);
    EXPECT_EQ(sources->listn(), 4) << "nothing was selected: the library list's view is";
    EXPECT_TRUE(sources->loaded.isEmpty());
    // Four fixed rows and "First" make five, the least number of times the owner must have been
    // asked.
    EXPECT_GE(sources->openIntlistAsked, 5);
    (void)first;
}

TEST_F(SourceListLoad, AReloadWhileChangesAreIgnoredDoesNothing)
{
    sources->LoadList(-1, false);
    addPlaylist(QStringLiteral("Mix"));
    sources->IgnoreChange = true;
    sources->LoadList(-1, false);
    EXPECT_EQ(sources->ListCount(), 4);
    sources->IgnoreChange = false;
}

TEST_F(SourceListLoad, RowsAreAddedOnlyWithTheirViews)
{
    sources->LoadList(-1, false);
    // The four views of the load already have their rows, so there is none left for a fifth.
    sources->AddRow(true);
    EXPECT_EQ(sources->ListCount(), 4);
    // This empties the rows and both row arrays together, but not plits, so CellTag and plits
    // differ until the next load.
    sources->DeleteAllRows(false);
    EXPECT_EQ(sources->ListCount(), 0);
    EXPECT_TRUE(sources->CellTag.isEmpty());
    EXPECT_TRUE(sources->MyRowPocture.isEmpty());
    EXPECT_EQ(sources->plits.size(), 4) << "the views stay until the next load";
}
