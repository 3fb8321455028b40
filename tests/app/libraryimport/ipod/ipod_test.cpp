// The iPod reader on temporary folders made volumes: detection of the iPods
// among them, the reading of a database written from the record layouts
// (scripts/make-ipod-fixtures) into songs, the library and iPod playlists,
// damaged and cut databases, the refresh test and the re-pointing of the
// program's own lists.
#include "app/library/import/ipod/ipodparser.h"

#include "platform/binarystream.h"
#include "platform/exceptions.h"
#include "platform/volumes.h"
#include "tests/app/library/librarytest.h"
#include "model/library/tabmodule.h"

#include <QDir>
#include <QFile>

#include <optional>

#include <gtest/gtest.h>

using platform::Dictionary;
using platform::New;
using platform::Ref;

namespace {

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(ZEMBRIO_IPOD_FIXTURES "/") + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

void writeAt(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QList<std::int64_t> ipodIds(const Ref<plitli>& playlist)
{
    QList<std::int64_t> ids;
    for (const Ref<plit>& entry : playlist->itemvalue)
        ids.append(entry->oso->ipodid);
    return ids;
}

class iPodImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshProgram();
        Globals::Prefs->SetInt(QStringLiteral("ipod support"), 1);
        for (Ref<Dictionary>& tracks : Module2::iPodDict)
            tracks = New<Dictionary>(Dictionary::KeyCompare::ExactTexts);
        Module2::iPodLibrary.clear();
        // The start-up makes these lists before the iPods are read.
        Globals::RequestsPlaylist = Module2::NewEditPlaylist();
        Globals::RecentlyPlayed = Module2::NewEditPlaylist();
        root = emptyFolder(QStringLiteral("volumes"))->NativePath();
        platform::SetInjectedMountPoints(&mounts);
        parser = New<iPodParser>();
    }

    void TearDown() override
    {
        platform::SetInjectedMountPoints(nullptr);
        Module2::iPodLibrary.clear();
        for (Ref<Dictionary>& tracks : Module2::iPodDict)
            tracks = nullptr;
    }

    // A volume of that name; with a database path, the fixture is written
    // there. The volume is mounted at the end of the list.
    QString volume(const QString& name, const QString& databasePath = {}, const QByteArray& database = {})
    {
        const QString path = root + QLatin1Char('/') + name;
        QDir().mkpath(path);
        if (!databasePath.isEmpty())
            writeAt(path + QLatin1Char('/') + databasePath, database.isNull() ? fixture("ipod.itdb") : database);
        mounts.append(path);
        return path;
    }

    QString root;
    QStringList mounts;
    Ref<iPodParser> parser;
};

} // namespace

TEST_F(iPodImport, ReadsTracksAndPlaylistsOfAMountedIpod)
{
    const QString ipod = volume(QStringLiteral("IPOD_A"), QStringLiteral("IPOD_CONTROL/ITUNES/itunesdb"));
    // Of the music folders only F00 exists: the path takes its spelling.
    writeAt(ipod + QStringLiteral("/IPOD_CONTROL/MUSIC/F00/AAAA.mp3"), "x");
    parser->ParseiPods();

    EXPECT_EQ(parser->iPods, QStringLiteral("IPOD_A:"));
    EXPECT_EQ(parser->iPodVolumeName, QList<QString>{QStringLiteral("IPOD_A")});
    ASSERT_EQ(Module2::iPodLibrary.size(), 1);
    const Ref<iPodPlaylist> library = Module2::iPodLibrary[0];
    EXPECT_EQ(library->Name(), QStringLiteral("IPOD_A"));
    EXPECT_TRUE(library->IsFolder);
    EXPECT_FALSE(library->Library);
    EXPECT_FALSE(library->AllowDelete);

    // The tracks in database order, each with its fields.
    struct Expected {
        std::int64_t id;
        const char* title;
        const char* artist;
        const char* album;
        const char* genre;
        double seconds;
        std::int64_t year;
        std::int64_t rating;
        QString path;
    } const expected[] = {
        {101, "Ardent Sky", "Mila Nord", "Coastlines", "House", 123.456, 2009, 80,
         ipod + QStringLiteral("/IPOD_CONTROL/MUSIC/F00/AAAA.mp3")},
        // The later of two title records.
        {102, "Café Über", "", "", "Deep House", 200.0, 2011, 60,
         ipod + QStringLiteral("/IPOD_CONTROL/MUSIC/F01/BBBB.m4a")},
        // No location: the volume's path; an artist of one byte is no text.
        {103, "Voice Memo", "", "", "", 5.0, 0, 0, ipod},
    };
    ASSERT_EQ(library->itemvalue.size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(e.id);
        const Ref<Song> song = library->itemvalue[i]->oso;
        EXPECT_EQ(song->ipodid, e.id);
        EXPECT_EQ(song->titlevalue, QString::fromUtf8(e.title));
        EXPECT_EQ(song->artist(), QString::fromUtf8(e.artist));
        EXPECT_EQ(song->album(), QString::fromUtf8(e.album));
        EXPECT_EQ(song->genre(), QString::fromUtf8(e.genre));
        EXPECT_DOUBLE_EQ(song->timev, e.seconds);
        EXPECT_EQ(song->year, e.year);
        EXPECT_EQ(song->Rating, e.rating);
        EXPECT_EQ(song->path(), e.path);
        // In the library, and in the iPod's dictionary under path and id.
        EXPECT_TRUE(tabmodule::trackdict()->HasKey(e.path));
        EXPECT_EQ(Module2::iPodDict[0]->Value(e.path).ObjectValue<Song>(), song);
        EXPECT_EQ(Module2::iPodDict[0]->Value(e.id).ObjectValue<Song>(), song);
    }
    EXPECT_EQ(Module2::iPodDict[1]->Count(), 0);

    // The first list's playlists after the master playlist, in file order;
    // an id no track has gives no entry, an id listed twice two; the second
    // playlist list attaches nothing.
    ASSERT_EQ(library->Playlist.size(), 2);
    const Ref<iPodPlaylist> trip = library->Playlist[0];
    const Ref<iPodPlaylist> evening = library->Playlist[1];
    EXPECT_EQ(trip->Name(), QStringLiteral("Road Trip"));
    EXPECT_EQ(trip->iPodid, (QList<std::int64_t>{103, 101, 999}));
    EXPECT_EQ(ipodIds(trip), (QList<std::int64_t>{103, 101}));
    EXPECT_EQ(evening->Name(), QStringLiteral("Evening"));
    EXPECT_EQ(ipodIds(evening), (QList<std::int64_t>{102, 102}));
    for (const Ref<iPodPlaylist>& child : library->Playlist) {
        EXPECT_EQ(child->dictid, 0);
        EXPECT_FALSE(child->IsFolder);
        EXPECT_TRUE(child->Playlist.isEmpty());
    }
}

TEST_F(iPodImport, DetectsVolumesHoldingTheDatabaseInAnyLetterCase)
{
    volume(QStringLiteral("A"), QStringLiteral("IPOD_CONTROL/ITUNES/itunesdb"));
    // The folders without the database, the database elsewhere, a file named
    // like the folder: no iPod.
    QDir().mkpath(volume(QStringLiteral("B")) + QStringLiteral("/Ipod_Control/iTunes"));
    volume(QStringLiteral("C"), QStringLiteral("iTunes/iTunesDB"));
    volume(QStringLiteral("D"), QStringLiteral("Ipod_Control/iTunesDB"));
    writeAt(volume(QStringLiteral("E")) + QStringLiteral("/Ipod_Control"), "x");
    volume(QStringLiteral("F"), QStringLiteral("iPod_control/iTUNES/ITunesDb"));
    volume(QStringLiteral("G"), QStringLiteral("Ipod_Control/iTunes/iTunesDB"));
    parser->ParseiPods();

    // Three iPods found; the first two are read.
    EXPECT_EQ(parser->iPods, QStringLiteral("A:F:G:"));
    ASSERT_EQ(parser->iPodDatabasefile.size(), 3);
    EXPECT_EQ(parser->iPodDatabasefile[1]->NativePath(), mounts[5] + QStringLiteral("/iPod_control/iTUNES/ITunesDb"));
    EXPECT_EQ(parser->iPodVolume[2]->NativePath(), mounts[6]);
    ASSERT_EQ(Module2::iPodLibrary.size(), 2);
    EXPECT_EQ(Module2::iPodLibrary[0]->Name(), QStringLiteral("A"));
    EXPECT_EQ(Module2::iPodLibrary[1]->Name(), QStringLiteral("F"));
    EXPECT_EQ(Module2::iPodLibrary[1]->itemvalue.size(), 3);
    EXPECT_EQ(Module2::iPodLibrary[1]->Playlist.at(0)->dictid, 1);
    EXPECT_EQ(Module2::iPodDict[1]->Count(), 6);
}

TEST_F(iPodImport, RunsOnlyWithTheSettingAtOne)
{
    volume(QStringLiteral("A"), QStringLiteral("Ipod_Control/iTunes/iTunesDB"));
    const Ref<iPodPlaylist> earlier = Module2::NewiPodLibraryPlaylist();
    for (const std::optional<int> setting : {std::optional<int>(), std::optional<int>(0), std::optional<int>(2)}) {
        SCOPED_TRACE(setting ? *setting : -1);
        freshSettings();
        if (setting)
            Globals::Prefs->SetInt(QStringLiteral("ipod support"), *setting);
        Module2::iPodLibrary = {earlier};
        Module2::iPodDict[0]->SetValue(std::int64_t(7), earlier);
        parser->ParseiPods();
        // An earlier run's results stay as they were.
        EXPECT_EQ(Module2::iPodLibrary, QList<Ref<iPodPlaylist>>{earlier});
        EXPECT_TRUE(Module2::iPodDict[0]->HasKey(std::int64_t(7)));
        EXPECT_TRUE(parser->iPods.isEmpty());
    }
    // With no iPod mounted a run empties everything.
    mounts.clear();
    Globals::Prefs->SetInt(QStringLiteral("ipod support"), 1);
    parser->ParseiPods();
    EXPECT_TRUE(Module2::iPodLibrary.isEmpty());
    EXPECT_EQ(Module2::iPodDict[0]->Count(), 0);
    EXPECT_TRUE(parser->iPodDatabasefile.isEmpty());
}

TEST_F(iPodImport, RefreshesOnlyWhenTheVolumesHoldingIpodsChange)
{
    volume(QStringLiteral("A"), QStringLiteral("IPOD_CONTROL/ITUNES/itunesdb"));
    const QString second = volume(QStringLiteral("B"), QStringLiteral("IPOD_CONTROL/ITUNES/itunesdb"));
    parser->ParseiPods();
    const QList<Ref<iPodPlaylist>> read = Module2::iPodLibrary;
    ASSERT_EQ(read.size(), 2);

    // The same volumes, even with a changed database: nothing read.
    writeAt(second + QStringLiteral("/IPOD_CONTROL/ITUNES/itunesdb"), fixture("track-header-zero.itdb"));
    EXPECT_FALSE(parser->RefreshIfNeeded());
    EXPECT_EQ(Module2::iPodLibrary, read);
    EXPECT_EQ(parser->iPodDatabasefile.size(), 2);

    // One unmounted: a complete run.
    mounts.removeLast();
    EXPECT_TRUE(parser->RefreshIfNeeded());
    EXPECT_EQ(parser->iPods, QStringLiteral("A:"));
    ASSERT_EQ(Module2::iPodLibrary.size(), 1);
    EXPECT_NE(Module2::iPodLibrary[0], read[0]);
    EXPECT_EQ(Module2::iPodDict[1]->Count(), 0);

    // With the setting off the change is still reported, and nothing is read.
    Globals::Prefs->SetInt(QStringLiteral("ipod support"), 0);
    mounts.append(second);
    const QList<Ref<iPodPlaylist>> before = Module2::iPodLibrary;
    EXPECT_TRUE(parser->RefreshIfNeeded());
    EXPECT_EQ(Module2::iPodLibrary, before);
}

// Each damaged copy changes one length or count of the fixture database.
TEST_F(iPodImport, DamagedDatabasesEndWithTheRecordsReadWhole)
{
    const struct {
        const char* file;
        QList<std::int64_t> tracks;
        qsizetype playlists;
    } cases[] = {
        {"track-header-zero.itdb", {101}, 0},
        {"record-total-zero.itdb", {}, 0},
        {"item-total-zero.itdb", {101, 102, 103}, 0},
        {"text-past-end.itdb", {}, 0},
        {"header-negative.itdb", {}, 0},
        {"count-huge.itdb", {101, 102, 103}, 0},
    };
    const QString database = volume(QStringLiteral("IPOD"), QStringLiteral("Ipod_Control/iTunes/iTunesDB"))
        + QStringLiteral("/Ipod_Control/iTunes/iTunesDB");
    parser->FindLibraryFiles();
    ASSERT_EQ(parser->iPodDatabasefile.size(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeAt(database, fixture(c.file));
        const Ref<iPodPlaylist> library = parser->ParseiPodDatabaseFile(0);
        EXPECT_EQ(library->Name(), QStringLiteral("IPOD"));
        EXPECT_EQ(ipodIds(library), c.tracks);
        EXPECT_EQ(library->Playlist.size(), c.playlists);
    }

    // No database at all, another tag, no data sets: the named playlist only.
    QByteArray noSets = fixture("ipod.itdb").left(104);
    noSets.replace(20, 4, QByteArray(4, '\0'));
    for (const QByteArray& bytes : {QByteArray(), QByteArray("bdhm\x68\0\0\0", 8), noSets}) {
        writeAt(database, bytes);
        const Ref<iPodPlaylist> library = parser->ParseiPodDatabaseFile(0);
        EXPECT_EQ(library->Name(), QStringLiteral("IPOD"));
        EXPECT_TRUE(library->itemvalue.isEmpty());
        EXPECT_TRUE(library->Playlist.isEmpty());
    }
    QFile::remove(database);
    EXPECT_TRUE(parser->ParseiPodDatabaseFile(0)->itemvalue.isEmpty());
    EXPECT_THROW(parser->ParseiPodDatabaseFile(1), platform::OutOfRangeException);
}

TEST_F(iPodImport, DatabaseCutAnywhereKeepsTheTracksBeforeTheCut)
{
    const QByteArray whole = fixture("ipod.itdb");
    const QString database = volume(QStringLiteral("IPOD"), QStringLiteral("Ipod_Control/iTunes/iTunesDB"))
        + QStringLiteral("/Ipod_Control/iTunes/iTunesDB");
    parser->FindLibraryFiles();
    const QList<std::int64_t> all{101, 102, 103};
    qsizetype tracksBefore = 0;
    qsizetype playlistsBefore = 0;
    QList<qsizetype> cuts;
    for (qsizetype cut = 0; cut < whole.size(); cut += 50)
        cuts.append(cut);
    cuts.append(whole.size());
    for (const qsizetype cut : cuts) {
        SCOPED_TRACE(cut);
        writeAt(database, whole.left(cut));
        const Ref<iPodPlaylist> library = parser->ParseiPodDatabaseFile(0);
        const QList<std::int64_t> ids = ipodIds(library);
        // The tracks read are the first ones of the whole database, and a
        // longer piece never gives fewer.
        EXPECT_EQ(ids, all.mid(0, ids.size()));
        EXPECT_GE(ids.size(), tracksBefore);
        EXPECT_GE(library->Playlist.size(), playlistsBefore);
        tracksBefore = ids.size();
        playlistsBefore = library->Playlist.size();
        if (cut == whole.size()) {
            EXPECT_EQ(ids, all);
            EXPECT_EQ(library->Playlist.size(), 2);
        }
    }
}

TEST_F(iPodImport, TracksOfOneLocationAreBothListedAndTheLaterIsKeyed)
{
    volume(QStringLiteral("IPOD"), QStringLiteral("Ipod_Control/iTunes/iTunesDB"), fixture("same-location.itdb"));
    parser->ParseiPods();
    ASSERT_EQ(Module2::iPodLibrary.size(), 1);
    const Ref<iPodPlaylist> library = Module2::iPodLibrary[0];
    EXPECT_EQ(ipodIds(library), (QList<std::int64_t>{101, 102, 103}));
    const QString path = library->itemvalue[0]->oso->path();
    EXPECT_EQ(library->itemvalue[1]->oso->path(), path);
    EXPECT_EQ(Module2::iPodDict[0]->Value(path).ObjectValue<Song>()->ipodid, 102);
}

// Data records read one at a time from a little-endian stream.
TEST(iPodDataRecord, ReadsTypeAndText)
{
    const auto i32 = [](qint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    const auto text = [&](qint32 type, const QByteArray& bytes) {
        return "mhod" + i32(24) + i32(40 + qint32(bytes.size())) + i32(type) + QByteArray(12, '\0')
            + i32(qint32(bytes.size())) + QByteArray(8, '\0') + bytes;
    };
    const struct {
        const char* what;
        QByteArray record;
        std::int64_t type;
        QString text;
        qint64 position; // where the stream stands after the record
    } cases[] = {
        {"two characters", text(4, QByteArray("H\0i\0", 4)), 4, QStringLiteral("Hi"), 44},
        {"an odd last byte", text(3, QByteArray("H\0i\0!", 5)), 3, QStringLiteral("Hi"), 45},
        {"beyond Latin-1", text(1, QByteArray("\xe9\0\x1f\x26", 4)), 1, QStringLiteral("é☟"), 44},
        {"a single byte", text(1, QByteArray("H", 1)), 0, QString(), 41},
        {"type 52 by its total length", "mhod" + i32(24) + i32(60) + i32(52) + QByteArray(44, '\x7f'), 52,
         QStringLiteral("kept"), 60},
        {"no data record", "mhit" + QByteArray(40, '\0'), 0, QStringLiteral("kept"), 4},
    };
    iPodParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A second record after it must not be touched.
        platform::BinaryStream stream(New<platform::MemoryBlock>(c.record + text(1, QByteArray("Z\0", 2))));
        stream.SetLittleEndian(true);
        QString read = QStringLiteral("kept");
        EXPECT_EQ(parser.ReadMHOD(stream, read), c.type);
        EXPECT_EQ(read, c.text);
        EXPECT_EQ(stream.Position(), c.position);
    }
}

TEST_F(iPodImport, ProgramListsTakeTheSongsJustRead)
{
    const QString ipod = volume(QStringLiteral("IPOD"), QStringLiteral("IPOD_CONTROL/ITUNES/itunesdb"));
    // Only IPOD_CONTROL exists: the steps below it keep the spelling of the
    // database.
    const QString onIpod = ipod + QStringLiteral("/IPOD_CONTROL/Music/F01/BBBB.m4a");
    const auto entryOf = [](const QString& path) {
        const Ref<Song> song = New<Song>();
        song->path(path);
        const Ref<plit> entry = New<plit>(song);
        entry->pstarttime = 12.5;
        return entry;
    };
    const Ref<plit> inMain = entryOf(onIpod);
    const Ref<plit> other = entryOf(QStringLiteral("/music/elsewhere.mp3"));
    Globals::MasterPlaylist->itemvalue = {inMain, other};
    const Ref<plitli> own = Module2::NewEditPlaylist();
    tabmodule::playlistAppend(own);
    const Ref<plit> listed = entryOf(onIpod);
    own->itemvalue = {listed};
    const Ref<Song> otherSong = other->oso;

    parser->ParseiPods();
    const Ref<Song> read = Module2::iPodDict[0]->Value(onIpod).ObjectValue<Song>();
    EXPECT_EQ(inMain->oso, read);
    EXPECT_EQ(listed->oso, read);
    EXPECT_EQ(inMain->oso->titlevalue, QStringLiteral("Café Über"));
    EXPECT_DOUBLE_EQ(inMain->pstarttime, 12.5);
    EXPECT_EQ(other->oso, otherSong);

    // A path read from both iPods ends on the song of the second.
    const Ref<Song> first = New<Song>();
    const Ref<Song> second = New<Song>();
    first->path(QStringLiteral("/music/elsewhere.mp3"));
    second->path(QStringLiteral("/music/elsewhere.mp3"));
    Module2::iPodDict[0]->SetValue(QStringLiteral("/music/elsewhere.mp3"), first);
    Module2::iPodDict[1]->SetValue(QStringLiteral("/music/elsewhere.mp3"), second);
    parser->UpdatePlaylist(Globals::MasterPlaylist);
    EXPECT_EQ(other->oso, second);
    EXPECT_THROW(parser->UpdatePlaylist(nullptr), platform::MissingObjectException);
}
