// The fixture of the main-menu command tests: the main window built whole
// on the generated skin, shown offscreen, with its drawn menu bar laid out
// and a manual clock (the key action fixture), scripted question and
// message windows, and the document state, tabs and library it changes
// kept and restored. Items are chosen by clicks on the drawn bar where its
// menus list them, else through the menu selection entry as a shortcut
// hands them over. Grabs go to build/screens/ui-keys-menus/.
#pragma once

#include "tests/ui/commands/dispatch/keystest.h"
#include "tests/ui/kit/menus/menurows.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalobjects.h"
#include "model/lists/plitli.h"
#include "model/transitions/playbackoptions.h"

#include <QApplication>
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "model/lists/playlistsaveopts.h"
#include "ui/library/sourcesext.h"

namespace menus1test {

inline const QString label = QStringLiteral("ui-keys-menus");

class Fixture : public keystest::Fixture {
protected:
    void SetUp() override
    {
        keystest::Fixture::SetUp();
        if (HasFatalFailure())
            return;
        previousWindows = SetWindows(&windows);
        savedDocument = playbackOptions::saveOpts;
        playbackOptions::saveOpts = platform::New<playlistSaveOpts>();
        savedTabs = Globals::MainTabs;
        savedCurrent = Globals::CurrentTab();
        // The sources panel's helper the library list asks when it loads,
        // which this window has not made.
        madeSourcesHelper = !mawra::sourcesextp;
        // The program's own lists, which the source list shows, as the
        // start-up makes them; the play log as the test had it.
        const platform::Ref<plitli> playLog = Globals::RecentlyPlayed;
        app().ReadPlaylists();
        if (playLog)
            Globals::RecentlyPlayed = playLog;
        if (madeSourcesHelper)
            mawra::sourcesextp = platform::New<sourcesext>();
    }
    void TearDown() override
    {
        if (main && main->interf && main->interf->CurrentMenu)
            main->interf->StopMenu(true, false);
        if (madeSourcesHelper)
            mawra::sourcesextp = nullptr;
        playbackOptions::saveOpts = savedDocument;
        Globals::MainTabs = savedTabs;
        if (!savedTabs.isEmpty())
            Globals::SetCurrentTab(savedCurrent);
        SetWindows(previousWindows);
        keystest::Fixture::TearDown();
    }

    // Clicks the title on the drawn menu bar, then the item of its menu, as
    // a user does; the grab of the open menu when named.
    void click(const QString& title, const QString& item, const QString& grab = {})
    {
        // Windows earlier choices opened would take the pointer: out of the
        // way.
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other->isVisible() && other != main->window.get())
                other->hide();
        main->window->BringToFront();
        const platform::Ref<DMenuBar> bar = main->mawMenuBar;
        const qsizetype t = bar->Items.indexOf(title);
        ASSERT_GE(t, 0) << title.toStdString();
        ASSERT_LT(std::size_t(t), bar->ItemLeft.size()) << "the bar is laid out";
        const QPoint at(int(bar->lef + bar->ItemLeft[std::size_t(t)] + bar->ItemWidth[std::size_t(t)] / 2),
                        int(bar->topp + bar->hei / 2));
        clock->advanceTicks(60);
        QTest::qWait(400); // no double click with the last choice
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, at);
        const platform::Ref<DMenu> menu = main->interf->CurrentMenu;
        ASSERT_TRUE(menu) << "no menu under " << title.toStdString();
        const std::int64_t row = menurows::rowOf(menu, item);
        ASSERT_GE(row, 0) << item.toStdString() << " not in " << menurows::texts(menu).join('|').toStdString();
        const QPoint on = menurows::rowPoint(menu, row);
        QTest::mouseMove(canvas(), on + QPoint(3, 0));
        QTest::mouseMove(canvas(), on);
        ASSERT_EQ(menu->SelectedItem(), row) << "menu at " << menu->left << "," << menu->top << " size " << menu->width << "x" << menu->height << " row y " << on.y() << " canvas " << canvas()->width() << "x" << canvas()->height();
        if (!grab.isEmpty()) {
            EXPECT_TRUE(guitest::saveScreen(label, grab, main->interf->dbpv->pv->image()));
        }
        clock->advanceTicks(30);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, on);
        EXPECT_FALSE(main->interf->CurrentMenu) << "the choice closes the menu";
        QCoreApplication::processEvents();
    }
    // The item handed to the menu selection as a shortcut bound to it does.
    void choose(const QString& item)
    {
        main->window->BringToFront();
        main->interf->CallShortcutMainMenuSelection(QStringLiteral("__File Menu: ") + item);
        QCoreApplication::processEvents();
    }
    // The answers of the next questions: true "Yes", false "No".
    void answer(std::initializer_list<bool> yes)
    {
        for (bool y : yes)
            windows.Script(ScriptedWindows::PressButton(y ? 2 : 1));
    }
    QStringList questions() const
    {
        QStringList asked;
        for (const QuestionWindow& q : windows.questions)
            asked << q.message;
        return asked;
    }

    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
    platform::Ref<playlistSaveOpts> savedDocument;
    QList<platform::Ref<TabClass>> savedTabs;
    std::int64_t savedCurrent = 0;
    bool madeSourcesHelper = false;
};

} // namespace menus1test
