// The program itself, started from a copy of the bundle on a private X
// server with a fresh home folder: its window comes up titled "Zembrio" in
// the skin's window colour, the launch guard is gone once it is up, Quit in
// the drawn menu bar or the window's close end it with status 0 and leave
// the settings, the song database and the playlists, which a second start
// reads back without asking for the licence or the audio set-up (a first
// start asks both, answered by clicks); a bundle without its
// engine ends with status 1 before anything is written.
#include "tests/app/lifecycle/xsession.h"
#include "tests/support/guiapp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <unistd.h>

#include <cstdlib>

namespace {

// The first window must show within 10 s; the sanitizer builds run the
// program several times slower, so they get more.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr qint64 windowDeadline = 30000;
#else
constexpr qint64 windowDeadline = 10000;
#endif

const QString versionFolder = QStringLiteral("vers_%1_%2_%3")
                                  .arg(ZEMBRIO_VERSION_MAJOR)
                                  .arg(ZEMBRIO_VERSION_MINOR)
                                  .arg(ZEMBRIO_VERSION_PATCH);

// The default skin's window background, entry 17 of its colour list (the
// line after the header holds entry 0).
QRgb skinColour17()
{
    QFile file(QStringLiteral(ZEMBRIO_BUNDLE_DIR "/Resources/images/1_grey/Colors.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    const QStringList fields = lines.value(18).split(QLatin1Char(','));
    return qRgb(fields.value(0).toInt(), fields.value(1).toInt(), fields.value(2).toInt());
}

// Most of the grab below the menu bar is the skin's window colour.
::testing::AssertionResult mostlyColour(const QImage& image, QRgb colour)
{
    if (image.isNull())
        return ::testing::AssertionFailure() << "no grab";
    int matching = 0, all = 0;
    for (int y = 40; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            ++all;
            matching += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        }
    }
    if (all > 0 && matching * 10 >= all * 9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << matching << " of " << all << " samples in colour " << std::hex << colour;
}

void writeText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

class StartupProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.ok()) << "no private X server";
        // Beside the build's bundle, so the program can be a hard link.
        work = std::make_unique<QTemporaryDir>(QStringLiteral(ZEMBRIO_BUNDLE_DIR "/../lifecycle-XXXXXX"));
        ASSERT_TRUE(work->isValid());
        home = work->filePath(QStringLiteral("home"));
        QDir().mkpath(home);
    }

    // A bundle in the work folder: the program and, unless left out, the
    // engine library's folder; the resources are the build's.
    QString makeBundle(bool withEngine)
    {
        const QString bundle = work->filePath(QStringLiteral("apps/Zembrio"));
        QDir().mkpath(bundle + QStringLiteral("/bin"));
        const QString program = bundle + QStringLiteral("/bin/Zembrio");
        if (::link(ZEMBRIO_BUNDLE_DIR "/bin/Zembrio", program.toLocal8Bit().constData()) != 0)
            QFile::copy(QStringLiteral(ZEMBRIO_BUNDLE_DIR "/bin/Zembrio"), program);
        QFile::link(QStringLiteral(ZEMBRIO_BUNDLE_DIR "/Resources"), bundle + QStringLiteral("/Resources"));
        if (withEngine)
            QFile::link(QStringLiteral(ZEMBRIO_BUNDLE_DIR "/Frameworks"), bundle + QStringLiteral("/Frameworks"));
        return program;
    }

    void start(const QString& program)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("DISPLAY"), x.displayName());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, {});
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    // Whether the program ended within the time with that status.
    // The bound only ends a wait for a program that hangs: the quit stops the
    // sound systems, which may take seconds on a loaded machine.
    ::testing::AssertionResult endsWith(int status, int milliseconds = 60000)
    {
        if (!process.waitForFinished(milliseconds)) {
            process.kill();
            process.waitForFinished(3000);
            return ::testing::AssertionFailure() << "still running; output:\n"
                                                 << process.readAll().toStdString();
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != status)
            return ::testing::AssertionFailure() << "ended with " << process.exitCode() << "; output:\n"
                                                 << process.readAll().toStdString();
        return ::testing::AssertionSuccess();
    }

    QString settingsRoot() const { return home + QStringLiteral("/.config/zembrixx settings"); }
    QString settings(const QString& name) const
    {
        return settingsRoot() + QLatin1Char('/') + versionFolder + QLatin1Char('/') + name;
    }

    // The main window, shown within 10 s in the skin's window colour; its
    // grab saved under the name. The launch backdrop of a later start has the
    // same title and frame until the start closes it, so the main window is
    // the one window of that title that remains.
    // A first start's questions answered by clicks, their windows saved.
    bool answerFirstStart()
    {
        QImage licence, setup;
        const bool answered = x.answerFirstStart(int(windowDeadline), &licence, &setup);
        if (!licence.isNull())
            guitest::saveScreen(QStringLiteral("app-lifecycle"), QStringLiteral("program-licence"), licence);
        if (!setup.isNull())
            guitest::saveScreen(QStringLiteral("app-lifecycle"), QStringLiteral("program-audio-setup"), setup);
        return answered;
    }

    unsigned long shownWindow(const QString& grabName)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        QImage image;
        unsigned long window = 0;
        while (elapsed.elapsed() < windowDeadline) {
            QThread::msleep(200);
            for (const QString& title : x.titles())
                if (!titlesSeen.contains(title))
                    titlesSeen.append(title);
            window = x.findWindow(QStringLiteral("Zembrio"));
            if (!window || x.countWindows(QStringLiteral("Zembrio")) != 1)
                continue;
            image = x.grab(window);
            if (laidOut(image))
                break;
        }
        guitest::saveScreen(QStringLiteral("app-lifecycle"), grabName, image);
        lastGrab = image;
        return elapsed.elapsed() < windowDeadline ? window : 0;
    }

    // Opens the application menu at the bar's first title and chooses its
    // last entry, "Quit", which the menu shows at its bottom.
    void chooseQuit(unsigned long window)
    {
        x.click(window, 12, 8);
        // The menu opens on the program's next passes; wait until the column
        // below the first title leaves the window colour.
        QImage open;
        QElapsedTimer elapsed;
        elapsed.start();
        do {
            QThread::msleep(200);
            open = x.grab(window);
        } while (open.pixel(20, 40) == skinColour17() && elapsed.elapsed() < 5000);
        guitest::saveScreen(QStringLiteral("app-lifecycle"), QStringLiteral("program-menu-open"), open);
        // The menu is the block below the bar that is not window colour, down
        // the column a little inside its left edge.
        const QRgb background = skinColour17();
        int bottom = 0;
        for (int y = 20; y < open.height(); ++y) {
            if (open.pixel(20, y) != background)
                bottom = y;
            else if (bottom && y - bottom > 8)
                break;
        }
        ASSERT_GT(bottom, 40) << "no menu below the bar";
        // The last row sits above the menu's lower margin.
        x.click(window, 30, bottom - 15);
    }

    // The left edges of the drawn bar's title texts, from the grab: light
    // text on the dark bar, titles apart by their 20 pixels of margin.
    // The window once its first layout pass has drawn it: the menu bar drawn
    // across its top with every title, and below it panels, not only the
    // window's own colour.
    static bool laidOut(const QImage& image)
    {
        return !image.isNull() && titleLefts(image).size() > 6 && !mostlyColour(image, skinColour17());
    }
    static std::vector<int> titleLefts(const QImage& image)
    {
        std::vector<int> lefts;
        int lastText = -100;
        for (int x = 0; x < image.width(); ++x) {
            bool text = false;
            for (int y = 3; y < 14 && !text; ++y)
                text = qGray(image.pixel(x, y)) > 150;
            if (!text)
                continue;
            if (x - lastText > 8)
                lefts.push_back(x);
            lastText = x;
        }
        return lefts;
    }
    // The rows of the check marks in the menu below the title whose text
    // starts at textLeft: light marks in the dark strip left of the items'
    // text.
    // Only where the menu covers the window: pixels that the open menu
    // changed from the window as it was just before, so that the lists
    // drawn below the menu count for nothing.
    static std::vector<int> checkRows(const QImage& image, int textLeft, const QImage& closed)
    {
        std::vector<int> rows;
        int last = -100;
        for (int y = 20; y < image.height(); ++y) {
            // Only inside the menu, whose dark background lies just left of
            // the marks, away from its border.
            if (textLeft < 8 || qGray(image.pixel(textLeft - 8, y)) > 100)
                continue;
            bool mark = false;
            for (int x = textLeft - 6; x <= textLeft + 3 && !mark; ++x)
                mark = qGray(image.pixel(x, y)) > 150 && image.pixel(x, y) != closed.pixel(x, y);
            if (!mark)
                continue;
            if (y - last > 3)
                rows.push_back(y + 4);
            last = y;
        }
        return rows;
    }
    // Clicks the "Decks" title and returns the grab with its menu open and
    // the title's text left; the menu stays open.
    QImage openDecks(unsigned long window, const QString& grabName, int& textLeft, QImage& closed)
    {
        closed = x.grab(window);
        const std::vector<int> lefts = titleLefts(closed);
        textLeft = lefts.size() > 6 ? lefts[6] : -1; // Zembrio File Edit Tabs Main List Mix Decks
        if (textLeft < 0)
            return {};
        x.click(window, textLeft + 10, 8);
        QImage open;
        QElapsedTimer elapsed;
        elapsed.start();
        do {
            QThread::msleep(200);
            open = x.grab(window);
        } while (open.pixel(textLeft + 10, 40) == skinColour17() && elapsed.elapsed() < 5000);
        guitest::saveScreen(QStringLiteral("app-lifecycle"), grabName, open);
        return open;
    }

    xtest::Session x;
    std::unique_ptr<QTemporaryDir> work;
    QString home;
    QProcess process;
    QImage lastGrab;
    // Every window title seen while waiting for the main window.
    QStringList titlesSeen;
};

TEST_F(StartupProgram, FirstStartShowsTheWindowAndQuitFromTheMenuSavesEverything)
{
    const QString program = makeBundle(true);
    start(program);
    ASSERT_TRUE(answerFirstStart()) << "no licence question or audio set-up; output:\n"
                                    << process.readAll().toStdString();
    const unsigned long window = shownWindow(QStringLiteral("program-first-start"));
    ASSERT_NE(window, 0u) << "no window within 10 s; output:\n" << process.readAll().toStdString();
    EXPECT_EQ(x.title(window), QStringLiteral("Zembrio"));
    EXPECT_TRUE(laidOut(lastGrab));
    EXPECT_FALSE(QFile::exists(settings(QStringLiteral("launching.txt"))));

    // A setting changed before quitting: the lowest check mark of the
    // "Decks" menu is "3-Band Wave Display", on by default; choosing it
    // switches it off.
    int decksLeft = -1;
    QImage closedFirst;
    const QImage decksFirst = openDecks(window, QStringLiteral("program-decks-first"), decksLeft, closedFirst);
    const std::vector<int> checkedFirst = checkRows(decksFirst, decksLeft, closedFirst);
    ASSERT_GE(decksLeft, 0) << "no Decks title";
    ASSERT_GE(checkedFirst.size(), 1u) << "no check mark in the Decks menu";
    x.click(window, decksLeft + 30, checkedFirst.back());
    QThread::msleep(500);

    chooseQuit(window);
    ASSERT_TRUE(endsWith(0));
    for (const char* name : {"ppreffs", "song data0", "app playlists/mp", "initprefs.pref"})
        EXPECT_TRUE(QFile::exists(settings(QString::fromLatin1(name)))) << name;
    EXPECT_FALSE(QFile::exists(settings(QStringLiteral("launching.txt"))));

    // The second start asks no audio set-up: no window but the program's
    // "Zembrio" windows comes up; it reads the settings back: the switch is
    // still off. It ends on the window's close.
    titlesSeen.clear();
    start(program);
    const unsigned long again = shownWindow(QStringLiteral("program-second-start"));
    ASSERT_NE(again, 0u) << "no window at the second start; output:\n" << process.readAll().toStdString();
    EXPECT_TRUE(laidOut(lastGrab));
    EXPECT_EQ(titlesSeen, QStringList{QStringLiteral("Zembrio")});
    QImage closedAgain;
    const QImage decksAgain = openDecks(again, QStringLiteral("program-decks-second"), decksLeft, closedAgain);
    const std::vector<int> checkedAgain = checkRows(decksAgain, decksLeft, closedAgain);
    EXPECT_FALSE(checkedAgain.empty()) << "no check mark found at the second start";
    for (const int row : checkedAgain)
        EXPECT_GT(std::abs(row - checkedFirst.back()), 3) << "the switched-off option is back on";
    x.click(again, decksLeft + 10, 8); // closes the menu
    QThread::msleep(300);
    x.requestClose(again);
    ASSERT_TRUE(endsWith(0));
    for (const char* name : {"ppreffs", "song data0", "app playlists/mp", "initprefs.pref"})
        EXPECT_TRUE(QFile::exists(settings(QString::fromLatin1(name)))) << name;
}

TEST_F(StartupProgram, ANameFileBesideTheBundleNamesTheUserData)
{
    const QString program = makeBundle(true);
    writeText(work->filePath(QStringLiteral("apps/user data folder name.txt")), "<name>My Copy!</name>");
    start(program);
    ASSERT_TRUE(answerFirstStart()) << "no licence question or audio set-up; output:\n"
                                    << process.readAll().toStdString();
    const unsigned long window = shownWindow(QStringLiteral("program-named-copy"));
    ASSERT_NE(window, 0u) << "no window within 10 s; output:\n" << process.readAll().toStdString();
    const QDir config(home + QStringLiteral("/.config"));
    EXPECT_TRUE(config.exists(QStringLiteral("ZMB My Copy settings/") + versionFolder));
    EXPECT_FALSE(config.exists(QStringLiteral("zembrixx settings")));
    x.requestClose(window);
    ASSERT_TRUE(endsWith(0));
    EXPECT_TRUE(config.exists(QStringLiteral("ZMB My Copy settings/") + versionFolder + QStringLiteral("/ppreffs")));
}

TEST_F(StartupProgram, WithoutItsEngineTheProgramEndsWithStatusOneBeforeWritingAnything)
{
    start(makeBundle(false));
    EXPECT_TRUE(endsWith(1));
    EXPECT_FALSE(QDir(settingsRoot()).exists());
    EXPECT_FALSE(QDir(home + QStringLiteral("/.config")).exists(QStringLiteral("zembrixx settings")));
}

} // namespace
