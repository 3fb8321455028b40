// The main window's small services: the floating note when the main window
// is activated with an editor still open, the record-to-new-file window
// opener, and the folder queued for the file manager that the slow pass
// shows.
#include "pointertest.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalobjects.h"
#include "app/prefmo/recordwindowopener.h"
#include "app/prefmo/revealtimer.h"
#include "base/settings/prefs.h"
#include "base/system/desktop.h"
#include "platform/folderitem.h"
#include "recording/micrecwin.h"
#include "ui/kit/dialogs/repwin.h"
#include "input/keys/keybmod.h"

#include <QLabel>
#include <QTemporaryDir>

using namespace pointertest;
using platform::New;
using platform::Ref;

namespace {

class MainWindowServices : public Fixture {
protected:
    void TearDown() override
    {
        if (repwin* note = repwin::current())
            note->close();
        guitest::waitUntil([] { return !repwin::current(); });
        keybmod::shortwinopen = keybmod::midiwinopen = false;
        keybmod::shortwin = keybmod::MidiWin = nullptr;
        Fixture::TearDown();
    }
};

} // namespace

// With the shortcut editor (and the MIDI learn window) open, activating the
// main window opens the note "Keyb Edit"; the next housekeeping pass leaves
// it as it is. The editor in front opens no note.
TEST_F(MainWindowServices, ActivatingTheMainWindowNamesTheOpenEditor)
{
    makeMain(400, 200);
    windowm editor;
    editor.resize(300, 200);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    keybmod::shortwinopen = keybmod::midiwinopen = true;
    keybmod::shortwin = keybmod::MidiWin = &editor;

    clock.advanceTicks(100);
    editor.BringToFront();
    ASSERT_EQ(Globals::fwindow(0), &editor);
    prefmo::setupfloatingwindtimer();
    EXPECT_FALSE(repwin::current()) << "a note over the editor itself";

    clock.advanceTicks(100);
    main->window->BringToFront();
    ASSERT_TRUE(guitest::waitUntil([] { return repwin::current() != nullptr; }));
    QPointer<repwin> note = repwin::current();
    EXPECT_EQ(note->lb1->text(), QStringLiteral("Keyb Edit"));
    EXPECT_EQ(note->mode, 0);

    note->lb1->setText(QStringLiteral("not rebuilt"));
    prefmo::setupfloatingwindtimer();
    EXPECT_EQ(repwin::current(), note.data());
    EXPECT_EQ(note->lb1->text(), QStringLiteral("not rebuilt"));
    editor.hide();
}

// The opener shows an open window without building it again, builds a
// closed one, and hands a non-empty action name on; while editor A's
// composition records the window tells why, stays closed and gets no
// action.
TEST_F(MainWindowServices, TheRecordWindowOpensOnceAndTakesTheAction)
{
    ScriptedWindows windows;
    SetWindows(&windows);
    const Ref<compLayer> savedEditor = Globals::complayerp[0];
    Globals::Prefs = New<pprefs>();
    Globals::Prefs->InitPrefs();
    Globals::complayerp[0] = New<compLayer>();
    // The window as the opener sees it: what it was asked, on the plain
    // window's rule of opening.
    struct CountingWindow : micrecwinAccess {
        std::int64_t Construct() override
        {
            ++constructions;
            return micrecwinAccess::Construct();
        }
        void Show() override { ++shows; }
        void Shortcut(const QString& name) override { shortcuts.append(name); }
        std::int64_t constructions = 0;
        std::int64_t shows = 0;
        QStringList shortcuts;
    } window;
    micrecwinAccess* const installed = micrecwinAccess::install(&window);
    struct Case {
        const char* what;
        bool open;
        bool recording;
        QString action;
        std::int64_t constructions, shows;
        QStringList shortcuts;
        bool openAfter;
    };
    const QString save = QStringLiteral("Record to New File: Record / Save");
    for (const Case& c : {
             Case{"closed, from the menu", false, false, {}, 1, 1, {}, true},
             Case{"open, from the menu", true, false, {}, 0, 1, {}, true},
             Case{"open, a key action", true, false, save, 0, 1, {save}, true},
             Case{"closed, a key action", false, false, save, 1, 1, {save}, true},
             Case{"closed while the editor records, the build refused", false, true, save, 1, 0, {}, false},
         }) {
        SCOPED_TRACE(c.what);
        prefmo::micrecwinopen = c.open;
        Globals::complayerp[0]->isrec = c.recording;
        window.constructions = window.shows = 0;
        window.shortcuts.clear();
        windows.messages.clear();
        prefmo::micrecwininit(c.action);
        EXPECT_EQ(window.constructions, c.constructions);
        EXPECT_EQ(window.shows, c.shows);
        EXPECT_EQ(window.shortcuts, c.shortcuts);
        EXPECT_EQ(prefmo::micrecwinopen, c.openAfter);
        ASSERT_EQ(windows.messages.size(), c.recording ? 1 : 0);
        if (c.recording) {
            EXPECT_EQ(windows.messages.front()->text, QStringLiteral("Unable to open window, stop editor record"));
        }
    }
    prefmo::micrecwinopen = false;
    micrecwinAccess::install(installed);
    Globals::complayerp[0] = savedEditor;
    Globals::Prefs = nullptr;
    SetWindows(nullptr);
}

// A queued folder is shown once by the next slow pass of the main window;
// a queued folder that is gone is dropped without a word.
TEST_F(MainWindowServices, TheSlowPassShowsAQueuedFolderOnce)
{
    ScriptedWindows windows;
    SetWindows(&windows);
    QList<QUrl> opened;
    const auto saved = Globals::SetURLOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Exports");
    ASSERT_TRUE(QDir().mkpath(folder));
    main = New<maw>();

    prefmo::foldtoreveal = New<platform::FolderItem>(folder);
    main->SlowTimer_Action();
    EXPECT_FALSE(prefmo::foldtoreveal);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), QUrl::fromLocalFile(dir.path()));
    main->SlowTimer_Action();
    EXPECT_EQ(opened.size(), 1);

    prefmo::foldtoreveal = New<platform::FolderItem>(dir.path() + QStringLiteral("/gone"));
    main->SlowTimer_Action();
    EXPECT_FALSE(prefmo::foldtoreveal);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(windows.messages.isEmpty());

    Globals::SetURLOpener(saved);
    SetWindows(nullptr);
}
