// The command selector's "Delete previous version user data folders" on the
// settings root of the test's home: the other version's folder and a link
// in the root go, the running version's folder and the link's target stay;
// with nothing else there it only says so.
#include "base/dialogs/scriptedwindows.h"
#include "base/settings/folders/settingsfolders.h"
#include "platform/folderitem.h"
#include "ui/dialogs/commandwin.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void writeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
}

class CommandSelector : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = SetWindows(&windows);
        running = prefmo::GetSettingsFolder(0)->NativePath();
        root = QFileInfo(running).absolutePath();
        writeFile(running + QStringLiteral("/ppreffs"));
    }
    void TearDown() override
    {
        SetWindows(previous);
        QDir(root).removeRecursively();
        QDir(outside).removeRecursively();
    }

    ScriptedWindows windows;
    DialogWindows* previous = nullptr;
    QString running, root;
    QString outside = QDir::homePath() + QStringLiteral("/outside");
};

TEST_F(CommandSelector, TheOldVersionAndALinkGoTheRunningVersionAndTheLinksTargetStay)
{
    writeFile(root + QStringLiteral("/vers_0_0_1/ppreffs"));
    writeFile(outside + QStringLiteral("/precious"));
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/link")));
    windows.Script(ScriptedWindows::PressReturn());

    commandwin::DeleteOldVersionFolders();

    ASSERT_EQ(windows.questions.size(), 1) << "the deletion is asked first";
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/vers_0_0_1")));
    EXPECT_FALSE(QFileInfo(root + QStringLiteral("/link")).isSymLink()) << "the link is removed";
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/precious"))) << "what the link points to stays";
    EXPECT_TRUE(QFileInfo::exists(running + QStringLiteral("/ppreffs")));
}

TEST_F(CommandSelector, WithOnlyTheRunningVersionItSaysSoAndDeletesNothing)
{
    writeFile(root + QStringLiteral("/loose file"));
    commandwin::DeleteOldVersionFolders();
    EXPECT_TRUE(windows.questions.isEmpty());
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0]->text, QStringLiteral("There aren't any old version user data folders"));
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/loose file")));
    EXPECT_TRUE(QFileInfo::exists(running + QStringLiteral("/ppreffs")));
}

// Roots the deleting commands refuse: the home, "/", a link to a folder
// below the configuration home, a folder outside it.
TEST(SettingsRoot, OnlyARealFolderBelowTheConfigurationOrDataHomeMayBeDeleted)
{
    const QString config = QDir::homePath() + QStringLiteral("/.config");
    QDir().mkpath(config + QStringLiteral("/real root"));
    QDir().mkpath(QDir::homePath() + QStringLiteral("/elsewhere"));
    QFile::link(config + QStringLiteral("/real root"), config + QStringLiteral("/linked root"));
    const struct {
        QString path;
        bool deletable;
    } cases[] = {
        {config + QStringLiteral("/real root"), true},
        {config + QStringLiteral("/linked root"), false},
        {config, false},
        {QDir::homePath(), false},
        {QStringLiteral("/"), false},
        {QDir::homePath() + QStringLiteral("/elsewhere"), false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prefmo::isDeletableSettingsRoot(c.path), c.deletable) << c.path.toStdString();
}

} // namespace
