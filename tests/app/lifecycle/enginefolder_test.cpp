// The engine's own data folder on the real engine library: once the
// start-up has named the engine, a decode that keeps its data on disk writes
// "tempdata1" into <XDG data>/zembrixx/, the folder GetAudioCacheFolder
// returns.
#include "bridgetest.h"

#include "app/appobject.h"
#include "base/files/folders.h"
#include "model/bridge/pconv.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "platform/folderitem.h"
#include "platform/softlib.h"
#include "tests/support/wavefile.h"
#include "vorta.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstdlib>
#include <string>

using platform::New;
using platform::Ref;

namespace {

constexpr int kRate = 44100;

class EngineFolder : public BridgeTest {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        BridgeTest::SetUp();
        songsOfWaveFiles();
        home = QString::fromLocal8Bit(std::getenv("HOME"));
        data = home + QStringLiteral("/engine-folder-data");
        QDir(data).removeRecursively();
        QDir().mkpath(data);
        previousData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.toLocal8Bit());
        ASSERT_EQ(VORTA(System_Init)(), 0);
    }
    void TearDown() override
    {
        filemod::setsys(0);
        amo::syshap = {};
        if (system) {
            VORTA(SoundSystem_Close)(system);
            VORTA(SoundSystem_CloseEnd)(system);
        }
        filemod::ClearOld(-1);
        filemod::dispose();
        VORTA(System_Close)();
        qputenv("XDG_DATA_HOME", previousData);
        BridgeTest::TearDown();
        platform::SetExecutableDirectory({});
    }

    QString home, data;
    QByteArray previousData;
    SC* system = nullptr;
};

TEST_F(EngineFolder, ADecodeKeptOnDiskGoesToTheFolderTheStartUpNamed)
{
    // The start-up's naming step: no name file beside the bundle, so the
    // default name.
    app().Appnamecustom();
    ASSERT_EQ(app().appname1, QStringLiteral("zembrixx"));
    const QString folder = data + QStringLiteral("/zembrixx");

    // No memory for decoded audio: the decode keeps its data in a temporary
    // file.
    Globals::Prefs->SetInt(QStringLiteral("rammode mbytes"), 0);
    filemod::init();
    system = VORTA(SoundSystem_Create)(VORTA(System_GetNumDevices)() + 10, -1, 2, 0, -1, false, false, 512, kRate, 1,
                                       false, nullptr);
    amo::syshap[0] = system;
    filemod::setsys(1);

    // A compressed file: a WAV would be read in place.
    const std::string wave = home.toStdString() + "/engine-folder.wav";
    writeWave16(wave, kRate / 2, kRate, [](std::uint32_t) { return std::pair<short, short>{800, -800}; });
    const QString path = home + QStringLiteral("/engine-folder.flac");
    QFile::remove(path);
    ASSERT_EQ(QProcess::execute(QStringLiteral("ffmpeg"), {QStringLiteral("-loglevel"), QStringLiteral("error"),
                                                           QStringLiteral("-i"), QString::fromStdString(wave), path}),
              0);
    filemod::fileExtensionsmac = {QStringLiteral("WAV"), QStringLiteral("FLAC")};
    auto song = New<Song>();
    song->LibraryUniqueID = 1;
    song->path(New<platform::FolderItem>(path)->URLPath());
    auto settings = New<converterSettings>();
    settings->finishonload = 1;
    const Ref<pconv> decode = filemod::Getpconv(New<plit>(song), settings);
    ASSERT_TRUE(decode);

    // The conversion threads write the decoded data as they go.
    const QString temporary = folder + QStringLiteral("/tempdata1");
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(temporary) && waited.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(temporary)) << QDir(folder).entryList().join(' ').toStdString();
    const Ref<platform::FolderItem> cache = Globals::GetAudioCacheFolder(0);
    ASSERT_TRUE(cache);
    EXPECT_EQ(QDir(cache->NativePath()).canonicalPath(), QDir(folder).canonicalPath());
}

} // namespace
