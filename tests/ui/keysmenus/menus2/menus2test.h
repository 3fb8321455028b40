// The fixture of the edit, settings, mix and view menu tests: the main
// window built whole on the generated skin with the factory tabs, shown
// offscreen and laid out, on a manual clock. Items are chosen as a user
// does, by clicks on the drawn menu bar's title and then on the item's row;
// items no menu lists come through the road of a shortcut bound to them.
// Grabs go to build/screens/ui-keys-menus/.
#pragma once

#include "tests/ui/layout/pass/passtest.h"

#include "base/settings/prefs.h"
#include "platform/clock.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/main/maw.h"

#include <QTest>

#include <memory>

namespace menus2test {

inline const QString label = QStringLiteral("ui-keys-menus");

class Fixture : public passtest::Fixture {
protected:
    void SetUp() override
    {
        passtest::Fixture::SetUp();
        clock = std::make_unique<platform::ManualClock>(1e9);
        scopedClock = std::make_unique<platform::ScopedClockSource>(*clock);
        buildWindow(1024, 700);
        if (HasFatalFailure())
            return;
        factoryTabs(QStringLiteral("Manual"));
        start();
        ASSERT_FALSE(main->interf->LockDrawing) << "the layout pass has run";
    }
    void TearDown() override
    {
        if (main && main->interf && main->interf->CurrentMenu)
            main->interf->StopMenu(true, false);
        passtest::Fixture::TearDown();
        scopedClock.reset();
    }

    QWidget* view() const { return main->interf->canvas(); }
    platform::Ref<DMenu> open() const { return main->interf->CurrentMenu; }
    static platform::Ref<pprefs> prefs() { return Globals::Prefs; }

    // Clicks the title on the drawn bar; the menu that opens.
    platform::Ref<DMenu> openTitle(const QString& title)
    {
        const platform::Ref<DMenuBar> bar = main->mawMenuBar;
        const qsizetype t = bar->Items.indexOf(title);
        EXPECT_GE(t, 0) << title.toStdString() << " not on the bar";
        if (t < 0)
            return nullptr;
        const QPoint at(int(bar->ItemLeft[std::size_t(t)] + bar->ItemWidth[std::size_t(t)] / 2), int(bar->hei / 2));
        clock->advanceTicks(30);
        QTest::mouseClick(view(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(open()) << "no menu under " << title.toStdString();
        return open();
    }
    // The row of the open menu whose text is the item, letter case aside
    // (the menus show some items in title case); -1 for none.
    static std::int64_t rowOf(const platform::Ref<DMenu>& menu, const QString& text)
    {
        for (std::size_t i = 0; menu && i < menu->Items.size(); ++i)
            if (menu->Items[i]->text.compare(text, Qt::CaseInsensitive) == 0)
                return std::int64_t(i);
        return -1;
    }
    static QPoint rowPoint(const platform::Ref<DMenu>& menu, std::int64_t row)
    {
        return QPoint(int(menu->left + 30), int(menu->top + menu->ItemTop[std::size_t(row)] + menu->RowHeight() / 2));
    }
    // Opens the title's menu, points at the item's row (grabbing the canvas
    // when asked) and clicks it.
    void choose(const QString& title, const QString& item, const QString& grab = {})
    {
        const platform::Ref<DMenu> menu = openTitle(title);
        ASSERT_TRUE(menu);
        clickItem(menu, item, grab);
    }
    void clickItem(const platform::Ref<DMenu>& menu, const QString& item, const QString& grab = {})
    {
        const std::int64_t row = rowOf(menu, item);
        ASSERT_GE(row, 0) << item.toStdString() << " not in the menu";
        const QPoint on = rowPoint(menu, row);
        QTest::mouseMove(view(), on + QPoint(5, 0));
        QTest::mouseMove(view(), on);
        ASSERT_EQ(menu->SelectedItem(), row) << item.toStdString();
        if (!grab.isEmpty())
            EXPECT_TRUE(guitest::saveScreen(label, grab, canvasImage()));
        clock->advanceTicks(30);
        QTest::mouseClick(view(), Qt::LeftButton, {}, on);
        EXPECT_FALSE(open()) << "the click on " << item.toStdString() << " closes the menu";
        QCoreApplication::processEvents();
    }
    // The road of a shortcut bound to an item of the menu; it closes an
    // open menu of the bar first.
    void shortcut(const QString& menu, const QString& item)
    {
        main->interf->CallShortcutMainMenuSelection(QStringLiteral("__") + menu + QStringLiteral(" Menu: ") + item);
        QCoreApplication::processEvents();
    }
    // From the drawn bar when the title's menu lists the item, else through
    // its shortcut.
    void run(const QString& title, const QString& item)
    {
        const platform::Ref<DMenu> menu = openTitle(title);
        if (menu && rowOf(menu, item) >= 0)
            clickItem(menu, item);
        else
            shortcut(title, item);
        EXPECT_FALSE(open());
    }
    // Closes the open menu as a press of Escape does.
    void closeMenu()
    {
        QTest::keyClick(view(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(open());
    }

    std::unique_ptr<platform::ManualClock> clock;
    std::unique_ptr<platform::ScopedClockSource> scopedClock;
};

} // namespace menus2test
