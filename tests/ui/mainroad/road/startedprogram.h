// The program started in the test process as its own main() starts it (the
// drawn dialogs, the open event posted into the event loop, every start-up
// step to the shown main window with its timers running), from the build's
// bundle with the real engine library, in the test's fresh home: a first
// start, so the factory tabs. The start runs once per test program; the
// tests of a program share the running program.
#pragma once

#include "tests/support/guiapp.h"
#include "tests/support/outsidedrop.h"
#include "tests/support/wavefile.h"

#include "app/appobject.h"
#include "base/system/device.h"
#include "model/bridge/amo.h"
#include "base/dialogs/dialogwindows.h"
#include "platform/softlib.h"
#include "ui/library/folders/faddwin.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/kit/controls/sc.h"
#include "platform/gui/picture.h"
#include "tools/toolsteps.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "ui/kit/dialogs/openfailedwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/library/artwork/artworkscanwin.h"
#include "ui/main/assembly/applicationhooks.h"
#include "ui/main/maw.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/songs/song.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QStorageInfo>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <functional>
#include <string>

namespace roadtest {

inline const QString label = QStringLiteral("ui-main-road");

// A stereo tone of the frequency, the length and the rate, at a third of
// full scale.
inline void writeTone(const QString& path, double seconds, double frequency, std::uint32_t rate = 48000)
{
    QDir().mkpath(QFileInfo(path).path());
    const auto frames = std::uint32_t(std::lround(seconds * rate));
    writeWave16(path.toStdString(), frames, rate, [frequency, rate](std::uint32_t i) {
        const auto s = std::int16_t(10000 * std::sin(2 * M_PI * frequency * i / double(rate)));
        return std::pair{s, s};
    });
}

// A folder of the test's home.
inline QString homeFolder(const QString& name)
{
    const QString path = QDir::homePath() + QLatin1Char('/') + name;
    QDir().mkpath(path);
    return path;
}

// The control's rectangle on the canvas, as drawn.
inline QRect onCanvas(const platform::Ref<sc>& control)
{
    return QRect(int(control->RealLeftout()), int(control->RealTopout()), int(control->widout()),
                 int(control->heiout()));
}

// The middle of the row of the song list on the canvas, a little in from
// the list's left edge.
template <class List> QPoint rowPoint(const List& list, std::int64_t row)
{
    const std::int64_t height = list->GetRowHeight();
    return QPoint(int(list->Left() + 40), int(list->Top() + (row - list->ScrollPosition()) * height + height / 2));
}

// How far the start got, for a start that did not finish: the chain's
// steps passed, the windows shown and the room left where the test's home
// lies, which the start writes into.
inline std::string startProgress()
{
    const App& a = app();
    QString text = QStringLiteral("chain running %1, past the file import %2, audio set up %3, window shown %4, "
                                  "finished %5, main window %6, audio started %7; windows shown:")
                       .arg(a.opening)
                       .arg(a.afterfileimportentered)
                       .arg(a.Launched)
                       .arg(a.launcheddone)
                       .arg(a.LaunchFinished)
                       .arg(bool(Globals::mainWindow))
                       .arg(amo::audioStartupOK);
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            text += QStringLiteral(" \"%1\" (%2)").arg(widget->windowTitle(), widget->metaObject()->className());
    const QStorageInfo home(QDir::homePath());
    text += QStringLiteral("; %1 MB free at the home").arg(home.bytesAvailable() / (1024 * 1024));
    return text.toStdString();
}

class StartedProgram : public ::testing::Test {
protected:
    // One screen (1920 by 1080 with the menu bar's 25 pixels off its top);
    // the start in the event loop, waited for up to 30 s: a start takes
    // about 1.2 s on the null device, longer under a sanitizer on a busy
    // machine, and the bound lies far above that, so that only a start that
    // hangs fails here.
    // The open event runs most of the chain in one go, up to its first pause
    // on the event loop; that step's time is kept for a start that does not
    // finish.
    static void SetUpTestSuite()
    {
        if (started)
            return;
        started = true;
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{screen}; });
        static DrawnWindows windows;
        windows.actionBuffer = &maw::DialogAnswer;
        SetWindows(&windows);
        openfailedwin::Install();
        artworkscanwin::Install();
        installApplicationHooks();
        installToolSteps();
        QTimer::singleShot(0, [] {
            QElapsedTimer opening;
            opening.start();
            app().Event_Open();
            openMs = opening.elapsed();
        });
        up = guitest::waitUntil(
            [] { return startEnded ? startEnded() : app().LaunchFinished && Globals::mainWindow; }, startBoundMs);
        if (!up)
            progress = startProgress() + "; the open event took " + std::to_string(openMs) + " ms";
        // The user makes the window larger, as the window manager would.
        if (up && userEnlarges) {
            main()->window->resize(1600, 1050);
            QTest::qWait(300);
        }
    }

    // The window goes while the application still runs, as the program's
    // main() lets it go.
    static void TearDownTestSuite()
    {
        const platform::Ref<maw> window = Globals::mainWindow;
        if (!window)
            return;
        window->PrepareToClosef();
        // The engine stops as the quit stops it, before the decks and their
        // settings go with the process: its output would read them.
        amo::Shutdown();
        window->PrepareToClose();
        amo::Unprepare();
        Globals::mainWindow = nullptr;
        if (window->interf)
            window->interf->Destruct(0);
        window->window = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(up) << "the program did not finish its start within " << startBoundMs / 1000 << " s: " << progress;
    }

    static platform::Ref<maw> main() { return Globals::mainWindow; }

    // The JACK server's output chosen for master and headphones, as the
    // audio preferences choose a device, and the sound system restarted on
    // it; the listing is retried for up to 10 s while the server settles,
    // which a loaded machine may need. Fatal failures when the output is not
    // listed or the restart fails.
    static void restartOnJack()
    {
        platform::Ref<Device> jack;
        QElapsedTimer listing;
        listing.start();
        while (!jack && listing.elapsed() < 10000) {
            amo::GetOutputs();
            for (const platform::Ref<Device>& device : amo::OutputDevice)
                if (device->Name == QStringLiteral("system"))
                    jack = device;
            if (!jack)
                QTest::qWait(200);
        }
        ASSERT_TRUE(jack) << "the engine lists no JACK output";
        amo::CurrentOutput = platform::New<Device>(jack->Name, 0, 0, 0);
        amo::CurrentCueOutput = amo::CurrentOutput->Duplicate();
        app().RestartSoundSystem();
        ASSERT_TRUE(amo::audioStartupOK);
    }
    static QWidget* view() { return main()->interf->canvas(); }

    // The file as the one entry of a new list shown in the library list,
    // chosen; its song. No path shows an empty list.
    static platform::Ref<Song> showInLibrary(const QString& path, const QString& title)
    {
        auto playlist = Module2::NewEditPlaylist();
        platform::Ref<Song> song;
        if (!path.isEmpty()) {
            song = platform::New<Song>();
            song->titlevalue = title;
            song->path(platform::New<platform::FolderItem>(path)->URLPath());
            playlist->itemvalue.append(platform::New<plit>(song));
        }
        const platform::Ref<songListsc> library = mawra::tlist;
        const auto held = library->lockload[0];
        library->lockload[0] = 0;
        library->LoadPlaylist(platform::New<plitlivie>(playlist), -1);
        library->lockload[0] = held;
        if (song)
            library->listn(false, 0);
        return song;
    }

    // Files or folders dragged in from outside and dropped at the point of
    // the canvas: enter, one move, the drop; whether the canvas took it.
    static bool dropFiles(const QStringList& paths, QPoint at)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        return guitest::dropFromOutside(view(), data, at);
    }

    // Whether a folder add ended within the time: its progress window gone
    // and the main window in front again. The rows show before the adding
    // ends, and the main window takes no presses while another window is in
    // front, so a user waits for the window to go.
    static bool folderAddEnded(int milliseconds = 20000)
    {
        return guitest::waitUntil(
            [] { return !faddwin::openWindow() && Globals::fwindow(0) == main()->window.get(); }, milliseconds);
    }

    // A press at from, moves in steps to to with the button held (the
    // canvas takes a drag step at most every 33 ms); the release at to
    // unless held.
    static void dragWithMouse(QPoint from, QPoint to, int steps = 6, bool release = true)
    {
        QTest::mousePress(view(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i) {
            QTest::qWait(45);
            const QPointF at = QPointF(from) + QPointF(to - from) * (double(i) / steps);
            QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view(), &move);
        }
        QTest::qWait(45);
        if (release)
            QTest::mouseRelease(view(), Qt::LeftButton, {}, to);
    }

    // A click in the middle of the control, later than a double click
    // would come after the last one. A click on the main window behind a
    // message brings it to the front first, as the window manager does.
    static void click(const platform::Ref<sc>& control)
    {
        QTest::qWait(700);
        if (Globals::fwindow(0) != main()->window.get()) {
            main()->window->raise();
            main()->window->activateWindow();
            guitest::waitUntil([] { return Globals::fwindow(0) == main()->window.get(); }, 2000);
        }
        const QPoint at = onCanvas(control).center();
        QTest::mousePress(view(), Qt::LeftButton, {}, at);
        QTest::qWait(80);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, at);
        QTest::qWait(20);
    }

    // A click on the named tab of the strip; whether it has it.
    static bool clickTab(const platform::Ref<MainTabPanelsc>& tabs, const QString& name)
    {
        const qsizetype k = tabs->TabName.indexOf(name);
        if (!tabs->s_Visibleget() || k < 0 || k >= tabs->TabLeft.size())
            return false;
        const QRect bounds = onCanvas(tabs);
        QTest::qWait(700);
        QTest::mouseClick(view(), Qt::LeftButton, {},
                          QPoint(int(bounds.left() + tabs->TabLeft[k] + tabs->TabWidth[k] / 2), bounds.center().y()));
        return true;
    }

    // The menu bar's title of that text, opened by a click on it; the menu
    // open, or none.
    static platform::Ref<DMenu> openBarMenu(const QString& title)
    {
        const platform::Ref<DMenuBar>& bar = main()->mawMenuBar;
        const qsizetype index = bar->Items.indexOf(title);
        if (index < 0)
            return nullptr;
        const QRect bounds = onCanvas(bar);
        const QPoint at(int(bounds.left() + bar->ItemLeft[std::size_t(index)] + 8), bounds.top() + 8);
        QTest::mouseClick(view(), Qt::LeftButton, {}, at);
        guitest::waitUntil([&] { return main()->interf->CurrentMenu && main()->interf->CurrentMenu->name == title; });
        return main()->interf->CurrentMenu;
    }

    // A click on the open menu's entry of that text, after the pointer has
    // rested on it as a hand's does; false without such an entry.
    static bool clickMenuEntry(const platform::Ref<DMenu>& menu, const QString& text)
    {
        for (std::size_t i = 0; i < menu->Items.size(); ++i) {
            if (menu->Items[i]->text != text)
                continue;
            const QPoint at(int(menu->left + 30), int(menu->top + menu->ItemTop[i] + menu->RowHeight() / 2));
            QTest::mouseMove(view(), at + QPoint(3, 0));
            QTest::mouseMove(view(), at);
            QTest::qWait(600);
            QTest::mouseClick(view(), Qt::LeftButton, {}, at);
            return true;
        }
        return false;
    }

    // The canvas as drawn, saved under the name.
    static QImage save(const QString& name)
    {
        QTest::qWait(60);
        const QImage image = main()->interf->dbpv->pv->image();
        guitest::saveScreen(label, name, image);
        return image;
    }

    // The screen of the start, and whether the user then enlarges the
    // window; a fixture of its own may set both before the start.
    inline static windowmod::Screen screen{0, 0, 1920, 1080, 0, 25, 1920, 1055};
    inline static bool userEnlarges = true;
    // What ends the start for a fixture whose start does not reach the main
    // window (a declined licence); none waits for the shown main window.
    inline static std::function<bool()> startEnded;
    inline static bool started = false;
    inline static bool up = false;
    inline static std::string progress;
    static constexpr int startBoundMs = 30000;
    inline static qint64 openMs = -1;
};

} // namespace roadtest
