// Settings record files: the four open modes, file groups, the marker file
// "lastfile.txt" and the safe replacement of a written file.
#include "base/files/foitem.h"
#include "base/records/records.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "tests/app/recordtest.h"
#include "base/files/fomodule.h"

#include <QDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

Ref<FolderItem> settings() { return prefmo::GetSettingsFolder(0); }
QString pathIn(const QString& relative) { return settings()->NativePath() + QLatin1Char('/') + relative; }

// Writes a settings record file with one int32 after the prefix.
void writeRecordFile(const QString& group, const QString& name, std::int64_t value)
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(group, name, 0, 0);
    ASSERT_TRUE(file);
    file->st->writeint32(value);
    ASSERT_TRUE(file->Close());
}

// The int32 after the prefix of a marked read, or none.
std::optional<std::int64_t> readRecordFile(const QString& group, const QString& name, int number = 0)
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(group, name, 1, number);
    if (!file)
        return std::nullopt;
    const std::int64_t value = file->st->readint32();
    file->Close();
    return value;
}

// The entries of a folder that begin with ".ptempfile".
QStringList temporaries(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".ptempfile*")}, QDir::Files | QDir::Hidden);
}

} // namespace

TEST(SettingsRecordFiles, AWriteReplacesTheOldFileOnlyAtClose)
{
    writeRecordFile(QString(), QStringLiteral("misc_"), 1);
    const Ref<pprefFileSt> file = writers::prefFileOpen(QString(), QStringLiteral("misc_"), 0, 0);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->mode, 0);
    EXPECT_EQ(file->savename, QStringLiteral("misc_"));
    file->st->writeint32(2);
    // Until Close only the temporary file, a hidden one, holds the new bytes.
    EXPECT_EQ(fileBytes(pathIn(QStringLiteral("misc_"))).toHex(), QByteArray("010001000000"));
    ASSERT_TRUE(file->f2);
    EXPECT_EQ(temporaries(settings()->NativePath()), QStringList{file->f2->Name()});
    EXPECT_TRUE(file->Close());
    EXPECT_EQ(fileBytes(pathIn(QStringLiteral("misc_"))).toHex(), QByteArray("010002000000"));
    EXPECT_TRUE(temporaries(settings()->NativePath()).isEmpty());
    EXPECT_EQ(readRecordFile(QString(), QStringLiteral("misc_")), 2);
}

TEST(SettingsRecordFiles, MissingFilesAndGroups)
{
    EXPECT_FALSE(writers::prefFileOpen(QString(), QStringLiteral("never written"), 1, 0));
    EXPECT_FALSE(writers::prefFileOpen(QString(), QStringLiteral("never written"), 2, 0));
    EXPECT_FALSE(QFile::exists(pathIn(QStringLiteral("lastfile.txt"))));
    // Reading from a missing group does not make it; writing does.
    EXPECT_FALSE(writers::prefFileOpen(QStringLiteral("transitions"), QStringLiteral("000Fade"), 1, 0));
    EXPECT_FALSE(QFileInfo::exists(pathIn(QStringLiteral("transitions"))));
    writeRecordFile(QStringLiteral("transitions"), QStringLiteral("000Fade"), 5);
    EXPECT_EQ(readRecordFile(QStringLiteral("transitions"), QStringLiteral("000Fade")), 5);
}

TEST(SettingsRecordFiles, UpdateInPlace)
{
    // Mode 3 on a missing file writes a new one.
    const Ref<pprefFileSt> created = writers::prefFileOpen(QString(), QStringLiteral("notes"), 3, 0);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->mode, 0);
    created->st->writeint32(10);
    created->st->writeint32(11);
    ASSERT_TRUE(created->Close());
    // On an existing file the stream stands at offset 2 of the file itself.
    const Ref<pprefFileSt> update = writers::prefFileOpen(QString(), QStringLiteral("notes"), 3, 0);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->mode, 3);
    EXPECT_EQ(update->st->Position(), 2);
    update->st->writeint32(12);
    update->Close();
    EXPECT_EQ(fileBytes(pathIn(QStringLiteral("notes"))).toHex(), QByteArray("01000c0000000b000000"));
}

TEST(SettingsRecordFiles, TheMarkerNamesTheFileBeingRead)
{
    writeRecordFile(QStringLiteral("tabs"), QStringLiteral("00Main"), 1);
    writeRecordFile(QString(), QStringLiteral("ppreffs"), 2);
    const QString marker = pathIn(QStringLiteral("lastfile.txt"));

    const Ref<pprefFileSt> tab = writers::prefFileOpen(QStringLiteral("tabs"), QStringLiteral("00Main"), 1, 0);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->id, QStringLiteral("tabs/ 00Main"));
    EXPECT_EQ(fileBytes(marker), QByteArray("tabs/ 00Main"));
    EXPECT_EQ(writers::LastPrefFileInfoRead(), QStringLiteral("tabs/ 00Main"));
    // A second marked read replaces the marker; closing the first leaves it.
    const Ref<pprefFileSt> prefs = writers::prefFileOpen(QString(), QStringLiteral("ppreffs"), 1, 0);
    EXPECT_EQ(fileBytes(marker), QByteArray("ppreffs"));
    tab->Close();
    EXPECT_EQ(writers::LastPrefFileInfoRead(), QStringLiteral("ppreffs"));
    prefs->Close();
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_EQ(writers::LastPrefFileInfoRead(), QString());
    EXPECT_EQ(writers::lastPrefFileInfoWrites, QString());

    // An unmarked read writes none and removes none of a marked read.
    const Ref<pprefFileSt> marked = writers::prefFileOpen(QString(), QStringLiteral("ppreffs"), 1, 0);
    const Ref<pprefFileSt> unmarked = writers::prefFileOpen(QString(), QStringLiteral("ppreffs"), 2, 0);
    EXPECT_EQ(unmarked->id, QString());
    unmarked->Close();
    EXPECT_TRUE(QFile::exists(marker));
    marked->Close();
    EXPECT_FALSE(QFile::exists(marker));

    // A reader that fails (its file is dropped unclosed) leaves its marker:
    // the read did not finish.
    {
        const Ref<pprefFileSt> failing = writers::prefFileOpen(QString(), QStringLiteral("ppreffs"), 1, 0);
        EXPECT_TRUE(QFile::exists(marker));
    }
    EXPECT_EQ(writers::LastPrefFileInfoRead(), QStringLiteral("ppreffs"));
}

TEST(SettingsRecordFiles, GroupsCountOpenByNumberAndClean)
{
    const QString group = QStringLiteral("playlists3");
    for (const char* name : {"0002Rock", "0001Jazz", "0003Pop"})
        writeRecordFile(group, QString::fromLatin1(name), QByteArray(name).left(4).toInt());
    writeFile(pathIn(group + QStringLiteral("/.DS_Store")), "hidden");

    EXPECT_EQ(writers::prefFileGroupCount(group, 1, QString()), 3);
    EXPECT_EQ(writers::prefFileGroupCount(group, 1, QStringLiteral("0003Pop")), 2);
    EXPECT_EQ(writers::prefFileGroupCount(QString(), 1, QString()), 0);
    EXPECT_EQ(writers::prefFileGroupCount(QStringLiteral("no such group"), 1, QString()), 0);
    // By number, in name order; no number outside the visible items opens
    // anything, the group folder itself included.
    EXPECT_EQ(readRecordFile(group, QString(), 0), 1);
    EXPECT_EQ(readRecordFile(group, QString(), 1), 2);
    EXPECT_EQ(readRecordFile(group, QString(), 2), 3);
    EXPECT_FALSE(readRecordFile(group, QString(), 3));
    EXPECT_FALSE(readRecordFile(group, QString(), -1));

    // A file written after the group was listed counts at the next count.
    writeRecordFile(group, QStringLiteral("0000First"), 0);
    EXPECT_EQ(writers::prefFileGroupCount(group, 1, QString()), 4);
    EXPECT_EQ(readRecordFile(group, QString(), 0), 0);

    writers::prefFileGroupClean(group, {QStringLiteral("0001Jazz"), QStringLiteral("0000First")});
    EXPECT_EQ(QDir(pathIn(group)).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".DS_Store"), QStringLiteral("0000First"), QStringLiteral("0001Jazz")}));
    writers::prefFileGroupClean(group, {});
    EXPECT_EQ(QDir(pathIn(group)).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".DS_Store")});
    EXPECT_EQ(writers::prefFileGroupCount(group, 1, QString()), 0);
}

TEST(SettingsRecordFiles, FactoryDefaultGroupsAreReadOnly)
{
    TestBundle bundle;
    QDir().mkpath(bundle.resources() + QStringLiteral("/defaults/main/main1"));
    writeFile(bundle.resources() + QStringLiteral("/defaults/main/main1/ppreffs"), RecordBytes().i16(1).i32(77).bytes);
    writeRecordFile(QString(), QStringLiteral("ppreffs"), 1);

    prefmo::defprefreader(true, QString()); // a group of one child: that child
    ASSERT_TRUE(prefmo::prefFiletemp);
    EXPECT_EQ(prefmo::prefFiletemp->name, QStringLiteral("main1"));
    EXPECT_FALSE(writers::prefFileOpen(QString(), QStringLiteral("ppreffs"), 0, 0));
    EXPECT_FALSE(writers::prefFileOpen(QString(), QStringLiteral("ppreffs"), 3, 0));
    EXPECT_EQ(readRecordFile(QString(), QStringLiteral("ppreffs")), 77);
    prefmo::defprefreader(false, QString());
    EXPECT_FALSE(prefmo::prefFiletemp);
    EXPECT_EQ(readRecordFile(QString(), QStringLiteral("ppreffs")), 1);
}

TEST(SafeReplacement, AFailedWriteLeavesTheOldFileWhole)
{
    writeRecordFile(QString(), QStringLiteral("key shortcuts"), 41);
    const QByteArray old = fileBytes(pathIn(QStringLiteral("key shortcuts")));

    // A stream error: the file under the stream is gone.
    Ref<pprefFileSt> file = writers::prefFileOpen(QString(), QStringLiteral("key shortcuts"), 0, 0);
    file->st->writeint32(1);
    file->st->fs->Close();
    file->st->writeint32(2);
    EXPECT_NE(file->st->lasterrorcode(), 0);
    EXPECT_FALSE(file->Close());
    EXPECT_EQ(fileBytes(pathIn(QStringLiteral("key shortcuts"))), old);

    // An owner that fails halfway and drops the open file.
    try {
        const Ref<pprefFileSt> failing = writers::prefFileOpen(QString(), QStringLiteral("key shortcuts"), 0, 0);
        failing->st->writeint32(3);
        throw DamagedRecordException("the owner failed");
    } catch (const DamagedRecordException&) {
    }
    EXPECT_EQ(fileBytes(pathIn(QStringLiteral("key shortcuts"))), old);
    EXPECT_TRUE(temporaries(settings()->NativePath()).isEmpty());

    // The end of the file counts as success.
    file = writers::prefFileOpen(QString(), QStringLiteral("key shortcuts"), 0, 0);
    file->st->writeint32(4);
    file->st->fs->ReadInt32();
    EXPECT_EQ(file->st->lasterrorcode(), platform::FileError::EndOfFile);
    EXPECT_TRUE(file->Close());
    EXPECT_EQ(readRecordFile(QString(), QStringLiteral("key shortcuts")), 4);
}

TEST(SafeReplacement, AWriterKilledHalfwayLeavesTheOldFileWhole)
{
    // The old file is put there by hand: this process has not written into
    // the group yet, so its first writer there looks for leftovers.
    const QString group = QStringLiteral("killed writer");
    QDir().mkpath(pathIn(group));
    const QByteArray old = RecordBytes().i16(1).i32(100).bytes;
    writeFile(pathIn(group + QStringLiteral("/mp")), old);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const Ref<pprefFileSt> file = writers::prefFileOpen(group, QStringLiteral("mp"), 0, 0);
        for (int i = 0; i < 1000; ++i)
            file->st->writeint32(i);
        file->st->fs->Flush();
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(fileBytes(pathIn(group + QStringLiteral("/mp"))), old);
    EXPECT_EQ(temporaries(pathIn(group)).size(), 1);
    // It is not one of the group's files, and the next writer there removes it.
    EXPECT_EQ(writers::prefFileGroupCount(group, 1, QString()), 1);
    writeRecordFile(group, QStringLiteral("req"), 1);
    EXPECT_TRUE(temporaries(pathIn(group)).isEmpty());
    EXPECT_EQ(readRecordFile(group, QStringLiteral("mp")), 100);
}

// A dead writer's number may already belong to another process: the next
// writer still removes the file nobody holds, and keeps the one a living
// writer holds.
TEST(SafeReplacement, ALeftoverWhoseNumberWasReusedGoesAndALiveWritersFileStays)
{
    const QString group = QStringLiteral("reused number");
    QDir().mkpath(pathIn(group));
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // A living writer in another process, halfway through its file.
        const Ref<pprefFileSt> file = writers::prefFileOpen(group, QStringLiteral("mp"), 0, 0);
        file->st->writeint32(5);
        file->st->fs->Flush();
        char done = 1;
        (void)!::write(toParent[1], &done, 1);
        (void)!::read(toChild[0], &done, 1);
        ::_exit(file->Close() ? 0 : 3);
    }
    char ready = 0;
    ASSERT_EQ(::read(toParent[0], &ready, 1), 1);
    // Process 1 always runs; its number stands for a reused one.
    const QString orphan = pathIn(group + QStringLiteral("/.ptempfile-1-7"));
    writeFile(orphan, QByteArray("half a file"));
    ASSERT_EQ(temporaries(pathIn(group)).size(), 2);

    writeRecordFile(group, QStringLiteral("req"), 1);
    const QStringList left = temporaries(pathIn(group));
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].startsWith(QStringLiteral(".ptempfile-%1-").arg(child))) << left[0].toStdString();
    EXPECT_FALSE(QFile::exists(orphan));

    char go = 1;
    ASSERT_EQ(::write(toChild[1], &go, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readRecordFile(group, QStringLiteral("mp")), 5);
    EXPECT_TRUE(temporaries(pathIn(group)).isEmpty());
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
        ::close(fd);
}

TEST(SafeReplacement, TwoWritersInOneFolderKeepTheirOwnTemporaryFiles)
{
    const Ref<pprefFileSt> first = writers::prefFileOpen(QString(), QStringLiteral("int dict"), 0, 0);
    const Ref<pprefFileSt> second = writers::prefFileOpen(QString(), QStringLiteral("float dict"), 0, 0);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->f2->NativePath(), second->f2->NativePath());
    first->st->writeint32(1);
    second->st->writeint32(2);
    first->st->writeint32(11);
    EXPECT_TRUE(second->Close());
    EXPECT_TRUE(first->Close());
    EXPECT_EQ(fileBytes(pathIn(QStringLiteral("int dict"))).toHex(), QByteArray("0100010000000b000000"));
    EXPECT_EQ(fileBytes(pathIn(QStringLiteral("float dict"))).toHex(), QByteArray("010002000000"));
}
