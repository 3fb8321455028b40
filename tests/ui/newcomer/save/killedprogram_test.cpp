// Work kept over a crash. The test starts this program twice as a child in
// the same fresh home, each time with the started program: the first child
// drops a folder of one song onto the main playlist, which adds the song to
// the library and the main playlist, lets deck A detect its BPM and makes a
// playlist of it; a minute
// after it reports the change it is killed with SIGKILL. The second child
// starts again on what the first left on disk and finds all three there.
// The two children are the stages below, registered only in a child.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/library/tabmodule.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <cstdlib>

using platform::Ref;

namespace {

const char* const stageVariable = "ZEMBRIO_KILLED_PROGRAM_STAGE";
const QString screens = QStringLiteral("ui-newcomer");

QString stageFolder() { return roadtest::homeFolder(QStringLiteral("killed program")); }
// What the first child changed, one value a line: the song's path, its BPM,
// the new playlist's id.
QString changedFile() { return stageFolder() + QStringLiteral("/changed.txt"); }

// Half a minute of clicks at 120 BPM: a short decaying 1 kHz burst on every
// beat, silence between.
void writeBeat(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    constexpr std::uint32_t rate = 44100;
    writeWave16(path.toStdString(), 30 * rate, rate, [](std::uint32_t i) {
        const double t = double(i % (rate / 2)) / rate;
        const auto s = std::int16_t(t < 0.03 ? 20000 * std::exp(-t * 120) * std::sin(2 * M_PI * 1000 * t) : 0);
        return std::pair{s, s};
    });
}

Ref<plit> entryOf(const Ref<plitli>& list, const QString& path)
{
    if (list) {
        for (const Ref<plit>& entry : list->itemvalue)
            if (entry && entry->oso && entry->oso->path() == path)
                return entry;
    }
    return nullptr;
}

Ref<plitli> playlistWithId(std::int64_t id)
{
    for (const Ref<plitli>& playlist : tabmodule::curlibp()->playlist)
        if (playlist->UniqueID == id)
            return playlist;
    return nullptr;
}

class ChangeStage : public roadtest::StartedProgram {
public:
    void TestBody() override
    {
        const QString folder = roadtest::homeFolder(QStringLiteral("music"));
        writeBeat(folder + QStringLiteral("/beat.wav"));
        // The folder dropped onto the main playlist: its song goes into the
        // library and into the main playlist.
        const Ref<songListsc> library = mawra::tlist;
        const Ref<songListsc> mainList = mawra::sublist;
        ASSERT_TRUE(library && library->Library() && library->Height() >= 30) << "the library list is shown";
        ASSERT_TRUE(mainList && mainList->Height() >= 30) << "the main playlist is shown";
        const QPoint middle(int(mainList->Left() + mainList->Width() / 2),
                            int(mainList->Top() + mainList->Height() / 2));
        ASSERT_TRUE(dropFiles({folder}, middle));
        ASSERT_TRUE(guitest::waitUntil([] { return !main()->folderAddRunning; }, 20000));
        const QList<Ref<plit>>& songs = tabmodule::libraryPlaylist()->itemvalue;
        ASSERT_EQ(songs.size(), 1) << "a first start's library holds only the song dropped";
        const Ref<plit> entry = songs.first();
        const Ref<Song> song = entry->oso;
        ASSERT_EQ(song->bpm, 0) << "nothing has measured it yet";
        ASSERT_TRUE(entryOf(Globals::MasterPlaylist, song->path())) << "the main playlist holds the song";

        // Deck A measures the BPM of what it loads, as the preference "Detect
        // BPM on Deck" asks.
        Globals::DetectDeckBPM = true;
        ASSERT_TRUE(main()->LoadTrack(0, entry));
        ASSERT_TRUE(guitest::waitUntil([&] { return song->bpm != 0; }, 60000)) << "deck A found a BPM";

        // A playlist of the selected row.
        library->UnSelectAll();
        library->Selected(0, true, true);
        const QList<Ref<plitli>> before = tabmodule::curlibp()->playlist;
        maw::NewPlaylistFromSelection(library);
        ASSERT_EQ(tabmodule::curlibp()->playlist.size(), before.size() + 1);
        const Ref<plitli> made = tabmodule::curlibp()->playlist.last();
        ASSERT_TRUE(entryOf(made, song->path()));
        guitest::saveScreen(screens, QStringLiteral("save-changed"), main()->interf->dbpv->pv->image());

        QFile changed(changedFile());
        ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
        changed.write(QStringLiteral("%1\n%2\n%3\n").arg(song->path()).arg(song->bpm, 0, 'g', 9).arg(made->UniqueID).toUtf8());
        changed.close();
        // Running on, with its timers, until the kill.
        QTest::qWait(600000);
        ADD_FAILURE() << "not killed";
    }

};

class CheckStage : public roadtest::StartedProgram {
public:
    void TestBody() override
    {
        QFile changed(changedFile());
        ASSERT_TRUE(changed.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(changed.readAll()).split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 3);
        const QString& path = lines[0];
        guitest::saveScreen(screens, QStringLiteral("save-restarted"), main()->interf->dbpv->pv->image());

        EXPECT_TRUE(entryOf(Globals::MasterPlaylist, path)) << "the main playlist kept the song";
        const Ref<plitli> playlist = playlistWithId(lines[2].toLongLong());
        EXPECT_TRUE(playlist && entryOf(playlist, path)) << "the new playlist is there with the song";
        const Ref<plit> song = entryOf(tabmodule::libraryPlaylist(), path);
        ASSERT_TRUE(song) << "the library kept the song";
        // The database stores the BPM as a 32-bit float.
        EXPECT_NEAR(song->oso->bpm, lines[1].toDouble(), 0.001) << "the library kept the detected BPM";
    }
};

// The stages exist only in a child that the test starts.
[[maybe_unused]] const bool stagesRegistered = [] {
    const QByteArray stage = qgetenv(stageVariable);
    if (stage == "change")
        testing::RegisterTest("KilledProgramStage", "Change", nullptr, nullptr, __FILE__, __LINE__,
                              []() -> ChangeStage* { return new ChangeStage; });
    else if (stage == "check")
        testing::RegisterTest("KilledProgramStage", "Check", nullptr, nullptr, __FILE__, __LINE__,
                              []() -> CheckStage* { return new CheckStage; });
    return true;
}();

// Starts this program as the stage's child, its output into a file of the
// stage folder.
void startStage(QProcess& child, const QString& stage)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(stageVariable), stage);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setStandardOutputFile(stageFolder() + QLatin1Char('/') + stage + QStringLiteral(".log"));
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=KilledProgramStage.*")});
}

std::string logOf(const QString& stage)
{
    QFile log(stageFolder() + QLatin1Char('/') + stage + QStringLiteral(".log"));
    log.open(QIODevice::ReadOnly);
    return log.readAll().right(6000).toStdString();
}

} // namespace

TEST(KilledProgram, TheLibraryThePlaylistsAndADetectedBpmOutliveAKillAMinuteAfterTheChange)
{
    QFile::remove(changedFile());
    QProcess changing;
    startStage(changing, QStringLiteral("change"));
    ASSERT_TRUE(changing.waitForStarted(10000));
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(changedFile()) && !changing.waitForFinished(100) && waited.elapsed() < 300000) {
    }
    ASSERT_TRUE(QFile::exists(changedFile())) << "the first start made its change:\n" << logOf(QStringLiteral("change"));

    // A kill a minute after the change loses nothing of it.
    ASSERT_FALSE(changing.waitForFinished(60000)) << "the first start ended by itself:\n" << logOf(QStringLiteral("change"));
    ::kill(pid_t(changing.processId()), SIGKILL);
    ASSERT_TRUE(changing.waitForFinished(10000));
    ASSERT_EQ(changing.exitStatus(), QProcess::CrashExit);

    QProcess checking;
    startStage(checking, QStringLiteral("check"));
    ASSERT_TRUE(checking.waitForStarted(10000));
    ASSERT_TRUE(checking.waitForFinished(300000));
    EXPECT_EQ(checking.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(checking.exitCode(), 0) << "the second start:\n" << logOf(QStringLiteral("check"));
}
