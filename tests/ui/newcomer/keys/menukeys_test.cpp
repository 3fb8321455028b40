// The menus' keys on the started program with a fresh home: the drawn menus
// name the keys as this platform's keyboards print them ("Ctrl+N",
// "Shift+Ctrl+N", "Alt+Ctrl+N", Quit's "Ctrl+Q"); each menu key typed on the
// main window runs its command once, Ctrl+Q's quit included, also after the
// menus have been rebuilt, and acts on its entry as it is when the key comes
// (Ctrl+Z once there is a step to undo); Ctrl+N makes the playlist named.
// Grabs to build/screens/ui-newcomer/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "model/library/tabmodule.h"
#include "model/lists/plitli.h"
#include "model/transitions/mixsettings.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "tests/support/mawrequests.h"

#include <functional>

using platform::Ref;

namespace {

const QString screens = QStringLiteral("ui-newcomer");

class MenuKeys : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        main()->window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main()->window.get()));
        view()->setFocus(Qt::OtherFocusReason);
    }

    static QString shownKey(const Ref<DMenu>& menu, const QString& text)
    {
        for (const Ref<DMenuitem>& item : menu->Items)
            if (item->text == text)
                return item->ShortcutDisplay();
        return QStringLiteral("(no entry)");
    }

    static void closeNameWindow()
    {
        if (namewinSkin::exists())
            namewinSkin::instance()->Cancel();
        guitest::waitUntil([] { return !namewinSkin::exists(); });
        main()->window->activateWindow();
        (void)QTest::qWaitForWindowActive(main()->window.get());
        view()->setFocus(Qt::OtherFocusReason);
    }
};

TEST_F(MenuKeys, TheMenusNameTheKeysAsTheKeyboardPrintsThem)
{
    const Ref<DMenu> file = openBarMenu(QStringLiteral("File"));
    ASSERT_TRUE(file) << "the File menu did not open";
    QTest::qWait(100);
    const QImage shown = view()->grab().toImage();
    guitest::saveScreen(screens, QStringLiteral("keys-file-menu"), shown);
    EXPECT_EQ(shownKey(file, QStringLiteral("New Playlist")), QStringLiteral("Ctrl+N"));
    EXPECT_EQ(shownKey(file, QStringLiteral("New Playlist From Selection")), QStringLiteral("Shift+Ctrl+N"));
    EXPECT_EQ(shownKey(file, QStringLiteral("New Folder")), QStringLiteral("Alt+Ctrl+N"));
    EXPECT_EQ(shownKey(file, QStringLiteral("Edit Info...")), QStringLiteral("Ctrl+E"));
    // The Mac signs are nowhere in the menu.
    for (const Ref<DMenuitem>& item : file->Items)
        for (const char16_t sign : {u'\u2318', u'\u21E7', u'\u2325', u'\u2303'})
            EXPECT_FALSE(item->ShortcutDisplay().contains(QChar(sign))) << item->text.toStdString();
    QTest::keyClick(view(), Qt::Key_Escape);
    ASSERT_TRUE(guitest::waitUntil([] { return !main()->interf->CurrentMenu; }));

    // Quit shows the quit key of the platform menu bar's quit item.
    const Ref<DMenu> application = openBarMenu(QStringLiteral("Zembrio"));
    ASSERT_TRUE(application) << "the application menu did not open";
    EXPECT_EQ(shownKey(application, QStringLiteral("Quit")), QStringLiteral("Ctrl+Q"));
    QTest::qWait(100);
    guitest::saveScreen(screens, QStringLiteral("keys-application-menu"), view()->grab().toImage());
    QTest::keyClick(view(), Qt::Key_Escape);
    guitest::waitUntil([] { return !main()->interf->CurrentMenu; });
}

TEST_F(MenuKeys, EveryMenuKeyRunsItsCommandOnceAlsoAfterTheMenusAreRebuilt)
{
    guitest::MawRequests requests;
    std::int64_t quitRequests = 0;
    app().quitRequest = [&quitRequests] { ++quitRequests; };
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<std::int64_t()> count;
    };
    const Case cases[] = {
        {"Ctrl+N: New Playlist", Qt::Key_N, Qt::ControlModifier, [&requests] { return requests.newPlaylistRequests; }},
        {"Alt+Ctrl+N: New Folder", Qt::Key_N, Qt::ControlModifier | Qt::AltModifier,
         [&requests] { return requests.newFolderRequests; }},
        {"Shift+Ctrl+T: Automix Mode", Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier,
         [] { return std::int64_t(Globals::MixMode() == 2); }},
        {"Ctrl+Q: Quit", Qt::Key_Q, Qt::ControlModifier, [&quitRequests] { return quitRequests; }},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (pass ? " after a rebuild" : ""));
            Globals::SetMixMode(true, 0);
            const std::int64_t before = c.count();
            QTest::keyClick(view(), c.key, c.modifiers);
            QTest::qWait(200);
            EXPECT_EQ(c.count(), before + 1);
            closeNameWindow();
        }
        // The menus are built anew as a menu's opening or a changed
        // shortcut builds them; the keys go with the new entries.
        main()->Updatemenubar();
        main()->Updatemenubar();
    }
    Globals::SetMixMode(true, 0);
    app().quitRequest = nullptr;
}

// Undo is offered only while the focused list has a step to undo; its key
// acts on the menu entry as it is when the key comes, not as the menus
// were last built.
TEST_F(MenuKeys, AMenuKeyActsOnTheEntrysStateOfNow)
{
    const Ref<songListsc> list = mawra::sublist;
    ASSERT_TRUE(list && list->Current && mawra::sublistview && mawra::sublistview->s_Visibleget());
    const Ref<plistertsyd>& host = mawra::sublistview;
    const QPoint inList(int(host->RealLeftout() + host->widout() / 2), int(host->RealTopout() + host->heiout() / 2));
    QTest::mouseClick(view(), Qt::LeftButton, {}, inList);
    ASSERT_TRUE(guitest::waitUntil([&] { return list->HasFocus; })) << "the main list took no focus";
    main()->Updatemenubar();
    // An edit of the main playlist: its snapshot before and after.
    list->UndoStateClear();
    list->UndoStateStore(false, 0);
    ASSERT_EQ(list->UndoStateIndex, 0);
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(100);
    EXPECT_EQ(list->UndoStateIndex, 1) << "Ctrl+Z undid nothing";
    // Nothing more to undo: the key does nothing.
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(100);
    EXPECT_EQ(list->UndoStateIndex, 1);
    list->UndoStateClear();
}

// Ctrl+N asks for the name and makes the playlist typed, as the menu's
// entry does.
TEST_F(MenuKeys, CtrlNMakesANewPlaylist)
{
    const qsizetype before = tabmodule::curlibp()->playlist.size();
    QTest::keyClick(view(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(guitest::waitUntil([] { return namewinSkin::exists(); })) << "no name asked for";
    QWidget* nameCanvas = namewinSkin::instance()->window()->pg()->canvas();
    QTest::keyClicks(nameCanvas, QStringLiteral("Keyed"));
    QTest::keyClick(nameCanvas, Qt::Key_Return);
    ASSERT_TRUE(guitest::waitUntil([] { return !namewinSkin::exists(); }));
    EXPECT_EQ(tabmodule::curlibp()->playlist.size(), before + 1);
    bool found = false;
    for (const Ref<plitli>& playlist : tabmodule::curlibp()->playlist)
        found = found || playlist->Name() == QStringLiteral("Keyed");
    EXPECT_TRUE(found);
    QTest::qWait(200);
    guitest::saveScreen(screens, QStringLiteral("keys-ctrl-n-playlist"), view()->grab().toImage());
}

} // namespace
