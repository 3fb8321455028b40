// Playlists and songs carried from the current library (0) into library 1:
// a root playlist and a folder tree with their ids and links, an iTunes
// playlist as an own copy, looping folder links, a failing move, and the
// songs of the library list, each library's tracks by exact path.
#include "tests/ui/library/librarytabstest.h"

#include "model/lists/itunesplaylistclass.h"
#include "platform/exceptions.h"
#include "model/library/libfunctions.h"
#include "ui/library/tabs/librarymoves.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Builds playlists and tracks directly in two libraries, selects what is to go in the source list
// or the track list, runs one move and compares both libraries afterwards. The moves take what
// they carry from the selection and only the target's index as an argument, so selecting must come
// first. The index of the current library is shared state that the track helper switches for a
// moment and that the tests expect to be 0 again after a move, even a failed one.
class LibraryMoves : public LibraryTabsTest {
protected:
    // The second library is appended after the base setup, which must leave exactly one library
    // for there() to find this one at index 1. Both track lists are made new for each test, so no
    // rows or selection carry over.
    void SetUp() override
    {
        LibraryTabsTest::SetUp();
        withSourcesPanel();
        tabmodule::libraries().append(namedLibrary(QStringLiteral("Second")));
        mawra::tlist = New<songListsc>();
        mawra::tlist->Construct();
        mawra::sublist = New<songListsc>();
        mawra::sublist->Construct();
        mawra::sublist->Current = New<plitlivie>(Globals::MasterPlaylist);
    }

    // Both helpers return a reference into the list of libraries. Appending to that list may move
    // its elements, so such a reference should not be held across it.
    static const Ref<plitLibrary>& here() { return tabmodule::libraries()[0]; }
    static const Ref<plitLibrary>& there() { return tabmodule::libraries()[1]; }

    // A song added to the library through the program's one road in.
    static Ref<Song> track(const Ref<plitLibrary>& library, const QString& path)
    {
        // The add call takes no library and works on the current one, so the index is switched
        // around it and set back. The library must be in the list, since indexOf() gives -1 for a
        // stranger.
        const qsizetype current = tabmodule::curlib;
        tabmodule::curlib = tabmodule::libraries().indexOf(library);
        const Ref<Song> made = song(path);
        // The title becomes the part after the last slash, "a.mp3" for "/m/a.mp3".
        made->titlevalue = path.section(QLatin1Char('/'), -1);
        LibFunctions::AddTrackToDB(made, false, false, 0);
        tabmodule::curlib = current;
        return made;
    }
    // Appends at the end without sorting and wraps each song in a fresh entry. The songs are not
    // added to the library's own tracks; a test calls track() for that. A parent of 0 means the
    // root.
    static Ref<plitli> playlistIn(const Ref<plitLibrary>& library, const QString& name,
                                  const QList<Ref<Song>>& songs = {}, bool folder = false, std::int64_t parent = 0)
    {
        auto made = Module2::NewEditPlaylist();
        made->Name(name);
        made->IsFolder = folder;
        made->ParentFolderID = parent;
        for (const Ref<Song>& s : songs)
            made->itemvalue.append(New<plit>(s));
        library->playlist.append(made);
        return made;
    }
    // The names of the library's playlists, in its order (the source list
    // sorts the current library's playlists by name as it loads them).
    static QList<QString> names(const Ref<plitLibrary>& library)
    {
        QList<QString> shown;
        for (const Ref<plitli>& p : library->playlist)
            shown.append(p->Name());
        return shown;
    }
    static QList<QString> paths(const Ref<plitli>& playlist)
    {
        QList<QString> shown;
        for (const Ref<plit>& entry : playlist->itemvalue)
            shown.append(entry->Path());
        return shown;
    }
    // The playlist source list's row of the playlist, -1 when none.
    static qsizetype rowOf(const Ref<plitli>& playlist)
    {
        // Compares the objects and not their ids, so the right row is found even when two
        // playlists share an id.
        const Ref<SourceListbox>& sources = mawra::playlistmenuc;
        for (qsizetype r = 0; r < sources->CellTag.size(); ++r)
            if (sources->CellTag[r]->playlist == playlist)
                return r;
        return -1;
    }
    // Shows the current library in the source list and selects the row of
    // the playlist, as a click would.
    static void select(const Ref<plitli>& playlist)
    {
        // The rows are rebuilt first because the tests put playlists straight into the library,
        // behind the list's back. The assertion below ends only this helper: the calling test goes
        // on with whatever was selected before.
        mawra::playlistmenuc->LoadList(-1, false);
        const qsizetype row = rowOf(playlist);
        ASSERT_GE(row, 0) << playlist->Name().toStdString() << " is listed";
        mawra::playlistmenuc->listn(false, row);
    }
};

TEST_F(LibraryMoves, ARootPlaylistJoinsTheOtherLibrarySortedWithTheTracksItLacked)
{
    const Ref<Song> a = track(here(), QStringLiteral("/m/a.mp3"));
    const Ref<Song> b = track(here(), QStringLiteral("/m/b.mp3"));
    // The target gets its own song object for a path that the moving playlist also holds, so only
    // "/m/b.mp3" is new to it.
    track(there(), QStringLiteral("/m/a.mp3"));
    playlistIn(there(), QStringLiteral("alpha"));
    // The mixed letter case matters: an order by character code would put "Middle" and "Zulu"
    // before "alpha".
    playlistIn(there(), QStringLiteral("Zulu"));
    const Ref<plitli> moving = playlistIn(here(), QStringLiteral("Middle"), {a, b});
    playlistIn(here(), QStringLiteral("Stays"));
    const std::int64_t id = moving->UniqueID;
    select(moving);

    tabmodule::movePlaylistBetweenLibraries(1);

    EXPECT_EQ(tabmodule::curlib, 0);
    EXPECT_EQ(names(here()), QList<QString>{QStringLiteral("Stays")});
    EXPECT_EQ(rowOf(moving), -1) << "the source list shows the current library anew";
    EXPECT_GE(rowOf(here()->playlist[0]), 0);
    EXPECT_EQ(names(there()), (QList<QString>{QStringLiteral("alpha"), QStringLiteral("Middle"), QStringLiteral("Zulu")}))
        << "sorted by name, letter case aside";
    EXPECT_EQ(there()->playlist[1], moving) << "the object itself";
    EXPECT_EQ(moving->UniqueID, id);
    EXPECT_EQ(paths(moving), (QList<QString>{QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")}));
    EXPECT_EQ(paths(there()->library), (QList<QString>{QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")}))
        << "only the track it lacked was added";
    EXPECT_TRUE(there()->trackdict->HasKey(QStringLiteral("/m/b.mp3")));
    EXPECT_EQ(paths(here()->library), (QList<QString>{QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")}))
        << "the tracks stay here too";
    // The count guards the dictionary as well as the track list: carrying tracks over must not
    // take them out of the source.
    EXPECT_EQ(here()->trackdict->Count(), 2);
}

TEST_F(LibraryMoves, APlaylistLeavesItsFolderForTheRootAndAFolderTakesItsTreeAlong)
{
    // The tree is Crates with House and Old inside, and Disco inside Old. Elsewhere lies at the
    // root and must stay behind in both moves.
    const Ref<plitli> crates = playlistIn(here(), QStringLiteral("Crates"), {}, true);
    const Ref<plitli> house = playlistIn(here(), QStringLiteral("House"), {}, false, crates->UniqueID);
    const Ref<plitli> old = playlistIn(here(), QStringLiteral("Old"), {}, true, crates->UniqueID);
    const Ref<plitli> disco = playlistIn(here(), QStringLiteral("Disco"), {}, false, old->UniqueID);
    playlistIn(here(), QStringLiteral("Elsewhere"));
    // The folders are opened so that the playlists inside them get rows of their own, which
    // select() needs to find House.
    crates->IsOpen = old->IsOpen = true;
    const std::int64_t cratesId = crates->UniqueID;
    const std::int64_t oldId = old->UniqueID;

    // A playlist inside a folder lands at the root; the folder stays.
    select(house);
    tabmodule::movePlaylistBetweenLibraries(1);
    EXPECT_EQ(names(here()), (QList<QString>{QStringLiteral("Crates"), QStringLiteral("Disco"), QStringLiteral("Elsewhere"),
                                             QStringLiteral("Old")}));
    EXPECT_EQ(names(there()), QList<QString>{QStringLiteral("House")});
    // Its former folder does not exist in the other library, so the link is cut rather than
    // carried along.
    EXPECT_EQ(house->ParentFolderID, 0);

    // The folder goes with everything below it, ids and links unchanged.
    select(crates);
    tabmodule::movePlaylistBetweenLibraries(1);
    EXPECT_EQ(names(here()), QList<QString>{QStringLiteral("Elsewhere")});
    // House is there from the first move; this one brought Crates, Old and Disco.
    EXPECT_EQ(names(there()), (QList<QString>{QStringLiteral("Crates"), QStringLiteral("Disco"), QStringLiteral("House"),
                                              QStringLiteral("Old")}));
    EXPECT_EQ(crates->UniqueID, cratesId);
    EXPECT_EQ(old->UniqueID, oldId);
    EXPECT_EQ(old->ParentFolderID, cratesId);
    EXPECT_EQ(disco->ParentFolderID, oldId);
}

TEST_F(LibraryMoves, AnITunesPlaylistGivesAnOwnCopyAndAnITunesFolderNothing)
{
    here()->tmode = 1;
    const Ref<Song> a = track(here(), QStringLiteral("/m/a.mp3"));
    auto itunes = New<iTunesPlaylistClass>();
    itunes->Name(QStringLiteral("Mix"));
    // Two separate entries of one song, to show that the copy keeps both while the other library
    // gains a single track.
    itunes->itemvalue = {New<plit>(a), New<plit>(a)};
    auto folder = New<iTunesPlaylistClass>();
    folder->Name(QStringLiteral("iTunes Folder"));
    folder->IsFolder = true;
    here()->playlist = {itunes, folder};
    // Adds the row by hand and selects it as the last one, in place of select(), which would load
    // the whole list anew. That keeps the row count under the test's control for the check that
    // nothing was refreshed.
    const auto addRow = [](const Ref<plitli>& playlist) {
        mawra::playlistmenuc->AddRow(New<plitlivie>(playlist), nullptr, 0, playlist->IsFolder);
        mawra::playlistmenuc->listn(false, mawra::playlistmenuc->ListCount() - 1);
    };

    addRow(folder);
    const qsizetype rows = mawra::playlistmenuc->ListCount();
    tabmodule::movePlaylistBetweenLibraries(1);
    EXPECT_TRUE(there()->playlist.isEmpty());
    EXPECT_EQ(here()->playlist.size(), 2);
    EXPECT_EQ(mawra::playlistmenuc->ListCount(), rows) << "nothing refreshed";

    addRow(itunes);
    tabmodule::movePlaylistBetweenLibraries(1);
    // The order differs from the one set above because the refresh after a successful move sorts
    // by name, "iTunes Folder" before "Mix".
    EXPECT_EQ(here()->playlist, (QList<Ref<plitli>>{folder, itunes})) << "the iTunes library keeps its playlist";
    ASSERT_EQ(there()->playlist.size(), 1);
    const Ref<plitli> copy = there()->playlist[0];
    EXPECT_FALSE(Module2::IsiTunesPlaylist(copy));
    EXPECT_TRUE(Module2::IsEditablePlaylist(copy));
    EXPECT_EQ(copy->Name(), QStringLiteral("Mix"));
    EXPECT_NE(copy->UniqueID, itunes->UniqueID);
    ASSERT_EQ(copy->itemvalue.size(), 2);
    EXPECT_NE(copy->itemvalue[0], itunes->itemvalue[0]) << "copies of the entries";
    // The entries are new but the song object is shared between both libraries.
    EXPECT_EQ(copy->itemvalue[0]->oso, a);
    EXPECT_EQ(itunes->itemvalue.size(), 2);
    EXPECT_EQ(paths(there()->library), QList<QString>{QStringLiteral("/m/a.mp3")});
}

TEST_F(LibraryMoves, FolderLinksThatLoopBackMoveEachPlaylistOnce)
{
    // "Loop" claims the id of "Top" while it lies inside "Inner", which lies
    // inside "Top": walking the folders down comes back to "Inner".
    const Ref<plitli> top = playlistIn(here(), QStringLiteral("Top"), {}, true);
    const Ref<plitli> inner = playlistIn(here(), QStringLiteral("Inner"), {}, true, top->UniqueID);
    const Ref<plitli> loop = playlistIn(here(), QStringLiteral("Loop"), {}, true, inner->UniqueID);
    // Set only after Inner and Loop have their parents. Inner now counts as a child of both Top
    // and Loop, so the walk goes Top, Inner, Loop, Inner and would not end if it did not remember
    // what it had visited.
    loop->UniqueID = top->UniqueID;
    playlistIn(here(), QStringLiteral("Stays"));
    select(top);

    tabmodule::movePlaylistBetweenLibraries(1);

    EXPECT_EQ(names(there()), (QList<QString>{QStringLiteral("Inner"), QStringLiteral("Loop"), QStringLiteral("Top")}));
    EXPECT_EQ(names(here()), QList<QString>{QStringLiteral("Stays")});
    EXPECT_EQ(tabmodule::curlib, 0);
}

TEST_F(LibraryMoves, AFailingMoveSetsTheCurrentLibraryBackAndReportsTheFailure)
{
    // An entry without a song fails the adding of the tracks.
    const Ref<plitli> broken = playlistIn(here(), QStringLiteral("Broken"));
    // The playlist itself is valid and can be selected; only its entry lacks a song, so the
    // failure comes partway through the move.
    broken->itemvalue.append(New<plit>());
    select(broken);
    EXPECT_THROW(tabmodule::movePlaylistBetweenLibraries(1), platform::MissingObjectException);
    EXPECT_EQ(tabmodule::curlib, 0);
    // The playlist has changed sides before its tracks are added, and the failure does not undo
    // that.
    EXPECT_EQ(names(there()), QList<QString>{QStringLiteral("Broken")}) << "what was done stays";

    // No selection: nothing happens.
    mawra::playlistmenuc->listn(false, -1);
    // Gives the current library a playlist again, as the broken one has left it, so that a move
    // without a selection would have something to take by mistake.
    playlistIn(here(), QStringLiteral("Unselected"));
    tabmodule::movePlaylistBetweenLibraries(1);
    EXPECT_EQ(names(here()), QList<QString>{QStringLiteral("Unselected")});
}

TEST_F(LibraryMoves, SongsJoinTheOtherLibraryUnlessItHoldsTheExactPathAndAllSelectedRowsLeave)
{
    // The adding order fixes the row numbers used below: a, A, b, c, d. Two of the paths differ
    // only in letter case.
    for (const char* path : {"/m/a.mp3", "/m/A.mp3", "/m/b.mp3", "/m/c.mp3", "/m/d.mp3"})
        track(here(), QString::fromLatin1(path));
    // The same track in two rows.
    here()->library->itemvalue.insert(3, New<plit>(here()->library->itemvalue[2]->oso));
    const Ref<Song> heldA = track(there(), QStringLiteral("/m/a.mp3"));
    const Ref<Song> heldC = track(there(), QStringLiteral("/m/c.mp3"));
    // Holding the entry keeps it alive after its row has left, so the later comparison with the
    // entry in the other library is between two living objects.
    const Ref<plit> bRow = here()->library->itemvalue[2];
    const Ref<Song> b = bRow->oso;
    mawra::tlist->Current = here()->libview;
    mawra::tlist->Load(0);
    ASSERT_EQ(mawra::tlist->ListCount(), 6);
    // The arguments are a first row and a count: rows 0 to 4 are selected and d, in row 5, is not.
    mawra::tlist->SetSelection(0, 5);

    tabmodule::moveSongsBetweenLibraries(1);

    // The two tracks held before keep their places, and the newcomers follow in the order of the
    // selection.
    EXPECT_EQ(paths(there()->library), (QList<QString>{QStringLiteral("/m/a.mp3"), QStringLiteral("/m/c.mp3"),
                                                       QStringLiteral("/m/A.mp3"), QStringLiteral("/m/b.mp3")}))
        << "a path in other letters is another track; the one selected twice joins once";
    EXPECT_EQ(there()->trackdict->Value(QStringLiteral("/m/b.mp3")).ObjectValue<Song>(), b);
    // The song already held stays registered under its path; the one from the current library with
    // the same path does not replace it.
    EXPECT_EQ(there()->trackdict->Value(QStringLiteral("/m/a.mp3")).ObjectValue<Song>(), heldA);
    EXPECT_EQ(there()->trackdict->Value(QStringLiteral("/m/c.mp3")).ObjectValue<Song>(), heldC);
    EXPECT_NE(there()->library->itemvalue[3], bRow) << "copies join";
    EXPECT_EQ(there()->library->itemvalue[3]->oso, b);
    // The rows of a and c leave as well, although the other library already had those paths and
    // took nothing from them.
    EXPECT_EQ(paths(here()->library), QList<QString>{QStringLiteral("/m/d.mp3")}) << "every selected row left";
    EXPECT_EQ(mawra::tlist->ListCount(), 1);
    EXPECT_EQ(tabmodule::curlib, 0);
}

} // namespace
