// What a completed import does on the started program: the entries it puts
// into the playlist it was made for (every file found, known ones on their
// library song, from the row given on, in walking order), none into the
// library playlist itself, the song database saved only after more than 30
// new tracks, a run that fails still completed with what it made, and
// requests made during a run each imported in turn into its own target.
#include "tests/ui/mainlibrary/import/importtest.h"

#include "base/settings/folders/settingsfolders.h"
#include "platform/dictionary.h"
#include "platform/guard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

using namespace importtest;

namespace {

Ref<plit> marker(const QString& title)
{
    auto song = platform::New<Song>();
    song->SetTitle(title);
    return platform::New<plit>(song);
}

QStringList titlesAndNames(const QList<Ref<plit>>& entries)
{
    QStringList names;
    for (const Ref<plit>& entry : entries)
        names.append(entry->oso->path().isEmpty() ? entry->oso->titlevalue : fileNames({entry}).first());
    return names;
}

Ref<plitli> playlistWith(const QStringList& titles)
{
    auto playlist = platform::New<plitli>();
    for (const QString& title : titles)
        playlist->Insert(playlist->itemvalue.size(), marker(title));
    return playlist;
}

TEST_F(Import, IntoAPlaylistEveryFileFoundGetsAnEntryFromTheRowOnButNoneIntoTheLibraryPlaylist)
{
    const QString folder = folderOf(QStringLiteral("into p"), {"a.wav", "b.wav", "sub/c.wav"});
    // b is a library track already.
    main()->AddToLibrary(tabmodule::libraryPlaylist(), library().size(), items({folder + QStringLiteral("/b.wav")}));
    ASSERT_TRUE(imported());
    const Ref<platform::Dictionary>& tracks = tabmodule::trackdict();
    const QString knownPath = platform::New<platform::FolderItem>(folder + QStringLiteral("/b.wav"))->URLPath();
    ASSERT_TRUE(tracks->HasKey(knownPath));
    const Ref<Song> known = tracks->Value(knownPath).ObjectValue<Song>();
    const qsizetype before = library().size();

    const Ref<plitli> playlist = playlistWith({"m0", "m1", "m2"});
    main()->AddToLibrary(playlist, 2, items({folder}));
    ASSERT_TRUE(imported());
    EXPECT_EQ(titlesAndNames(playlist->itemvalue), (QStringList{"m0", "m1", "a.wav", "b.wav", "c.wav", "m2"}));
    EXPECT_EQ(playlist->itemvalue[3]->oso, known) << "the known file's entry is on its library song";
    EXPECT_EQ(fileNames(library().mid(before)), (QStringList{"a.wav", "c.wav"})) << "only the new files join";
    EXPECT_EQ(fileNames(Globals::LastImportPlaylist->itemvalue), (QStringList{"a.wav", "c.wav"}));

    // Into the library playlist at row 0: the library holds each track
    // once, where it was.
    const QList<Ref<plit>> standing = library();
    main()->AddToLibrary(tabmodule::libraryPlaylist(), 0, items({folder}));
    ASSERT_TRUE(imported());
    EXPECT_EQ(library(), standing);
    EXPECT_EQ(thread()->numimported, 0);
}

TEST_F(Import, OnlyMoreThanThirtyNewTracksSaveTheSongDatabase)
{
    const QString pools = QDir(prefmo::GetSettingsFolder(0)->NativePath()).filePath(QStringLiteral("songs dict"));
    const struct {
        int tracks;
        bool saved;
    } cases[] = {{30, false}, {31, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tracks);
        QStringList files;
        for (int i = 0; i < c.tracks; ++i)
            files.append(QStringLiteral("%1.wav").arg(i, 2, 10, QLatin1Char('0')));
        const QString folder = folderOf(QStringLiteral("save %1").arg(c.tracks), files);
        QFile::remove(pools);
        main()->AddToLibrary(tabmodule::libraryPlaylist(), library().size(), items({folder}));
        ASSERT_TRUE(imported(20000));
        EXPECT_EQ(thread()->numimported, c.tracks);
        EXPECT_EQ(QFile::exists(pools), c.saved);
    }
}

TEST_F(Import, ARunThatFailsStillClosesTheWindowAndInsertsWhatItMade)
{
    const QString folder = folderOf(QStringLiteral("failing"), {"1.wav", "2.wav", "3.wav", "4.wav", "5.wav", "6.wav"});
    // The track dictionary holds a number, not a song, for the third file:
    // the run fails there, after the first two entries.
    const QString broken = platform::New<platform::FolderItem>(folder + QStringLiteral("/3.wav"))->URLPath();
    const Ref<platform::Dictionary> tracks = tabmodule::trackdict();
    tracks->SetValue(broken, std::int64_t(3));
    int failures = 0;
    const platform::UnhandledExceptionHandler previous = platform::SetUnhandledExceptionHandler([&](std::exception_ptr) {
        ++failures;
        return true;
    });
    const Ref<plitli> playlist = playlistWith({"m0"});
    const qsizetype before = library().size();
    main()->AddToLibrary(playlist, 0, items({folder}));

    // The main thread handles no events until the run has ended.
    QElapsedTimer elapsed;
    elapsed.start();
    while (thread()->State() != platform::ThreadState::NotRunning && elapsed.elapsed() < 10000)
        platform::YieldToNextThread();
    tracks->Remove(broken);
    platform::SetUnhandledExceptionHandler(previous);
    EXPECT_EQ(failures, 1) << "the failure reached the handler";
    EXPECT_TRUE(main()->AddFolderThreadRefresh) << "set on the way out";
    EXPECT_TRUE(faddwin::openWindow());

    ASSERT_TRUE(imported());
    EXPECT_FALSE(faddwin::openWindow()) << "the progress window closed";
    EXPECT_EQ(thread()->numimported, 2);
    EXPECT_EQ(fileNames(thread()->fdp->addeditems), (QStringList{"1.wav", "2.wav"}));
    EXPECT_EQ(titlesAndNames(playlist->itemvalue), (QStringList{"1.wav", "2.wav", "m0"})) << "what was made went in";
    EXPECT_EQ(fileNames(library().mid(before)), (QStringList{"1.wav", "2.wav"}));
    EXPECT_EQ(mawra::tlist->ListCount(), library().size()) << "the library list reloaded";
}

TEST_F(Import, RequestsMadeDuringAnImportEachImportInTurnIntoTheirOwnTarget)
{
    const QString first = folderOf(QStringLiteral("queued one"), {"1a.wav", "1b.wav"});
    const QString second = folderOf(QStringLiteral("queued two"), {"2a.wav", "2b.wav", "2c.wav"});
    const QString watched = folderOf(QStringLiteral("queued watched"), {"3a.wav"});
    const Ref<plitli> one = playlistWith({"m1"});
    const Ref<plitli> two = playlistWith({"m2"});
    QList<Ref<platform::FolderItem>>& watchedFolders = tabmodule::curlibp()->newfilescheck;
    const QList<Ref<platform::FolderItem>> savedWatched = watchedFolders;
    // Requests with nothing to add start nothing and show nothing.
    watchedFolders.clear();
    main()->CheckForNewFiles();
    main()->AddToLibrary(one, 0, {});
    EXPECT_FALSE(main()->folderAddRunning);
    EXPECT_FALSE(faddwin::openWindow());
    watchedFolders = {platform::New<platform::FolderItem>(watched)};
    const qsizetype before = library().size();

    main()->AddToLibrary(one, 1, items({first}));
    main()->AddToLibrary(two, 0, items({second}));
    main()->CheckForNewFiles();
    watchedFolders = savedWatched;
    EXPECT_EQ(main()->folderAddRequests.size(), 2u) << "the later two wait";
    ASSERT_TRUE(imported(20000));

    EXPECT_EQ(titlesAndNames(one->itemvalue), (QStringList{"m1", "1a.wav", "1b.wav"}));
    EXPECT_EQ(titlesAndNames(two->itemvalue), (QStringList{"2a.wav", "2b.wav", "2c.wav", "m2"}));
    EXPECT_EQ(fileNames(library().mid(before)), (QStringList{"1a.wav", "1b.wav", "2a.wav", "2b.wav", "2c.wav", "3a.wav"}));
    // Each drop's import empties "Last Added" when it starts; the check of
    // the watched folders leaves that to its callers.
    EXPECT_EQ(fileNames(Globals::LastImportPlaylist->itemvalue), (QStringList{"2a.wav", "2b.wav", "2c.wav", "3a.wav"}));
}

} // namespace
