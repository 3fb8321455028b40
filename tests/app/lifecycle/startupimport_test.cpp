// The first run's import: the source choice window's answers continuing the
// start-up once, the file browser opened for the first launch, its Done
// importing the chosen folders on the cooperative thread while the event
// loop runs on, the polling timer saving and continuing once, and the stop
// flag ending an import early.
#include "tests/ui/kit/dialogs/noticestest.h"
#include "ui/main/assembly/applicationhooks.h"

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "app/library/import/fileimportthread.h"
#include "app/library/import/fileimportthreadhelptimer.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/effects/effectdefaultstore.h"
#include "composition/newfeatures.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/effects/effgrid.h"
#include "model/lists/playlistkinds.h"
#include "platform/clock.h"
#include "tests/app/startupstate.h"
#include "tests/support/vorta_standin.h"
#include "tests/support/wavefile.h"
#include "ui/dialogs/winfilesetupwin.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "app/system/threadsuiclass.h"
#include "ui/kit/widgets/checks/radiosc.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/folders/faddwin.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/filebrowser/fbwparts.h"
#include "ui/library/filebrowserwin.h"
#include "model/library/tabmodule.h"
#include "ui/main/maw.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <optional>

using platform::FolderItem;
using platform::Ref;

namespace {

QString settingsPath(const QString& name)
{
    return prefmo::GetSettingsFolder(0)->NativePath() + QLatin1Char('/') + name;
}

void wave(const QString& path, std::uint32_t frames = 4410)
{
    QDir().mkpath(QFileInfo(path).path());
    writeWave16(path.toStdString(), frames, 44100, [](std::uint32_t i) {
        const auto v = std::int16_t((i % 100) * 100);
        return std::pair{v, v};
    });
}

void text(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("not audio");
}

// The library knows songs by the file's URL.
QString key(const QString& path) { return FolderItem(path).URLPath(); }
bool inLibrary(const QString& path) { return tabmodule::trackdict()->HasKey(key(path)); }

class FirstRunImport : public noticestest::Fixture {
protected:
    void SetUp() override
    {
        bundle = platform::executableDirectory();
        engine.emplace();
        platform::SetExecutableDirectory(bundle);
        noticestest::Fixture::SetUp();
        // The interface's steps, as the program installs them.
        installApplicationHooks();
        previousClock = platform::SetClockSource(&clock);
        QDir(prefmo::GetSettingsFolder(2)->NativePath()).removeRecursively();
        // The settings and the library as the start-up leaves them before
        // the import.
        startupstate::readAsStartUp();
        // The vocoder's panel, which the start-up makes before the window.
        newfeatures::init();
        Globals::threadsuip = platform::New<threadsuiclass>();
        // The engine names the audio types it decodes.
        filemod::fileExtensionsmac = {QStringLiteral("wav")};
        Globals::AudioSetupDone = true;
        Globals::StopFileImportThread = false;
        Globals::useituneslibrary = false;
        FileBrowserModule::AddList.clear();
        app().afterfileimportentered = false;
        app().opening = true;
        app().LaunchFinished = false;
        app().fit = nullptr;
        app().fittimer = nullptr;
        Globals::mainWindow = nullptr;
        VortaStandin::clear();
        ASSERT_TRUE(fixture.isValid());
    }
    void TearDown() override
    {
        if (app().fittimer)
            app().fittimer->SetMode(platform::TimerMode::Off);
        app().fit = nullptr;
        app().fittimer = nullptr;
        if (winfilesetupwin::exists())
            winfilesetupwin::instance()->CloseWindow();
        FileBrowserWin::Closewin();
        if (const Ref<faddwin> progress = faddwin::openWindow())
            progress->Closer();
        if (const Ref<maw> main = Globals::mainWindow)
            main->PrepareToClose();
        Globals::mainWindow = nullptr;
        newfeatures::cdvocviewp = nullptr;
        app().Launched = false;
        app().LaunchFinished = false;
        filemod::fileExtensionsmac.clear();
        platform::SetClockSource(previousClock);
        engine.reset();
        platform::SetExecutableDirectory(bundle);
        noticestest::Fixture::TearDown();
    }

    static void click(DrawnDialog& dialog, const Ref<sc>& control)
    {
        QTest::mouseClick(canvasOf(*dialog.window()), Qt::LeftButton, {},
                          QPoint(int(control->lef + 8), int(control->topp + control->hei / 2)));
    }
    static Ref<winfilesetupwin> openChoice()
    {
        const Ref<winfilesetupwin> window = winfilesetupwin::instance();
        window->Construct();
        window->ShowModeless();
        return window;
    }
    // Waits, serving events, until the condition holds or 20 s have passed.
    template <class Condition> static bool waitFor(Condition condition)
    {
        for (int i = 0; i < 2000 && !condition(); ++i)
            QTest::qWait(10);
        return condition();
    }
    QString at(const QString& relative) const { return fixture.path() + QLatin1Char('/') + relative; }

    // Every read is one tick later than the one before: the chain's bounded
    // waits end at once.
    class RunningClock : public platform::ClockSource {
    public:
        double microseconds() const override { return now_ += 1e6 / 60; }

    private:
        mutable double now_ = 0;
    };
    RunningClock clock;
    platform::ClockSource* previousClock = nullptr;
    std::optional<VortaStandin> engine;
    std::filesystem::path bundle;
    QTemporaryDir fixture;
};

} // namespace

// Cancel and the iTunes choice go on with the start-up at once, each
// through its button and its key; the chain runs once, a second call of its
// next step changes nothing.
TEST_F(FirstRunImport, SourceChoiceAnswersContinueTheStartUpOnce)
{
    const struct {
        const char* what;
        bool chooseITunes;
        bool byKey;
        Qt::Key key;
        bool cancel;
        bool useITunes;
    } cases[] = {
        {"Cancel button, iTunes chosen", true, false, Qt::Key_unknown, true, false},
        {"Escape", false, true, Qt::Key_Escape, true, false},
        {"Done button, iTunes chosen", true, false, Qt::Key_unknown, false, true},
        {"Return, iTunes chosen", true, true, Qt::Key_Return, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app().afterfileimportentered = false;
        app().opening = true;
        Globals::mainWindow = nullptr;
        Globals::useituneslibrary = !c.useITunes;
        Globals::Prefs->SetInt(QStringLiteral("liboption2"), 5);
        const Ref<winfilesetupwin> window = openChoice();
        EXPECT_TRUE(window->ManualRadio->Value());
        if (c.chooseITunes) {
            click(*window, window->iTunesRadio);
            EXPECT_TRUE(window->iTunesRadio->Value());
            EXPECT_FALSE(window->ManualRadio->Value());
            if (!c.byKey && !c.cancel)
                EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-lifecycle"), QStringLiteral("source_choice_itunes"),
                                                shown(*window->window())));
        }
        if (c.byKey)
            QTest::keyClick(canvasOf(*window->window()), c.key);
        else
            click(*window, c.cancel ? Ref<sc>(window->cancelbutton) : Ref<sc>(window->donebutton));
        EXPECT_TRUE(window->IsClosed());
        EXPECT_FALSE(winfilesetupwin::exists());
        EXPECT_FALSE(FileBrowserWin::exists());
        EXPECT_EQ(Globals::useituneslibrary, c.useITunes);
        EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("liboption2"), -1), c.useITunes ? 0 : 5);
        // The chain went on: the main window was built, the start finished.
        EXPECT_TRUE(app().afterfileimportentered);
        EXPECT_FALSE(app().opening);
        const Ref<maw> main = Globals::mainWindow;
        ASSERT_TRUE(main);
        EXPECT_TRUE(app().LaunchFinished);
        // Once: a second call builds nothing anew.
        app().opening = true;
        app().AfterFileImportThread();
        EXPECT_EQ(Globals::mainWindow.get(), main.get());
        EXPECT_TRUE(app().opening);
        main->PrepareToClose();
    }
}

// The manual choice opens the file browser for the first launch and the
// chain waits; the browser's Done with two folders imports their audio files
// on the thread (a file beside them that is not audio, and a folder reached
// through a link, are left out) while the event loop runs on; the polling
// timer's first firing after the thread is done saves the database and the
// playlists, continues the chain and switches itself off, a later firing
// does nothing.
TEST_F(FirstRunImport, ManualChoiceImportsTheChosenFoldersThenContinues)
{
    for (int i = 0; i < 12; ++i)
        wave(at(QStringLiteral("one/%1 song.wav").arg(i, 2, 10, QLatin1Char('0'))));
    wave(at(QStringLiteral("one/sub/deeper/deep.wav")));
    wave(at(QStringLiteral("one/sub/mid.wav")));
    text(at(QStringLiteral("one/notes.txt")));
    wave(at(QStringLiteral("elsewhere/linked.wav")));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("elsewhere")), at(QStringLiteral("one/link"))));
    wave(at(QStringLiteral("two/other.wav")));
    // Enough files that the import lasts several of the thread's turns and
    // of the polling timer's periods; short ones, as only their number
    // counts.
    constexpr int bulk = 12000;
    for (int i = 0; i < bulk; ++i)
        wave(at(QStringLiteral("two/bulk/%1.wav").arg(i, 5, 10, QLatin1Char('0'))), 441);

    const Ref<winfilesetupwin> choice = openChoice();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-lifecycle"), QStringLiteral("source_choice"),
                                    shown(*choice->window())));
    click(*choice, choice->donebutton);
    EXPECT_TRUE(choice->IsClosed());
    EXPECT_FALSE(Globals::useituneslibrary);
    ASSERT_TRUE(FileBrowserWin::exists());
    const Ref<FileBrowserWin> browser = FileBrowserWin::instance();
    EXPECT_TRUE(browser->FirstLaunch);
    EXPECT_TRUE(browser->IsVisible());
    // The chain waits for the browser.
    QTest::qWait(50);
    EXPECT_FALSE(app().afterfileimportentered);
    EXPECT_FALSE(Globals::mainWindow);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-lifecycle"), QStringLiteral("file_browser_first_launch"),
                                    shown(*browser->window())));

    QFile::remove(settingsPath(QStringLiteral("song data0")));
    QDir(settingsPath(QStringLiteral("app playlists"))).removeRecursively();
    browser->InsertToAddList(-1, {platform::New<FolderItem>(at(QStringLiteral("one"))),
                                  platform::New<FolderItem>(at(QStringLiteral("two")))});
    browser->modepop->listn(0);
    int postedRan = 0;
    bool postedBeforeDone = false;
    int ticksWhileWorking = 0;
    bool countedWhileWorking = false;
    // The progress window the import counts in; it is closed at the end.
    Ref<faddwin> counted;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (app().fit && !app().fit->done) {
            ++ticksWhileWorking;
            // Counts reach the progress window only through the polling
            // timer's firings.
            if (const Ref<faddwin> progress = faddwin::openWindow()) {
                counted = progress;
                countedWhileWorking = countedWhileWorking || progress->findingcountval > 0;
            }
        }
    });
    ticker.start();
    click(*browser, browser->addbutton);
    // The Done handler returned while the thread works.
    ASSERT_TRUE(app().fit);
    ASSERT_TRUE(app().fittimer);
    EXPECT_FALSE(FileBrowserWin::exists());
    EXPECT_TRUE(FileBrowserModule::AddList.isEmpty());
    EXPECT_EQ(app().fit->files.size(), 2);
    EXPECT_EQ(app().fittimer->Period(), 100);
    EXPECT_EQ(app().fit->Priority(), 40);
    ASSERT_TRUE(faddwin::openWindow());
    EXPECT_TRUE(faddwin::openWindow()->visible);
    QTimer::singleShot(0, [&] {
        ++postedRan;
        postedBeforeDone = !app().fit->done;
    });
    ASSERT_TRUE(waitFor([] { return app().afterfileimportentered; }));
    ticker.stop();
    EXPECT_EQ(postedRan, 1);
    EXPECT_TRUE(postedBeforeDone);
    EXPECT_GT(ticksWhileWorking, 0);
    EXPECT_TRUE(countedWhileWorking);
    EXPECT_TRUE(app().fit->done);

    // The audio files of both folders are in the library, counted in the
    // progress window, which the import closed at its end; the text file
    // and the linked folder's file are not.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(inLibrary(at(QStringLiteral("one/%1 song.wav").arg(i, 2, 10, QLatin1Char('0'))))) << i;
    EXPECT_TRUE(inLibrary(at(QStringLiteral("one/sub/deeper/deep.wav"))));
    EXPECT_TRUE(inLibrary(at(QStringLiteral("one/sub/mid.wav"))));
    EXPECT_TRUE(inLibrary(at(QStringLiteral("two/other.wav"))));
    int bulkIn = 0;
    for (int i = 0; i < bulk; ++i)
        bulkIn += inLibrary(at(QStringLiteral("two/bulk/%1.wav").arg(i, 5, 10, QLatin1Char('0')))) ? 1 : 0;
    EXPECT_EQ(bulkIn, bulk);
    EXPECT_FALSE(inLibrary(at(QStringLiteral("one/link/linked.wav"))));
    EXPECT_FALSE(inLibrary(at(QStringLiteral("elsewhere/linked.wav"))));
    EXPECT_FALSE(inLibrary(at(QStringLiteral("one/notes.txt"))));
    EXPECT_FALSE(faddwin::openWindow());
    const Ref<faddwin> progress = counted;
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->closing, 1);
    EXPECT_EQ(progress->findingcountval, 15 + bulk);
    EXPECT_EQ(progress->processingcountval, 15 + bulk);
    EXPECT_TRUE(progress->Findedall);

    // Saved, and the chain went on to the shown main window.
    EXPECT_TRUE(QFile::exists(settingsPath(QStringLiteral("song data0"))));
    EXPECT_TRUE(QFile::exists(settingsPath(QStringLiteral("app playlists/mp"))));
    EXPECT_TRUE(Globals::mainWindow);
    EXPECT_TRUE(app().LaunchFinished);
    EXPECT_EQ(app().fittimer->Mode(), platform::TimerMode::Off);

    // A later firing saves nothing again.
    QFile::remove(settingsPath(QStringLiteral("song data0")));
    app().fittimer->SetMode(platform::TimerMode::Multiple);
    QTest::qWait(350);
    EXPECT_FALSE(QFile::exists(settingsPath(QStringLiteral("song data0"))));
}

// Cancel of the first-launch browser imports nothing and still continues;
// Escape answers Cancel and Return Done, storing the import mode either way.
TEST_F(FirstRunImport, BrowserCancelStartsAnEmptyImportAndStoresTheMode)
{
    wave(at(QStringLiteral("one/a.wav")));
    const Ref<FileBrowserWin> browser = FileBrowserWin::instance();
    browser->Construct(true);
    browser->ShowModeless();
    browser->InsertToAddList(-1, {platform::New<FolderItem>(at(QStringLiteral("one")))});
    browser->modepop->listn(2);
    QTest::keyClick(canvasOf(*browser->window()), Qt::Key_Escape);
    EXPECT_FALSE(FileBrowserWin::exists());
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("filebrowser modepop"), -1), 2);
    EXPECT_EQ(FileBrowserModule::filebrowserImportMode, 2);
    ASSERT_TRUE(app().fit);
    EXPECT_TRUE(app().fit->files.isEmpty());
    ASSERT_TRUE(waitFor([] { return app().afterfileimportentered; }));
    EXPECT_FALSE(inLibrary(at(QStringLiteral("one/a.wav"))));
    FileBrowserModule::filebrowserImportMode = 0;

    // Not opened for the first launch: keypad Enter hands the add list to
    // the library import, and the window waits for that import to end.
    const Ref<FileBrowserWin> plain = FileBrowserWin::instance();
    plain->Construct(false);
    plain->ShowModeless();
    plain->InsertToAddList(-1, {platform::New<FolderItem>(at(QStringLiteral("one")))});
    plain->modepop->listn(0);
    const Ref<FileImportThread> before = app().fit;
    Globals::Prefs->SetInt(QStringLiteral("filebrowser modepop"), 3);
    QTest::keyClick(canvasOf(*plain->window()), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(app().fit.get(), before.get());
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("filebrowser modepop"), -1), 0);
    if (Globals::mainWindow) {
        // The main window's "add to library" took the list; its import's end
        // closes the window.
        EXPECT_TRUE(waitFor([] { return !FileBrowserWin::exists(); }));
    } else {
        EXPECT_TRUE(FileBrowserWin::exists());
        EXPECT_EQ(FileBrowserModule::AddList.size(), 1);
    }
    FileBrowserModule::AddList.clear();
    FileBrowserWin::Closewin();
    EXPECT_FALSE(FileBrowserWin::exists());
}

// The stop flag ends an import before it has added everything (a stop
// asked for before the start ends the scan at its first entry, whose file is
// still imported), and the thread clears it when it ends.
TEST_F(FirstRunImport, StopFlagEndsTheImportEarlyAndIsCleared)
{
    constexpr int count = 60;
    for (int i = 0; i < count; ++i)
        wave(at(QStringLiteral("many/%1.wav").arg(i, 2, 10, QLatin1Char('0'))), 44100);
    const struct {
        const char* what;
        int stopAfterAdded; // -1: never
    } cases[] = {{"stopped at once", 0}, {"stopped on the way", 3}, {"not stopped", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < count; ++i)
            if (inLibrary(at(QStringLiteral("many/%1.wav").arg(i, 2, 10, QLatin1Char('0')))))
                tabmodule::trackdict()->Remove(key(at(QStringLiteral("many/%1.wav").arg(i, 2, 10, QLatin1Char('0')))));
        auto thread = platform::New<FileImportThread>();
        thread->files = {platform::New<FolderItem>(at(QStringLiteral("many")))};
        Globals::StopFileImportThread = c.stopAfterAdded == 0;
        auto added = [&] {
            int n = 0;
            for (int i = 0; i < count; ++i)
                n += inLibrary(at(QStringLiteral("many/%1.wav").arg(i, 2, 10, QLatin1Char('0')))) ? 1 : 0;
            return n;
        };
        // The shortest turns, so that the test sees the import on its way.
        thread->SetPriority(platform::Thread::LowestPriority);
        thread->Run();
        while (!thread->done) {
            platform::SleepYielding(1);
            if (c.stopAfterAdded > 0 && !thread->done && added() >= c.stopAfterAdded)
                Globals::StopFileImportThread = true;
        }
        EXPECT_FALSE(Globals::StopFileImportThread);
        if (c.stopAfterAdded < 0)
            EXPECT_EQ(added(), count);
        else
            EXPECT_LT(added(), count);
        if (c.stopAfterAdded == 0)
            EXPECT_EQ(added(), 1);
        QTest::qWait(1);
    }
}

// A link chosen itself is followed: only links met inside a chosen folder
// are left out.
TEST_F(FirstRunImport, AChosenLinkToAFolderIsWalked)
{
    wave(at(QStringLiteral("real/x.wav")));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("real")), at(QStringLiteral("chosen"))));
    auto thread = platform::New<FileImportThread>();
    thread->files = {platform::New<FolderItem>(at(QStringLiteral("chosen")))};
    thread->Run();
    while (!thread->done)
        platform::SleepYielding(1);
    EXPECT_TRUE(inLibrary(at(QStringLiteral("chosen/x.wav"))));
    QTest::qWait(1);
}
