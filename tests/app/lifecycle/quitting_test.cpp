// Quitting: the quit question on the real dialog, the shut-down's order as
// the engine and the settings folder see it, the "temp" folder's trimming,
// the erase of all user data that spares what links point to, and the quit
// during the start-up that saves nothing.
#include "tests/ui/kit/dialogs/noticestest.h"
#include "tools/toolsteps.h"
#include "ui/main/assembly/applicationhooks.h"

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "model/effects/effectdefaultstore.h"
#include "base/globals/globalsettings.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/effects/effgrid.h"
#include "model/lists/plit.h"
#include "model/songs/bpmratingdict.h"
#include "model/songs/song.h"
#include "model/bridge/recdonewin.h"
#include "model/bridge/recsettings.h"
#include "platform/clock.h"
#include "tests/platform/scratch.h"
#include "touchfile.h"
#include "app/lifecycle/interfacesteps.h"
#include "tests/support/vorta_standin.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/quitwin.h"
#include "ui/kit/windows/windowm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using platform::Ref;
using Log = std::vector<std::string>;

namespace {

QString settingsPath(const QString& name) { return prefmo::GetSettingsFolder(0)->NativePath() + QLatin1Char('/') + name; }

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The position of the first logged call that starts with the prefix; the
// log's size when there is none.
std::size_t firstCall(const std::vector<std::string>& log, const std::string& prefix)
{
    const auto found = std::find_if(log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(prefix); });
    return std::size_t(found - log.begin());
}

class Quitting : public noticestest::Fixture {
protected:
    void SetUp() override
    {
        // The stand-in is loaded first; the skin is then found in the bundle
        // again.
        bundle = platform::executableDirectory();
        engine.emplace();
        platform::SetExecutableDirectory(bundle);
        noticestest::Fixture::SetUp();
        // The interface's and the tools' steps, as the program installs them.
        installApplicationHooks();
        installToolSteps();
        // The shut-down's bounded waits run out at once.
        previousClock = platform::SetClockSource(&clock);
        QDir(prefmo::GetSettingsFolder(2)->NativePath()).removeRecursively();
        QDir(QDir::homePath() + QStringLiteral("/Documents")).removeRecursively();
        QDir().mkpath(QDir::homePath() + QStringLiteral("/Documents"));
        // The tapped-BPM store as a start without its file leaves it: empty,
        // nothing to write.
        BPMRatingDict::ReadDict();
        BPMRatingDict::changed = false;
        // The settings and the library as the start-up leaves them.
        app().AfterActivate();
        app().ReadSetupDicts();
        Globals::effectdefaultstorep = platform::New<effectdefaultstore>();
        effm::Init(0);
        app().AfterRestore();
        prefmo::UpdateValues(0);
        app().ReadSettingsRest();
        app().Launched = false;
        app().Quitting = false;
        app().quitconfirmed = false;
        app().appname1 = QStringLiteral("zembrixx");
        windowm::quittingv = false;
        prefmo::quitmode = 0;
        prefmo::numSamplers = 0;
        Globals::ConfirmQuit = false;
        Globals::NiceCastInfoWritten = false;
        amo::IsRecording = amo::IsRecordingEditor = false;
        amo::preventRec = 0;
        amo::syshap = {};
        filemod::convlisthandle = nullptr;
        // The close request as the application makes it: the decision, then
        // the end of the event loop when it lets the quit go ahead.
        app().quitRequest = [this] {
            ++requests;
            if (!app().Event_CancelClose())
                ++quits;
        };
        VortaStandin::clear();
    }
    void TearDown() override
    {
        if (QuitWin::exists())
            QuitWin::instance()->CloseWindow();
        app().quitRequest = nullptr;
        app().quitconfirmed = false;
        app().Launched = false;
        app().Quitting = false;
        windowm::quittingv = false;
        prefmo::quitmode = 0;
        Globals::ConfirmQuit = false;
        platform::SetClockSource(previousClock);
        engine.reset();
        platform::SetExecutableDirectory(bundle);
        // What the quits wrote below HOME goes, as a fresh HOME has none of it.
        QDir(prefmo::GetSettingsFolder(2)->NativePath()).removeRecursively();
        QDir(QDir::homePath() + QStringLiteral("/Documents")).removeRecursively();
        noticestest::Fixture::TearDown();
    }

    // A tapped BPM, so that the tapped-BPM and rating file has something to
    // write.
    static void tapBPM()
    {
        BPMRatingDict::ReadDict();
        auto entry = platform::New<plit>(platform::New<Song>());
        entry->BPM(126);
        BPMRatingDict::Add(entry);
    }
    static QString bpmFile()
    {
        return QDir::homePath() + QStringLiteral("/Documents/Zembrio tapped BPM and MyRating Data");
    }
    void click(QuitWin& dialog, const Ref<sc>& button)
    {
        QTest::mouseClick(canvasOf(*dialog.window()), Qt::LeftButton, {},
                          QPoint(int(button->lef + button->wid / 2), int(button->topp + button->hei / 2)));
    }

    // Every read is one tick later than the one before.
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
    int requests = 0;
    int quits = 0;
};

} // namespace

// "confirmquit" on: the first request asks and is cancelled (the tapped-BPM
// file is written all the same); Cancel keeps the program running; Yes
// quits through a second request that does not ask again.
TEST_F(Quitting, TheQuestionAsksOnceAndYesQuitsWithoutAskingAgain)
{
    Globals::ConfirmQuit = true;
    tapBPM();
    app().RequestQuit();
    EXPECT_EQ(quits, 0);
    ASSERT_TRUE(QuitWin::exists());
    Ref<QuitWin> dialog = QuitWin::instance();
    ASSERT_TRUE(dialog->IsVisible());
    EXPECT_TRUE(QFileInfo::exists(bpmFile())) << "written before the question";
    EXPECT_FALSE(windowm::quittingv);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-lifecycle"), QStringLiteral("quit_question"), shown(*dialog->window())));
    // A second request while it is shown keeps the one question.
    app().RequestQuit();
    EXPECT_EQ(QuitWin::instance(), dialog);
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_EQ(quits, 0);

    click(*dialog, dialog->cancelbutton);
    EXPECT_TRUE(dialog->IsClosed());
    EXPECT_FALSE(app().quitconfirmed);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(windowm::quittingv) << "the program runs on";

    app().RequestQuit();
    ASSERT_TRUE(QuitWin::exists());
    dialog = QuitWin::instance();
    ASSERT_TRUE(dialog->IsVisible()) << "asked again after a Cancel";
    click(*dialog, dialog->yesbutton);
    EXPECT_TRUE(app().quitconfirmed);
    EXPECT_EQ(requests, 4);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(dialog->IsVisible()) << "no second question";
    EXPECT_TRUE(windowm::quittingv);
    EXPECT_EQ(amo::preventRec, 1);
}

// The review window open cancels before anything is stopped; a quit after a
// failed start-up (quitmode 2) goes ahead without even the BPM file.
TEST_F(Quitting, AReviewWindowCancelsAndAFailedStartQuitsAtOnce)
{
    amo::IsRecordingEditor = true;
    EXPECT_TRUE(app().Event_CancelClose());
    EXPECT_EQ(amo::preventRec, 0);
    EXPECT_FALSE(windowm::quittingv);
    amo::IsRecordingEditor = false;

    tapBPM();
    Globals::ConfirmQuit = true;
    prefmo::quitmode = 2;
    EXPECT_FALSE(app().Event_CancelClose());
    EXPECT_FALSE(QuitWin::exists());
    EXPECT_FALSE(QFileInfo::exists(bpmFile()));
}

// A running recording is stopped by the quit; when its review window opens
// the quit is cancelled (automatic recording blocked from then on), and a
// request once the window is closed goes ahead.
TEST_F(Quitting, ARecordingStopsAndItsReviewWindowCancelsTheQuit)
{
    amo::syshap[0] = VORTA(SoundSystem_Create)(0, -1, 2, 0, 0, false, false, 0, -1, 1, false, nullptr);
    amo::precsetting = platform::New<recSettings>();
    Globals::HoldRec = true;
    VortaStandin::result("SoundSystem_RecordStart", 1);
    amo::RecStart(0, nullptr);
    ASSERT_TRUE(amo::IsRecording);
    VortaStandin::result("SoundSystem_GetRecordPosition", 44100);

    EXPECT_TRUE(app().Event_CancelClose());
    EXPECT_FALSE(amo::IsRecording);
    EXPECT_TRUE(amo::IsRecordingEditor);
    ASSERT_TRUE(amo::recdonewin1);
    EXPECT_TRUE(amo::recdonewin1->QuitOnClose);
    EXPECT_EQ(amo::preventRec, 1);
    EXPECT_FALSE(windowm::quittingv);

    EXPECT_TRUE(app().Event_CancelClose()) << "the review window is still open";
    amo::recdonewin1->Close();
    EXPECT_FALSE(app().Event_CancelClose());
    EXPECT_TRUE(windowm::quittingv);

    RecDoneWin::openWindows().clear();
    amo::precsetting = nullptr;
    amo::syshap = {};
    Globals::HoldRec = false;
}

// The shut-down's order: the MIDI devices close first, every settings file
// is written before the sound systems are shut down, and the decoders are
// released after them, the device layer ended before the decoder module.
TEST_F(Quitting, TheShutDownRunsInItsOrder)
{
    app().Launched = true;
    Globals::NiceCastInfoWritten = true;
    touch(QDir::homePath() + QStringLiteral("/.local/share/Nicecast/NowPlaying.txt"));
    EXPECT_FALSE(app().Event_CancelClose());
    EXPECT_TRUE(app().Quitting);
    EXPECT_TRUE(windowm::quittingv);
    const std::vector<std::string> log = VortaStandin::calls();
    const std::size_t midi = firstCall(log, "MIDI_Close");
    const std::size_t systems = firstCall(log, "conv_module_setsys(null)");
    const std::size_t converters = firstCall(log, "convthread_close");
    const std::size_t ram = firstCall(log, "conv_freeRamMode");
    const std::size_t devices = firstCall(log, "System_Close");
    const std::size_t uninit = firstCall(log, "conv_module_uninit");
    ASSERT_LT(uninit, log.size()) << ::testing::PrintToString(log);
    EXPECT_LT(midi, systems);
    EXPECT_LT(systems, converters);
    EXPECT_LT(converters, ram);
    EXPECT_LT(ram, devices);
    EXPECT_LT(devices, uninit);
    for (const char* file : {"ppreffs", "initprefs.pref", "macfullscreen.pref", "song data0", "trackrel.pref"})
        EXPECT_TRUE(QFileInfo::exists(settingsPath(QString::fromLatin1(file)))) << file;
    EXPECT_FALSE(QFileInfo::exists(QDir::homePath() + QStringLiteral("/.local/share/Nicecast/NowPlaying.txt")));
    EXPECT_TRUE(QFileInfo(QDir::homePath() + QStringLiteral("/.local/share/Nicecast")).isDir());
    EXPECT_FALSE(Globals::NiceCastInfoWritten);
}

// The interface's part of the shut-down comes in its place among the
// application's steps: the main window's first stage before the settings
// are written, the skin's settings first among the files and the developer
// log and the samplers last, the window closed once the sound systems are
// down and the samplers after it. Without the steps the shut-down still
// runs to its end.
TEST_F(Quitting, TheInterfaceStepsComeInTheirPlacesAndAreNotNeeded)
{
    lifecycle::InterfaceSteps& installed = lifecycle::interfacesteps();
    const lifecycle::InterfaceSteps saved = installed;
    QStringList steps;
    const auto mark = [&](const char* name) {
        return [&steps, name] {
            const bool written = QFileInfo::exists(settingsPath(QStringLiteral("ppreffs")));
            const bool down = firstCall(VortaStandin::calls(), "conv_module_setsys(null)") < VortaStandin::calls().size();
            steps.append(QString::fromLatin1(name) + (written ? " written" : "") + (down ? " down" : ""));
        };
    };
    installed.quitting = mark("quitting");
    installed.prepareclose = mark("prepareclose");
    installed.saveskin = mark("saveskin");
    installed.closedeveloperlog = mark("closedeveloperlog");
    installed.savesamplers = mark("savesamplers");
    installed.closemainwindow = mark("closemainwindow");
    installed.closesamplers = mark("closesamplers");
    app().Launched = true;
    EXPECT_FALSE(app().Event_CancelClose());
    EXPECT_EQ(steps, QStringList({"quitting", "prepareclose", "saveskin written", "closedeveloperlog written",
                                  "savesamplers written", "closemainwindow written down",
                                  "closesamplers written down"}));

    installed = {};
    VortaStandin::clear();
    app().Quitting = false;
    app().QuitApp();
    EXPECT_TRUE(app().Quitting);
    EXPECT_LT(firstCall(VortaStandin::calls(), "conv_module_uninit"), VortaStandin::calls().size());
    installed = saved;
}

// Files are written before the sound systems go: a failure in the shut-down
// of the sound systems ends the sequence with the settings written and
// nothing after it done.
TEST_F(Quitting, AFailingSoundSystemShutDownLeavesTheFilesWrittenAndTheRestUndone)
{
    app().Launched = true;
    Globals::NiceCastInfoWritten = true;
    touch(QDir::homePath() + QStringLiteral("/.local/share/Nicecast/NowPlaying.txt"));
    touch(settingsPath(QStringLiteral("temp/left")));
    VortaStandin::failThrowing("conv_module_setsys", 1);
    EXPECT_ANY_THROW(app().QuitApp());
    for (const char* file : {"ppreffs", "initprefs.pref", "macfullscreen.pref"})
        EXPECT_TRUE(QFileInfo::exists(settingsPath(QString::fromLatin1(file)))) << file;
    EXPECT_TRUE(QFileInfo::exists(QDir::homePath() + QStringLiteral("/.local/share/Nicecast/NowPlaying.txt")));
    EXPECT_TRUE(QFileInfo::exists(settingsPath(QStringLiteral("temp/left"))));
    const std::vector<std::string> log = VortaStandin::calls();
    EXPECT_LT(firstCall(log, "MIDI_Close"), log.size());
    EXPECT_EQ(firstCall(log, "convthread_close"), log.size());
    app().quitAppRunning = false;
}

// The "temp" folder loses its first 20 items: of 25 the last 5 stay, with
// the folder; of 3 nothing stays, not even the folder.
TEST_F(Quitting, TheTemporaryFolderLosesItsFirstTwentyItems)
{
    const struct {
        int items;
        QStringList left;
    } cases[] = {
        {25, {"item20", "item21", "item22", "item23", "item24"}},
        {3, {}},
    };
    for (const auto& c : cases) {
        const QString temp = settingsPath(QStringLiteral("temp"));
        QDir(temp).removeRecursively();
        for (int i = 0; i < c.items; ++i)
            touch(temp + QStringLiteral("/item%1").arg(i, 2, 10, QLatin1Char('0')));
        // A folder among them goes with its content.
        if (c.items == 3) {
            QFile::remove(temp + QStringLiteral("/item01"));
            touch(temp + QStringLiteral("/item01/inside"));
        }
        app().QuitApp();
        EXPECT_EQ(entries(temp), c.left) << c.items;
        EXPECT_EQ(QFileInfo(temp).isDir(), !c.left.isEmpty()) << c.items;
    }
}

// "Erase App Data and Close...": the whole settings root goes last, every
// version's folder with it; a folder reached through a link, at any depth,
// keeps its content, and so does a linked file.
TEST_F(Quitting, EraseAtQuitDeletesTheRootButNotWhatLinksPointTo)
{
    const QString outside = scratchFolder("outside").NativePath();
    touch(outside + QStringLiteral("/keep.txt"));
    touch(outside + QStringLiteral("/sub/deep.txt"));
    const QString root = prefmo::GetSettingsFolder(2)->NativePath();
    touch(root + QStringLiteral("/vers_6_0_0/ppreffs"));
    touch(root + QStringLiteral("/vers_6_0_0/Playlists/list"));
    QDir().mkpath(root + QStringLiteral("/vers_6_0_0/a/b"));
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/linked")));
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/vers_6_0_0/a/b/linked")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/keep.txt"), root + QStringLiteral("/vers_6_0_0/file link")));
    app().Launched = true;
    prefmo::quitmode = 1;
    app().QuitApp();
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_EQ(entries(outside), (QStringList{"keep.txt", "sub"}));
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/sub/deep.txt")));
}

// Disagreeing with the licence during the first start: the launch marker
// goes, the quit goes ahead without a question or a save, and nothing of
// the shut-down reaches the engine.
TEST_F(Quitting, QuittingDuringTheStartUpSavesNothing)
{
    touch(settingsPath(QStringLiteral("launching.txt")));
    const QStringList before = entries(prefmo::GetSettingsFolder(0)->NativePath());
    app().PreQuit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(app().Quitting);
    EXPECT_TRUE(windowm::quittingv);
    QStringList expected = before;
    expected.removeAll(QStringLiteral("launching.txt"));
    EXPECT_EQ(entries(prefmo::GetSettingsFolder(0)->NativePath()), expected);
    EXPECT_EQ(VortaStandin::calls({"MIDI_", "conv", "SC_"}), Log{});
}

// A start that stopped before the effects and the engine were set up (a
// failed audio start, a licence question answered by a kill of the window)
// leaves the chain grid empty: the quit then shuts down only what started,
// and ends without raising.
TEST_F(Quitting, AQuitAfterAStartThatNeverReachedTheEngineEnds)
{
    const effm::Grid<Ref<effChain>> chains = effm::Container;
    for (auto& row : effm::Container)
        row.fill(nullptr);
    EXPECT_NO_THROW(app().QuitApp());
    EXPECT_FALSE(app().quitAppRunning);
    effm::Container = chains;
}
