// The file-group writer: a group is replaced as a whole, failures keep the
// old files, and a writer killed while it commits leaves a folder that holds
// either the old group or, once completed, the new one.
#include "base/files/filegroup.h"
#include "base/files/safereplace.h"
#include "tests/app/apptest.h"

#include <QDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using platform::FolderItem;
using platform::Ref;

namespace {

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList visible(const QString& folder) { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

QStringList everything(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Writes the members as a group: each holds the int16 1 and its text.
void writeGroup(FileGroupWriter& group, const QStringList& names)
{
    for (const QString& name : names) {
        if (const Ref<bmStream> stream = group.Add(name))
            stream->WriteString(name + QStringLiteral(" new"));
    }
}

QByteArray newContent(const QString& name)
{
    const QByteArray text = (name + QStringLiteral(" new")).toUtf8();
    QByteArray bytes("\x01\x00", 2);
    bytes.append(char(text.size() & 0xFF)).append(char(text.size() >> 8)).append(text);
    return bytes;
}

class FileGroup : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = emptyFolder(QStringLiteral("group"));
        path = folder->NativePath();
        for (const char* name : {"0000Ann", "0001Bob", "0002Cid", ".hidden"})
            put(path + QLatin1Char('/') + QLatin1String(name), QByteArray(name) + " old");
    }
    void TearDown() override { FileGroupWriter::stageHook = nullptr; }

    QString at(const char* name) const { return path + QLatin1Char('/') + QLatin1String(name); }

    Ref<FolderItem> folder;
    QString path;
};

TEST_F(FileGroup, ReplacesTheMembersAndOnlyThenRemovesTheFilesThatLeftTheGroup)
{
    FileGroupWriter group(folder);
    writeGroup(group, {QStringLiteral("0000Bob"), QStringLiteral("0001Cid")});
    group.RemoveOthersOnCommit();
    // Nothing is in place before the commit.
    EXPECT_EQ(contentOf(at("0001Bob")), "0001Bob old");
    EXPECT_EQ(visible(path), (QStringList{"0000Ann", "0001Bob", "0002Cid"}));

    EXPECT_TRUE(group.Commit(FileGroupWriter::Policy::EachFile));
    EXPECT_EQ(group.removed(), (QStringList{"0000Ann", "0001Bob", "0002Cid"}));
    EXPECT_EQ(everything(path), (QStringList{".hidden", "0000Bob", "0001Cid"}));
    EXPECT_EQ(contentOf(at("0000Bob")), newContent("0000Bob"));
    EXPECT_EQ(contentOf(at("0001Cid")), newContent("0001Cid"));
}

TEST_F(FileGroup, AMemberThatCannotBeWrittenLosesNothing)
{
    // "0003Dan" cannot be put in place: a folder that is not empty stands at
    // its name.
    QDir().mkpath(at("0003Dan/inside"));
    struct Case {
        FileGroupWriter::Policy policy;
        QByteArray bob; // what 0001Bob holds afterwards
    };
    for (const Case& c : {Case{FileGroupWriter::Policy::EachFile, newContent("0001Bob")},
                          Case{FileGroupWriter::Policy::AllOrNothing, "0001Bob old"}}) {
        put(at("0001Bob"), "0001Bob old");
        FileGroupWriter group(folder);
        writeGroup(group, {QStringLiteral("0001Bob"), QStringLiteral("0003Dan")});
        group.RemoveOthersOnCommit();
        group.RemoveOnCommit({QStringLiteral("0000Ann")});
        EXPECT_FALSE(group.Commit(c.policy));
        EXPECT_TRUE(group.failed().contains(QStringLiteral("0003Dan")));
        EXPECT_EQ(contentOf(at("0001Bob")), c.bob);
        // 0000Ann and 0002Cid may hold what 0003Dan held before: they stay.
        EXPECT_TRUE(group.removed().isEmpty());
        EXPECT_EQ(contentOf(at("0000Ann")), "0000Ann old");
        EXPECT_EQ(contentOf(at("0002Cid")), "0002Cid old");
        // No temporary file is left behind.
        for (const QString& name : everything(path))
            EXPECT_FALSE(name.startsWith(safereplace::temporaryPrefix())) << name.toStdString();
    }
}

TEST_F(FileGroup, AMemberItsOwnerGaveUpOnKeepsItsOldFile)
{
    FileGroupWriter group(folder);
    writeGroup(group, {QStringLiteral("0000Ann"), QStringLiteral("0001Bob")});
    group.Fail(QStringLiteral("0001Bob"));
    EXPECT_FALSE(group.Commit(FileGroupWriter::Policy::EachFile));
    EXPECT_EQ(group.replaced(), QStringList{QStringLiteral("0000Ann")});
    EXPECT_EQ(contentOf(at("0000Ann")), newContent("0000Ann"));
    EXPECT_EQ(contentOf(at("0001Bob")), "0001Bob old");
}

// A child process writes the group {0000Ann, 0001Bob, 0002Cid} anew and is
// killed at the stage; the parent then reads the folder as a reader would.
TEST_F(FileGroup, AWriterKilledWhileItCommitsLeavesAWholeGroup)
{
    struct Case {
        const char* stage;
        int index;
        bool newGroup; // the folder holds the new group, else the old one
    };
    for (const Case& c : {Case{"written", -1, false}, Case{"renamed", 0, true}, Case{"renamed", 1, true}}) {
        SCOPED_TRACE(std::string(c.stage) + " " + std::to_string(c.index));
        for (const char* name : {"0000Ann", "0001Bob", "0002Cid"})
            put(at(name), QByteArray(name) + " old");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileGroupWriter::stageHook = [&c](const char* stage, int index) {
                if (std::string(stage) == c.stage && index == c.index)
                    ::raise(SIGKILL);
            };
            FileGroupWriter group(folder);
            writeGroup(group, {QStringLiteral("0000Ann"), QStringLiteral("0001Bob"), QStringLiteral("0002Cid")});
            group.Commit(FileGroupWriter::Policy::AllOrNothing);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        safereplace::FinishInterruptedGroup(path);
        for (const char* name : {"0000Ann", "0001Bob", "0002Cid"})
            EXPECT_EQ(contentOf(at(name)), c.newGroup ? newContent(name) : QByteArray(name) + " old") << name;
        EXPECT_FALSE(QFile::exists(at(".groupcommit")));
    }
}

} // namespace
