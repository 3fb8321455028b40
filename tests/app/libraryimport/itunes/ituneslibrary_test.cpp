// The iTunes library file read into songs and iTunes playlists and taken
// into the library: the tracks' values, the playlists kept, a second pass
// after a change, the date check that decides whether a pass runs, and the
// watch thread whose pass the main window's once-a-second tasks take in.
#include "tests/app/libraryimport/itunes/itunestest.h"

#include "base/files/blankthread.h"
#include "app/library/import/itunes/memorytextinputstream.h"
#include "model/library/itunesdates.h"

#include "platform/clock.h"
#include "platform/thread.h"

using platform::New;
using platform::Ref;

namespace {

using iTunesLibraryRead = iTunesImportTest;

// The song added first does not come from iTunes. It shows that a pass adds behind the existing
// songs and leaves them alone.
TEST_F(iTunesLibraryRead, FileTracksBecomeLibrarySongsWithTheirValues)
{
    const Ref<Song> own = song(QStringLiteral("/m/own.mp3"), QStringLiteral("Me"));
    LibFunctions::AddTrackToDB(own, false, false, 0);

    // The first argument asks for the date check (false reads an unchanged file too), the second
    // takes the result into the library at once, and the third ends up in noartwork. The later
    // tests vary them one by one.
    reader->ParseLibraryFile(true, true, false);

    // Not the URL track, not the protected one.
    EXPECT_EQ(libraryLocations(), (QList<QString>{QStringLiteral("/m/own.mp3"), rockLocation, secondLocation}));
    // The library list and the track dictionary must agree: three songs in the one, three keys in
    // the other.
    EXPECT_EQ(tabmodule::trackdict()->Count(), 3);
    const Ref<Song> rock = librarySong(rockLocation);
    ASSERT_TRUE(rock);
    EXPECT_EQ(rock->itunesid, 101);
    EXPECT_EQ(rock->titlevalue, QStringLiteral("Rock & Roll"));
    EXPECT_EQ(rock->artist(), QStringLiteral("Less < More"));
    EXPECT_EQ(rock->album(), QStringLiteral("First"));
    EXPECT_EQ(rock->genre(), QStringLiteral("Rock"));
    EXPECT_DOUBLE_EQ(rock->timev, 0.9);
    // Asserted first because the next line reads element 0.
    ASSERT_FALSE(rock->starttime.isEmpty());
    EXPECT_EQ(rock->starttime[0], -1) << "a start time of 0 is none";
    EXPECT_EQ(rock->bpm, 128);
    EXPECT_EQ(rock->Disc(), QStringLiteral("2 of 1"));
    EXPECT_EQ(rock->track, 3);
    EXPECT_EQ(rock->Rating, 60);
    EXPECT_TRUE(rock->IsCompilation);
    EXPECT_EQ(rock->year, 1999);
    EXPECT_EQ(rock->samplerate, 44100);
    EXPECT_EQ(rock->bitrate(), QStringLiteral("192"));
    EXPECT_EQ(rock->filesizei, 4321);
    EXPECT_EQ(rock->persistentID, QStringLiteral("AB12CD34EF560101"));
    // The file writes the ampersand as &#38;. The entity is decoded but the percent escapes stay,
    // so Rock%20&#38;%20Roll.mp3 becomes Rock%20&%20Roll.mp3.
    EXPECT_EQ(rock->filename, QStringLiteral("Rock%20&%20Roll.mp3"));
    // The date added stays the text of the file, while the modification date below is converted to
    // a date value.
    EXPECT_EQ(rock->AddDate, QStringLiteral("2009-02-01T10:00:00Z"));
    ASSERT_TRUE(rock->ModificationDate);
    EXPECT_EQ(*rock->ModificationDate, Globals::iTunesDatetoDate(QStringLiteral("2009-03-01T18:22:05Z")));

    // Keys written in other letter case are the same keys.
    const Ref<Song> second = librarySong(secondLocation);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->itunesid, 102);
    EXPECT_EQ(second->titlevalue, QStringLiteral("Second"));
    EXPECT_EQ(second->bpm, 1000) << "exactly 1000 is no tempo in hundredths";
    EXPECT_DOUBLE_EQ(second->endtime, 30.5);
    EXPECT_EQ(second->Disc(), QString()) << "a disc count alone sets no disc";
    EXPECT_EQ(second->track, 4);
    EXPECT_EQ(second->trackco, 12);
    EXPECT_FALSE(second->IsCompilation);

    // A song that iTunes does not list keeps the ID 0.
    EXPECT_EQ(own->itunesid, 0);
    // The ID dictionary must hold the very objects of the library, since playlist entries are
    // found through it by track ID.
    EXPECT_EQ(Globals::itunesiddict->Value(std::int64_t(101)).ObjectValue<Song>(), rock);
    EXPECT_EQ(Globals::itunesiddict->Value(std::int64_t(102)).ObjectValue<Song>(), second);
    // 104 is a track ID that the Friday playlist lists, but no library song carries it, so it must
    // not be registered.
    EXPECT_FALSE(Globals::itunesiddict->HasKey(std::int64_t(104)));
    ASSERT_TRUE(group(Globals::GroupPlaylistArtist, QStringLiteral("Less < More")));
    // Taking the pass in empties the reader's own lists and clears IsUpdated, the flag that says a
    // finished pass is waiting.
    EXPECT_TRUE(reader->IntiTunesTrack.isEmpty());
    EXPECT_FALSE(reader->IsUpdated);
    EXPECT_FALSE(reader->IsParsing);
    EXPECT_EQ(reader->inited, 1);
}

TEST_F(iTunesLibraryRead, TheMasterListIsDroppedAndTheFolderKept)
{
    reader->ParseLibraryFile(true, true, false);

    // Asserted because the lines below index both playlists. The names also show that entities in
    // playlist names are decoded.
    ASSERT_EQ(playlistNames(Globals::iTunesPlaylist), (QList<QString>{QStringLiteral("Sets"), QStringLiteral("Friday <late>")}));
    const Ref<iTunesPlaylistClass> folder = Globals::iTunesPlaylist[0];
    EXPECT_TRUE(folder->IsFolder);
    EXPECT_EQ(folder->PersistentID, QStringLiteral("00000000000000F1"));
    EXPECT_TRUE(folder->ItunesId.isEmpty());
    EXPECT_TRUE(folder->itemvalue.isEmpty());
    const Ref<iTunesPlaylistClass> friday = Globals::iTunesPlaylist[1];
    EXPECT_FALSE(friday->IsFolder);
    // A child is tied to its folder by persistent ID only: this is the value the folder carries
    // above.
    EXPECT_EQ(friday->ParentPersistentID, QStringLiteral("00000000000000F1"));
    // ItunesId keeps the raw list of the file, including IDs without a song. The entries are built
    // from it: 102 and 101 find songs, 999 and 104 are passed over, and the order stays.
    EXPECT_EQ(friday->ItunesId, (QList<std::int64_t>{102, 999, 101, 104}));
    // Track IDs no library song carries give no entry.
    EXPECT_EQ(titles(friday), (QList<QString>{QStringLiteral("Second"), QStringLiteral("Rock & Roll")}));
    EXPECT_TRUE(reader->IntiTunesPlaylist.isEmpty());
}

TEST_F(iTunesLibraryRead, ASecondPassMovesTheSongAndKeepsPlaylistsByPersistentID)
{
    const Ref<Song> own = song(QStringLiteral("/m/own.mp3"));
    LibFunctions::AddTrackToDB(own, false, false, 0);
    reader->ParseLibraryFile(true, true, false);
    // These references keep the first pass's objects alive. Without them a freed address could be
    // used again and the identity checks below would mean nothing.
    const Ref<Song> oldRock = librarySong(rockLocation);
    const Ref<Song> second = librarySong(secondLocation);
    const Ref<iTunesPlaylistClass> oldFolder = Globals::iTunesPlaylist.value(0);
    const Ref<iTunesPlaylistClass> friday = Globals::iTunesPlaylist.value(1);
    // value() gives a null reference for a missing playlist instead of failing, so all four are
    // checked here before use.
    ASSERT_TRUE(oldRock && second && oldFolder && friday);

    const QString movedLocation = QStringLiteral("file://localhost/Users/dj/Music/moved/Rock.mp3");
    // The last pair searches for the persistent ID together with the Folder key that follows it.
    // The ID alone also stands in Friday as its parent's ID, which is not the text meant here.
    rewrite({{QStringLiteral("file://localhost/Users/dj/Music/Rock%20&#38;%20Roll.mp3"), movedLocation},
             {QStringLiteral("<string>Other</string>"), QStringLiteral("<string>Others</string>")},
             {QStringLiteral("Friday &#60;late&#62;"), QStringLiteral("Saturday")},
             {QStringLiteral("<string>00000000000000F1</string>\n\t\t\t<key>Folder"),
              QStringLiteral("<string>00000000000000F9</string>\n\t\t\t<key>Folder")}});
    reader->ParseLibraryFile(true, true, false);

    // The moved track counts as a new song and goes to the end, while the second track keeps its
    // object and moves up behind the own song.
    EXPECT_EQ(libraryLocations(), (QList<QString>{QStringLiteral("/m/own.mp3"), secondLocation, movedLocation}));
    EXPECT_FALSE(librarySong(rockLocation));
    const Ref<Song> moved = librarySong(movedLocation);
    ASSERT_TRUE(moved);
    EXPECT_NE(moved, oldRock);
    // The track ID is the same as before, though the location and the object are new.
    EXPECT_EQ(moved->itunesid, 101);
    EXPECT_EQ(librarySong(secondLocation), second) << "a song still in the file is updated in place";
    EXPECT_EQ(second->artist(), QStringLiteral("Others"));
    EXPECT_FALSE(second->flag1);
    EXPECT_EQ(librarySong(QStringLiteral("/m/own.mp3")), own);

    ASSERT_EQ(playlistNames(Globals::iTunesPlaylist), (QList<QString>{QStringLiteral("Sets"), QStringLiteral("Saturday")}));
    EXPECT_NE(Globals::iTunesPlaylist[0], oldFolder) << "its persistent ID is gone from the file";
    EXPECT_TRUE(Globals::iTunesPlaylist[0]->IsFolder);
    EXPECT_EQ(Globals::iTunesPlaylist[1], friday) << "the same object under the same persistent ID";
    // The kept playlist is refilled and not added to: two entries, not four. Its entry for 101 now
    // leads to the moved song instead of the one dropped.
    ASSERT_EQ(friday->itemvalue.size(), 2);
    EXPECT_EQ(friday->itemvalue[0]->oso, second);
    EXPECT_EQ(friday->itemvalue[1]->oso, moved);
}

// A library song at a location the file also names is not replaced. The song read first takes over
// some of its values, and finalizing then brings the result back into the library's own object.
TEST_F(iTunesLibraryRead, ALibrarySongOfTheSameLocationLendsWhatItKnowsBetter)
{
    const Ref<Song> known = song(secondLocation);
    // The values are chosen to differ from those in the file, such as a stop time of 99 against
    // 30.5, so the checks can tell which side won.
    known->bpm = 125;
    known->Rating = 80;
    known->PlayCount = 7;
    known->endtime = 99;
    known->ModifiedInZembrio = true;
    known->starttime = {12.5};
    LibFunctions::AddTrackToDB(known, false, false, 0);

    // Not finalized, so that the song read can be looked at before it is taken in.
    reader->ParseLibraryFile(true, false, false);
    ASSERT_EQ(reader->IntiTunesTrack.size(), 2);
    // The reader keeps the tracks in file order, so index 1 is track 102.
    const Ref<Song> read = reader->IntiTunesTrack[1];
    EXPECT_EQ(read->bpm, 125) << "the library's tempo wins over iTunes' 1000";
    EXPECT_EQ(read->Rating, 80);
    EXPECT_EQ(read->PlayCount, 7);
    EXPECT_EQ(read->endtime, 99) << "the library's stop time, whatever the file says";
    EXPECT_TRUE(read->ModifiedInZembrio);
    EXPECT_EQ(read->starttime, (QList<double>{12.5})) << "the entry gives no start time";

    reader->Finalize();
    // The library still holds the same object, now with its iTunes ID.
    EXPECT_EQ(librarySong(secondLocation), known);
    EXPECT_EQ(known->itunesid, 102);
    // Two songs, the known one and the rock track: a third would mean that the same location was
    // added twice.
    EXPECT_EQ(tabmodule::libraryPlaylist()->itemvalue.size(), 2);
}

TEST_F(iTunesLibraryRead, TheDateCheckDecidesWhetherAPassRuns)
{
    // The file as at the last run: the kept playlists get their entries,
    // nothing is read.
    reader->IgnoreCurrent();
    // Asserted because the date is dereferenced further down.
    ASSERT_TRUE(reader->LastXMLDate);
    // The playlist has a track ID but no entry, as if restored without its songs. ID 5 leads to
    // the stored song, so an entry can appear without the file being read.
    const auto kept = New<iTunesPlaylistClass>();
    kept->ItunesId = {5};
    Globals::iTunesPlaylist = {kept};
    const Ref<Song> stored = song(QStringLiteral("/m/stored.mp3"));
    Globals::itunesiddict->SetValue(std::int64_t(5), stored);
    reader->ParseLibraryFile(true, true, true);
    EXPECT_TRUE(reader->noartwork);
    EXPECT_EQ(reader->inited, 1);
    EXPECT_FALSE(reader->Changed);
    // The stored song was put only in the ID dictionary, so any count above 0 would come from
    // reading the file.
    EXPECT_EQ(tabmodule::trackdict()->Count(), 0);
    ASSERT_EQ(kept->itemvalue.size(), 1);
    EXPECT_EQ(kept->itemvalue[0]->oso, stored);
    // The date last seen is also written to the settings value, in total seconds.
    EXPECT_EQ(prefmo::lastXMLdate_totalseconds, reader->LastXMLDate->TotalSeconds());

    reader->ParseLibraryFile(true, true, false);
    EXPECT_EQ(tabmodule::trackdict()->Count(), 0) << "unchanged: nothing read";
    // noartwork follows the argument of the latest call, even when that call reads nothing.
    EXPECT_FALSE(reader->noartwork);

    // Our own change of the file is let pass once; its date counts as seen.
    Globals::iTunesIgnoreNextUpdate = true;
    // Without the flag the new date would start a pass, as it does in the watch thread test below.
    touch();
    reader->ParseLibraryFile(true, true, false);
    EXPECT_FALSE(Globals::iTunesIgnoreNextUpdate);
    EXPECT_EQ(tabmodule::trackdict()->Count(), 0);
    EXPECT_EQ(*reader->LastXMLDate, *reader->LibraryFile->ModificationDate());
    // The flag is used up by now, so only the date recorded in the call before keeps this one from
    // reading.
    reader->ParseLibraryFile(true, true, false);
    EXPECT_EQ(tabmodule::trackdict()->Count(), 0);

    // A full reload reads the unchanged file.
    reader->ParseLibraryFile(false, true, false);
    // Track 101 and track 102; the first argument alone made the difference, as the file has not
    // changed.
    EXPECT_EQ(tabmodule::trackdict()->Count(), 2);
    EXPECT_FALSE(Globals::iTunesPlaylist.contains(kept)) << "its persistent ID is not in the file";
    EXPECT_EQ(playlistNames(Globals::iTunesPlaylist).size(), 2);

    // The next change is read; without finalizing it waits in the reader.
    rewrite({{QStringLiteral("<string>Second</string>"), QStringLiteral("<string>Second Take</string>")}});
    reader->ParseLibraryFile(true, false, false);
    EXPECT_TRUE(reader->Changed);
    EXPECT_TRUE(reader->IsUpdated);
    EXPECT_EQ(reader->IntiTunesTrack.size(), 2);
    // Until Finalize runs, the library shows the old title, though the new one has already been
    // read.
    EXPECT_EQ(librarySong(secondLocation)->titlevalue, QStringLiteral("Second"));
    reader->Finalize();
    EXPECT_FALSE(reader->IsUpdated);
    EXPECT_EQ(librarySong(secondLocation)->titlevalue, QStringLiteral("Second Take"));
}

TEST_F(iTunesLibraryRead, AMissingFileOrOneWithoutLinesReadsNothing)
{
    const struct {
        const char* what;
        bool exists;
        QByteArray bytes;
    } cases[] = {
        {"no file", false, {}},
        {"no line feed", true, "<plist>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed in each case, so that "no file" does not find the fixture's file and the other
        // case writes its own.
        QFile::remove(path);
        if (c.exists)
            writeFile(path, c.bytes);
        // A new reader has no last date and no waiting pass, so the flags checked below come from
        // this one call.
        const auto fresh = New<iTunesBaseLibrary>();
        fresh->LibraryFile = reader->LibraryFile;
        fresh->ParseLibraryFile(false, false, true);
        EXPECT_TRUE(fresh->noartwork);
        EXPECT_FALSE(fresh->IsUpdated);
        EXPECT_FALSE(fresh->IsParsing);
        // The date is taken as soon as the file exists, even if it has no line to read; with no
        // file it stays unset.
        EXPECT_EQ(fresh->LastXMLDate.has_value(), c.exists);
        // The stream must be released on these early ends too.
        EXPECT_FALSE(fresh->LibStream);
    }
    // This reader is given no LibraryFile at all, and the call must still return normally.
    const auto none = New<iTunesBaseLibrary>();
    none->ParseLibraryFile(false, true, false);
    EXPECT_FALSE(none->LastXMLDate);
}

TEST_F(iTunesLibraryRead, AFileCutShortKeepsTheCompleteEntries)
{
    const QList<QString> lines = text.split(QLatin1Char('\n'));
    // Returns the file up to and including the line equal to the marker, tabs included, with no
    // line feed after it. A marker that is not found gives index -1 and so an empty text, which
    // the check reports.
    const auto cutAfter = [&](const QString& marker) {
        const qsizetype at = lines.indexOf(marker);
        EXPECT_GE(at, 0) << marker.toStdString();
        return QStringList(lines.mid(0, at + 1)).join(QLatin1Char('\n')).toUtf8();
    };
    // An entry counts only once its dict is closed. The first cut leaves track 102 open, so only
    // 101 remains. The second cuts inside the radio track, after 101 and 102. The third leaves the
    // Friday playlist open, so only Sets is kept.
    const struct {
        const char* what;
        QByteArray bytes;
        qsizetype tracks;
        QList<QString> playlists;
    } cases[] = {
        {"inside the second track", cutAfter(QStringLiteral("\t\t\t<key>Stop Time</key><integer>30500</integer>")), 1, {}},
        {"inside the tracks, after an entry", cutAfter(QStringLiteral("\t\t\t<key>Name</key><string>Radio</string>")), 2, {}},
        {"inside the last playlist",
         cutAfter(QStringLiteral("\t\t\t<key>Name</key><string>Friday &#60;late&#62;</string>")), 2, {QStringLiteral("Sets")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path, c.bytes);
        const auto fresh = New<iTunesBaseLibrary>();
        fresh->LibraryFile = reader->LibraryFile;
        // Not finalized: taking the pass in would empty the two lists counted below.
        fresh->ParseLibraryFile(false, false, false);
        EXPECT_TRUE(fresh->IsUpdated) << "the pass ends normally";
        EXPECT_FALSE(fresh->IsParsing);
        EXPECT_EQ(fresh->IntiTunesTrack.size(), c.tracks);
        EXPECT_EQ(playlistNames(fresh->IntiTunesPlaylist), c.playlists);
    }
}

// The work is split between two threads: the watch thread only fills the reader's lists and sets
// IsUpdated, and the main window's tasks move them into the library. IsUpdated is what hands the
// pass over.
TEST_F(iTunesLibraryRead, TheWatchThreadReadsAndTheOnceASecondTasksTakeItIn)
{
    Globals::mainWindow = New<maw>();
    app().iTunesSync = reader;
    // The current date is marked as seen before the file is touched; in the other order the change
    // would count as known and no pass would run.
    reader->IgnoreCurrent();
    reader->inited = 1;
    touch();
    Globals::mainWindow->DoneLoading();
    ASSERT_TRUE(Globals::mainWindow->rtThread && Globals::mainWindow->rtThread->RunHandler);
    // The wait is limited to 300 ticks, so a thread that never reads fails the assertion below
    // instead of hanging the test.
    const std::int64_t start = platform::Ticks();
    while (!reader->IsUpdated && platform::Ticks() - start < 300)
        platform::SleepYielding(10);
    ASSERT_TRUE(reader->IsUpdated) << "the watch thread read the changed file";
    EXPECT_EQ(reader->IntiTunesTrack.size(), 2);
    EXPECT_TRUE(Globals::iTunesPlaylist.isEmpty()) << "nothing taken in on the watch thread";
    EXPECT_EQ(tabmodule::trackdict()->Count(), 0);

    // While a pass waits, neither the thread nor a sync reads again.
    const std::int64_t reads = reader->reads;
    Globals::mainWindow->DoSync();
    // Gives the thread time for more rounds. The same wait near the end is long enough for the
    // count to rise, so an unchanged count here is no accident of timing.
    platform::SleepYielding(1200);
    EXPECT_EQ(reader->reads, reads);

    // The last run is set back by 61 ticks so that the tasks are due at once.
    Globals::mainWindow->lastitunespushticks = platform::Ticks() - 61;
    Globals::mainWindow->OnceASecond_iTunes(platform::Ticks());
    EXPECT_FALSE(reader->IsUpdated);
    EXPECT_EQ(tabmodule::trackdict()->Count(), 2);
    EXPECT_EQ(Globals::iTunesPlaylist.size(), 2);
    EXPECT_NE(Globals::mainWindow->rtThread->State(), platform::ThreadState::Suspended) << "resumed after";

    // Unchanged since: the thread keeps checking and reads nothing.
    platform::SleepYielding(1200);
    // The count rises although no new pass is waiting: a check that ends at the unchanged date is
    // counted as well.
    EXPECT_GT(reader->reads, reads);
    EXPECT_FALSE(reader->IsUpdated);
    // The thread works on the reader and on globals, so it must have ended before the fixture is
    // torn down.
    EXPECT_TRUE(Globals::mainWindow->rtThread->StopRun(100000));
}

} // namespace
