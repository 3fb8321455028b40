// The library record, the catalogue of libraries with its current library,
// the accessors of the current library, and following a playlist's library
// and top folder.
#include "tests/ui/library/librarytabstest.h"

#include "model/lists/itunesplaylistclass.h"
#include "platform/exceptions.h"
#include "model/library/topfolders.h"
#include "model/library/watchedfolders.h"

using platform::New;
using platform::Ref;

namespace {

// Tests here set up their own list of libraries, in the order given and unsorted, with the first
// one current. The panel is not there unless a test asks for it, which matters because several
// catalogue calls throw without it.
class Catalogue : public LibraryTabsTest {
protected:
    static void librariesNamed(std::initializer_list<const char*> names)
    {
        // The base fixture already provides a library, which would otherwise stand before the
        // named ones and shift their indices.
        tabmodule::libraries().clear();
        for (const char* name : names)
            tabmodule::libraries().append(namedLibrary(QString::fromLatin1(name)));
        tabmodule::curlib = 0;
    }
    static QList<QString> topFolderNames(const Ref<plitLibrary>& library)
    {
        QList<QString> names;
        for (const Ref<topfolder>& folder : library->topfolders->item) {
            // Checked for each folder in passing, so the helper suits only lists of built-in top
            // folders.
            EXPECT_TRUE(folder->programtype());
            names.append(folder->name);
        }
        return names;
    }
};

TEST_F(Catalogue, ANewLibraryIsCompleteAndItsDictionaryIsRebuiltFromItsEntries)
{
    const Ref<plitLibrary> library = New<plitLibrary>();
    EXPECT_EQ(library->library->Name(), QStringLiteral("Library"));
    EXPECT_EQ(library->libview->playlist, library->library);
    EXPECT_EQ(library->SearchesPlaylist->Name(), QStringLiteral("Searches"));
    EXPECT_EQ(library->SearchesPlaylistView->playlist, library->SearchesPlaylist);
    EXPECT_EQ(library->tmode, 0);
    // Paths are told apart by letter case, so "/m/A.mp3" and "/m/a.mp3" can be two songs.
    EXPECT_TRUE(library->trackdict->ExactTexts());
    EXPECT_EQ(topFolderNames(library), (QList<QString>{QStringLiteral("All Playlists"), QStringLiteral("Not In Any"), QStringLiteral("-")}));

    const Ref<Song> earlier = song(QStringLiteral("/m/same.mp3"));
    const Ref<Song> later = song(QStringLiteral("/m/same.mp3"));
    // Two entries share a path with another between them. The rebuild goes through the entries in
    // order and a later one overwrites an earlier one, so three entries give two keys and "later"
    // is the song found.
    library->library->itemvalue = {New<plit>(earlier), New<plit>(song(QStringLiteral("/m/other.mp3"))), New<plit>(later)};
    const Ref<platform::Dictionary> before = library->trackdict;
    library->trackdict_refresh();
    // The refresh puts a new dictionary in place and empties the old one. Code that holds on to
    // the dictionary across a refresh is left with an empty one and has to fetch it from the
    // library again.
    EXPECT_NE(library->trackdict, before);
    EXPECT_EQ(before->Count(), 0);
    EXPECT_EQ(library->trackdict->Count(), 2);
    EXPECT_EQ(library->trackdict->Value(QStringLiteral("/m/same.mp3")).ObjectValue<Song>(), later);

    const Ref<plitlivie> view = library->SearchesPlaylistView;
    // A view stays tied to the playlist it was made for. After the playlist is replaced,
    // searchesPlaylistViewn() has to be called, or the view would go on showing the old one.
    library->SearchesPlaylist = New<plitli>();
    library->searchesPlaylistViewn();
    EXPECT_NE(library->SearchesPlaylistView, view);
    EXPECT_EQ(library->SearchesPlaylistView->playlist, library->SearchesPlaylist);

    // A folder of the user's, to show that the next call replaces the whole list and does not
    // merely swap the built-in folders.
    library->topfolders->item.append(New<topfolder>(QStringLiteral("Mine"), 0));
    library->topfolders_setItunesIndicateNotUsable();
    EXPECT_EQ(topFolderNames(library), QList<QString>{QStringLiteral("Playlists")});
}

TEST_F(Catalogue, NewLibrariesTakeTheFirstFreeNumberFromTwo)
{
    withSourcesPanel();
    librariesNamed({"Library", "Zoo"});
    tabmodule::addLibrary();
    // Number 2 is free, and the sort puts "Library 2" before "Zoo". The new library becomes
    // current at its sorted place, index 1, not at the end where a plain append would leave it.
    EXPECT_EQ(libraryNames(), (QList<QString>{QStringLiteral("Library"), QStringLiteral("Library 2"), QStringLiteral("Zoo")}));
    EXPECT_EQ(tabmodule::curlib, 1);
    EXPECT_GE(mawra::sourcesarea->libsRefreshes, 2) << "the sort's selection and the panel's own refresh";

    // "library 2" blocks the number 2 in spite of its small letter, and 3 is the first gap, so the
    // new name is "Library 3" and not one above the highest.
    librariesNamed({"Library", "library 2", "Library 4"});
    tabmodule::curlib = 2;
    tabmodule::addLibrary();
    EXPECT_EQ(libraryNames(),
              (QList<QString>{QStringLiteral("Library"), QStringLiteral("library 2"), QStringLiteral("Library 3"),
                              QStringLiteral("Library 4")}))
        << "names are compared letter case aside";
    // Checked by name because the index proves nothing: it was 2 before, for "Library 4", and is 2
    // again for the new library.
    EXPECT_EQ(tabmodule::libraryPlaylist()->Name(), QStringLiteral("Library 3"));

    // Without the sources panel the library is added, then the refresh fails.
    mawra::sourcesarea = nullptr;
    EXPECT_THROW(tabmodule::addLibrary(), platform::MissingObjectException);
    // The failed refresh does not undo the add: four libraries have become five. A caller that
    // catches the exception must not simply try again.
    EXPECT_EQ(tabmodule::libraries().size(), 5);
}

TEST_F(Catalogue, TheCurrentIndexIsKeptWithinTheLibraries)
{
    librariesNamed({"A", "B", "C"});
    const struct {
        std::int64_t asked;
        qsizetype byN;
        qsizetype byA;
    } cases[] = {{-5, 0, -5}, {99, 2, 2}, {1, 1, 1}};
    for (const auto& c : cases) {
        tabmodule::curlibn(c.asked);
        EXPECT_EQ(tabmodule::curlib, c.byN) << c.asked;
        tabmodule::curliba(c.asked);
        EXPECT_EQ(tabmodule::curlib, c.byA) << c.asked;
    }
    tabmodule::libraries().clear();
    // With no libraries the index becomes 0, not -1. It then points at nothing, and each accessor
    // that goes through the current library throws.
    tabmodule::curlibn(7);
    EXPECT_EQ(tabmodule::curlib, 0);
    EXPECT_THROW(tabmodule::curlibp(), platform::OutOfRangeException);
    EXPECT_THROW(tabmodule::libraryPlaylistView(), platform::OutOfRangeException);
    EXPECT_THROW(tabmodule::CheckForNewFilesArray(), platform::OutOfRangeException);
}

TEST_F(Catalogue, SwitchingLibrariesShowsTheSourcesAnewOnlyWhenTheyExist)
{
    librariesNamed({"A", "B"});
    auto mix = New<plitli>();
    tabmodule::libraries()[1]->playlist = {New<plitli>(), mix};
    // curlibn2 also selects a row in the playlist menu and so cannot do without the panel, whereas
    // the plain curlibn below passes quietly without it.
    EXPECT_THROW(tabmodule::curlibn2(1, mix), platform::MissingObjectException);
    EXPECT_EQ(tabmodule::curlib, 1) << "the index is set before the failure";

    tabmodule::curlibn(0);
    withSourcesPanel();
    tabmodule::curlibn(1);
    EXPECT_EQ(mawra::sourcesarea->libsRefreshes, 1);
    EXPECT_TRUE(reloaded());
    // Row 0 is the library itself, which a plain switch selects.
    EXPECT_EQ(mawra::playlistmenuc->listn(), 0);
    // Drops the record of earlier reloads, so that the next check speaks for curliba alone.
    forgetRows();
    tabmodule::curliba(0);
    EXPECT_FALSE(reloaded()) << "curliba refreshes nothing";
    tabmodule::curlibn2(1, mix);
    // Counted from 0: the library is row 0, the three fixed rows are 1 to 3, the first playlist is
    // 4 and "mix", the second playlist, is 5.
    EXPECT_EQ(mawra::playlistmenuc->listn(), 5)
        << "after the library, the play log, the file browser, the temporary list and the first playlist";
}

TEST_F(Catalogue, TheITunesLibraryIsMadeOnceAndOnlyWithSeveralLibraries)
{
    librariesNamed({"Mine", "Zed"});
    // A tmode of 1 marks the iTunes library. With the preference off the mark is ignored and
    // library 0 is given, whatever it is.
    tabmodule::libraries()[1]->tmode = 1;
    EXPECT_EQ(tabmodule::itunesLibrary(), tabmodule::libraries()[0]) << "\"multiple libs\" off: library 0";

    // With the mark gone and the preference on, no library qualifies, so the call has to make one.
    tabmodule::libraries()[1]->tmode = 0;
    tabmodule::curlib = 1;
    Globals::Prefs->SetInt(QStringLiteral("multiple libs"), 1);
    const Ref<plitLibrary> itunes = tabmodule::itunesLibrary();
    EXPECT_EQ(libraryNames(), (QList<QString>{QStringLiteral("iTunes"), QStringLiteral("Mine"), QStringLiteral("Zed")}));
    EXPECT_EQ(itunes->tmode, 1);
    EXPECT_EQ(topFolderNames(itunes), QList<QString>{QStringLiteral("Playlists")});
    // "iTunes" sorts to the front and moves "Zed" from index 1 to 2; the current index has to
    // follow.
    EXPECT_EQ(tabmodule::libraryPlaylist()->Name(), QStringLiteral("Zed")) << "the current library stays";
    // The second call finds the library by its mark, so the count stays at 3.
    EXPECT_EQ(tabmodule::itunesLibrary(), itunes);
    EXPECT_EQ(tabmodule::libraries().size(), 3);

    tabmodule::libraries().clear();
    Globals::Prefs->SetInt(QStringLiteral("multiple libs"), 0);
    // With the preference off the answer is library 0, and an empty list has none. Nothing is
    // created in that case.
    EXPECT_THROW(tabmodule::itunesLibrary(), platform::OutOfRangeException);
}

TEST_F(Catalogue, ITunesEntriesLeaveOnlyTheOwnLibraryPlaylists)
{
    librariesNamed({"Own", "iTunes"});
    // An id of 0 means that the entry does not come from iTunes. Each call makes a new song, so
    // the two libraries share no objects.
    const auto entryOf = [](std::int64_t itunesId) {
        auto entry = New<plit>(song(QStringLiteral("/m/%1.mp3").arg(itunesId)));
        entry->oso->itunesid = itunesId;
        return entry;
    };
    for (const Ref<plitLibrary>& library : tabmodule::libraries())
        library->library->itemvalue = {entryOf(3), entryOf(0), entryOf(4)};
    tabmodule::libraries()[1]->tmode = 1;
    // Filled by hand, because assigning the entries directly does not touch the dictionary.
    tabmodule::libraries()[0]->trackdict->SetValue(QStringLiteral("/m/3.mp3"), entryOf(3)->oso);
    tabmodule::clearItunesFromOtherLibs();
    // Ids 3 and 4 go and 0 stays, so both the first and the last entry are removed in one pass.
    // The marked library keeps all three.
    EXPECT_EQ(tabmodule::libraries()[0]->library->itemvalue.size(), 1);
    EXPECT_EQ(tabmodule::libraries()[0]->library->itemvalue[0]->iTunesID(), 0);
    EXPECT_EQ(tabmodule::libraries()[1]->library->itemvalue.size(), 3);
    // Only the list is cleaned. The dictionary still knows the path until trackdict_refresh()
    // rebuilds it from the entries, and until then a lookup finds a song that the list no longer
    // has.
    EXPECT_TRUE(tabmodule::libraries()[0]->trackdict->HasKey(QStringLiteral("/m/3.mp3")));
}

TEST_F(Catalogue, RemovingAndSortingKeepTheRightLibraryCurrent)
{
    withSourcesPanel();
    librariesNamed({"A", "B", "C"});
    tabmodule::curlib = 2;
    tabmodule::removeLibrary();
    EXPECT_EQ(libraryNames(), (QList<QString>{QStringLiteral("A"), QStringLiteral("B")}));
    // The last library was current, so index 2 would point past the end and drops to 1. When the
    // first is removed, below, the index stays 0 and now means "B".
    EXPECT_EQ(tabmodule::libraryPlaylist()->Name(), QStringLiteral("B"));

    librariesNamed({"A", "B", "C"});
    tabmodule::removeLibrary();
    EXPECT_EQ(libraryNames(), (QList<QString>{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(tabmodule::curlib, 0);

    librariesNamed({"Only"});
    forgetRows();
    tabmodule::removeLibrary();
    // The last remaining library cannot be removed, which keeps the current index pointing at
    // something.
    EXPECT_EQ(libraryNames(), QList<QString>{QStringLiteral("Only")});
    EXPECT_FALSE(reloaded()) << "nothing is refreshed";

    librariesNamed({"b", "A", "c"});
    tabmodule::curlib = 2;
    tabmodule::sortLibs();
    EXPECT_EQ(libraryNames(), (QList<QString>{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}));
    // "c" is last before and after the sort, so the index stays 2 while the two libraries before
    // it change places.
    EXPECT_EQ(tabmodule::curlib, 2);
    EXPECT_EQ(tabmodule::libraryPlaylist()->Name(), QStringLiteral("c"));
}

TEST_F(Catalogue, LibrariesAreFoundByTheirLibraryPlaylistAsObjects)
{
    librariesNamed({"A", "B", "C"});
    const Ref<plitli> second = tabmodule::libraries()[1]->library;
    EXPECT_EQ(tabmodule::playlistLibIndex(second), 1);
    // A playlist that belongs to no library gives 0, the same answer as for the first library. The
    // result alone does not tell whether the playlist was found, and an equal name does not help.
    EXPECT_EQ(tabmodule::playlistLibIndex(namedLibrary(QStringLiteral("B"))->library), 0);
    tabmodule::selectSongLib(namedLibrary(QStringLiteral("B"))->library);
    EXPECT_EQ(tabmodule::curlib, 0);
    tabmodule::selectSongLib(second);
    EXPECT_EQ(tabmodule::curlib, 1);

    // A path several libraries hold gives the first library's song.
    const QString path = QStringLiteral("/m/shared.mp3");
    const Ref<Song> inFirst = song(path);
    // The third library gets the path first, so the expected result can come only from the order
    // of the libraries, not from the order of filling.
    tabmodule::libraries()[2]->trackdict->SetValue(path, song(path));
    tabmodule::libraries()[0]->trackdict->SetValue(path, inFirst);
    EXPECT_TRUE(tabmodule::trackdicts_haskey(path));
    EXPECT_EQ(tabmodule::trackdicts_value(path), inFirst);
    EXPECT_FALSE(tabmodule::trackdicts_haskey(QStringLiteral("/m/none.mp3")));
    // An unknown path gives a null song rather than an exception, so the result has to be checked
    // before use.
    EXPECT_FALSE(tabmodule::trackdicts_value(QStringLiteral("/m/none.mp3")));
}

TEST_F(Catalogue, TheCurrentLibrarysPlaylistsAndViews)
{
    EXPECT_EQ(tabmodule::uboundPlaylist(), -1);
    EXPECT_EQ(tabmodule::playlistcount(), 0);
    EXPECT_THROW(tabmodule::playlist(0), platform::OutOfRangeException);

    auto folder = New<plitli>();
    folder->IsFolder = true;
    auto inside = New<plitli>();
    // Nesting is kept only as an id in the child. The parent is looked up among the current
    // library's playlists, which is why both have to be appended.
    inside->ParentFolderID = folder->UniqueID;
    tabmodule::playlistAppend(folder);
    tabmodule::playlistAppend(inside);
    EXPECT_TRUE(inside->lastmodified.has_value()) << "stamped as changed";
    EXPECT_EQ(tabmodule::playlistcount(), 2);
    EXPECT_EQ(tabmodule::getparentPlitli(inside), folder);
    EXPECT_FALSE(tabmodule::getparentPlitli(folder)) << "a parent id of 0 has no folder";

    tabmodule::curlibp()->playlistviewvalue = {New<plitlivie>(folder)};
    const Ref<plitlivie> folderView = tabmodule::playlistViewvalue(0);
    tabmodule::PlaylistRemove(0);
    // The remaining playlist moves up to index 0, where the view of the removed folder still sits.
    // From here on the two lists no longer match by index, and whoever removes a playlist has to
    // see to the view as well.
    EXPECT_EQ(tabmodule::playlist(0), inside);
    EXPECT_EQ(tabmodule::playlistViewvalue(0), folderView) << "the view slot is not touched";
    EXPECT_THROW(tabmodule::playlistViewvalue(1), platform::OutOfRangeException);
    EXPECT_THROW(tabmodule::PlaylistRemove(3), platform::OutOfRangeException);
    // A new library has no watched folders yet, so even index 0 is out of range.
    EXPECT_THROW(tabmodule::CheckForNewFilesArrayt(0), platform::OutOfRangeException);
}

// Each test has the panel and one top folder of the user's, "U", appended after the three built-in
// ones and therefore at index 3. Playlists made by playlistIn go into the current library and name
// their top folder by its text.
class TopFolders : public Catalogue {
protected:
    void SetUp() override
    {
        Catalogue::SetUp();
        withSourcesPanel();
        tabmodule::curlibp()->topfolders->item.append(New<topfolder>(QStringLiteral("U"), 0));
    }
    static Ref<plitli> playlistIn(const QString& topFolder)
    {
        auto playlist = New<plitli>();
        playlist->topfolder_id = topFolder;
        tabmodule::playlistAppend(playlist);
        return playlist;
    }
};

TEST_F(TopFolders, AShownPlaylistChoosesTheTopFolderThatListsIt)
{
    // 0 "All Playlists", 1 "Not In Any", 2 "-", 3 U.
    const struct {
        const char* topFolder;
        std::int64_t current;
        std::int64_t after;
    } cases[] = {
        {"U", 0, 0}, {"U", 1, 3}, {"", 3, 1}, {"", 0, 0}, {"Gone", 1, 1}, {"u", 1, 3},
    };
    for (const auto& c : cases) {
        mawra::sourcesextp->currenttopfolder = c.current;
        forgetRows();
        tabmodule::Sametopfolderasplaylist(playlistIn(QString::fromLatin1(c.topFolder)));
        EXPECT_EQ(mawra::sourcesextp->currenttopfolder, c.after) << c.topFolder << " from " << c.current;
        // The rows are read again only if the selection moved; an unchanged top folder costs no
        // reload.
        EXPECT_EQ(reloaded(), c.after != c.current) << c.topFolder;
    }
    mawra::sourcesextp->currenttopfolder = 3;
    tabmodule::Sametopfolderasplaylist(tabmodule::libraryPlaylist());
    EXPECT_EQ(mawra::sourcesextp->currenttopfolder, 3) << "the library playlist changes nothing";
}

TEST_F(TopFolders, AShownPlaylistMakesItsLibraryCurrentWithSeveralLibraries)
{
    tabmodule::libraries().append(namedLibrary(QStringLiteral("Second")));
    tabmodule::libraries().append(namedLibrary(QStringLiteral("Third")));
    auto shared = New<plitli>();
    // The playlist is put into two libraries to show which one wins: the search does not stop at
    // its first match, so index 2 is expected over 1.
    tabmodule::libraries()[1]->playlist.append(shared);
    tabmodule::libraries()[2]->playlist.append(shared);

    tabmodule::SameLibasPlaylist(shared);
    EXPECT_EQ(tabmodule::curlib, 0) << "\"multiple libs\" off";

    Globals::Prefs->SetInt(QStringLiteral("multiple libs"), 1);
    tabmodule::SameLibasPlaylist(shared);
    EXPECT_EQ(tabmodule::curlib, 2) << "of several holding it, the last";
    // A library's own song list counts as belonging to it, not just the playlists in its list.
    tabmodule::SameLibasPlaylist(tabmodule::libraries()[1]->library);
    EXPECT_EQ(tabmodule::curlib, 1);
    tabmodule::SameLibasPlaylist(New<plitli>());
    EXPECT_EQ(tabmodule::curlib, 1) << "a playlist in no library";

    tabmodule::libraries()[0]->tmode = 1;
    mawra::sourcesextp->currenttopfolder = 2;
    // This playlist is in no library's list. Its type alone leads to the library marked with tmode
    // 1, here index 0.
    tabmodule::SameLibasPlaylist(New<iTunesPlaylistClass>());
    EXPECT_EQ(tabmodule::curlib, 0) << "an iTunes playlist: the iTunes library";
    EXPECT_EQ(mawra::playlistmenuc->listn(), 0);
}

TEST_F(TopFolders, AFolderSpreadsItsTopFolderToEverythingInsideOnceEvenInACycle)
{
    const auto folderIn = [](const Ref<plitli>& parent) {
        auto playlist = New<plitli>();
        playlist->IsFolder = true;
        playlist->ParentFolderID = parent ? parent->UniqueID : 0;
        tabmodule::playlistAppend(playlist);
        return playlist;
    };
    const Ref<plitli> top = folderIn(nullptr);
    top->topfolder_id = QStringLiteral("U");
    const Ref<plitli> sub = folderIn(top);
    const Ref<plitli> deep = folderIn(sub);
    // Made as a folder by the helper and turned into a plain playlist here, so that the contents
    // hold both kinds, two levels below "top".
    deep->IsFolder = false;
    const Ref<plitli> outside = folderIn(nullptr);

    // With 99 as the second argument nothing is spread, with 100 the whole content is.
    tabmodule::playlist_applytofoldercontents(top, 99);
    EXPECT_TRUE(sub->topfolder_id.isEmpty());
    tabmodule::playlist_applytofoldercontents(top, 100);
    EXPECT_EQ(sub->topfolder_id, QStringLiteral("U"));
    // "deep" is reached only through "sub", so the spreading goes down through all levels and not
    // just to the direct children.
    EXPECT_EQ(deep->topfolder_id, QStringLiteral("U"));
    EXPECT_TRUE(outside->topfolder_id.isEmpty());

    // Two folders inside each other, as a damaged playlist file can have it.
    const Ref<plitli> a = folderIn(nullptr);
    const Ref<plitli> b = folderIn(a);
    // Closes the circle: a lies in b and b in a. Without a note of the folders already visited,
    // the walk down would never end.
    a->ParentFolderID = b->UniqueID;
    a->topfolder_id = QStringLiteral("Loop");
    tabmodule::playlist_applytofoldercontents(a, 100);
    EXPECT_EQ(b->topfolder_id, QStringLiteral("Loop"));
    EXPECT_EQ(a->topfolder_id, QStringLiteral("Loop"));
}

} // namespace
