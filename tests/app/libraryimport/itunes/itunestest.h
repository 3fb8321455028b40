// Helpers of the iTunes library tests: a fresh program state with one empty
// library, the hand-written library file copied into a scratch folder, and
// a reader on it; the file rewritten and dated later on request.
#pragma once

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "app/library/import/itunesbaselibrary.h"
#include "model/lists/itunesplaylistclass.h"
#include "tests/platform/scratch.h"
#include "tests/ui/library/librarytabstest.h"
#include "model/library/libfunctions.h"

#include <QFile>

#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

// The base fixture supplies the program state, and this one adds the iTunes settings, a scratch
// copy of the library file and a reader that has not parsed yet. A test calls ParseLibraryFile
// itself, and may call rewrite or touch and then parse again.
class iTunesImportTest : public LibraryTabsTest {
protected:
    void SetUp() override
    {
        // Runs first, so that the settings below are laid over the fresh state and not reset by
        // it.
        LibraryTabsTest::SetUp();
        Globals::useituneslibrary = true;
        Globals::iTunesIgnoreNextUpdate = false;
        Globals::iTunesPlaylist.clear();
        // No file date from an earlier test may remain, since these settings are static and
        // outlive a single test.
        prefmo::lastXMLdate_totalseconds = 0;
        prefmo::liboption = {0, 1, 0};
        path = scratchFolder("itunes").NativePath() + QStringLiteral("/iTunes Music Library.xml");
        QFile source(QStringLiteral(ITUNES_FIXTURE));
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with a null
        // reader. TearDown still runs.
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        text = QString::fromUtf8(source.readAll());
        writeFile(path, text.toUtf8());
        reader = platform::New<iTunesBaseLibrary>();
        reader->LibraryFile = platform::New<platform::FolderItem>(path);
    }
    void TearDown() override
    {
        // The reader and the sync object are let go while the program state still stands, before
        // the base fixture clears up.
        reader = nullptr;
        app().iTunesSync = nullptr;
        Globals::iTunesPlaylist.clear();
        Globals::iTunesIgnoreNextUpdate = false;
        Globals::useituneslibrary = false;
        prefmo::lastXMLdate_totalseconds = 0;
        LibraryTabsTest::TearDown();
    }

    // The file with each pair's first text replaced by its second, dated
    // `later` seconds after its former date.
    void rewrite(const std::vector<std::pair<QString, QString>>& changes, int later = 10)
    {
        // The pairs are applied in order, each to the result of the one before, and every
        // occurrence is replaced. The changes stay in text, so a second call builds on the first.
        for (const auto& [from, to] : changes) {
            // A pair that matches nothing would leave a test without its change. The assertion
            // leaves this function only, not the calling test, and the file is then not written.
            ASSERT_TRUE(text.contains(from)) << from.toStdString();
            text.replace(from, to);
        }
        // Read before the write, which sets the date to the present. Counting from the former date
        // makes the step exact: two calls with the default 10 date the file 20 seconds after the
        // first date, however fast the test runs.
        const auto before = std::filesystem::last_write_time(path.toStdString());
        writeFile(path, text.toUtf8());
        std::filesystem::last_write_time(path.toStdString(), before + std::chrono::seconds(later));
    }
    // The file dated later without a change.
    void touch(int later = 10) { rewrite({}, later); }

    static platform::Ref<Song> librarySong(const QString& location)
    {
        // Asks for the key first, so that a location without a song gives null.
        const platform::Ref<platform::Dictionary>& tracks = tabmodule::trackdict();
        return tracks->HasKey(location) ? tracks->Value(location).ObjectValue<Song>() : nullptr;
    }
    static QList<QString> playlistNames(const QList<platform::Ref<iTunesPlaylistClass>>& playlists)
    {
        QList<QString> names;
        for (const auto& playlist : playlists)
            names.append(playlist->Name());
        return names;
    }
    static QList<QString> libraryLocations()
    {
        QList<QString> locations;
        for (const platform::Ref<plit>& entry : tabmodule::libraryPlaylist()->itemvalue)
            locations.append(entry->oso->path());
        return locations;
    }

    static inline const QString rockLocation = QStringLiteral("file://localhost/Users/dj/Music/Rock%20&%20Roll.mp3");
    static inline const QString secondLocation = QStringLiteral("file://localhost/Users/dj/Music/second.mp3");

    QString path;
    // What SetUp or rewrite last wrote. A test that writes to path directly does not change it, so
    // a later rewrite would bring this text back.
    QString text;
    platform::Ref<iTunesBaseLibrary> reader;
};
