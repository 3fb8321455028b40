// Saves that fail tell their callers, and reads that fail tell the next
// start: a settings save into a full folder or onto a blocked name keeps the
// old files, answers false and, at quit, shows "Unable to write file" with
// the files named; a damaged "ppreffs" answers no version instead of an
// exception; a marked read ended by an exception leaves "lastfile.txt".
#include "app/appobject.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/records/records.h"
#include "base/settings/preffile.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefs.h"
#include "base/settings/sectionfiles.h"
#include "settingstest.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

using namespace Globals;

namespace {

class SettingsSaveFailures : public ::testing::Test {
protected:
    void SetUp() override
    {
        useScreen(1440, 900);
        QDir(settingsFolder()).removeRecursively();
        app().AfterActivate();
        Prefs->InitPrefs();
        Prefs->Read();
        Prefs->ReadContinue();
        ASSERT_TRUE(Prefs->Write());
        before = fileBytes(settingsFile(QStringLiteral("ppreffs")));
        ASSERT_FALSE(before.isEmpty());
    }

    // In a process of its own: changes a setting, makes the folder full or
    // blocks "ppreffs" as asked, and quits. The quit's message is checked
    // there; the files are checked here afterwards.
    void quitWith(const char* what, const std::function<void()>& damage)
    {
        inFreshProcess(what, [&] {
            ScriptedWindows windows;
            DialogWindows* previous = SetWindows(&windows);
            Prefs->SetInt(QStringLiteral("a setting of this quit"), 7);
            damage();
            EXPECT_FALSE(Prefs->Write());
            EXPECT_TRUE(sectionfiles::failures().contains(QStringLiteral("ppreffs")))
                << sectionfiles::failures().join(' ').toStdString();
            app().writePrefsAtQuit();
            ASSERT_EQ(windows.modalMessages.size(), 1);
            const QString shown = windows.modalMessages[0]->text;
            EXPECT_TRUE(shown.startsWith(QStringLiteral("Unable to write file\n"))) << shown.toStdString();
            EXPECT_TRUE(shown.split(QLatin1Char('\n')).contains(QStringLiteral("ppreffs"))) << shown.toStdString();
            SetWindows(previous);
        });
        EXPECT_EQ(fileBytes(settingsFile(QStringLiteral("ppreffs"))), before) << what;
        // No temporary file is left behind.
        EXPECT_EQ(QDir(settingsFolder()).entryList({QStringLiteral(".ptempfile*")}, QDir::Files | QDir::Hidden),
                  QStringList())
            << what;
    }

    QByteArray before;
};

} // namespace

TEST_F(SettingsSaveFailures, ASaveIntoAFullFolderReportsItAndKeepsTheOldFiles)
{
    quitWith("full folder", [] {
        // Files may grow to 32 bytes: every settings file is larger.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{32, 32};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    });
}

TEST_F(SettingsSaveFailures, ASaveOntoABlockedNameReportsItAndKeepsTheOthers)
{
    const QString ppreffs = settingsFile(QStringLiteral("ppreffs"));
    QFile::rename(ppreffs, settingsFile(QStringLiteral("ppreffs.kept")));
    QDir().mkpath(ppreffs + QStringLiteral("/blocked"));
    before.clear(); // a folder reads as no bytes, before and after
    quitWith("blocked ppreffs", [] {});
    EXPECT_TRUE(QFileInfo(ppreffs).isDir());
}

TEST_F(SettingsSaveFailures, QuittingWithoutAFailureShowsNothing)
{
    inFreshProcess("good quit", [] {
        ScriptedWindows windows;
        DialogWindows* previous = SetWindows(&windows);
        app().writePrefsAtQuit();
        EXPECT_TRUE(windows.modalMessages.isEmpty());
        EXPECT_TRUE(sectionfiles::failures().isEmpty());
        SetWindows(previous);
    });
}

TEST_F(SettingsSaveFailures, ADamagedSettingsFileHasNoVersionAndItsReadLeavesTheMarker)
{
    // Two thousand million items claimed, none there.
    writeFile(settingsFile(QStringLiteral("ppreffs")), QByteArray::fromHex("0100" "01000000" "00943577"));
    EXPECT_EQ(Prefs->ReadVersion(), 0);
    // The read did not finish: the marker names it for the next start.
    EXPECT_EQ(writers::LastPrefFileInfoRead(), QStringLiteral("ppreffs"));
    EXPECT_THROW(platform::New<pprefFile>()->ReadPref(QStringLiteral("ppreffs")), DamagedRecordException);
    EXPECT_EQ(writers::LastPrefFileInfoRead(), QStringLiteral("ppreffs"));
    // A read that finishes removes it.
    writeFile(settingsFile(QStringLiteral("ppreffs")), before);
    EXPECT_TRUE(platform::New<pprefFile>()->ReadPref(QStringLiteral("ppreffs")));
    EXPECT_EQ(writers::LastPrefFileInfoRead(), QString());
}
