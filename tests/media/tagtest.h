// Helpers of the tag tests: the generated fixtures (scripts/make-tag-fixtures),
// working copies of them, ID3v2 tags laid out byte by byte, and the outside
// programs that serve as oracles (ffprobe, ffmpeg, mutagen-inspect).
#pragma once

#include "media/audioinfo.h"
#include "platform/folderitem.h"
#include "platform/ref.h"
#include "platform/softlib.h"
#include "tests/app/apptest.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>

// The engine computes ID3v2 sync-safe numbers: the tag tests bind the bundle's.
class TagTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin"); }
    void TearDown() override { platform::SetExecutableDirectory({}); }
};

inline QString fixturePath(const QString& name) { return QStringLiteral(ZEMBRIO_TAG_FIXTURES "/") + name; }

// A copy of the fixture in a fresh folder of the test's own, to write into.
inline platform::Ref<platform::FolderItem> workCopy(const QString& name, const QString& as = {})
{
    const platform::Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("tagwork"));
    const platform::Ref<platform::FolderItem> copy = folder->Child(as.isEmpty() ? name : as);
    EXPECT_TRUE(QFile::copy(fixturePath(name), copy->NativePath())) << name.toStdString();
    return copy;
}

// A file of those bytes under that name in a fresh folder.
inline platform::Ref<platform::FolderItem> bytesFile(const QString& name, const QByteArray& bytes)
{
    const platform::Ref<platform::FolderItem> file = emptyFolder(QStringLiteral("tagbytes"))->Child(name);
    writeFile(file->NativePath(), bytes);
    return file;
}

// The tags of a file, read.
inline platform::Ref<AudioInfoBaseClass> readTags(const platform::Ref<platform::FolderItem>& file)
{
    auto tags = platform::New<AudioInfoBaseClass>(file);
    tags->Read();
    return tags;
}

inline QByteArray md5Of(const QString& path)
{
    return QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Md5).toHex();
}

struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end (60 s at most).
inline ProgramRun runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// ffprobe's view of one entry, as a text ("format=duration", say).
inline QString probe(const QString& path, const QString& entries)
{
    const ProgramRun run = runProgram(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"), entries, QStringLiteral("-of"),
         QStringLiteral("default=noprint_wrappers=1:nokey=1"), path});
    return QString::fromUtf8(run.out).trimmed();
}

// ---- ID3v2 laid out byte by byte ----

// The bytes of a literal, zero bytes included.
template <std::size_t N> QByteArray B(const char (&literal)[N]) { return QByteArray(literal, N - 1); }

inline QByteArray be32(std::uint32_t v)
{
    return QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
}

inline QByteArray syncsafe(std::uint32_t v)
{
    return QByteArray(1, char(v >> 21 & 0x7F)) + char(v >> 14 & 0x7F) + char(v >> 7 & 0x7F) + char(v & 0x7F);
}

// An ID3v2.3 frame (v4 sets a sync-safe size).
inline QByteArray frame(const QByteArray& id, const QByteArray& data, int version = 3)
{
    return id + (version == 4 ? syncsafe(std::uint32_t(data.size())) : be32(std::uint32_t(data.size()))) +
           QByteArray(2, '\0') + data;
}

// An ID3v2.2 frame.
inline QByteArray frame22(const QByteArray& id, const QByteArray& data)
{
    return id + be32(std::uint32_t(data.size())).mid(1) + data;
}

inline QByteArray id3tag(int version, const QByteArray& frames, int flags = 0)
{
    return QByteArray("ID3") + char(version) + char(0) + char(flags) + syncsafe(std::uint32_t(frames.size())) + frames;
}
