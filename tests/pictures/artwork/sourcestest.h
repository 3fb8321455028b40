// Helpers of the tests of the artwork's sources: audio files made at test
// time (a WAV turned into an MP3 by ffmpeg, its cover embedded by eyeD3),
// iTunes artwork cache files, library entries of those files, and a fixture
// that leaves the library, the module's scan state and the hooks as found.
#pragma once

#include "artworktest.h"

#include "base/files/paths.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "pictures/artwork/artworkscan.h"
#include "pictures/artworkmodule.h"
#include "platform/dictionary.h"
#include "platform/softlib.h"
#include "model/library/tabmodule.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace artworktest {

inline bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A folder of that name below HOME, made anew.
inline QString freshFolder(const QString& name)
{
    const QString path = QDir::homePath() + QLatin1Char('/') + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A short silent MP3 at the path, with the PNG picture embedded as its front
// cover when one is given.
inline void writeMp3(const QString& path, const QByteArray& coverPng = {})
{
    const QString wav = path + QStringLiteral(".wav");
    QByteArray data(4410 * 2, '\0');
    QByteArray head;
    const auto le32 = [&head](quint32 v) { head.append(reinterpret_cast<const char*>(&v), 4); };
    const auto le16 = [&head](quint16 v) { head.append(reinterpret_cast<const char*>(&v), 2); };
    head.append("RIFF");
    le32(quint32(36 + data.size()));
    head.append("WAVEfmt ");
    le32(16);
    le16(1);
    le16(1);
    le32(44100);
    le32(44100 * 2);
    le16(2);
    le16(16);
    head.append("data");
    le32(quint32(data.size()));
    writeBytes(wav, head + data);
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) << "ffmpeg is not installed";
    ASSERT_TRUE(run(QStringLiteral("ffmpeg"), {"-loglevel", "error", "-y", "-i", wav, "-codec:a", "libmp3lame", path}));
    QFile::remove(wav);
    if (coverPng.isEmpty())
        return;
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("eyeD3")).isEmpty()) << "eyeD3 is not installed";
    const QString cover = path + QStringLiteral(".png");
    writeBytes(cover, coverPng);
    ASSERT_TRUE(run(QStringLiteral("eyeD3"), {"--quiet", "--add-image", cover + QStringLiteral(":FRONT_COVER"), path}));
    QFile::remove(cover);
}

// An entry of the current library for the audio file at the path.
inline platform::Ref<plit> libraryEntry(const QString& path, const QString& album, const QString& persistentID = {})
{
    auto song = songOf(album);
    song->path1 = Globals::fpath(platform::New<platform::FolderItem>(path));
    song->persistentID = persistentID;
    auto entry = platform::New<plit>(song);
    tabmodule::curlibp()->library->itemvalue.append(entry);
    return entry;
}

// The iTunes artwork cache folder in the test's music folder.
inline QString itunesCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + QStringLiteral("/iTunes/Album Artwork");
}

inline QByteArray itcOf(const QByteArray& picture) { return QByteArray(492, '\0') + picture; }

class SourcesTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        QDir(itunesCacheFolder()).removeRecursively();
        // The tag reader's ID3v2 sync-safe numbers come from the engine.
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    }
    void TearDown() override
    {
        for (const platform::Ref<plitLibrary>& library : tabmodule::libraries())
            library->library->itemvalue.clear();
        ArtworkModule::iTunesArtworkFileDict() = platform::New<platform::Dictionary>();
        ArtworkModule::scitem.clear();
        ArtworkModule::isScanningArtworkPosition = 0;
        ArtworkModule::artworkscanwinopen = false;
        ArtworkModule::artworkscanwin_initialticks = 0;
        platform::SetExecutableDirectory({});
        StoreTest::TearDown();
    }
};

} // namespace artworktest
