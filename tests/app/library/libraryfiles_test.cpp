// Settings folders of older layouts (scripts/make-library-file-fixtures):
// what the database and the playlist reading make of them, and what the
// next save writes and leaves.
#include "base/settings/prefmo.h"
#include "tests/app/library/librarytest.h"
#include "tests/app/settingstest.h"

#include <QDir>
#include <QDirIterator>

namespace {

// The settings folder holds the fixture folder's files only.
void useFixture(const char* name)
{
    // The folder is emptied first, which also matters for the copying: QFile::copy does not
    // overwrite a file that exists.
    QDir(settingsFolder()).removeRecursively();
    const QString from = QStringLiteral(ZEMBRIO_LIBRARY_FILE_FIXTURES "/") + QLatin1String(name);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Cutting off the fixture's path leaves the slash in front, so "/song data" is put
        // straight behind the settings folder. Files in subfolders keep their place, and those
        // folders are made before the copy, which does not make them.
        const QString to = settingsFolder() + file.mid(from.size());
        QDir().mkpath(QFileInfo(to).path());
        ASSERT_TRUE(QFile::copy(file, to)) << to.toStdString();
    }
}

// One file serves every load, so a later load overwrites the dump of an earlier one. The tests
// keep the lines they were given.
QString dumpPath() { return QDir::homePath() + QStringLiteral("/loaded"); }

// Loads in a process of its own, saves when asked, and answers what it had
// loaded.
QStringList loadedInChild(bool save)
{
    EXPECT_EQ(inChild([save] {
                  loadProgram();
                  // Written before the save, so the answer describes what the older files gave and
                  // not what saving made of it.
                  writeLines(dumpPath(), programText());
                  if (save) {
                      app().SaveDB(0);
                      app().WritePlaylists(0);
                  }
                  return 0;
              }),
              0);
    return linesOf(dumpPath());
}

bool has(const QStringList& lines, const QString& line) { return lines.contains(line); }

// The fields stand in the order songText writes them, with tempo 126 and 6 plays at the end. The
// two leading spaces belong to the line, as has() compares whole lines.
const QString songA = QStringLiteral("  song /music/old/a.mp3|Song A|Artist A|Old Album|Disco|126|6");
const QString songB = QStringLiteral("  song /music/old/b.mp3|Song B|Artist B|Old Album|Disco|126|6");

TEST(LibraryFileFixtures, TheLoneOlderDatabaseIsLibraryZeroAndStaysBesideTheNewOne)
{
    useFixture("legacy");
    const QStringList lines = loadedInChild(true);
    EXPECT_TRUE(has(lines, QStringLiteral("library 0 Library kind=0"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(has(lines, songA));
    EXPECT_TRUE(has(lines, songB));
    EXPECT_FALSE(has(lines, QStringLiteral("library 1 Library kind=0")));
    EXPECT_TRUE(QFile::exists(settingsFolder() + QStringLiteral("/song data")));
    EXPECT_TRUE(QFile::exists(settingsFolder() + QStringLiteral("/song data0")));
    // The songs come back from the new file.
    QFile::remove(settingsFolder() + QStringLiteral("/song data"));
    EXPECT_EQ(loadedInChild(false), lines);
}

TEST(LibraryFileFixtures, LibraryFilesWithAGapCloseUpAtTheNextSave)
{
    useFixture("gap");
    const QStringList lines = loadedInChild(true);
    // The numbers in the dump are places in the list of libraries. "Third" already has number 1
    // here, before the save, and the save then brings its file name in line.
    EXPECT_TRUE(has(lines, QStringLiteral("library 0 First kind=0"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(has(lines, QStringLiteral("library 1 Third kind=1")));
    // A library's songs follow its own line in the dump, so standing before or after the line of
    // library 1 tells which library a song belongs to.
    EXPECT_LT(lines.indexOf(songA), lines.indexOf(QStringLiteral("library 1 Third kind=1")));
    EXPECT_GT(lines.indexOf(songB), lines.indexOf(QStringLiteral("library 1 Third kind=1")));
    EXPECT_EQ(prefmo::lastXMLdate_totalseconds, 0.0) << "the parent process read nothing";
    EXPECT_TRUE(QFile::exists(settingsFolder() + QStringLiteral("/song data1")));
    EXPECT_FALSE(QFile::exists(settingsFolder() + QStringLiteral("/song data2")));
    EXPECT_EQ(loadedInChild(false), lines);
}

TEST(LibraryFileFixtures, ADatabaseFileOfANewerProgramIsRefusedAndLeftAsItIs)
{
    useFixture("newer");
    const QString newer = settingsFolder() + QStringLiteral("/song data1");
    const QByteArray before = fileBytes(newer);
    // The child also saves, so the comparison of the bytes below covers a save and not just a
    // load.
    const QStringList lines = loadedInChild(true);
    EXPECT_TRUE(has(lines, QStringLiteral("library 0 Kept kind=0")));
    EXPECT_TRUE(has(lines, songA));
    EXPECT_FALSE(has(lines, songB)) << "the newer file is not read with the older layout";
    EXPECT_EQ(fileBytes(newer), before);
    // A library added before the save takes the next free number.
    EXPECT_EQ(inChild([] {
                  loadProgram();
                  // Number 1 belongs to the refused file, so the new library goes to "song data2"
                  // and does not overwrite it.
                  tabmodule::libraries().append(platform::New<plitLibrary>());
                  tabmodule::libraries().last()->library->Name(QStringLiteral("Added"));
                  return app().SaveDB(0) ? 0 : 1;
              }),
              0);
    EXPECT_EQ(fileBytes(newer), before);
    EXPECT_TRUE(QFile::exists(settingsFolder() + QStringLiteral("/song data2")));
    // The refused file's library keeps its place as a placeholder.
    const QStringList reloaded = loadedInChild(false);
    // The placeholder is named after its file and holds the place in the list, which keeps "Added"
    // at number 2, matching its file.
    EXPECT_TRUE(has(reloaded, QStringLiteral("library 1 song data1 kind=0"))) << reloaded.join('\n').toStdString();
    EXPECT_TRUE(has(reloaded, QStringLiteral("library 2 Added kind=0")));
}

TEST(LibraryFileFixtures, EachDeckListStandsOnItsOwnAndOlderMainListsRead)
{
    useFixture("deck");
    const QStringList lines = loadedInChild(false);
    QStringList decks;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("deck ")))
            decks.append(line.section(QLatin1Char(' '), 1, 3));
    }
    // The third record is of an unknown version: a new empty list stands in
    // its place and the fourth and fifth still read.
    ASSERT_EQ(decks.size(), 5);
    EXPECT_EQ(decks[0], QStringLiteral("Deck 0 id=1000"));
    EXPECT_EQ(decks[1], QStringLiteral("Deck 1 id=1001"));
    EXPECT_FALSE(decks[2].startsWith(QStringLiteral("Deck 2")));
    EXPECT_EQ(decks[3], QStringLiteral("Deck 3 id=1003"));
    EXPECT_EQ(decks[4], QStringLiteral("Deck 4 id=1004"));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        // The whole line is spelled out up to the empty brackets, so the fields an older record
        // lacks are checked for their defaults too.
        return line.startsWith(QStringLiteral("mp Main Old id=900 parent=0 folder=0 edit=1 delete=1 top= changed=0 sort=2 []"));
    })) << lines.join('\n').toStdString();
    // The lists the files did not hold are made new, with their names.
    for (const char* made : {"trashpl Trash", "recent Play Log", "lastimp Last Added"})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [made](const QString& line) {
            // Only the kind and the name are compared, and the id and the flags of a list made new
            // are left open.
            return line.startsWith(QLatin1String(made));
        })) << made;
}

TEST(LibraryFileFixtures, PlaylistRecordsOfEveryVersionReadWithTheirEntries)
{
    useFixture("versions");
    const QStringList lines = loadedInChild(false);
    // The ids are 2000 plus the version. Only the newest record carries a top folder and a change
    // time. For the older ones the top folder is empty and the time is 0, which playlistText also
    // prints for a playlist without a date.
    const QStringList expected = {
        "  playlist V667 id=2667 parent=0 folder=0 edit=1 delete=1 top= changed=0 sort=2 [/music/old/a.mp3]",
        "  playlist V668 id=2668 parent=0 folder=0 edit=1 delete=1 top= changed=0 sort=2 [/music/old/a.mp3]",
        "  playlist V669 id=2669 parent=0 folder=0 edit=1 delete=1 top= changed=0 sort=2 [/music/old/a.mp3]",
        "  playlist V670 id=2670 parent=0 folder=0 edit=1 delete=1 top= changed=0 sort=2 [/music/old/a.mp3]",
        "  playlist V671 id=2671 parent=0 folder=0 edit=1 delete=1 top=Gigs changed=3600000000 sort=2 "
        "[/music/old/a.mp3]",
    };
    // The lines are collected in the order of the dump, so the comparison covers the order of the
    // playlists as well, and a record that fails to read shows as a missing line.
    QStringList playlists;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("  playlist V")))
            playlists.append(line);
    }
    EXPECT_EQ(playlists, expected);
}

} // namespace
