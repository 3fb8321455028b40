// The last steps of the start-up in the test process, against the recording
// stand-in engine: what a first and a later start leave behind, the order
// of the steps that show the main window (a step that fails leaves every
// later step undone), the overlay rotation, the playlist backups check and
// the help command.
#include "tests/ui/kit/dialogs/noticestest.h"
#include "tools/toolsteps.h"
#include "ui/main/assembly/applicationhooks.h"
#include "ui/main/assembly/backgrounddecks.h"

#include "app/appobject.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/files/blankthread.h"
#include "base/globals/globalobjects.h"
#include "app/system/threadsuiclass.h"
#include "base/globals/globalsettings.h"
#include "app/library/import/ipod/ipodparser.h"
#include "app/library/import/itunesbaselibrary.h"
#include "app/library/playlistbackups.h"
#include "app/library/playlistfiles.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/effects/effectdefaultstore.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/bridge/pmidimodule.h"
#include "model/effects/effgrid.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "pictures/artworkmodule.h"
#include "pictures/artwork/zembrioartworksfile.h"
#include "platform/clock.h"
#include "tests/support/guiapp.h"
#include "tests/app/startupstate.h"
#include "tests/support/vorta_standin.h"
#include "tools/overlay/overlaymod.h"
#include "ui/kit/dialogs/edittextwin.h"
#include "ui/dialogs/helpwin.h"
#include "ui/kit/dialogs/launchbk.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/library/filebrowser/filebrowserhistorylist.h"
#include "ui/library/filebrowsermodule.h"
#include "model/library/tabmodule.h"
#include "ui/main/maw.h"
#include "composition/newfeatures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

using platform::Ref;

namespace {

QString settingsPath(const QString& name) { return prefmo::GetSettingsFolder(0)->NativePath() + QLatin1Char('/') + name; }

void writeFile(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

Ref<overLayCont> overlay(platform::Color colour)
{
    auto made = platform::New<overLayCont>();
    made->p = Globals::DNewPocture(40, 30);
    made->p->Grophics()->ForeColor(colour);
    made->p->Grophics()->FillRect(0, 0, 40, 30);
    return made;
}

class LastSteps : public noticestest::Fixture {
protected:
    void SetUp() override
    {
        bundle = platform::executableDirectory();
        engine.emplace();
        platform::SetExecutableDirectory(bundle);
        noticestest::Fixture::SetUp();
        // The interface's and the tools' steps, as the program installs them.
        installApplicationHooks();
        installToolSteps();
        previousClock = platform::SetClockSource(&clock);
        QDir(prefmo::GetSettingsFolder(2)->NativePath()).removeRecursively();
        // The chain up to the last steps, as the start-up runs it: the
        // interface request queue first, which the main timer's firings
        // carry out once the last steps start the timer.
        Globals::threadsuip = platform::New<threadsuiclass>();
        startupstate::readAsStartUp();
        prefmo::numSamplers = 0;
        engineAnswers();
        amo::PreparePA();
        amo::Startup(true, 0);
        newfeatures::init();
        ASSERT_TRUE(amo::syshap[0]);
        app().appname1 = QStringLiteral("zembrixx");
        previousWindows = SetWindows(&scripted);
        freshLaunch(false);
    }
    void TearDown() override
    {
        // The main timer the last steps started fires no more.
        if (Globals::mainWindow && Globals::mainWindow->mactimer)
            Globals::mainWindow->mactimer->SetMode(platform::TimerMode::Off);
        if (Globals::mainWindow) {
            Globals::mainWindow->PrepareToClosef();
            if (Globals::mainWindow->rtThread)
                Globals::mainWindow->rtThread->StopRun(100000);
        }
        // Without a quit the window's documents keep their background decks,
        // which hold them.
        assembly::releaseBackgroundDecks();
        overlayMod::ind(-1);
        overlayMod::nowin();
        overlayMod::ov.clear();
        SetWindows(previousWindows);
        Globals::threadsuip = nullptr;
        platform::SetClockSource(previousClock);
        engine.reset();
        platform::SetExecutableDirectory(bundle);
        // The main windows close without a quit.
        app().quitconfirmed = true;
        noticestest::Fixture::TearDown();
        app().quitconfirmed = false;
        // The windows go while the application still runs.
        Globals::mainWindow = nullptr;
        app().notesp = nullptr;
    }

    static void engineAnswers()
    {
        VortaStandin::result("System_GetNumDevices", 1);
        VortaStandin::text("System_GetOutputDeviceName", 0, "Built-in");
        VortaStandin::resultAt("System_GetOutputDeviceChannelCount", 0, 2);
        VortaStandin::result("SC_getOrate", 44100);
        VortaStandin::result("SC_notAskingForOutput", 1);
        VortaStandin::result("SoundSystem_GetWorks", 1);
    }

    // A new run of the program: the window of the run before is closed and
    // let go, so the start makes its own.
    static void closeWindow()
    {
        if (const Ref<maw> previous = Globals::mainWindow) {
            previous->PrepareToClosef();
            if (previous->rtThread)
                previous->rtThread->StopRun(100000);
            if (previous->window)
                previous->window->hide();
            assembly::releaseBackgroundDecks();
            Globals::mainWindow = nullptr;
        }
    }
    // The state a launch reaches the last steps in.
    void freshLaunch(bool firstStart)
    {
        if (Globals::mainWindow && Globals::mainWindow->window)
            Globals::mainWindow->window->hide();
        app().afterfileimportentered = false;
        app().isFirstStart = firstStart;
        app().Launched = app().launcheddone = app().LaunchFinished = false;
        app().notesp = nullptr;
        app().iTunesSync = nullptr;
        Globals::AudioSetupDone = true;
        Globals::IsAutoupdate = false;
        Globals::useituneslibrary = true;
        prefmo::lastXMLdate_totalseconds = storedXMLDate;
        pMidiModule::SendToIndex = 0;
        Globals::startTicks = 0;
        backups::playlistBackupsCheckok = false;
        FileBrowserModule::historyp = nullptr;
        ArtworkModule::zembrioartworksfileneedsrewrite = 1;
        // The artwork store the start-up's opening makes, which the scan
        // asked for by that flag runs over.
        Module1::zembrioartworksp = platform::New<zembrioartworksfile>();
        Globals::Prefs->SetInt(QStringLiteral("wave scroll zero"), 5);
        tabmodule::libraryPlaylist()->filesadded = 5;
        app().launchModeFile(0);
        // The backdrop a later start shows while the data loads.
        LaunchBk::instance()->show();
    }

    // Every read is one tick later than the one before, so the bounded
    // waits of the sound system's restart run out.
    class RunningClock : public platform::ClockSource {
    public:
        double microseconds() const override { return now_ += 1e6 / 60; }

    private:
        mutable double now_ = 1e9;
    };
    RunningClock clock;
    platform::ClockSource* previousClock = nullptr;
    std::optional<VortaStandin> engine;
    std::filesystem::path bundle;
    ScriptedWindows scripted;
    DialogWindows* previousWindows = nullptr;
    static constexpr double storedXMLDate = 3.9e9;
};

TEST_F(LastSteps, AFirstAndALaterStartEachRunTheLastStepsToTheEnd)
{
    const struct {
        const char* what;
        bool firstStart;
        bool datePassed;
        std::int64_t filesadded;
        bool backdropOpen;
    } starts[] = {
        {"first start", true, false, 5, true},
        {"later start", false, true, 0, false},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.what);
        closeWindow();
        freshLaunch(start.firstStart);
        // The history of chosen folders that an earlier run saved.
        const Ref<platform::FolderItem> chosen = prefmo::GetSettingsFolder(0);
        {
            auto stored = platform::New<filebrowserhistorylist>();
            stored->add(chosen);
            stored->save();
        }
        const std::int64_t before = platform::Ticks();
        app().AfterFileImportThread();
        // Settings written at an earlier start: no audio set-up window, the
        // chain went through without waiting.
        EXPECT_TRUE(scripted.audioSetups.isEmpty());
        ASSERT_TRUE(app().LaunchFinished);

        // The readers.
        ASSERT_TRUE(app().iTunesSync);
        EXPECT_EQ(app().iTunesSync->LibraryFile, Globals::itunesxml);
        // The start-up's read; the main window's watch thread, running by
        // now, may have checked the file once more.
        EXPECT_GE(app().iTunesSync->reads, 1);
        ASSERT_EQ(app().iTunesSync->LastXMLDate.has_value(), start.datePassed);
        if (start.datePassed)
            EXPECT_EQ(app().iTunesSync->LastXMLDate->TotalSeconds(), storedXMLDate);
        ASSERT_TRUE(app().ipodSync);
        EXPECT_EQ(app().ipodSync->reads, 1);
        EXPECT_TRUE(Module2::iPodDict[0] && Module2::iPodDict[1] && Module2::iPodDict[0] != Module2::iPodDict[1]);

        // The main window, shown, with its timers and threads running.
        const Ref<maw> main = Globals::mainWindow;
        ASSERT_TRUE(main && main->window);
        EXPECT_TRUE(main->window->isVisible());
        EXPECT_TRUE(main->isdone);
        EXPECT_TRUE(app().Launched && app().launcheddone);
        EXPECT_EQ(main->artworkScans, 1);
        EXPECT_EQ(main->mainTimer()->Mode(), platform::TimerMode::Multiple);
        EXPECT_EQ(main->mainTimer()->Period(), 39);
        EXPECT_EQ(main->resumetimer()->Mode(), platform::TimerMode::Multiple);
        ASSERT_TRUE(main->rtThread && main->ProcessThread);
        EXPECT_NE(main->rtThread->State(), platform::ThreadState::NotRunning);
        EXPECT_NE(main->ProcessThread->State(), platform::ThreadState::NotRunning);
        EXPECT_EQ(pMidiModule::SendToIndex, 1);
        EXPECT_GE(Globals::startTicks, before);

        // The start is over.
        EXPECT_FALSE(QFile::exists(settingsPath(QStringLiteral("launching.txt"))));
        EXPECT_FALSE(app().isFirstStart);
        EXPECT_FALSE(app().opening);
        EXPECT_EQ(tabmodule::libraryPlaylist()->filesadded, start.filesadded);
        EXPECT_EQ(LaunchBk::instance()->isVisible(), start.backdropOpen);
        EXPECT_TRUE(backups::playlistBackupsCheckok);
        ASSERT_TRUE(FileBrowserModule::historyp);
        ASSERT_EQ(FileBrowserModule::historyp->Count(), 1) << "the saved history is read once";
        EXPECT_EQ(FileBrowserModule::historyp->folderitem(0)->NativePath(), chosen->NativePath());
        EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("wave scroll zero"), -1), 0);
        // The notes window holds the application's notes; it is not shown.
        ASSERT_TRUE(app().notesp);
        EXPECT_EQ(app().notesp->cont, app().notescontp);
        ASSERT_TRUE(app().notesp->window());
        EXPECT_FALSE(app().notesp->IsVisible());

        // The step runs once per launch.
        const Ref<edittextwin> notes = app().notesp;
        const std::int64_t reads = app().iTunesSync->reads;
        app().LaunchFinished = false;
        app().AfterFileImportThread();
        EXPECT_FALSE(app().LaunchFinished);
        EXPECT_EQ(Globals::mainWindow, main);
        EXPECT_EQ(app().iTunesSync->reads, reads);
        EXPECT_EQ(app().notesp, notes);
    }
    guitest::saveScreen(QStringLiteral("app-lifecycle"), QStringLiteral("last-steps-main-window"),
                        Globals::mainWindow->window->grab().toImage());
}

// The steps that show the main window run in their order: where one fails,
// the steps before it have had their effect and none after it has.
TEST_F(LastSteps, AFailingStepLeavesTheLaterStepsUndone)
{
    // An effect of each step that has one, by step number.
    const struct {
        int step;
        const char* what;
        std::function<bool()> done;
    } effects[] = {
        {3, "artwork scanned", [] { return Globals::mainWindow->artworkScans > 0; }},
        {6, "launched", [] { return app().Launched; }},
        {8, "overlay advanced", [] { return overlayMod::ind() == 1; }},
        {9, "window shown", [] { return app().launcheddone && Globals::mainWindow->window->isVisible(); }},
        {10, "backdrop closed", [] { return !LaunchBk::instance()->isVisible(); }},
        {11, "main timer on", [] { return Globals::mainWindow->mainTimer()->Mode() == platform::TimerMode::Multiple; }},
        {12, "start ticks", [] { return Globals::startTicks != 0; }},
        {15, "launch finished", [] { return app().LaunchFinished; }},
        {16, "files added cleared", [] { return tabmodule::libraryPlaylist()->filesadded == 0; }},
        {17, "backups checked", [] { return backups::playlistBackupsCheckok; }},
        {18, "history opened", [] { return bool(FileBrowserModule::historyp); }},
        {19, "notes window", [] { return bool(app().notesp); }},
        {20, "wave scroll zero", [] { return Globals::Prefs->Int(QStringLiteral("wave scroll zero"), -1) == 0; }},
    };
    const struct {
        const char* failing;
        int step;
    } cuts[] = {
        {"SoundSystem_ClearTransitionSample", 5}, // the default fade's transition sample
        {"multipleconversionthreads_enabled_set", 14}, // the settings pass
    };
    overlayMod::ov.clear();
    overlayMod::ov.append(overlay(platform::Color{200, 0, 0}));
    overlayMod::ov.append(overlay(platform::Color{0, 200, 0}));
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.failing);
        // The main timer a cut after step 11 left running stops before the
        // next launch rebuilds what its passes read.
        if (Globals::mainWindow)
            Globals::mainWindow->mainTimer()->SetMode(platform::TimerMode::Off);
        assembly::releaseBackgroundDecks();
        app().AfterFileImportThread();
        freshLaunch(false);
        Globals::mainWindow->artworkScans = 0;
        Globals::mainWindow->mainTimer()->SetMode(platform::TimerMode::Off);
        overlayMod::ind(0);
        VortaStandin::failThrowing(cut.failing, 1);
        EXPECT_THROW(app().AfterAudioSetupWin(false), std::runtime_error);
        for (const auto& effect : effects)
            EXPECT_EQ(effect.done(), effect.step < cut.step) << "step " << effect.step << ", " << effect.what;
        engineAnswers();
    }
    // Unbroken, every step has its effect and the settings pass comes after
    // the transition sample.
    Globals::mainWindow->mainTimer()->SetMode(platform::TimerMode::Off);
    freshLaunch(false);
    overlayMod::ind(0);
    VortaStandin::clear();
    engineAnswers();
    app().AfterAudioSetupWin(false);
    for (const auto& effect : effects)
        EXPECT_TRUE(effect.done()) << "step " << effect.step << ", " << effect.what;
    const std::vector<std::string> log =
        VortaStandin::calls({"SoundSystem_ClearTransitionSample", "multipleconversionthreads_enabled_set"});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("SoundSystem_ClearTransitionSample", 0), 0u);
}

// A first start whose settings were never written waits for the audio
// set-up; its Done restarts the sound systems before the later steps run.
TEST_F(LastSteps, AFirstStartWaitsForTheAudioSetUpAndRestartsTheSoundSystemFirst)
{
    freshLaunch(true);
    Globals::AudioSetupDone = false;
    VortaStandin::clear();
    engineAnswers();
    app().AfterFileImportThread();
    EXPECT_FALSE(app().Launched);
    EXPECT_FALSE(Globals::mainWindow->window->isVisible());
    for (int i = 0; i < 50 && !app().LaunchFinished; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(app().LaunchFinished);
    EXPECT_TRUE(Globals::mainWindow->window->isVisible());
    const std::vector<std::string> log = VortaStandin::calls({"SoundSystem_Close", "SoundSystem_ClearTransitionSample"});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().rfind("SoundSystem_Close", 0), 0u) << "the restart comes first";
    EXPECT_EQ(log.back().rfind("SoundSystem_ClearTransitionSample", 0), 0u);
}

TEST_F(LastSteps, TheOverlayAdvancesAndWrapsAndNoneStaysNone)
{
    app().AfterFileImportThread();
    const struct {
        std::int64_t index;
        int overlays;
        std::int64_t after;
        bool shown;
    } cases[] = {
        {2, 3, 0, true}, {0, 3, 1, true}, {-1, 3, -1, false}, {4, 0, 5, false}, {1, 3, 2, true},
    };
    const platform::Color colours[] = {platform::Color{200, 0, 0}, platform::Color{0, 200, 0}, platform::Color{0, 0, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Each start begins without an overlay window: -1 leaves an open one as it is.
        overlayMod::nowin();
        overlayMod::ov.clear();
        for (int i = 0; i < c.overlays; ++i)
            overlayMod::ov.append(overlay(colours[i]));
        overlayMod::ind(c.index);
        app().AfterAudioSetupWin(false);
        EXPECT_EQ(overlayMod::ind(), c.after);
        EXPECT_EQ(overlayMod::overlaywinopen, c.shown ? 1 : 0);
        EXPECT_EQ(bool(overlayMod::overlaywin), c.shown);
        if (c.shown) {
            ASSERT_TRUE(overlayMod::overlaywin->isVisible());
            const QImage shown = overlayMod::overlaywin->grab().toImage();
            EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFFu, colours[c.after].ToInteger() & 0xFFFFFFu);
            if (c.after == 0)
                guitest::saveScreen(QStringLiteral("app-lifecycle"), QStringLiteral("overlay-first"), shown);
        }
    }
}

TEST_F(LastSteps, TheBackupsCheckOffersWhatBackupsHolds)
{
    const QString folder = settingsPath(QStringLiteral("backups"));
    const QString chosen = QDir::homePath() + QStringLiteral("/restored");
    QDir(chosen).removeRecursively();
    QDir().mkpath(chosen);
    // The folder chooser answers from a list: a path, or "" for Cancel.
    QStringList folders;
    QStringList prompts;
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest& request) -> Ref<platform::FolderItem> {
        prompts.append(request.prompt);
        const QString next = folders.isEmpty() ? QString() : folders.takeFirst();
        return next.isEmpty() ? nullptr : platform::New<platform::FolderItem>(next);
    });
    const auto yes = ScriptedWindows::PressButton(2);
    const auto no = ScriptedWindows::PressButton(1);
    const struct {
        const char* what;
        QStringList files;
        std::vector<ScriptedWindows::Reply> answers;
        QStringList folders;
        const char* question; // nullptr: none asked
        QStringList left;     // in "backups" afterwards
        QStringList restored; // in the chosen folder afterwards
    } cases[] = {
        {"empty", {}, {}, {}, nullptr, {}, {}},
        {"only hidden", {".keep"}, {}, {}, nullptr, {".keep"}, {}},
        {"one playlist, Yes",
         {"Set.zembrioplist"},
         {yes},
         {chosen},
         "Restore unsaved playlist from previous session?",
         {},
         {"Set.zembrioplist"}},
        {"two documents, No then Yes",
         {"a.zembrioplist", "b.zembrioedit"},
         {no, yes},
         {chosen},
         "Restore unsaved documents from previous session?",
         {},
         {"Set.zembrioplist", "a.zembrioplist", "b.zembrioedit"}},
        {"one editor document, No twice",
         {"c.zembrioedit", ".keep"},
         {no, no},
         {},
         "Restore unsaved editor document from previous session?",
         {".keep"},
         {"Set.zembrioplist", "a.zembrioplist", "b.zembrioedit"}},
        {"the folder cancelled, kept, then given up",
         {"Set.zembrioplist", "d.zembrioplist"},
         {yes, no, yes},
         {"", ""},
         "Restore unsaved documents from previous session?",
         {},
         {"Set.zembrioplist", "a.zembrioplist", "b.zembrioedit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder).removeRecursively();
        for (const QString& file : c.files)
            writeFile(folder + QLatin1Char('/') + file, c.what);
        for (const ScriptedWindows::Reply& answer : c.answers)
            scripted.Script(answer);
        folders = c.folders;
        const qsizetype asked = scripted.questions.size();
        backups::playlistBackupsCheckok = false;
        backups::playlistBackupsCheck();
        EXPECT_TRUE(backups::playlistBackupsCheckok);
        EXPECT_EQ(scripted.questions.size() - asked, qsizetype(c.answers.size()));
        if (c.question) {
            ASSERT_GT(scripted.questions.size(), asked);
            EXPECT_EQ(scripted.questions[asked].message, QString::fromUtf8(c.question));
        }
        EXPECT_TRUE(folders.isEmpty()) << "every folder choice was asked for";
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), c.left);
        EXPECT_EQ(QDir(chosen).entryList(QDir::Files, QDir::Name), c.restored);
    }
    EXPECT_EQ(scripted.questions.last().message,
              QStringLiteral("Are you sure you want to cancel saving the unsaved documents?"));
    EXPECT_EQ(prompts.first(), QStringLiteral("Select a folder to save the playlist/comps to"));
    // A second restore of the same name takes the first free numbered one.
    writeFile(folder + QStringLiteral("/Set.zembrioplist"), "again");
    scripted.Script(yes);
    folders = {chosen};
    backups::playlistBackupsCheck();
    EXPECT_TRUE(QFile::exists(chosen + QStringLiteral("/Set_2.zembrioplist")));
    FileBrowserModule::SetChooser(nullptr);
}

TEST_F(LastSteps, TheHelpCommandLeavesFullScreenAndOpensOrExpandsTheHelpWindow)
{
    app().AfterFileImportThread();
    const Ref<maw> main = Globals::mainWindow;
    const struct {
        const char* what;
        bool positioned; // a stored interface position in force
        bool fullscreenAfter;
    } cases[] = {
        {"full screen", false, false},
        {"positioning mode", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (helpWin::exists())
            helpWin::instance()->close();
        QCoreApplication::processEvents();
        ASSERT_FALSE(windowmod::helpwinVisible);
        prefmo::interfaceltwh = c.positioned ? std::array<std::int64_t, 4>{10, 10, 800, 600}
                                             : std::array<std::int64_t, 4>{0, 0, 0, 0};
        Globals::Prefs->SetInt(QStringLiteral("interface positioning"), 1);
        Globals::IsFullscreen = true;
        main->SetFullscreen();
        ASSERT_TRUE(main->window->isFullScreen());

        app().helperw();
        EXPECT_EQ(Globals::IsFullscreen, c.fullscreenAfter);
        EXPECT_EQ(main->window->isFullScreen(), c.fullscreenAfter);
        ASSERT_TRUE(helpWin::exists());
        helpWin* help = helpWin::instance();
        EXPECT_TRUE(windowmod::helpwinVisible);
        EXPECT_TRUE(help->isVisible());
        EXPECT_FALSE(help->isMaximized());
        // A stored interface position places the window too.
        EXPECT_EQ(help->geometry(), c.positioned ? QRect(10, 10, 800, 600) : QRect(80, 120, 700, 670));

        // Open and collapsed: expanded again and maximised, not a second one.
        help->Minimizer(true);
        EXPECT_EQ(help->size(), QSize(136, 82));
        app().helperw();
        EXPECT_EQ(helpWin::instance(), help);
        EXPECT_FALSE(help->minimized);
        EXPECT_TRUE(help->isMaximized());
    }
    prefmo::interfaceltwh = {0, 0, 0, 0};
    Globals::IsFullscreen = false;
    helpWin::instance()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(windowmod::helpwinVisible);
}

} // namespace
