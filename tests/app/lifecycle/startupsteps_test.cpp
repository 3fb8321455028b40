// Steps of the start-up in the test process: the user data folder name, the
// launch guard, the question after a start that did not finish, and the
// application's deferred named events.
#include "app/appobject.h"
#include "base/dialogs/scriptedwindows.h"
#include "app/lifecycle/launchguard.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/system/desktop.h"
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QUrl>

namespace {

// SetUp deletes the user data and then writes through this path at once, creating no folder
// itself, so the tests rely on this lookup leaving the folder on disk.
QString versionFolder() { return prefmo::GetSettingsFolder(0)->NativePath(); }
QString guardPath() { return versionFolder() + QStringLiteral("/launching.txt"); }

// A failed ASSERT leaves only this helper, so the calling test carries on with the file unwritten.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The marker keeps an absent file apart from an empty one, which reads as no bytes.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(UserDataName, TheNameFileChoosesTheFolderName)
{
    // The first name element counts, its tags in either case. Punctuation such as "!" is dropped
    // while "_" and spaces stay, and the rest gets the prefix "ZMB " unless it already starts with
    // that word and a space: "zmb studio" stays, "ZMBstudio" becomes "ZMB ZMBstudio". Nothing
    // left, an unclosed or reversed pair, or "default" in any case falls back to "zembrixx".
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"", "zembrixx"},
        {"<name>My Copy!</name>", "ZMB My Copy"},
        {"prefix <NAME>Club_2</Name> and <name>second</name>", "ZMB Club_2"},
        {"<name>Default</name>", "zembrixx"},
        {"<name>dEFAULT</name>", "zembrixx"},
        {"<name>ZEMBRIXX</name>", "ZEMBRIXX"},
        {"<name>zmb studio</name>", "zmb studio"},
        {"<name>ZMBstudio</name>", "ZMB ZMBstudio"},
        {"<name>!?*</name>", "zembrixx"},
        {"<name></name>", "zembrixx"},
        {"<name>My Copy", "zembrixx"},
        {"My Copy</name>", "zembrixx"},
        {"</name>My Copy<name>", "zembrixx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(applifecycle::userDataName(QByteArray(c.file)), QString::fromUtf8(c.name)) << c.file;
}

TEST(LaunchGuard, ArmedFileSaysTheLastStartDidNotFinish)
{
    // Only a first line that is exactly the word, in any case, counts as armed. Such a file keeps
    // its bytes; other content is replaced by the bare word without a line end.
    const struct {
        const char* what;
        const char* content; // nullptr: no file
        std::int64_t answer;
        const char* after;
    } cases[] = {
        {"missing", nullptr, 0, "launching"},
        {"capitals", "LAUNCHING", 1, "LAUNCHING"},
        {"further lines", "launching\nmore\n", 1, "launching\nmore\n"},
        {"line end CR LF", "launching\r\n", 1, "launching\r\n"},
        {"other", "launched", 0, "launching"},
        {"word inside a line", "not launching", 0, "launching"},
        {"empty", "", 0, "launching"},
    };
    for (const auto& c : cases) {
        // Clears what the previous row left, or the row without content would find an armed guard.
        QFile::remove(guardPath());
        if (c.content)
            writeFile(guardPath(), c.content);
        // Mode 0 answers and arms in one call, so the file is compared only afterwards.
        EXPECT_EQ(app().launchModeFile(0), c.answer) << c.what;
        EXPECT_EQ(fileBytes(guardPath()), QByteArray(c.after)) << c.what;
    }
    // Disarmed, with or without a file.
    EXPECT_EQ(app().launchModeFile(1), 0);
    EXPECT_FALSE(QFile::exists(guardPath()));
    EXPECT_EQ(app().launchModeFile(1), 0);
    // Arming after a disarm answers 0, as a finished start must not count as failed; the last call
    // leaves no guard behind for other tests.
    EXPECT_EQ(app().launchModeFile(0), 0);
    EXPECT_EQ(app().launchModeFile(1), 0);
}

// Each test begins with user data holding just "ppreffs". Dialogs are answered from a script and
// recorded, and folders to be shown land in a list instead of opening on the desktop.
class FailedLaunch : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = SetWindows(&windows);
        previousOpener = Globals::SetURLOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
        root = prefmo::GetSettingsFolder(2)->NativePath();
        // Also removes a "lastfile.txt" from an earlier test, which would lengthen the question's
        // text.
        QDir(root).removeRecursively();
        writeFile(versionFolder() + QStringLiteral("/ppreffs"), "kept");
    }
    void TearDown() override
    {
        // Both replacements refer to members of this fixture, so they must be undone before it is
        // destroyed.
        Globals::SetURLOpener(previousOpener);
        SetWindows(previous);
    }

    ScriptedWindows windows;
    DialogWindows* previous = nullptr;
    std::function<bool(const QUrl&)> previousOpener;
    QList<QUrl> opened;
    QString root;
};

const QString questionText = QStringLiteral(
    "Zembrio failed to launch last time.\nImage folders might be missing or a bad settings file. Try removing "
    "individual settings files first before deleting all user data (click 'Show Settings'). Show settings "
    "folder or try to continue?");

TEST_F(FailedLaunch, QuestionNamesTheSettingsFileReadLastOnlyWhenThereIsOne)
{
    // The answer is queued before the call because the question is put and answered inside it. The
    // number is the button's place in the captions checked below, counted from 0.
    windows.Script(ScriptedWindows::PressButton(1)); // Continue
    app().FailedLaunchQuestion();
    ASSERT_EQ(windows.questions.size(), 1);
    EXPECT_EQ(windows.questions[0].message, questionText);
    EXPECT_EQ(windows.questions[0].captions,
              (std::array<QString, 3>{"Delete User Data", "Continue", "Show"}));

    writeFile(versionFolder() + QStringLiteral("/lastfile.txt"), "tabs/ 01Manual");
    windows.Script(ScriptedWindows::PressButton(1));
    app().FailedLaunchQuestion();
    ASSERT_EQ(windows.questions.size(), 2);
    EXPECT_EQ(windows.questions[1].message,
              questionText + QStringLiteral("\n\nfailed settings file might be:\ntabs/ 01Manual"));

    // An empty marker adds nothing.
    writeFile(versionFolder() + QStringLiteral("/lastfile.txt"), "");
    windows.Script(ScriptedWindows::PressButton(1));
    app().FailedLaunchQuestion();
    EXPECT_EQ(windows.questions.last().message, questionText);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QFile::exists(versionFolder() + QStringLiteral("/ppreffs")));
}

TEST_F(FailedLaunch, ShowRevealsTheVersionFolder)
{
    windows.Script(ScriptedWindows::PressButton(2));
    app().FailedLaunchQuestion();
    ASSERT_EQ(opened.size(), 1);
    // The file manager opens the folder that holds it, with it in view.
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(root));
    EXPECT_EQ(windows.questions.size(), 1);
    EXPECT_TRUE(QFile::exists(versionFolder() + QStringLiteral("/ppreffs")));
}

TEST_F(FailedLaunch, DeleteUserDataRemovesTheRootOnlyOnceConfirmed)
{
    // A folder linked from inside the root stays.
    const QString outside = QDir::tempPath() + QStringLiteral("/startup-linked-folder");
    // A run that stopped at an ASSERT may have left this folder, which lies outside the root that
    // SetUp clears.
    QDir(outside).removeRecursively();
    QDir().mkpath(outside);
    writeFile(outside + QStringLiteral("/song.mp3"), "music");
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/linked")));

    // Answers are used in the order queued: 0 picks "Delete User Data", the next one goes to the
    // confirmation.
    windows.Script(ScriptedWindows::PressButton(0));
    windows.Script(ScriptedWindows::PressButton(1)); // No
    app().FailedLaunchQuestion();
    ASSERT_EQ(windows.questions.size(), 2);
    EXPECT_EQ(windows.questions[1].message,
              QStringLiteral("Are you sure you want to delete all user data (including playlists) ?"));
    EXPECT_TRUE(QFile::exists(versionFolder() + QStringLiteral("/ppreffs")));

    windows.Script(ScriptedWindows::PressButton(0));
    windows.Script(ScriptedWindows::PressButton(2)); // Yes
    app().FailedLaunchQuestion();
    EXPECT_FALSE(QDir(root).exists());
    // Deleting the root must remove the link itself and not follow it into the linked folder.
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/song.mp3")));
    QDir(outside).removeRecursively();
}

// Handles events for the time.
void runEvents(int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The short sleep keeps the wait from spinning when no events are pending.
        QThread::msleep(2);
    }
}

TEST(DeferredEvents, ALaterCallReplacesThePendingEvent)
{
    // QCoreApplication keeps a reference to argc and uses argv, so both are declared first and
    // outlive it.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);

    app().timedEvent(QStringLiteral("first"), 40);
    const platform::Ref<platform::Timer> timer = app().eventTimert;
    ASSERT_TRUE(timer);
    app().timedEvent(QStringLiteral("wref_list"), 300);
    // The pending timer is reused, not joined by a second one, so one event at most is waiting.
    EXPECT_EQ(app().eventTimert, timer);
    EXPECT_EQ(app().eventTimerName, QStringLiteral("wref_list"));

    // The first call's period is gone with it: nothing fires at 40 ms.
    runEvents(150);
    // Well past 40 ms but short of 300 ms, the timer is still waiting for its single shot.
    EXPECT_EQ(timer->Mode(), platform::TimerMode::Single);
    // The second fires once and the timer stops.
    runEvents(350);
    EXPECT_EQ(timer->Mode(), platform::TimerMode::Off);
    EXPECT_EQ(app().eventTimerName, QStringLiteral("wref_list"));
    // A name without an action fires and changes nothing.
    app().timedEvent(QStringLiteral("nothing"), 10);
    runEvents(100);
    EXPECT_EQ(timer->Mode(), platform::TimerMode::Off);
    // The object from app() outlasts this test; dropping its reference lets the timer go before
    // the local application is destroyed.
    app().eventTimert = nullptr;
}

} // namespace
