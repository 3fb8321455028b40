// A library file that a newer program wrote, over starts and quits in fresh
// processes: the refused file, its playlist folder and its searches stay
// byte for byte, the other library keeps its songs, texts and playlists, no
// library file is added, the string pools keep the texts the refused songs
// use, and once the file can be read again it gives back its library whole.
#include "base/dialogs/scriptedwindows.h"
#include "base/settings/prefmo.h"
#include "tests/app/library/librarytest.h"
#include "tests/app/recordtest.h"
#include "tests/app/settingstest.h"
#include "model/library/libfunctions.h"

#include <QDir>
#include <QDirIterator>

#include <cstring>
#include <map>

using platform::New;
using platform::Ref;

namespace {

// Two libraries whose songs use texts of their own only, so that a cleaning
// of the pools without the other library's songs would drop its texts. Each
// library has five playlists and a search.
void buildTwoLibraries()
{
    freshProgram();
    for (int l = 0; l < 2; ++l) {
        if (l > 0)
            tabmodule::libraries().append(New<plitLibrary>());
        tabmodule::curlib = l;
        const Ref<plitLibrary>& library = tabmodule::curlibp();
        library->library->Name(QStringLiteral("Library %1").arg(l));
        QList<Ref<Song>> songs;
        for (int s = 0; s < 4; ++s) {
            auto song = New<Song>();
            song->path(QStringLiteral("/music/%1/track %2.mp3").arg(l).arg(s));
            song->titlevalue = QStringLiteral("Title %1.%2").arg(l).arg(s);
            song->artist(QStringLiteral("Artist of library %1 number %2").arg(l).arg(s));
            song->album(QStringLiteral("Album of library %1").arg(l));
            song->genre(QStringLiteral("Genre %1").arg(l));
            song->bpm = 120 + s;
            LibFunctions::AddTrackToDB(song, false, true, 0);
            songs.append(song);
        }
        for (int p = 0; p < 5; ++p)
            library->playlist.append(playlistOf(QStringLiteral("Set %1 of %2").arg(QChar('A' + p)).arg(l),
                                                {songs[p % 4], songs[(p + 1) % 4]}));
        library->SearchesPlaylist->itemvalue.append(New<plit>(New<Song>(true)));
        library->SearchesPlaylist->itemvalue[0]->oso->path1 = QStringLiteral("search %1").arg(l);
    }
    tabmodule::curlib = 0;
}

// What the program saves at quit, pools cleaned.
void quitProgram()
{
    app().WritePlaylists(0);
    app().SaveDB(1);
}

// The lines of library l in a program text.
QStringList libraryLines(const QStringList& text, int l)
{
    QStringList lines;
    bool in = false;
    for (const QString& line : text) {
        if (line.startsWith(QStringLiteral("library ")))
            in = line.startsWith(QStringLiteral("library %1 ").arg(l));
        else if (!line.startsWith(QLatin1Char(' ')))
            in = false;
        if (in)
            lines.append(line);
    }
    return lines;
}

// The bytes of every file of the refused library's files, by path.
std::map<QString, QByteArray> snapshot(int refused)
{
    std::map<QString, QByteArray> files;
    files[QStringLiteral("song data%1").arg(refused)] =
        fileBytes(settingsFile(QStringLiteral("song data%1").arg(refused)));
    files[QStringLiteral("app playlists/search%1").arg(refused)] =
        fileBytes(settingsFile(QStringLiteral("app playlists/search%1").arg(refused)));
    QDirIterator it(settingsFile(QStringLiteral("playlists%1").arg(refused)), QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path.mid(settingsFolder().size() + 1)] = fileBytes(path);
    }
    return files;
}

// The version field of a library file, after the int16 1.
void setVersion(const QString& path, std::int32_t version)
{
    QByteArray bytes = fileBytes(path);
    ASSERT_GE(bytes.size(), 6);
    std::memcpy(bytes.data() + 2, &version, 4);
    writeFile(path, bytes);
}

QStringList libraryFiles()
{
    return QDir(settingsFolder()).entryList({QStringLiteral("song data*")}, QDir::Files, QDir::Name);
}

class RefusedLibrary : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        QDir(settingsFolder()).removeRecursively();
        prefmo::GetSettingsFolder(0);
        ASSERT_EQ(inChild([] {
                      buildTwoLibraries();
                      app().WritePlaylists(0);
                      app().SaveDB(0);
                      writeLines(dumpFile("original"), programText());
                      return 0;
                  }),
                  0);
        original = linesOf(dumpFile("original"));
        // A newer program wrote the library file and added a playlist of a
        // record version this program does not know.
        setVersion(settingsFile(QStringLiteral("song data%1").arg(refused())), 672);
        writeFile(settingsFile(QStringLiteral("playlists%1/0005FromNewer").arg(refused())),
                  RecordBytes().i16(1).header(999, 14).i32(7).bytes);
        before = snapshot(refused());
        ASSERT_EQ(before.size(), 2 + 6 + 1) << "the library file, its search, its top folders and six playlists";
    }

    int refused() const { return GetParam(); }
    int other() const { return 1 - GetParam(); }

    // Starts and quits the program in a fresh process; what it loaded.
    QStringList startAndQuit()
    {
        EXPECT_EQ(inChild([] {
                      ScriptedWindows windows;
                      SetWindows(&windows);
                      loadProgram();
                      writeLines(dumpFile("loaded"), programText());
                      // The user was told once which file was left alone.
                      const bool told = windows.messages.size() == 1
                          && windows.messages[0]->text.contains(QStringLiteral("song data"));
                      quitProgram();
                      return told ? 0 : 3;
                  }),
                  0);
        return linesOf(dumpFile("loaded"));
    }

    // Loads in a fresh process once the file can be read again.
    QStringList loadedOnceReadable()
    {
        setVersion(settingsFile(QStringLiteral("song data%1").arg(refused())), 671);
        EXPECT_EQ(inChild([] {
                      loadProgram();
                      writeLines(dumpFile("readable"), programText());
                      return 0;
                  }),
                  0);
        return linesOf(dumpFile("readable"));
    }

    void expectRefusedFilesUntouched()
    {
        const std::map<QString, QByteArray> after = snapshot(refused());
        for (const auto& [name, bytes] : before) {
            EXPECT_TRUE(after.contains(name)) << name.toStdString() << " is gone";
            if (after.contains(name))
                EXPECT_EQ(after.at(name), bytes) << name.toStdString() << " changed";
        }
        EXPECT_EQ(after.size(), before.size());
    }

    QStringList original;
    std::map<QString, QByteArray> before;
};

} // namespace

// Every start and quit used to add an empty library, until the real one fell
// past number 40.
TEST_P(RefusedLibrary, FortyStartsAndQuitsShiftNoLibrary)
{
    for (int cycle = 0; cycle < 40; ++cycle) {
        SCOPED_TRACE(cycle);
        const QStringList loaded = startAndQuit();
        EXPECT_EQ(libraryLines(loaded, other()), libraryLines(original, other()));
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_EQ(libraryFiles(), (QStringList{"song data0", "song data1"}));
    expectRefusedFilesUntouched();
    const QStringList readable = loadedOnceReadable();
    EXPECT_EQ(libraryLines(readable, 0), libraryLines(original, 0));
    EXPECT_EQ(libraryLines(readable, 1), libraryLines(original, 1));
    EXPECT_EQ(libraryLines(readable, 2), QStringList());
}

// The cleaning save at quit used to rebuild the pools from the loaded songs
// only: the refused library's songs came back without artist, album and genre.
TEST_P(RefusedLibrary, ACleaningSaveKeepsThePooledTextsOfTheRefusedSongs)
{
    const QByteArray pools = fileBytes(settingsFile(QStringLiteral("songs dict")));
    startAndQuit();
    // The pools may only have grown: every entry keeps its place.
    const QByteArray after = fileBytes(settingsFile(QStringLiteral("songs dict")));
    EXPECT_GE(after.size(), pools.size());
    const QStringList readable = loadedOnceReadable();
    const QStringList songs = libraryLines(readable, refused()).filter(QStringLiteral("  song "));
    ASSERT_EQ(songs.size(), 4);
    for (const QString& song : songs)
        EXPECT_TRUE(song.contains(QStringLiteral("|Album of library %1|Genre %1|").arg(refused()))) << song.toStdString();
    EXPECT_EQ(libraryLines(readable, refused()), libraryLines(original, refused()));
    EXPECT_EQ(libraryLines(readable, other()), libraryLines(original, other()));
}

// Playlist folders used to be matched to libraries by place in the list: the
// refused library's playlists and searches went to another library, were
// rewritten there, and the playlist of a newer version was deleted.
TEST_P(RefusedLibrary, ItsPlaylistFolderAndSearchesAreNeitherReadNorRewrittenNorCleaned)
{
    const QStringList loaded = startAndQuit();
    expectRefusedFilesUntouched();
    EXPECT_EQ(libraryLines(loaded, other()), libraryLines(original, other()));
    // The placeholder holds nothing of the refused library.
    const QStringList placeholder = libraryLines(loaded, refused());
    ASSERT_FALSE(placeholder.isEmpty());
    EXPECT_EQ(placeholder.filter(QStringLiteral("  playlist ")), QStringList());
    EXPECT_EQ(placeholder.filter(QStringLiteral("  song ")), QStringList());
    // A second start reads the same again (the placeholder's empty searches
    // list is made anew, with a new id).
    const QStringList again = startAndQuit();
    const auto withoutPlaceholder = [this](QStringList lines) {
        for (const QString& line : libraryLines(lines, refused()))
            lines.removeOne(line);
        return lines;
    };
    EXPECT_EQ(withoutPlaceholder(again), withoutPlaceholder(loaded));
    EXPECT_EQ(libraryLines(again, refused()).size(), placeholder.size());
    expectRefusedFilesUntouched();
}

INSTANTIATE_TEST_SUITE_P(LibraryZeroOrOne, RefusedLibrary, ::testing::Values(0, 1));
