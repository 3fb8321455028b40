// The file-group journal: the deletions of the files that left a group are
// part of its commit, so a writer killed between a rename and a deletion
// leaves a folder that the next reader completes to the new group alone; and
// a replay renames and deletes only plain names inside its own folder.
#include "base/files/filegroup.h"
#include "base/files/safereplace.h"
#include "tests/app/apptest.h"

#include <QDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using platform::Ref;

namespace {

QStringList visible(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot); }

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// The playlist at position 2 was renamed from "Warm-up A" to "Warm-up B": its
// new file takes a new name and the old one must go in the same step.
TEST(FileGroupJournal, ARenamedMembersOldFileGoesWithTheCommitWhereverTheWriterStops)
{
    const Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("renamed"));
    const QString path = folder->NativePath();
    struct Stage {
        const char* name;
        int index;
    };
    for (const Stage stage : {Stage{"renamed", 0}, Stage{"renamed", 1}, Stage{"removed", 0}, Stage{"none", 0}}) {
        SCOPED_TRACE(stage.name + std::to_string(stage.index));
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        put(path + QStringLiteral("/0000Opening"), "old");
        put(path + QStringLiteral("/0002WarmupA"), "old");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileGroupWriter::stageHook = [stage](const char* name, int index) {
                if (std::string(name) == stage.name && index == stage.index)
                    ::raise(SIGKILL);
            };
            FileGroupWriter group(folder);
            for (const char* name : {"0000Opening", "0002WarmupB"})
                group.Add(QString::fromLatin1(name))->WriteString(QStringLiteral("new"));
            group.RemoveOthersOnCommit();
            group.Commit(FileGroupWriter::Policy::EachFile);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(WIFSIGNALED(status), std::string(stage.name) != "none");

        // What the next reader of the folder finds.
        safereplace::FinishInterruptedGroup(path);
        EXPECT_EQ(visible(path), (QStringList{"0000Opening", "0002WarmupB"}));
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("/.groupcommit")));
    }
}

TEST(FileGroupJournal, AReplayTouchesOnlyPlainNamesOfItsOwnFolder)
{
    const Ref<platform::FolderItem> base = emptyFolder(QStringLiteral("journal"));
    const QString outside = base->NativePath();
    const QString folder = outside + QStringLiteral("/group");
    QDir().mkpath(folder + QStringLiteral("/sub"));
    for (const char* name : {"victim", "escape-source"})
        put(outside + QLatin1Char('/') + QLatin1String(name), name);
    put(folder + QStringLiteral("/sub/inner"), "inner");
    put(folder + QStringLiteral("/.ptempfile-1-1"), "new member");
    put(folder + QStringLiteral("/member"), "old member");
    put(folder + QStringLiteral("/gone"), "left the group");
    put(folder + QStringLiteral("/.groupcommit"), "../escape-source\tstolen\n"
                                                   ".ptempfile-1-1\t../victim\n"
                                                   "sub/inner\tpulled-up\n"
                                                   "\t../victim\n"
                                                   "\tsub/inner\n"
                                                   "\t..\n"
                                                   ".ptempfile-1-1\tmember\n"
                                                   "\tgone\n");
    safereplace::FinishInterruptedGroup(folder);
    // The plain lines did their work.
    EXPECT_EQ(fileBytes(folder + QStringLiteral("/member")), QByteArray("new member"));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/gone")));
    // Nothing else moved or went.
    EXPECT_EQ(fileBytes(outside + QStringLiteral("/victim")), QByteArray("victim"));
    EXPECT_EQ(fileBytes(outside + QStringLiteral("/escape-source")), QByteArray("escape-source"));
    EXPECT_EQ(fileBytes(folder + QStringLiteral("/sub/inner")), QByteArray("inner"));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/stolen")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/pulled-up")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/.groupcommit")));
}
