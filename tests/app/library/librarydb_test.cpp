// The song database and the playlist files across processes: what one
// process saves, a fresh one loads as it was, in the files the program
// names; a file that cannot be written and a writer killed while it saves
// lose nothing.
#include "base/files/filegroup.h"
#include "base/settings/prefmo.h"
#include "tests/app/library/librarytest.h"
#include "tests/app/settingstest.h"
#include "model/library/folderstructure.h"
#include "model/library/libfunctions.h"
#include "model/lists/plitlivie.h"
#include "model/lists/sourceplaylists.h"
#include "ui/library/panels/playlistviews.h"
#include "model/songs/bookmarks.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <csignal>

using platform::New;
using platform::Ref;

namespace {

// Title and album are derived from the arguments, so two songs differ in the dumped text by more
// than their path: "/music/0/track 3.mp3" gives the title "Title of track 3.mp3", as section with
// -1 takes what follows the last slash. The play count is 3 rather than 0, so a count lost in the
// file would show.
Ref<Song> newSong(const QString& path, const QString& artist, double bpm)
{
    auto song = New<Song>();
    song->path(path);
    song->titlevalue = QStringLiteral("Title of ") + path.section(QLatin1Char('/'), -1);
    song->artist(artist);
    song->album(QStringLiteral("Album ") + artist);
    song->genre(QStringLiteral("House"));
    song->bpm = bpm;
    song->PlayCount = 3;
    return song;
}

// Wraps each song in an entry of its own. An empty list of songs is allowed and gives a playlist
// without entries, as the folder, the drawer and the trash need.
Ref<plitli> newPlaylist(const QString& name, const QList<Ref<Song>>& songs)
{
    const Ref<plitli> playlist = Module2::NewEditPlaylist();
    playlist->Name(name);
    for (const Ref<Song>& song : songs)
        playlist->itemvalue.append(New<plit>(song));
    return playlist;
}

// Two libraries with songs, playlists, a folder with a playlist inside, top
// folders and searches, and the program's own lists.
void buildProgram()
{
    freshProgram();
    QList<Ref<Song>> songs[2];
    for (int l = 0; l < 2; ++l) {
        // freshProgram leaves one empty library in place, so only the second round adds one.
        if (l > 0)
            tabmodule::libraries().append(New<plitLibrary>());
        // The index is set before curlibp() is asked for the library and before the songs are
        // added below, since AddTrackToDB is handed no library.
        tabmodule::curlib = l;
        const Ref<plitLibrary>& library = tabmodule::curlibp();
        library->library->Name(QStringLiteral("Library %1").arg(l));
        // The two libraries get the kinds 0 and 1, so a kind that is lost or swapped shows in the
        // dump.
        library->tmode = l;
        library->newfilescheck.append(New<platform::FolderItem>(QDir::homePath()));
        // Songs 0, 2 and 4 share "Artist 0", songs 1 and 3 share "Artist 1", and the tempo runs
        // from 120 to 124. Texts repeat between songs and across the libraries, while path and
        // tempo tell the songs of a library apart.
        for (int s = 0; s < 5; ++s) {
            const Ref<Song> song = newSong(QStringLiteral("/music/%1/track %2.mp3").arg(l).arg(s),
                                           QStringLiteral("Artist %1").arg(s % 2), 120 + s);
            LibFunctions::AddTrackToDB(song, false, true, 0);
            songs[l].append(song);
        }
        library->topfolders->item.append(New<topfolder>(QStringLiteral("Gigs %1").arg(l), 0));
        // The folder is itself a playlist. Its flags are the reverse of those an ordinary playlist
        // has, which makes each of them visible in the dumped line.
        const Ref<plitli> folder = newPlaylist(QStringLiteral("Sets"), {});
        folder->IsFolder = true;
        folder->AllowEdit = false;
        folder->AllowDelete = false;
        folder->editableplaylist = true;
        const Ref<plitli> friday = newPlaylist(QStringLiteral("Friday Mix 2"), {songs[l][3], songs[l][1]});
        // The playlist is tied to its folder by the folder's UniqueID and not by its place in the
        // list, so the ids must come back from the files unchanged for the link to hold.
        friday->ParentFolderID = folder->UniqueID;
        friday->topfolder_id = QStringLiteral("Gigs %1").arg(l);
        friday->lastmodified = platform::Date(2026, 12, 1, 20, 30);
        // The two indexes are printed side by side by playlistText: slot [2][3] becomes "preset 23
        // Sweep", the text the first test looks for.
        friday->plainpreset[2][3] = New<effepres>(20);
        friday->plainpreset[2][3]->nname = QStringLiteral("Sweep");
        // The order here decides the file names: the place in the list gives the four digits and
        // the letters of the name follow. "Friday Mix 2" at place 1 is saved as "0001FridayMix"
        // and "Warm-up" at place 2 as "0002Warmup". Tests below also reach these playlists by
        // index, so a change of order breaks them.
        library->playlist = {folder, friday, newPlaylist(QStringLiteral("Warm-up"), {songs[l][0]})};
        library->SearchesPlaylist->itemvalue.append(New<plit>(New<Song>(true)));
        library->SearchesPlaylist->itemvalue[0]->oso->path1 = QStringLiteral("search %1").arg(l);
    }
    tabmodule::curlib = 0;
    // The main list was made by freshProgram and is only added to. The other lists of the program
    // were set to null there and have to be created here.
    Globals::MasterPlaylist->itemvalue.append(New<plit>(songs[0][2]));
    // This song belongs to library 1 while the other lists take theirs from library 0, so an entry
    // has to find its song in the right library after a load.
    Globals::RequestsPlaylist = newPlaylist(QStringLiteral("Requests"), {songs[1][4]});
    Globals::DrawerListTemp = newPlaylist(QStringLiteral("Drawer"), {});
    Globals::RecentlyPlayed = newPlaylist(QStringLiteral("Play Log"), {songs[0][0], songs[0][1]});
    Globals::LastImportPlaylist = newPlaylist(QStringLiteral("Last Added"), {songs[0][4]});
    prefmo::trashplaylist = newPlaylist(QStringLiteral("Trash"), {});
    for (int j = 0; j < 5; ++j)
        playbackOptions::deckaltPlist[std::size_t(j)] = newPlaylist(QStringLiteral("Deck %1").arg(j), {songs[0][j]});
}

// A failed ASSERT leaves only this function, before the playlists are written, and the caller runs
// on. A child process must therefore pass HasFailure on as its exit status, because failures
// recorded in the child do not reach the parent.
void saveProgram()
{
    ASSERT_TRUE(app().SaveDB(0));
    app().WritePlaylists(0);
}

// Answers paths relative to the folder, which must be given without a closing slash, as one
// character more than its length is cut off. Hidden files are listed too, and the result is sorted
// because the iterator promises no order. Folders themselves do not appear.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next().mid(folder.size() + 1));
    files.sort();
    return files;
}

// Every file below the folder with its bytes, by its path below it.
QMap<QString, QByteArray> bytesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : filesBelow(folder)) {
        QFile file(folder + QLatin1Char('/') + name);
        // A file that cannot be opened gets a marker, so that it is not taken for an empty one.
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

// The parent process mostly looks at files only, while children build, load and save. What one
// child had in memory reaches another only through the settings folder, and the parent learns of
// it through the dumps.
class LibraryFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(settingsFolder()).removeRecursively();
        prefmo::GetSettingsFolder(0);
    }
    // The dumps lie outside the settings folder, so they never turn up in the file lists the tests
    // compare.
    QString dump(const char* name) const { return QDir::homePath() + QLatin1Char('/') + QLatin1String(name); }

    // A process builds, saves and describes the program; another loads it
    // and describes what it loaded.
    void saveInOneProcessLoadInAnother()
    {
        ASSERT_EQ(inChild([this] {
                      buildProgram();
                      saveProgram();
                      writeLines(dump("saved"), programText());
                      return ::testing::Test::HasFailure() ? 1 : 0;
                  }),
                  0);
        // This child is forked from the parent and not from the first child, so it inherits
        // nothing the first one built. What it describes must come from the files.
        ASSERT_EQ(inChild([this] {
                      loadProgram();
                      writeLines(dump("loaded"), programText());
                      return 0;
                  }),
                  0);
    }
};

TEST_F(LibraryFiles, WhatOneProcessSavesAFreshOneLoadsInTheNamedFiles)
{
    saveInOneProcessLoadInAnother();
    const QStringList saved = linesOf(dump("saved"));
    // Guards against comparing two dumps that hold next to nothing. The built program gives at
    // least 35 lines: 12 for each library, 6 for the program's own lists and 5 for the decks.
    EXPECT_GT(saved.size(), 30);
    EXPECT_TRUE(saved.join(QLatin1Char('\n')).contains(QStringLiteral("preset 23 Sweep")));
    EXPECT_EQ(linesOf(dump("loaded")), saved);

    // The whole folder is compared, so one file too many fails as well as one too few. The names
    // must stand here in sorted order, as filesBelow returns them: "song data1" comes before
    // "songs dict" because a space sorts before a letter.
    EXPECT_EQ(filesBelow(settingsFolder()),
              (QStringList{"app playlists/deckcd", "app playlists/lastimp", "app playlists/mp",
                           "app playlists/recent", "app playlists/req", "app playlists/search0",
                           "app playlists/search1", "app playlists/sidetemp", "app playlists/trashpl",
                           "playlists0/0000Sets", "playlists0/0001FridayMix", "playlists0/0002Warmup",
                           "playlists0/topfolders", "playlists1/0000Sets", "playlists1/0001FridayMix",
                           "playlists1/0002Warmup", "playlists1/topfolders", "song data0", "song data1",
                           "songs dict"}));
}

// A load leaves "Folders" to be made when it is first shown: then it holds
// both libraries' songs, the shown level being the first with two folders.
TEST_F(LibraryFiles, ALoadMakesTheFolderTreeWhenItIsFirstShown)
{
    ASSERT_EQ(inChild([] {
                  buildProgram();
                  saveProgram();
                  return ::testing::Test::HasFailure() ? 1 : 0;
              }),
              0);
    ASSERT_EQ(inChild([] {
                  loadProgram();
                  prefmo::liboption[2] = 1;
                  // The state is checked on both sides of the call for the view, which shows that
                  // this call makes the tree and the load did not. An upper bound of -1 means no
                  // entries yet.
                  EXPECT_TRUE(LibFunctions::FolderStructureDeferred());
                  EXPECT_EQ(Globals::GroupPlaylistFolderStructure->Ubound(), -1);
                  const Ref<plitlivie> shown = PlaylistViews::GroupPlaylistFolderStructureForViewView();
                  EXPECT_FALSE(LibFunctions::FolderStructureDeferred());
                  EXPECT_EQ(shown->playlist->Name(), QStringLiteral("Folders"));
                  QStringList rows;
                  for (const Ref<plit>& row : shown->playlist->itemvalue)
                      rows.append(row->Title());
                  // The paths are "/music/0/..." and "/music/1/...". "music" is a single folder,
                  // so the first level with a choice is the one below it, with the rows 0 and 1.
                  EXPECT_EQ(rows, (QStringList{QStringLiteral("• 0"), QStringLiteral("• 1")}));
                  const Ref<Groupplitli> level = platform::Cast<Groupplitli>(shown->playlist);
                  for (const char* folder : {"0", "1"}) {
                      // A folder missing from the dictionary counts as -1, so the test fails with
                      // a readable number instead of going through a null reference.
                      const Ref<plitli> songs = level->Dict->Value(QString::fromLatin1(folder)).ObjectValue<plitli>();
                      EXPECT_EQ(songs ? songs->itemvalue.size() : -1, 5) << folder;
                  }
                  return ::testing::Test::HasFailure() ? 1 : 0;
              }),
              0);
}

// What a fresh process loads, it saves again byte for byte: every file of
// the settings folder, with songs that have and have not a start time, cue
// points and loops, and entries that have and have not transition samples
// and effect presets.
TEST_F(LibraryFiles, ALoadedLibrarySavesAgainByteForByte)
{
    ASSERT_EQ(inChild([] {
                  buildProgram();
                  const Ref<plitLibrary>& library = tabmodule::libraries()[0];
                  const QList<Ref<plit>>& entries = library->library->itemvalue;
                  // Start time, cue point and loop go to three different songs, and songs 3 and 4
                  // keep none of them. A field written for one song but read for another would
                  // shift the bytes that follow.
                  entries[0]->oso->starttime[0] = 12.5;
                  entries[1]->oso->pstarttime.append(New<bookmarkp>(3.25, QStringLiteral("drop")));
                  entries[2]->oso->loopp[0] = New<bookmarkpl>(8.0, QStringLiteral("break"));
                  entries[2]->oso->loopp[0]->l = 4;
                  // Playlist 1 is "Friday Mix 2", the first one with entries, as playlist 0 is the
                  // folder. Its second entry stays without samples and presets, so both cases
                  // stand in the same file.
                  const Ref<plit>& sampled = library->playlist[1]->itemvalue[0];
                  sampled->smp[1] = New<plit>(entries[4]->oso);
                  sampled->smpPlay[1] = {-2.5, 4, 0.5, 1, 0.95};
                  sampled->Effp(2, New<effepres>(20));
                  saveProgram();
                  return ::testing::Test::HasFailure() ? 1 : 0;
              }),
              0);
    // Read before the second child starts, since that child saves over the same files.
    const QMap<QString, QByteArray> saved = bytesBelow(settingsFolder());
    ASSERT_EQ(inChild([] {
                  loadProgram();
                  saveProgram();
                  return ::testing::Test::HasFailure() ? 1 : 0;
              }),
              0);
    const QMap<QString, QByteArray> again = bytesBelow(settingsFolder());
    // The names are compared first and end the test when they differ: looking up a missing name in
    // the map would give empty bytes, and the message would speak of changed contents instead of a
    // missing file.
    ASSERT_EQ(again.keys(), saved.keys());
    for (const QString& name : saved.keys())
        EXPECT_TRUE(again[name] == saved[name]) << name.toStdString() << " differs";
}

TEST_F(LibraryFiles, ASaveRemovesTheFilesOfWhatIsGoneAndNothingElse)
{
    saveInOneProcessLoadInAnother();
    ASSERT_EQ(inChild([] {
                  loadProgram();
                  // Files that no library of this run holds; a hidden file and
                  // the older lone database file are never removed.
                  for (const char* name : {"playlists0/.hidden", "song data", "song data5", "playlists7/0000Old"}) {
                      const QString path = settingsFolder() + QLatin1Char('/') + QLatin1String(name);
                      QDir().mkpath(QFileInfo(path).path());
                      QFile file(path);
                      // Status 2 tells a file that could not be set up from a failed check, which
                      // gives 1.
                      if (!file.open(QIODevice::WriteOnly))
                          return 2;
                  }
                  // Library 1 goes; "Sets" of library 0 leaves, so the others
                  // move up.
                  tabmodule::libraries().removeLast();
                  tabmodule::libraries()[0]->playlist.removeFirst();
                  saveProgram();
                  return ::testing::Test::HasFailure() ? 1 : 0;
              }),
              0);
    const QStringList files = filesBelow(settingsFolder());
    // Removal follows the numbered names. The search list of library 1 stays although its library
    // is gone, and so does the database file without a number.
    for (const char* kept : {"song data0", "song data", "playlists0/.hidden", "playlists0/0000FridayMix",
                             "playlists0/0001Warmup", "playlists0/topfolders", "app playlists/search1"})
        EXPECT_TRUE(files.contains(QLatin1String(kept))) << kept;
    for (const char* gone : {"song data1", "song data5", "playlists0/0002Warmup", "playlists0/0000Sets",
                             "playlists1/0000Sets", "playlists1/topfolders", "playlists7/0000Old"})
        EXPECT_FALSE(files.contains(QLatin1String(gone))) << gone;
}

TEST_F(LibraryFiles, APlaylistFileThatCannotBeWrittenKeepsItsPreviousFile)
{
    // A folder that is not empty takes the very name the renamed playlist would get. A file cannot
    // be moved over it, so the write fails even for a user who may write everywhere.
    saveInOneProcessLoadInAnother();
    // "Warm-up" is renamed, and its new file cannot be put in place.
    QDir().mkpath(settingsFolder() + QStringLiteral("/playlists0/0002Opening/blocked"));
    ASSERT_EQ(inChild([] {
                  loadProgram();
                  tabmodule::libraries()[0]->playlist[2]->Name(QStringLiteral("Opening"));
                  tabmodule::libraries()[0]->playlist[1]->Name(QStringLiteral("Friday"));
                  // This checks the result of the database save only. The failed playlist is not
                  // reported here, and the child still ends with 0.
                  saveProgram();
                  return ::testing::Test::HasFailure() ? 1 : 0;
              }),
              0);
    const QStringList files = filesBelow(settingsFolder());
    EXPECT_TRUE(files.contains(QStringLiteral("playlists0/0002Warmup")));
    // The failure of place 2 does not keep place 1 from being written under its new name.
    EXPECT_TRUE(files.contains(QStringLiteral("playlists0/0001Friday")));
    // Nothing of that folder is removed while one of its files failed.
    EXPECT_TRUE(files.contains(QStringLiteral("playlists0/0001FridayMix")));

    ASSERT_EQ(inChild([this] {
                  loadProgram();
                  writeLines(dump("reloaded"), programText());
                  return 0;
              }),
              0);
    const QStringList reloaded = linesOf(dump("reloaded"));
    // The rename is lost but the playlist is not: the load finds it in its previous file, under
    // its previous name.
    EXPECT_TRUE(std::any_of(reloaded.begin(), reloaded.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("  playlist Warm-up"));
    })) << reloaded.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LibraryFiles, ASongDatabaseThatCannotBeWrittenWholeKeepsTheLastConsistentSet)
{
    saveInOneProcessLoadInAnother();
    // Library 1's file cannot be put in place: neither the cleaned pools nor
    // library 0's file may replace theirs.
    QFile::remove(settingsFolder() + QStringLiteral("/song data1"));
    // The file had to be removed first, as a folder cannot be made where a file of that name
    // exists.
    QDir().mkpath(settingsFolder() + QStringLiteral("/song data1/blocked"));
    QFile::copy(settingsFolder() + QStringLiteral("/songs dict"), dump("pools before"));
    QFile::copy(settingsFolder() + QStringLiteral("/song data0"), dump("library before"));
    ASSERT_EQ(inChild([] {
                  loadProgram();
                  // Renames every text of the pools' first places.
                  tabmodule::libraries()[0]->library->itemvalue[0]->oso->artist(QStringLiteral("Renamed"));
                  Globals::Prefs->SetInt(QStringLiteral("dcst_clean"), 0);
                  // The statuses are turned round: the save has to answer false, and a save that
                  // claims success makes the child end with 1.
                  return app().SaveDB(1) ? 1 : 0;
              }),
              0);
    // Library 0 was changed in memory and its own file could have been written, yet both files
    // must keep their bytes, because the set is replaced together or not at all.
    EXPECT_EQ(fileBytes(settingsFolder() + QStringLiteral("/songs dict")), fileBytes(dump("pools before")));
    EXPECT_EQ(fileBytes(settingsFolder() + QStringLiteral("/song data0")), fileBytes(dump("library before")));
    QDir(settingsFolder() + QStringLiteral("/song data1")).removeRecursively();
}

// Runs in the test process itself, because the lists must stay in memory between the two passes.
// The bytes of the first save are the measure for both.
TEST_F(LibraryFiles, TheChangedOnlyPassWritesRecentChangesAndTheFullPassCutsLastAdded)
{
    buildProgram();
    saveProgram();
    const QString folder = settingsFolder() + QStringLiteral("/playlists0/");
    const QByteArray friday = fileBytes(folder + QStringLiteral("0001FridayMix"));
    const QByteArray warmup = fileBytes(folder + QStringLiteral("0002Warmup"));
    const QByteArray main = fileBytes(settingsFolder() + QStringLiteral("/app playlists/mp"));
    const QList<Ref<plitli>>& playlists = tabmodule::libraries()[0]->playlist;
    const double now = platform::Date::Now().TotalSeconds();
    // The change times lie 25 and 5 minutes back, one on either side of what the changed-only pass
    // counts as recent. All three lists get one more entry below, so a file that is written must
    // differ from its first bytes.
    playlists[1]->lastmodified = platform::Date(now - 25 * 60);
    playlists[2]->lastmodified = platform::Date(now - 5 * 60);
    for (const Ref<plitli>& changed : {playlists[1], playlists[2], Globals::MasterPlaylist})
        changed->itemvalue.append(changed->itemvalue.isEmpty() ? New<plit>(New<Song>()) : changed->itemvalue[0]);
    while (Globals::LastImportPlaylist->itemvalue.size() < 250)
        Globals::LastImportPlaylist->itemvalue.append(Globals::LastImportPlaylist->itemvalue[0]);

    app().WritePlaylists(1);
    EXPECT_EQ(fileBytes(folder + QStringLiteral("0001FridayMix")), friday);
    EXPECT_NE(fileBytes(folder + QStringLiteral("0002Warmup")), warmup);
    // The main list was changed too, but the changed-only pass leaves its file to the full pass.
    // "Last Added" likewise keeps its 250 entries until then.
    EXPECT_EQ(fileBytes(settingsFolder() + QStringLiteral("/app playlists/mp")), main);
    EXPECT_EQ(Globals::LastImportPlaylist->itemvalue.size(), 250);

    app().WritePlaylists(0);
    EXPECT_NE(fileBytes(folder + QStringLiteral("0001FridayMix")), friday);
    EXPECT_NE(fileBytes(settingsFolder() + QStringLiteral("/app playlists/mp")), main);
    // The full pass shortens the list in memory as well: of 250 entries 49 go.
    EXPECT_EQ(Globals::LastImportPlaylist->itemvalue.size(), 201);
}

// A process killed at each stage of saving a library leaves a database that
// loads, as saved before or as saved now.
TEST_F(LibraryFiles, ASaveKilledAtAnyPointLeavesADatabaseThatLoads)
{
    saveInOneProcessLoadInAnother();
    const QStringList before = linesOf(dump("saved"));
    // The stage -1 must come first. It is the only round that expects the old state, and the
    // rounds after it leave the changed one on disk for good.
    for (const int stage : {-1, 0, 1, 2}) {
        SCOPED_TRACE(stage);
        QString expected;
        EXPECT_EQ(inChild([stage, this] {
                      loadProgram();
                      tabmodule::libraries()[0]->library->itemvalue[0]->oso->artist(QStringLiteral("Changed"));
                      dcst::set(1, QStringLiteral("Changed"));
                      // Written before the save, as the process does not live to describe itself
                      // afterwards.
                      writeLines(dump("changed"), programText());
                      // The hook is set in the child only, so neither the parent nor the next
                      // child has it. SIGKILL cannot be caught and no destructor runs, which
                      // leaves the files just as they are at that moment.
                      FileGroupWriter::stageHook = [stage](const char* name, int index) {
                          if ((stage < 0 && std::string(name) == "written") || (stage >= 0 && index == stage))
                              ::raise(SIGKILL);
                      };
                      // The kill has to happen inside this call. If the hook never matched, the
                      // child would end with 0 and the expected -1 would fail, so a stage that no
                      // longer exists is noticed.
                      app().SaveDB(1);
                      return 0;
                  }),
                  -1);
        ASSERT_EQ(inChild([this] {
                      loadProgram();
                      writeLines(dump("after kill"), programText());
                      return 0;
                  }),
                  0);
        const QStringList after = linesOf(dump("after kill"));
        // Killed at "written", the save has replaced nothing and the old state loads. From index 0
        // on the new state must load whole, even though the save never finished.
        EXPECT_EQ(after, stage < 0 ? before : linesOf(dump("changed")));
    }
}

} // namespace
