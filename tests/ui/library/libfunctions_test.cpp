// A song enters a library by one road and leaves it by another: one song per
// path, fed to the library playlist, the groupings, "Folders" and "Last
// Added"; and the passes over the whole library.
#include "tests/ui/library/librarytabstest.h"

#include "model/library/folderstructure.h"
#include "model/library/groupingmodule.h"
#include "model/library/groupplaylists.h"
#include "model/library/libfunctions.h"
#include "ui/library/panels/playlistviews.h"

#include <optional>

using platform::New;
using platform::Ref;

namespace {

// Each test starts with one library, empty lists and groupings, and both of the list options below
// switched on. The two accessors ask tabmodule on every call, so after a change of the current
// library they answer for the new one.
class LibraryRoad : public LibraryTabsTest {
protected:
    void SetUp() override
    {
        LibraryTabsTest::SetUp();
        // Set after the base SetUp so that nothing there can replace it. Index 1 lets a new song
        // into the artist, album and genre groupings, index 2 into "Folders"; with either at 0 the
        // expectations on those lists would fail.
        prefmo::liboption = {0, 1, 1};
    }
    static const Ref<plitli>& library() { return tabmodule::libraryPlaylist(); }
    static const Ref<platform::Dictionary>& tracks() { return tabmodule::trackdict(); }
};

TEST_F(LibraryRoad, OnePathAddedTwiceIsOneSongWithTheLaterTags)
{
    const Ref<Song> first = song(QStringLiteral("/m/x.mp3"), QStringLiteral("Old Artist"));
    const Ref<Song> second = song(QStringLiteral("/m/x.mp3"), QStringLiteral("New Artist"));
    EXPECT_TRUE(LibFunctions::AddTrackToDB(first, false, false, 0));
    // The second call returns true as well: the result says that the path was accepted, not that a
    // new entry was made.
    EXPECT_TRUE(LibFunctions::AddTrackToDB(second, false, false, 0));

    ASSERT_EQ(library()->itemvalue.size(), 1);
    EXPECT_EQ(library()->itemvalue[0]->oso, first);
    EXPECT_EQ(tracks()->Count(), 1);
    // The dictionary keeps the first object and only its tags are overwritten, so entries already
    // pointing at that song show the new tags without being replaced.
    EXPECT_EQ(tracks()->Value(QStringLiteral("/m/x.mp3")).ObjectValue<Song>(), first);
    EXPECT_EQ(first->artist(), QStringLiteral("New Artist"));
    EXPECT_TRUE(first->Stored);
    EXPECT_EQ(Globals::LastImportPlaylist->itemvalue.size(), 1);
    EXPECT_EQ(Globals::LastImportPlaylist->itemvalue[0]->oso, first) << "a copy on the same song";
    // The entry stays in the group it was first put in, although the song's artist is now "New
    // Artist". Groupings follow a changed tag only when they are built again.
    EXPECT_EQ(group(Globals::GroupPlaylistArtist, QStringLiteral("Old Artist"))->itemvalue.size(), 1);
    EXPECT_FALSE(group(Globals::GroupPlaylistArtist, QStringLiteral("New Artist"))) << "a known path feeds no list";
}

TEST_F(LibraryRoad, PathsThatDifferOnlyInLetterCaseAreTwoSongs)
{
    EXPECT_TRUE(LibFunctions::AddTrackToDB(song(QStringLiteral("/m/A.mp3")), false, false, 0));
    EXPECT_TRUE(LibFunctions::AddTrackToDB(song(QStringLiteral("/m/a.mp3")), false, false, 0));
    EXPECT_EQ(library()->itemvalue.size(), 2);
    EXPECT_EQ(tracks()->Count(), 2);
    EXPECT_NE(tabmodule::trackdicts_value(QStringLiteral("/m/A.mp3")), tabmodule::trackdicts_value(QStringLiteral("/m/a.mp3")));
    // "/M/A.MP3" matches neither stored path, as keys are compared exactly. A missing key gives
    // false here and a null song on the next line, with no exception.
    EXPECT_FALSE(tabmodule::trackdicts_haskey(QStringLiteral("/M/A.MP3")));
    EXPECT_FALSE(tabmodule::trackdicts_value(QStringLiteral("/M/A.MP3")));
}

TEST_F(LibraryRoad, AnEmptyPathIsRefusedAfterTheCounterMoved)
{
    // The song takes number 40 and the counter moves to 41 before the path is looked at. A refused
    // song therefore uses up a number, and the numbers in a library can have gaps.
    GroupingModule::LastUniqueID = 40;
    const Ref<Song> bare = song(QString());
    EXPECT_FALSE(LibFunctions::AddTrackToDB(bare, false, false, 0));
    EXPECT_EQ(bare->LibraryUniqueID, 40);
    EXPECT_EQ(GroupingModule::LastUniqueID, 41);
    // Refusal has to come before the first store is written. An entry left in one of these three
    // would be a song that no path can find again.
    EXPECT_EQ(tracks()->Count(), 0);
    EXPECT_TRUE(library()->itemvalue.isEmpty());
    EXPECT_TRUE(Globals::LastImportPlaylist->itemvalue.isEmpty());
}

TEST_F(LibraryRoad, WithoutListsANewSongEntersOnlyTheTrackDictionary)
{
    const Ref<Song> ipod = song(QStringLiteral("/ipod/t.mp3"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
    // The second argument is noLists. It outweighs the options of SetUp: the groupings and
    // "Folders" stay empty (Ubound of -1) although both options are on, and the song is not marked
    // as Stored.
    EXPECT_TRUE(LibFunctions::AddTrackToDB(ipod, true, false, 0));
    EXPECT_EQ(tracks()->Value(QStringLiteral("/ipod/t.mp3")).ObjectValue<Song>(), ipod);
    EXPECT_TRUE(library()->itemvalue.isEmpty());
    EXPECT_TRUE(Globals::LastImportPlaylist->itemvalue.isEmpty());
    EXPECT_EQ(Globals::GroupPlaylistArtist->Ubound(), -1);
    EXPECT_EQ(Globals::GroupPlaylistFolderStructure->Ubound(), -1);
    EXPECT_FALSE(ipod->Stored);
}

TEST_F(LibraryRoad, NoLastAddedAndTheDefaultOptionsLeaveTheirListsAlone)
{
    // Replaces the {0, 1, 1} of SetUp with what the preferences give, so index 1 drops to 0. The
    // two asserts stop the test if those defaults change, because the expectations below depend on
    // them.
    prefmo::UpdateLibraryValues(); // "liboption1" 0, "liboption2" 1
    ASSERT_EQ(prefmo::liboption[1], 0);
    ASSERT_EQ(prefmo::liboption[2], 1);
    // The third argument is noLastAdded. It holds back only the "Last Added" entry; the library
    // entry and the folder are still made.
    EXPECT_TRUE(LibFunctions::AddTrackToDB(song(QStringLiteral("file://localhost/m/y.mp3"), QStringLiteral("A")), false, true, 0));
    EXPECT_EQ(library()->itemvalue.size(), 1);
    EXPECT_TRUE(Globals::LastImportPlaylist->itemvalue.isEmpty());
    EXPECT_EQ(Globals::GroupPlaylistArtist->Ubound(), -1);
    // Without its prefix the path is "m/y.mp3", which splits into two parts: one folder, "m", and
    // the file name. Titles of group rows carry a bullet before the name.
    EXPECT_EQ(titles(Globals::GroupPlaylistFolderStructure), QList<QString>{QStringLiteral("• m")});
}

// A path the playlists already know: the playlists' song becomes the
// library's, in the track dictionary and in the new library entry alike.
TEST_F(LibraryRoad, ASongThePlaylistsKnowBecomesTheLibrarySongWithItsEntry)
{
    const QString path = QStringLiteral("/m/known.mp3");
    const Ref<Song> known = song(path, QStringLiteral("Stale"));
    known->Missing = true;
    // Has to be in place before the add, which looks the path up here and goes on with the song it
    // finds. Otherwise the scanned object itself would enter the library, and playlists and
    // library would hold two songs for one file.
    Globals::PlaylistTrackDict->SetValue(path, known);
    const Ref<Song> scanned = song(path, QStringLiteral("Fresh"));
    scanned->itunesid = 77;

    EXPECT_TRUE(LibFunctions::AddTrackToDB(scanned, false, false, 0));
    ASSERT_EQ(library()->itemvalue.size(), 1);
    EXPECT_EQ(library()->itemvalue[0]->oso, known);
    EXPECT_EQ(tracks()->Value(path).ObjectValue<Song>(), known);
    // The scanned song only lends its data: its artist and its iTunes id pass to the known song,
    // and the Missing mark is cleared because the file has just been seen.
    EXPECT_EQ(known->artist(), QStringLiteral("Fresh"));
    EXPECT_FALSE(known->Missing);
    EXPECT_TRUE(known->Stored);
    // The key 77 comes from the scanned song, the value is the known one. Storing the scanned
    // object would split the song again for lookups by iTunes id.
    EXPECT_EQ(Globals::itunesiddict->Value(std::int64_t(77)).ObjectValue<Song>(), known);
    EXPECT_EQ(Globals::LastImportPlaylist->itemvalue[0]->oso, known);
    // The group is called "Fresh", so the tags are taken over before the groupings are fed. In the
    // other order the entry would stand under "Stale".
    EXPECT_EQ(group(Globals::GroupPlaylistArtist, QStringLiteral("Fresh"))->itemvalue[0]->oso, known);

    // Taken out through its library row, the one song leaves every list.
    library()->Remove(std::int64_t(0));
    // Removing the row by its index reaches further than the list: the path leaves the dictionary,
    // and the artist group disappears with its last entry.
    EXPECT_FALSE(tracks()->HasKey(path));
    EXPECT_FALSE(group(Globals::GroupPlaylistArtist, QStringLiteral("Fresh")));
}

TEST_F(LibraryRoad, TheITunesKindGoesToTheITunesLibraryOnlyWithSeveralLibraries)
{
    const Ref<Song> first = song(QStringLiteral("/it/1.m4a"));
    // The last argument, 1, asks for the iTunes library. With "multiple libs" off there is none to
    // pick, so the song goes to the only library and no second one is made.
    EXPECT_TRUE(LibFunctions::AddTrackToDB(first, false, true, 1));
    EXPECT_EQ(tabmodule::libraries().size(), 1);
    EXPECT_TRUE(tracks()->HasKey(QStringLiteral("/it/1.m4a")));

    Globals::Prefs->SetInt(QStringLiteral("multiple libs"), 1);
    EXPECT_TRUE(LibFunctions::AddTrackToDB(song(QStringLiteral("/it/2.m4a")), false, true, 1));
    // The new library sorts before "Library" and takes index 0. The current index has to move from
    // 0 to 1 with it, or the user would suddenly be looking at the iTunes library.
    ASSERT_EQ(libraryNames(), (QList<QString>{QStringLiteral("iTunes"), QStringLiteral("Library")}));
    EXPECT_EQ(tabmodule::libraryPlaylist()->Name(), QStringLiteral("Library")) << "the current library stays";
    const Ref<plitLibrary> itunes = tabmodule::itunesLibrary();
    EXPECT_TRUE(itunes->trackdict->HasKey(QStringLiteral("/it/2.m4a")));
    EXPECT_FALSE(tracks()->HasKey(QStringLiteral("/it/2.m4a")));

    // The same kind has to be given for the removal as for the add. The current library is still
    // "Library", which does not hold this song.
    LibFunctions::RemoveTrackFromDB(itunes->library->itemvalue[0]->oso, false, false, 1);
    EXPECT_TRUE(itunes->library->itemvalue.isEmpty());
    EXPECT_EQ(itunes->trackdict->Count(), 0);
}

TEST_F(LibraryRoad, RemovingLeavesFoldersAndLastAddedAndOnRequestTheLibraryEntry)
{
    // The two songs share the artist and nothing else, so one removal shows both outcomes: a group
    // that shrinks and groups that vanish.
    const Ref<Song> gone = song(QStringLiteral("file://localhost/m/a/z.mp3"), QStringLiteral("Art"), QStringLiteral("Alb"),
                                QStringLiteral("Gen"));
    const Ref<Song> stays = song(QStringLiteral("file://localhost/m/b/w.mp3"), QStringLiteral("Art"));
    LibFunctions::AddTrackToDB(gone, false, false, 0);
    LibFunctions::AddTrackToDB(stays, false, false, 0);

    LibFunctions::RemoveTrackFromDB(gone, false, true, 0);
    EXPECT_FALSE(tracks()->HasKey(gone->path()));
    EXPECT_EQ(library()->itemvalue.size(), 2) << "keepLibraryEntry";
    // "Art" held both songs and drops from two entries to one. "Alb" and "Gen" held only the
    // removed song, so the groups themselves are gone.
    EXPECT_EQ(group(Globals::GroupPlaylistArtist, QStringLiteral("Art"))->itemvalue.size(), 1);
    EXPECT_FALSE(group(Globals::GroupPlaylistAlbum, QStringLiteral("Alb")));
    EXPECT_FALSE(group(Globals::GroupPlaylistGenre, QStringLiteral("Gen")));
    EXPECT_EQ(titles(Globals::GroupPlaylistGenre), QList<QString>{QStringLiteral("• ")}) << "the other song's empty genre";
    // "Last Added" and "Folders" are not searched on removal. Both still show the removed song
    // until they are filled or built again.
    EXPECT_EQ(Globals::LastImportPlaylist->itemvalue.size(), 2);
    // The path reads as "m/a/z.mp3" without its prefix, so the entry sits two levels down, in "a"
    // below "m". The cast is needed to look for a group inside a group.
    const Ref<plitli> folderM = group(Globals::GroupPlaylistFolderStructure, QStringLiteral("m"));
    EXPECT_EQ(group(platform::Cast<Groupplitli>(folderM), QStringLiteral("a"))->itemvalue.size(), 1);

    // The flags are swapped against the first removal: the library entry goes, leaving only the
    // one kept above, while the artist group keeps an entry for a song no longer in the library.
    LibFunctions::RemoveTrackFromDB(stays, true, false, 0);
    EXPECT_EQ(library()->itemvalue.size(), 1) << "its library entry goes";
    EXPECT_EQ(group(Globals::GroupPlaylistArtist, QStringLiteral("Art"))->itemvalue.size(), 1) << "noLists";

    // A song the library does not hold asks no grouping to remove anything.
    const Ref<Song> stranger = song(QStringLiteral("file://localhost/m/b/w.mp3"), QStringLiteral("Art"));
    LibFunctions::RemoveTrackFromDB(stranger, false, false, 0);
    // The stranger has the path and artist of the entry still in this group but is another object.
    // A removal that matched by path or artist would bring the count to 0.
    EXPECT_EQ(group(Globals::GroupPlaylistArtist, QStringLiteral("Art"))->itemvalue.size(), 1);
    // A null song is accepted and does nothing; the test passes if the call returns.
    LibFunctions::RemoveTrackFromDB(nullptr, false, false, 0);
}

TEST_F(LibraryRoad, AfterAnImportTheGroupingsAreSortedTheAside)
{
    // Added in the order Zed, The Abc, Beta, so neither the order of arrival nor a plain
    // alphabetical sort (Beta, The Abc, Zed) gives the expected result.
    for (const char* artist : {"Zed", "The Abc", "Beta"})
        LibFunctions::AddTrackToDB(song(QStringLiteral("/m/%1.mp3").arg(artist), QString::fromLatin1(artist)), false, false, 0);
    LibFunctions::AfterImport();
    // "The Abc" is sorted as "Abc" and comes first, while its title keeps the article.
    EXPECT_EQ(titles(Globals::GroupPlaylistArtist),
              (QList<QString>{QStringLiteral("• The Abc"), QStringLiteral("• Beta"), QStringLiteral("• Zed")}));
}

// Where "Folders" places a path, as the step-by-step reading does: the
// prefix and the blanks taken out of every rest again, the rest split at its
// slashes, one level a step. The levels' names, or none for a rest that
// comes out empty.
std::optional<QStringList> plainPlace(QString rest)
{
    QStringList chain;
    for (;;) {
        rest = rest.replace(QStringLiteral("file://localhost/"), QString()).replace(QStringLiteral("%20"), QStringLiteral(" "));
        if (rest.isEmpty())
            return std::nullopt;
        // Empty parts are kept and become levels with an empty name: "//x" splits into "", "" and
        // "x" and ends up two nameless levels deep.
        const QStringList parts = rest.split(QLatin1Char('/'));
        if (parts.size() > 1)
            chain.append(parts[0]);
        // The last part is the file name and never a level. "m/a/b.mp3" gives m, the rest
        // "a/b.mp3" gives a, and with two parts left the reading stops.
        if (parts.size() <= 2)
            return chain;
        rest = parts.mid(1).join(QLatin1Char('/'));
    }
}

// The levels down to the entry in the tree, and how many levels it holds.
std::optional<QStringList> placeOf(const Ref<Groupplitli>& level, const Ref<plit>& entry, const QStringList& chain,
                                   int& levels)
{
    std::optional<QStringList> found;
    // A level holds its own copy of the entry, on the same song.
    for (const Ref<plit>& item : level->itemvalue) {
        if (item->oso == entry->oso)
            found = chain;
    }
    for (const platform::Variant& value : level->Dict->Values()) {
        const Ref<Groupplitli> sub = value.ObjectValue<Groupplitli>();
        // Each level in the tree is counted, also after the entry was found, so the search is not
        // cut short. The count is what reveals a level made beside the right chain.
        ++levels;
        const std::optional<QStringList> below = placeOf(sub, entry, chain + QStringList{sub->Name()}, levels);
        // The first place found wins; a later one does not overwrite it.
        if (!found)
            found = below;
    }
    return found;
}

// The levels below the level leave the view registry and let go of their
// parents and their root, as a rebuild lets go of a tree it discards.
void releaseLevels(const Ref<Groupplitli>& level)
{
    for (const platform::Variant& value : level->Dict->Values()) {
        const Ref<Groupplitli> sub = value.ObjectValue<Groupplitli>();
        // Works from the deepest level up, since the links of a level are cut only after those
        // below it are done. The level passed in keeps its own links and registration.
        releaseLevels(sub);
        if (LibFunctions::GroupPlaylistViewDict->HasKey(sub))
            LibFunctions::GroupPlaylistViewDict->Remove(sub);
        sub->Parent = nullptr;
        sub->Root = nullptr;
    }
}

TEST_F(LibraryRoad, FoldersPlaceEachPathWhereTheStepByStepReadingDoes)
{
    for (const char* path : {"/m/a/b.mp3", "m/a/b.mp3", "file://localhost/m/y.mp3", "file://localhost/Music%20Box/a%20b/c.mp3",
                             "m.mp3", "", "/", "//x", "a//b/c", "a/b/", "file://localhost/", "%20/%20",
                             "filfile://localhost/e://localhost/x/y", "a/file://localhost/b/c", "x%2%200/y/z",
                             "a/b%20/c%20d/e/f/g/h.mp3", "/%2020/x"}) {
        SCOPED_TRACE(path);
        // A new root for each path, so that the levels counted below were made by this path alone.
        const Ref<Groupplitli> root = LibFunctions::NewFolderLevel();
        const auto entry = New<plit>(song(QString::fromUtf8(path)));
        LibFunctions::AddToFolderStructurePlaylist(root, entry, QString::fromUtf8(path), root);
        int levels = 0;
        const std::optional<QStringList> place = placeOf(root, entry, {}, levels);
        const std::optional<QStringList> expected = plainPlace(QString::fromUtf8(path));
        EXPECT_EQ(place, expected);
        // One level for each name and none beside them. A path that is placed nowhere must not
        // leave empty folders behind either.
        EXPECT_EQ(levels, expected ? expected->size() : 0);
        // The view registry is shared and outlives this root, so the levels have to be taken out
        // before the root goes.
        releaseLevels(root);
    }
}

// Every row of the tree, prefixed by the folders above it.
QStringList treeRows(const Ref<Groupplitli>& level, const QString& above = {})
{
    QStringList rows;
    // Subfolders are rows of their level too, so a folder shows up twice: as a row with a bullet
    // here, and as the prefix of the rows inside it.
    for (const Ref<plit>& row : level->itemvalue)
        rows.append(above + row->Title());
    for (const platform::Variant& key : level->Dict->Keys())
        rows += treeRows(level->Dict->Value(key).ObjectValue<Groupplitli>(), above + key.StringValue() + QLatin1Char('/'));
    return rows;
}

// The start-up read defers "Folders": nothing is placed until the shown
// level is first asked for, and then the tree holds every library's entries
// as placing them one by one in the read's order (library by library) does,
// the shown level found the same way.
TEST_F(LibraryRoad, ADeferredFolderTreeIsMadeOnItsFirstLookAsPlacingEntryByEntryMakesIt)
{
    // Both libraries have a song in "/m/b", which makes the order visible: two, five, then three.
    // The leading slash adds a nameless folder above "m".
    const std::vector<std::pair<int, const char*>> songs = {
        {0, "/m/a/one.mp3"}, {0, "/m/b/two.mp3"}, {0, "/m/b/five.mp3"}, {1, "/m/b/three.mp3"}, {1, "/m/c/d/four.mp3"}};
    const auto addAll = [&songs] {
        // New libraries for each run. On the second run the old ones would already know the paths,
        // and a known path feeds no list.
        tabmodule::libraries() = {New<plitLibrary>(), New<plitLibrary>()};
        for (const auto& [library, path] : songs) {
            // The songs go to the current library, so the index is switched for each song and set
            // back to 0 at the end, which the rebuild further down relies on.
            tabmodule::curlib = library;
            LibFunctions::AddTrackToDB(song(QString::fromUtf8(path)), false, true, 0);
        }
        tabmodule::curlib = 0;
    };
    addAll();
    const QStringList placed = treeRows(Globals::GroupPlaylistFolderStructure);
    // Six folders (the nameless one, m, a, b, c and d) and five songs.
    ASSERT_EQ(placed.size(), 6 + 5) << qPrintable(placed.join(QStringLiteral(", ")));
    LibFunctions::UpdateFolderStructureViewPlaylist(nullptr); // as the start-up's last step does
    const QStringList shownPlaced = titles(LibFunctions::GroupPlaylistFolderStructureForView);
    // The shown level lies below the folders that offer no choice: the root holds only the
    // nameless folder and that one only "m", so the rows are those of "m".
    ASSERT_EQ(shownPlaced, (QStringList{QStringLiteral("• a"), QStringLiteral("• b"), QStringLiteral("• c")}));

    // The first tree is let go and the shown level pointed at the new root, so that nothing of it
    // can pass for the deferred result. The deferral has to start before the songs are added, or
    // they would be placed at once.
    releaseLevels(Globals::GroupPlaylistFolderStructure);
    Globals::GroupPlaylistFolderStructure = LibFunctions::NewFolderLevel();
    LibFunctions::GroupPlaylistFolderStructureForView = Globals::GroupPlaylistFolderStructure;
    LibFunctions::DeferFolderStructure();
    addAll();
    EXPECT_TRUE(LibFunctions::FolderStructureDeferred());
    EXPECT_EQ(Globals::GroupPlaylistFolderStructure->Ubound(), -1) << "nothing placed while deferred";

    // Asking for this view is what builds the tree and ends the deferral; the expectations below
    // must come after it.
    const Ref<plitlivie> view = PlaylistViews::GroupPlaylistFolderStructureForViewView();
    EXPECT_FALSE(LibFunctions::FolderStructureDeferred());
    EXPECT_EQ(treeRows(Globals::GroupPlaylistFolderStructure), placed);
    EXPECT_EQ(view->playlist, LibFunctions::GroupPlaylistFolderStructureForView);
    EXPECT_EQ(titles(view->playlist), shownPlaced);
    EXPECT_EQ(view->playlist->Name(), QStringLiteral("Folders"));

    // From then on a new entry is placed at once.
    LibFunctions::AddTrackToDB(song(QStringLiteral("/m/c/six.mp3")), false, true, 0);
    // The folder "c" exists already, so the new song adds one row and no folder.
    EXPECT_EQ(treeRows(Globals::GroupPlaylistFolderStructure).size(), placed.size() + 1);

    // A rebuild ends a deferral: it places the current library's entries,
    // and a later look places nothing again.
    LibFunctions::DeferFolderStructure();
    LibFunctions::RebuildFolderStructure();
    EXPECT_FALSE(LibFunctions::FolderStructureDeferred());
    const QStringList rebuilt = treeRows(Globals::GroupPlaylistFolderStructure);
    // Only library 0 is current, so "three" and "four" of the second library drop out. The filter
    // removes the folder rows.
    EXPECT_EQ(rebuilt.filter(QStringLiteral(".mp3")),
              (QStringList{QStringLiteral("/m/a/one.mp3"), QStringLiteral("/m/b/two.mp3"), QStringLiteral("/m/b/five.mp3"),
                           QStringLiteral("/m/c/six.mp3")}));
    PlaylistViews::GroupPlaylistFolderStructureForViewView();
    EXPECT_EQ(treeRows(Globals::GroupPlaylistFolderStructure), rebuilt);
}

// The pass that adds the songs of every playlist: each missing song once,
// "Last Added" holding just those, the library list showing it.
TEST_F(LibraryRoad, ThePlaylistPassAddsEachMissingSongOnce)
{
    withSourcesPanel();
    mawra::tlist = New<songListsc>();
    mawra::tlist->Construct();
    mawra::sublist = New<songListsc>();
    mawra::sublist->Construct();
    const Ref<Song> old = song(QStringLiteral("/m/old.mp3"));
    LibFunctions::AddTrackToDB(old, false, false, 0);
    // Gives "Last Added" old content, which the pass has to clear before it collects its own
    // songs.
    Globals::LastImportPlaylist->AddItem(New<plit>(old), false, false);

    auto mine = New<plitli>();
    // "/m/new.mp3" stands in two playlists as two separate song objects, so only a comparison by
    // path keeps it from being added twice. "old" is in the library already and must be skipped.
    mine->itemvalue = {New<plit>(old), New<plit>(song(QStringLiteral("/m/new.mp3")))};
    auto other = New<plitli>();
    other->itemvalue = {New<plit>(song(QStringLiteral("/m/new.mp3")))};
    tabmodule::playlistAppend(mine);
    tabmodule::playlistAppend(other);
    Globals::MasterPlaylist->itemvalue = {New<plit>(song(QStringLiteral("/m/master.mp3")))};
    // The main list shows the master playlist, whose single entry is the one row counted at the
    // end.
    mawra::sublist->Current = New<plitlivie>(Globals::MasterPlaylist);
    playbackOptions::deckaltPlist[3] = New<plitli>();
    playbackOptions::deckaltPlist[3]->itemvalue = {New<plit>(song(QStringLiteral("/m/deck.mp3")))};

    LibFunctions::fromPlayliststoLibrary();
    EXPECT_EQ(tracks()->Count(), 4);
    EXPECT_EQ(library()->itemvalue.size(), 4);
    QList<QString> added;
    for (const Ref<plit>& entry : Globals::LastImportPlaylist->itemvalue)
        added.append(entry->Path());
    // The order shows how the pass goes: the library's playlists first, then the master playlist,
    // then the deck's list.
    EXPECT_EQ(added, (QList<QString>{QStringLiteral("/m/new.mp3"), QStringLiteral("/m/master.mp3"), QStringLiteral("/m/deck.mp3")}));
    EXPECT_TRUE(library()->IsOpen);
    EXPECT_EQ(mawra::tlist->Current, PlaylistViews::LastImportPlaylistView);
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(mawra::sublist->ListCount(), 1) << "the main list reads its rows again";

    // A second pass finds nothing to add and leaves "Last Added" empty.
    LibFunctions::fromPlayliststoLibrary();
    EXPECT_EQ(library()->itemvalue.size(), 4);
    EXPECT_TRUE(Globals::LastImportPlaylist->itemvalue.isEmpty());
}

TEST_F(LibraryRoad, TheSpecialPlaylistsAreToldApartByIdentity)
{
    auto lookalike = New<plitli>();
    lookalike->Name(library()->Name());
    // Same name and same entries as the library playlist, yet it counts as an ordinary list. A
    // comparison by name or content would lock users out of such a playlist.
    lookalike->itemvalue = library()->itemvalue;
    const std::vector<std::pair<Ref<plitli>, bool>> cases = {
        {Globals::LastImportPlaylist, false},
        {library(), false},
        {tabmodule::SearchesPlaylist(), false},
        {lookalike, true},
        {New<plitli>(), true},
    };
    for (const auto& [playlist, ordinary] : cases)
        EXPECT_EQ(LibFunctions::notinitems_noteditableplaylistoruserfolder(playlist), ordinary) << playlist->Name().toStdString();
}

} // namespace
