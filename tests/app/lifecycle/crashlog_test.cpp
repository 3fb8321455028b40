// The crash log: the report's lines in the desktop log, appending only to a
// regular file, the quit without saving during start-up, and a failure in a
// timer after start-up that closes the dialog in front and lets the program
// run on. Grab to build/screens/app-lifecycle/.
#include "app/appobject.h"
#include "app/lifecycle/crashreport.h"
#include "app/lifecycle/logmod.h"
#include "app/lifecycle/unhandledexception.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "platform/exceptions.h"
#include "platform/guard.h"
#include "platform/timer.h"
#include "ui/kit/host/pgui.h"
#include "input/keys/keybmod.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/main/assembly/applicationhooks.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplereditorsc.h"

#include "tests/platform/qstring_printer.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/host/hosttest.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTime>

#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>

using platform::New;
using platform::Ref;

namespace {

// Failures are thrown on purpose, caught as exception pointers and handed to the report builder or
// to the application's handler, or left to escape from a guard or a timer; the log file is then
// read back line by line. LaunchFinished decides the outcome: while it is false the handler asks
// for a quit and returns false, and once it is true the handler returns true and the program goes
// on. The fixture turns quit requests into a counter and starts each test without a log. The tests
// write to process-wide state, which TearDown resets.
struct CustomFailure {};

// A file that cannot be opened reads as empty, so tests that must tell missing from empty ask
// QFile::exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The returned pointer keeps the exception alive with its real type, from which the report takes
// the kind. The catch-all also takes a thrown int; a body that does not throw gives a null
// pointer.
std::exception_ptr thrown(const std::function<void()>& body)
{
    try {
        body();
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

// A main canvas that counts its full redraws.
class CountingCanvas : public pgui {
public:
    void DrawAll(const Ref<::Grophics>& target, bool flag, std::int64_t screenMode) override
    {
        // The full redraw that repaints the canvas, not the platform's paints.
        if (!target && screenMode == 0)
            ++redraws;
        // The base class still draws, so the grabbed image shows the controls.
        pgui::DrawAll(target, flag, screenMode);
    }
    int redraws = 0;
};

class CrashLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        log = logmod::desktopLogPath();
        // Must come before the removals: with an empty path the folder removed below would be the
        // working directory.
        ASSERT_FALSE(log.isEmpty());
        QFile::remove(log);
        // This deletes the folder that holds the log with everything in it, so the tests need a
        // desktop path of their own. A test that writes the log itself has to make the folder
        // again first.
        QDir(QFileInfo(log).absolutePath()).removeRecursively();
        previous = platform::SetUnhandledExceptionHandler(applifecycle::UnhandledException);
        // The interface's repairs, as the program installs them.
        installApplicationHooks();
        app().LaunchFinished = false;
        prefmo::quitmode = 0;
        // Counts the quit instead of ending the test process. The lambda holds the fixture's
        // address, so TearDown has to clear it before the fixture is gone.
        app().quitRequest = [this] { ++quitRequests; };
    }
    void TearDown() override
    {
        platform::SetUnhandledExceptionHandler(previous);
        app().quitRequest = nullptr;
        app().LaunchFinished = false;
        prefmo::quitmode = 0;
        Globals::mainWindow = nullptr;
        mawra::samplereditor = nullptr;
        // The dialog behind this pointer belongs to a local reference in the test body and is gone
        // by now, so the pointer must not reach the next test.
        keybmod::shortwin = nullptr;
        keybmod::shortwinopen = false;
    }

    // The log ends in a line end, so the split leaves one empty string after the last line. That
    // is why the tests compare the rest after the last report with a list of one empty string.
    QStringList logLines() const { return QString::fromUtf8(readAll(log)).split(QLatin1Char('\n')); }

    QString log;
    int quitRequests = 0;
    platform::UnhandledExceptionHandler previous;
};

// The version line of this build, as the report's first line names it.
QString thisVersion()
{
    return QStringLiteral("Zembrio %1.%2.%3").arg(ZEMBRIO_VERSION_MAJOR).arg(ZEMBRIO_VERSION_MINOR).arg(ZEMBRIO_VERSION_PATCH);
}

// Checks one report at the line index: version, build date, hyphens, the
// exception's lines, the empty line and the time stamp; the index after it.
int expectReport(const QStringList& lines, int at, const QString& version, const QStringList& exceptionLines)
{
    // A report with n exception lines takes n + 5 lines, the last at index at + 4 + n. With at 0
    // and two exception lines the time stamp is at index 6 and the function returns 7.
    EXPECT_GT(lines.size(), at + 4 + exceptionLines.size());
    // EXPECT does not leave the function, so this return keeps the indexes below in range.
    // Returning the size makes a following call stop here as well.
    if (lines.size() <= at + 4 + exceptionLines.size())
        return lines.size();
    EXPECT_EQ(lines[at], version);
    EXPECT_EQ(lines[at + 1], crashreport::buildDate());
    // The date must also parse in the system's short form, which comparing it with buildDate alone
    // would not show.
    EXPECT_TRUE(QLocale::system().toDate(lines[at + 1], QLocale::ShortFormat).isValid()) << lines[at + 1].toStdString();
    EXPECT_EQ(lines[at + 2], QString(20, QLatin1Char('-')));
    int i = at + 3;
    for (const QString& expected : exceptionLines)
        EXPECT_EQ(lines[i++], expected);
    EXPECT_EQ(lines[i++], QString()) << "an empty line ends the report";
    const QString stamp = lines[i++];
    // The stamp is the date, two spaces and the time; the gap splits it, and the time starts two
    // characters further on.
    const qsizetype gap = stamp.indexOf(QStringLiteral("  "));
    EXPECT_GT(gap, 0) << stamp.toStdString();
    const QLocale locale = QLocale::system();
    EXPECT_EQ(locale.toDate(stamp.left(gap), QLocale::ShortFormat), QDate::currentDate()) << stamp.toStdString();
    // The long time form (seconds and zone included): the same text as a
    // sample time's once every run of digits counts alike.
    const auto digitsAlike = [](QString text) { return text.replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("9")); };
    // Checks the layout and not the moment: 9:05:07 and 12:34:56 both become 9:9:9.
    EXPECT_EQ(digitsAlike(stamp.mid(gap + 2)), digitsAlike(locale.toString(QTime(12, 34, 56), QLocale::LongFormat)))
        << stamp.toStdString();
    // The index just past the stamp, where the next report in the log begins.
    return i;
}

TEST_F(CrashLog, TheReportNamesTheVersionWithItsPatchLevelTheBuildDateAndTheException)
{
    // A standard exception gives two lines, its kind and its message; a type without a message
    // gives its kind only. For the platform's exception just the kind is listed here, as its
    // message is checked by content after the loop.
    struct Case {
        const char* name;
        crashreport::Version version;
        std::exception_ptr exception;
        QString versionLine;
        QStringList exceptionLines;
    };
    const Case cases[] = {
        {"standard, patch 0 written", {7, 1, 0}, thrown([] { throw std::runtime_error("disk on fire"); }),
         "Zembrio 7.1.0", {"std::runtime_error", "disk on fire"}},
        {"the platform's own kind", {7, 1, 2},
         thrown([] { throw platform::FunctionNotFoundException("vorta_init", "libvorta.so"); }), "Zembrio 7.1.2",
         {"platform::FunctionNotFoundException"}},
        {"a kind without a message", {0, 1, 0}, thrown([] { throw CustomFailure(); }), "Zembrio 0.1.0",
         {"(anonymous namespace)::CustomFailure"}},
        {"not even a class", {1, 0, 0}, thrown([] { throw 42; }), "Zembrio 1.0.0", {"int"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The version is passed in, so the expected lines do not depend on the version being
        // built.
        const QString report = crashreport::Build(c.exception, c.version);
        EXPECT_TRUE(report.endsWith(QLatin1Char('\n')));
        EXPECT_FALSE(report.endsWith(QStringLiteral("\n\n")));
        QStringList lines = report.split(QLatin1Char('\n'));
        // The single line end at the close gives one empty string after the split. Version, date
        // and hyphens, n exception lines and that empty string make at least 4 + n entries.
        ASSERT_GE(lines.size(), 4 + c.exceptionLines.size());
        EXPECT_EQ(lines[0], c.versionLine);
        EXPECT_EQ(lines[1], crashreport::buildDate());
        EXPECT_EQ(lines[2], QString(20, QLatin1Char('-')));
        for (int i = 0; i < c.exceptionLines.size(); ++i)
            EXPECT_EQ(lines[3 + i], c.exceptionLines[i]);
    }
    // The platform's exception carries its message on the line after its kind.
    const QString missing = crashreport::Build(
        thrown([] { throw platform::FunctionNotFoundException("vorta_init", "libvorta.so"); }), {7, 1, 2});
    // Indexes 0 to 2 hold version, date and hyphens and index 3 the kind, so the message is at
    // index 4.
    EXPECT_TRUE(missing.split(QLatin1Char('\n'))[4].contains(QStringLiteral("vorta_init"))) << missing.toStdString();
}

TEST_F(CrashLog, AFailureDuringStartUpLogsOneReportAndQuitsWithoutSaving)
{
    // Through the guard, as every event handler enters: the program ends
    // with status 1 (in a child process of the test).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the threadsafe style the child process starts the test program afresh and runs SetUp
    // again before it gets here. The log it writes is still there for this process to read, since
    // the child exits inside the statement. The empty pattern accepts any error output.
    EXPECT_EXIT(platform::Guard([] { throw std::logic_error("before the window"); }), ::testing::ExitedWithCode(1),
                "");
    // The handler's answer and what it leaves, in this process.
    {
        const QStringList lines = logLines();
        const int end = expectReport(lines, 0, thisVersion(), {"std::logic_error", "before the window"});
        EXPECT_EQ(lines.mid(end), QStringList{QString()}) << "one report from the ended program";
    }
    // Takes away the child's report, so that the second half counts only its own.
    QFile::remove(log);
    // Called directly, the handler returns here instead of ending the program, and the quit mode
    // and the counted request can be looked at.
    EXPECT_FALSE(app().Event_UnhandledException(thrown([] { throw std::logic_error("before the window"); })))
        << "during start-up the platform ends the program";
    EXPECT_EQ(prefmo::quitmode, 2) << "the quit saves nothing";
    EXPECT_EQ(quitRequests, 1);
    const QStringList lines = logLines();
    const int end = expectReport(lines, 0, thisVersion(), {"std::logic_error", "before the window"});
    EXPECT_EQ(lines.mid(end), QStringList{QString()}) << "one report only";
}

TEST_F(CrashLog, ReportsAreAppendedAndOnlyToARegularFile)
{
    // SetUp removed this folder, and opening a file for writing does not create it.
    QDir().mkpath(QFileInfo(log).absolutePath());
    app().LaunchFinished = true;
    // An existing log keeps what it holds; every report comes after it.
    {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The line end matters: it puts the first report on a line of its own, at index 1.
        f.write("earlier\n");
    }
    ASSERT_TRUE(app().Event_UnhandledException(thrown([] { throw std::runtime_error("first"); })));
    ASSERT_TRUE(app().Event_UnhandledException(thrown([] { throw std::runtime_error("second"); })));
    const QStringList lines = logLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("earlier"));
    // Without an exception the report still begins with the version line, which is all that is
    // taken here.
    const QString version = crashreport::Build(nullptr).section(QLatin1Char('\n'), 0, 0);
    const int next = expectReport(lines, 1, version, {"std::runtime_error", "first"});
    // Starts where the first report ended, so a stray line between the two would fail as well.
    const int end = expectReport(lines, next, version, {"std::runtime_error", "second"});
    EXPECT_EQ(lines.mid(end), QStringList{QString()});

    // Anything but a regular file in the log's place gets nothing, and what a
    // link points at stays as it was.
    const QString target = QDir(QFileInfo(log).absolutePath()).filePath(QStringLiteral("elsewhere.txt"));
    // An ASSERT inside make leaves only the lambda; the case itself then goes on.
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // Each kind goes wrong in its own way under a plain open for appending: a link leads the text
    // into another file, a dangling link gets its target created, and a fifo without a reader
    // blocks the writer.
    const Case cases[] = {
        {"link to a file",
         [&] {
             QFile t(target);
             ASSERT_TRUE(t.open(QIODevice::WriteOnly));
             t.write("keep me");
             t.close();
             ASSERT_TRUE(QFile::link(target, log));
         }},
        {"dangling link", [&] { ASSERT_TRUE(QFile::link(target, log)); }},
        {"fifo", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(log).constData(), 0600), 0); }},
        {"folder", [&] { ASSERT_TRUE(QDir().mkpath(log)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before left: the first call takes a link or fifo itself and not
        // what it points at, while a folder needs the recursive removal.
        QFile::remove(log);
        QDir(log).removeRecursively();
        QFile::remove(target);
        c.make();
        // Taken after make and before the failure, so the checks below know whether the target
        // must be unchanged or must still be missing.
        const bool hadTarget = QFile::exists(target);
        // The handler lets the program go on even when it has nowhere to write its report.
        EXPECT_TRUE(app().Event_UnhandledException(thrown([] { throw std::runtime_error("third"); })));
        // The handler's return value does not tell whether the log was written, so the refusal is
        // checked on the function itself.
        EXPECT_FALSE(logmod::appendToRegularFile(log, "x\n"));
        if (hadTarget)
            EXPECT_EQ(readAll(target), QByteArray("keep me"));
        else
            EXPECT_FALSE(QFile::exists(target)) << "the link's target is not made";
    }
    QFile::remove(log);
    QDir(log).removeRecursively();
}

TEST_F(CrashLog, WriteLogAppendsLinesToTheSettingsFolderLog)
{
    const QString path = QDir(prefmo::GetSettingsFolder(0)->NativePath()).filePath(QStringLiteral("ExceptionLog"));
    // SetUp clears only the desktop log; lines from an earlier run would otherwise stay in this
    // file.
    QFile::remove(path);
    app().WriteLog(QStringLiteral("one"));
    app().WriteLog(QStringLiteral("twö"));
    // Each call adds one line end, and ö is written as its two UTF-8 bytes.
    EXPECT_EQ(readAll(path), QByteArray("one\ntw\xc3\xb6\n"));
    EXPECT_FALSE(QFile::exists(log)) << "the desktop log is not involved";
}

TEST_F(CrashLog, AFailureInATimerAfterStartUpClosesTheDialogInFrontAndTheProgramRunsOn)
{
    // The main window with its canvas, a half-loaded sampler view, and the
    // shortcut editor in front.
    auto main = New<maw>();
    main->window = New<windowm>(0);
    main->window->setWindowTitle(QStringLiteral("Zembrio"));
    main->window->resize(240, 160);
    main->window->setAutoFillBackground(true);
    QPalette palette = main->window->palette();
    palette.setColor(QPalette::Window, QColor(40, 90, 160));
    main->window->setPalette(palette);
    // Its canvas fills it, with two controls on it.
    auto canvas = New<CountingCanvas>();
    canvas->canvas()->setParent(main->window.get());
    canvas->canvas()->resize(240, 160);
    canvas->Construct();
    canvas->unlock();
    const platform::Color green{0, 180, 60}, orange{230, 120, 0};
    // The controls cover x from 20 to 110 and from 130 to 220, both with y from 40 to 120. The
    // pixels read at the end, (60, 80) and (170, 80), lie inside them.
    for (const auto& [colour, left] : {std::pair{green, 20}, std::pair{orange, 130}}) {
        auto control = New<hosttest::Filled>(colour);
        control->bounder(left, 40, 90, 80);
        canvas->adder(0, control, left, 40, false, false);
    }
    main->interf = canvas;
    Globals::mainWindow = main;
    mawra::samplereditor = New<samplereditorsc>();
    mawra::samplereditor->samplersource = New<SamplerSourceView>();
    // Set as if a load had been cut short; the handler has to clear it after the failure.
    mawra::samplereditor->samplersource->LoadingMode = true;
    main->window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));

    auto dialog = New<windowm>(0);
    dialog->resize(120, 80);
    dialog->show();
    dialog->BringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Registered as the open shortcut editor, so that closing it must also take shortwinopen down.
    keybmod::shortwin = dialog.get();
    keybmod::shortwinopen = true;

    // A report from start-up is in the log already.
    ASSERT_FALSE(app().Event_UnhandledException(thrown([] { throw std::runtime_error("at start-up"); })));
    ASSERT_EQ(quitRequests, 1);
    app().LaunchFinished = true;
    // The start-up failure left the mode at 2. Back at 0, it shows below whether the failure in
    // the timer touches it.
    prefmo::quitmode = 0;

    // Drops the redraws made while the window was being set up and shown.
    canvas->redraws = 0;
    platform::Timer failing;
    failing.SetPeriod(10);
    // Nothing in the test catches this, so it has to reach the handler that SetUp installed.
    failing.SetActionHandler([](platform::Timer&) { throw std::out_of_range("row 9 of 3"); });
    failing.SetMode(platform::TimerMode::Single);
    int laterTicks = 0;
    // Five ticks of 15 ms take at least 75 ms, well past the single shot at 10 ms, so the wait can
    // only succeed if timers still fire after the failure.
    platform::Timer later;
    later.SetPeriod(15);
    later.SetActionHandler([&](platform::Timer&) { ++laterTicks; });
    later.SetMode(platform::TimerMode::Multiple);

    ASSERT_TRUE(guitest::waitUntil([&] { return laterTicks >= 5; })) << "the event loop goes on";
    later.SetMode(platform::TimerMode::Off);
    EXPECT_FALSE(dialog->isVisible()) << "the dialog in front is closed";
    EXPECT_FALSE(keybmod::shortwinopen);
    EXPECT_TRUE(main->window->isVisible());
    EXPECT_FALSE(mawra::samplereditor->samplersource->LoadingMode);
    EXPECT_EQ(canvas->redraws, 1) << "the main canvas is redrawn once";
    EXPECT_EQ(quitRequests, 1) << "no quit after start-up";
    EXPECT_EQ(prefmo::quitmode, 0);

    const QStringList lines = logLines();
    const QString version = crashreport::Build(nullptr).section(QLatin1Char('\n'), 0, 0);
    // The start-up report comes first and must be whole, with the timer's report right after it.
    const int next = expectReport(lines, 0, version, {"std::runtime_error", "at start-up"});
    const int end = expectReport(lines, next, version, {"std::out_of_range", "row 9 of 3"});
    EXPECT_EQ(lines.mid(end), QStringList{QString()});

    // The redrawn canvas shows both controls in the main window.
    const QImage shot = main->window->grab().toImage();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-lifecycle"), QStringLiteral("crash-recovered-main-window"), shot));
    EXPECT_EQ(QColor(shot.pixel(60, 80)), QColor(green.red, green.green, green.blue));
    EXPECT_EQ(QColor(shot.pixel(170, 80)), QColor(orange.red, orange.green, orange.blue));

    // With the main window in front nothing is closed.
    main->window->BringToFront();
    // Makes sure of the starting point: with another window in front, the next checks would prove
    // nothing.
    ASSERT_EQ(Globals::fwindow(0), main->window.get());
    EXPECT_TRUE(app().Event_UnhandledException(thrown([] { throw std::runtime_error("third"); })));
    // Lets the event loop run, so that a close or redraw put off until later would show.
    QTest::qWait(20);
    EXPECT_TRUE(main->window->isVisible());
    // One redraw for the failure in the timer and one for this one: the canvas is repaired even
    // when no dialog is closed.
    EXPECT_EQ(canvas->redraws, 2);
    main->window->close();
}

} // namespace
