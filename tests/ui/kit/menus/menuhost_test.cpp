// The host's side of the drawn menus: where a menu opens, who receives its
// choice, the release on the start item, the keys, the wheel, the pointer
// scrolling and the main-menu shortcuts.
#include "menutest.h"

#include "../host/inputtest.h"

#include "ui/kit/widgets/popupscra.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"
#include "tests/ui/kit/menus/chosenrow.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWheelEvent>

using menutest::menuOf;
using menutest::Receiver;
using platform::New;
using platform::Ref;

namespace {

class MenuHosting : public menutest::Fixture {
protected:
    void TearDown() override
    {
        // The shortcut test stores its window in this global. Clearing it before the base fixture
        // tears down keeps later tests from finding that window.
        Globals::mainWindow = nullptr;
        menutest::Fixture::TearDown();
    }
    // The centre of the menu's row on the canvas.
    static QPoint row(const Ref<DMenu>& menu, std::int64_t i)
    {
        // ItemTop counts from the menu's own top and moves with the scroll position, so the menu
        // must have been shown first, and a point taken before scrolling no longer belongs to the
        // same row. Half a row height leads to the row's middle.
        return QPoint(int(menu->left + 30), int(menu->top + menu->ItemTop[std::size_t(i)] + menu->RowHeight() / 2));
    }
    Ref<DMenu> tall(std::int64_t rows)
    {
        // Only text rows and no separators, so the full height is simply rows * RowHeight() + 16
        // as long as the menu does not scroll.
        auto menu = New<DMenu>();
        for (std::int64_t i = 0; i < rows; ++i)
            menu->AddItem("row " + QString::number(i), QString());
        return menu;
    }
};

} // namespace

TEST_F(MenuHosting, AMenuOpensInsideTheHost)
{
    makeMenuHost(1000, 600);
    // The row height can be read from a menu that was never built, which lets the expected height
    // be worked out before the first menu opens.
    const std::int64_t R = menuOf({"x"})->RowHeight();
    const std::int64_t tallHeight = 10 * R + 16;
    struct Case {
        const char* what;
        std::int64_t fixed;
        bool large;
        std::int64_t x, y, left, top;
    };
    // The right and bottom edges keep 16 pixels free: 1000 - 300 - 16 = 684. For the 990 wide menu
    // the same sum gives -6, so the lower bound of 4 wins. The last case shows that bound for both
    // coordinates at once.
    for (const Case& c : {
             Case{"300 wide at 900", 300, false, 900, 10, 684, 10},
             Case{"wider than the host less 20", 990, false, 900, 10, 4, 10},
             Case{"taller than the room below", 200, false, 10, 500, 10, 600 - tallHeight - 16},
             Case{"a menu-bar menu stays below", 200, true, 10, 500, 10, 500},
             Case{"never above or left of 4", 200, false, -30, -8, 4, 4},
         }) {
        auto menu = tall(10);
        menu->FixedWidth = c.fixed;
        menu->Large = c.large;
        // The menu of the case before is still open here, so from the second case on this also
        // replaces a menu, and CurrentMenu must be the new one.
        menuHost->ShowMenu(menu, c.x, c.y);
        EXPECT_EQ(menu->left, c.left) << c.what;
        EXPECT_EQ(menu->beginLeft, c.left) << c.what;
        EXPECT_EQ(menu->top, c.top) << c.what;
        EXPECT_EQ(menuHost->CurrentMenu, menu);
        EXPECT_EQ(menuHost->OverPocture->height(), menu->height) << "the menu is the overlay";
    }
}

TEST_F(MenuHosting, ClosingDeliversTheChoiceToWhoAskedForIt)
{
    makeMenuHost(600, 400);
    auto receiver = New<Receiver>();
    struct Case {
        const char* what;
        // A builder rather than a menu: it runs inside the loop, so the menu is made only when its
        // case is due, after both logs have been cleared.
        std::function<Ref<DMenu>()> make;
        std::int64_t highlight;
        QStringList hostLog;
        QStringList receiverLog;
    };
    const auto withReceiver = [&] {
        auto m = menuOf({"a", "b"});
        m->returnto(receiver);
        return m;
    };
    // Large is what sends the choice down the main-menu path: the host logs the menu's name and
    // then the closing, where a context menu logs a selection or calls its receiver.
    const auto mainMenu = [] {
        auto m = menuOf({"New", "Open"}, "File");
        m->Large = true;
        return m;
    };
    const auto withSubmenu = [&](bool highlighted, bool subReceiver) {
        // The inner lambda runs after withSubmenu has returned, when its two parameters are gone,
        // so it must copy them. Copying the receiver's Ref still leads to the same object whose
        // log is checked.
        return [=] {
            auto sub = menuOf({"x", "y"}, "sub");
            auto m = menuOf({"a", "more"});
            m->Items[1]->SubMenu = sub;
            if (subReceiver)
                m->returnto(receiver);
            // Highlighting "more" opens the submenu, which makes the submenu's own row the one
            // that counts on closing: "y" arrives as "chose:1". If nothing is highlighted in it,
            // nothing is delivered, although the parent has a highlight.
            m->SelectedItem(1);
            if (highlighted)
                sub->SelectedItem(1);
            return m;
        };
    };
    for (const Case& c : {
             Case{"a context menu's receiver", withReceiver, 1, {}, {"chose:1"}},
             Case{"nothing highlighted", withReceiver, -1, {}, {"none"}},
             Case{"a main menu", mainMenu, 0, {"main:File:", "closed"}, {}},
             Case{"a main menu closed without a choice", mainMenu, -1, {"closed"}, {}},
             Case{"a submenu without receiver", withSubmenu(true, false), -2, {"selection:m:sub"}, {}},
             Case{"a submenu with receiver", withSubmenu(true, true), -2, {}, {"chose:1"}},
             Case{"a submenu with nothing highlighted", withSubmenu(false, false), -2, {}, {}},
             Case{"no receiver", [] { return menuOf({"a"}); }, 0, {"selection:m:none"}, {}},
         }) {
        menuHost->log.clear();
        receiver->log.clear();
        const Ref<DMenu> menu = c.make();
        menuHost->ShowMenu(menu, 20, 20);
        // -2 means that the builder has already set the highlights. A call with -1 instead would
        // close the submenu again and turn the case into a plain menu without a choice.
        if (c.highlight != -2)
            menu->SelectedItem(c.highlight);
        menuHost->StopMenu(false, false);
        EXPECT_FALSE(menuHost->CurrentMenu) << c.what;
        EXPECT_FALSE(menuHost->OverPocture) << c.what;
        EXPECT_EQ(menuHost->log, c.hostLog) << c.what;
        EXPECT_EQ(receiver->log, c.receiverLog) << c.what;
    }
}

TEST_F(MenuHosting, APopUpListOfTheOtherKindTakesTheRowOnlyWithItsOption)
{
    makeMenuHost(600, 400);
    // With option 2017 the list takes row 2 and the host logs nothing. With 1 the list is left at
    // -1 and the choice goes the ordinary way, as a selection reported by the host.
    for (const std::int64_t option : {2017, 1}) {
        menuHost->log.clear();
        auto list = New<ChosenRow>();
        list->directlistn = true;
        list->directlistn_option = option;
        auto menu = menuOf({"a", "b", "c"});
        menu->popperra = list;
        menuHost->ShowMenu(menu, 20, 20);
        menu->SelectedItem(2);
        menuHost->StopMenu(false, false);
        EXPECT_EQ(list->chosen, option == 2017 ? 2 : -1);
        EXPECT_EQ(menuHost->log, option == 2017 ? QStringList() : QStringList({"selection:m:none"}));
    }
}

TEST_F(MenuHosting, AMenuThatReplacesAnotherDeliversNothingAndKeepsItsOpeningTime)
{
    makeMenuHost(600, 400);
    auto receiver = New<Receiver>();
    auto first = menuOf({"New"}, "File");
    first->Large = true;
    // The first menu is given both ways of reporting, the main-menu path and a receiver, and a
    // highlighted entry. A delivery on replacement would therefore show in one of the two logs.
    first->returnto(receiver);
    menuHost->ShowMenu(first, 20, 20);
    first->SelectedItem(0);
    const std::int64_t opened = menuHost->menuopenticks;
    // The clock must move before the second menu opens, or a newly taken opening time would equal
    // the kept one and the comparison would prove nothing.
    clock.advanceTicks(30);
    menuHost->ShowMenu(menuOf({"a"}), 40, 40);
    EXPECT_TRUE(menuHost->log.isEmpty()) << menuHost->log.join(",").toStdString();
    EXPECT_TRUE(receiver->log.isEmpty());
    EXPECT_EQ(menuHost->menuopenticks, opened);
    menuHost->ShowMenu(nullptr, 0, 0);
    EXPECT_FALSE(menuHost->CurrentMenu);
    EXPECT_FALSE(menuHost->OverPocture);
}

TEST_F(MenuHosting, AReleaseOnTheStartItemSoonAfterOpeningKeepsTheMenuOpen)
{
    makeMenuHost(600, 400);
    struct Case {
        std::int64_t ticks;
        bool staysOpen;
    };
    // The limit is inclusive: a release 16 ticks after opening still leaves the menu open, one at
    // 17 ticks chooses the row.
    for (const Case& c : {Case{10, true}, Case{16, true}, Case{17, false}, Case{20, false}}) {
        auto receiver = New<Receiver>();
        auto menu = menuOf({"a", "b", "c"});
        menu->returnto(receiver);
        menuHost->ShowMenu(menu, 20, 20);
        const QPoint on = row(menu, 1);
        // The first move onto a row after opening records it as menustartitem. Press and release
        // then happen at the same point, so only the elapsed ticks decide between the cases.
        menuHost->Event_DMouseMove(on.x(), on.y());
        ASSERT_EQ(menu->SelectedItem(), 1);
        EXPECT_EQ(menuHost->menustartitem, 1);
        clock.advanceTicks(c.ticks);
        menuHost->Event_DMouseDown(on.x(), on.y());
        menuHost->Event_DMouseUp(on.x(), on.y(), false);
        EXPECT_EQ(bool(menuHost->CurrentMenu), c.staysOpen) << c.ticks << " ticks";
        EXPECT_EQ(receiver->log, c.staysOpen ? QStringList() : QStringList({"chose:1"})) << c.ticks << " ticks";
        // Closes the menu that the first two cases leave open. A menu that replaces another keeps
        // the old opening time, so without this the 16 tick case would count 10 + 16 = 26 ticks
        // and fail.
        menuHost->StopMenu(true, false);
    }
}

TEST_F(MenuHosting, ArrowKeysSkipSeparatorsAndStopAtTheEnds)
{
    makeMenuHost(600, 400);
    QWidget* view = menuHost->canvas();
    struct Case {
        std::int64_t from;
        Qt::Key key;
        std::int64_t to;
    };
    // The rows are a 0, separators 1 and 2, b 3, c 4, separator 5. Down from 0 passes both
    // separators to 3. Below c there is no text entry left, so the step ends on the last separator
    // and stays there.
    for (const Case& c : {Case{-1, Qt::Key_Down, 0}, Case{0, Qt::Key_Down, 3}, Case{3, Qt::Key_Up, 0},
                          Case{0, Qt::Key_Up, 0}, Case{4, Qt::Key_Down, 5}, Case{5, Qt::Key_Down, 5}}) {
        auto menu = menuOf({"a", "-", "-", "b", "c", "-"});
        menuHost->ShowMenu(menu, 20, 20);
        // Writing the field sets the starting row without the SelectedItem setter, so -1 and the
        // separator at 5 are taken as they are and the key step is the first code to act on them.
        menu->SelectedItemval = c.from;
        QTest::keyClick(view, c.key);
        EXPECT_EQ(menu->SelectedItem(), c.to) << "from " << c.from;
        // The key marks the menu as led by the keyboard even where the highlight cannot move, as
        // with Up on row 0. The pointer has to win it back, which sets the value to 0.
        EXPECT_EQ(menu->keybmenuevent_yes, 2);
    }
    menuHost->StopMenu(true, false);
}

TEST_F(MenuHosting, SmallPointerMovesAfterAKeyKeepTheKeyboardHighlight)
{
    makeMenuHost(600, 400);
    auto menu = menuOf({"a", "b", "c", "d"});
    menuHost->ShowMenu(menu, 20, 20);
    const QPoint start = row(menu, 0);
    menuHost->Event_DMouseMove(start.x(), start.y());
    ASSERT_EQ(menu->SelectedItem(), 0);
    QTest::keyClick(menuHost->canvas(), Qt::Key_Down);
    QTest::keyClick(menuHost->canvas(), Qt::Key_Down);
    ASSERT_EQ(menu->SelectedItem(), 2);
    const std::int64_t R = menu->RowHeight();
    menuHost->Event_DMouseMove(start.x(), start.y());
    // R - 2 down from the middle of row 0 lies in row 1, so a pointer that was obeyed would
    // highlight 1. Staying at 2 shows that the distance, not the row under the pointer, decides.
    menuHost->Event_DMouseMove(start.x() + 3, start.y() + int(R) - 2);
    EXPECT_EQ(menu->SelectedItem(), 2) << "less than a row from where the keyboard took over";
    const QPoint far = row(menu, 3);
    // Row 3 is three row heights from the start, well past the one row limit, so the hit-test
    // applies again.
    menuHost->Event_DMouseMove(far.x(), far.y());
    EXPECT_EQ(menu->SelectedItem(), 3) << "the pointer takes over again";
    EXPECT_EQ(menu->keybmenuevent_yes, 0);
}

TEST_F(MenuHosting, TheWheelScrollsAnOpenMenuAndNotTheListBeneath)
{
    makeMenuHost(300, 220);
    auto list = New<inputtest::Probe>("list");
    list->AccepMouseWheel = true;
    // The probe covers the whole host and takes the wheel, so it lies beneath the menu as well and
    // would log a turn that the menu let through.
    list->bounder(0, 0, 300, 220);
    menuHost->adder(0, list, 0, 0, false, false);
    QStringList log;
    // activeLog points at a local variable, so it must be set back to null before the test ends,
    // or a later probe event would write to a list that no longer exists.
    inputtest::activeLog = &log;
    auto menu = tall(30);
    menuHost->ShowMenu(menu, 20, 10);
    ASSERT_TRUE(menu->scrolling);
    ASSERT_EQ(menu->scrollpos, 0);
    const QPoint over = row(menu, 2);
    menuHost->Event_DMouseMove(over.x(), over.y());
    // The pixel delta is zero and the angle delta is -360, which is three wheel notches of 120
    // each. One row per notch gives scrollpos 3, and row 3 then stands at 8, where row 0 was.
    QWheelEvent wheel(QPointF(over), QPointF(menuHost->canvas()->mapToGlobal(over)), QPoint(0, 0), QPoint(0, -360),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(menuHost->canvas(), &wheel);
    EXPECT_EQ(menu->scrollpos, 3);
    EXPECT_EQ(menu->ItemTop[3], 8);
    EXPECT_TRUE(log.isEmpty()) << log.join(",").toStdString();
    menuHost->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(guitest::saveScreen("ui-menus", "menu-scrolled-by-wheel", screen()));
    inputtest::activeLog = nullptr;

    // Beside the menu the wheel goes to the list again.
    QWheelEvent away(QPointF(280, 100), QPointF(menuHost->canvas()->mapToGlobal(QPoint(280, 100))), QPoint(0, 0),
                     QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    inputtest::activeLog = &log;
    // x 280 is to the right of the menu but still on the list. The menu stays open at scrollpos 3,
    // while the move and the single notch together leave just one entry in the list's log.
    menuHost->Event_DMouseMove(280, 100);
    QApplication::sendEvent(menuHost->canvas(), &away);
    inputtest::activeLog = nullptr;
    EXPECT_EQ(menu->scrollpos, 3);
    EXPECT_EQ(log.size(), 1);
}

TEST_F(MenuHosting, APointerOnTheBottomRowScrollsOneRowEveryThreeTicks)
{
    makeMenuHost(300, 220);
    auto menu = tall(30);
    menuHost->ShowMenu(menu, 20, 10);
    ASSERT_TRUE(menu->scrolling);
    // Half a row and 2 pixels up from the lower edge is inside the bottom row, which serves for
    // scrolling while the menu is longer than its room.
    const int bottom = int(menu->top + menu->height - menu->RowHeight() / 2 - 2);
    menuHost->Event_DMouseMove(60, bottom);
    EXPECT_EQ(menu->SelectedItem(), -1) << "the scroll row highlights nothing";
    // The move itself may already have scrolled, so the positions are counted from here. The timer
    // then steps on the third and the sixth tick.
    const std::int64_t afterMove = menu->scrollpos;
    std::vector<std::int64_t> positions;
    for (int tick = 0; tick < 7; ++tick) {
        clock.advanceTicks(1);
        menuHost->Timer(0, 0);
        positions.push_back(menu->scrollpos - afterMove);
    }
    EXPECT_EQ(positions, (std::vector<std::int64_t>{0, 0, 1, 1, 1, 2, 2}));
    // After a key step the timer no longer scrolls at the pointer.
    QTest::keyClick(menuHost->canvas(), Qt::Key_Down);
    // The key step may scroll too, so the position is taken after it. Ten ticks would be more than
    // enough for another step by the timer.
    const std::int64_t held = menu->scrollpos;
    clock.advanceTicks(10);
    menuHost->Timer(0, 0);
    EXPECT_EQ(menu->scrollpos, held);
}

TEST_F(MenuHosting, AMainMenuShortcutFlashesItsTitleAndChoosesTheItem)
{
    auto main = New<maw>();
    // The shortcut code is given a complete main window: the global, its window and its interf
    // must be set before the call. TearDown clears the global again.
    Globals::mainWindow = main;
    main->window = New<windowm>();
    makeMenuHost(300, 200);
    main->interf = menuHost;
    // The layout belongs to the window it is created on, and addWidget makes the canvas a child of
    // that window, so neither needs deleting here.
    auto* layout = new QVBoxLayout(main->window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(menuHost->canvas());
    main->window->resize(300, 200);
    main->window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));

    auto open = menuOf({"Undo", "Select All"}, "Edit");
    open->Large = true;
    menuHost->ShowMenu(open, 10, 10);
    // "Select All" is highlighted in the open menu as well, yet the log holds no "main:Edit:"
    // entry. The shortcut closes the menu without delivering its highlight, then flashes the part
    // before the colon and reports the part after it.
    open->SelectedItem(1);
    menuHost->CallShortcutMainMenuSelection(QStringLiteral("__Edit Menu: Select All"));
    EXPECT_EQ(menuHost->log, QStringList({"closed", "flash:__Edit Menu", "main:none:Select All"}));
    EXPECT_FALSE(menuHost->CurrentMenu);

    menuHost->log.clear();
    // Called directly, the selection neither closes nor flashes anything: the log has the menu's
    // name and no item text, the reverse of the shortcut's entry.
    menuHost->CallMainMenuSelection(open);
    EXPECT_EQ(menuHost->log, QStringList({"main:Edit:"}));

    // With another of the program's windows in front only its select-all runs.
    windowm other;
    other.resize(100, 100);
    other.show();
    other.BringToFront();
    // The rest depends on the order of the windows, so the test stops here if the second window
    // did not come to the front.
    ASSERT_EQ(Globals::fwindow(1), &other);
    menuHost->log.clear();
    menuHost->CallShortcutMainMenuSelection(QStringLiteral("__Edit Menu: Select All"));
    EXPECT_TRUE(menuHost->log.isEmpty()) << menuHost->log.join(",").toStdString();
}

TEST_F(MenuHosting, ArrowsEnterAndLeaveASubmenuAndReturnChoosesInIt)
{
    makeMenuHost(600, 400);
    auto sub = menuOf({"s0", "s1", "s2"}, "sub");
    auto menu = menuOf({"a", "more", "c"});
    menu->Items[1]->SubMenu = sub;
    menuHost->ShowMenu(menu, 20, 20);
    // Taken while the submenu is still closed. The widths with and without the submenu are both
    // checked against it.
    const std::int64_t ownWidth = menu->width;
    QWidget* view = menuHost->canvas();
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    ASSERT_EQ(menu->submenu, sub);
    EXPECT_EQ(menuHost->OverPocture->width(), ownWidth + sub->width) << "the menu shows with its submenu";
    EXPECT_TRUE(menuHost->lastwassubmenu);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_TRUE(menu->submenukeyenterv);
    EXPECT_EQ(sub->SelectedItem(), 0);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(sub->SelectedItem(), 1);
    menuHost->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(guitest::saveScreen("ui-menus", "menu-submenu-by-keys", screen()));
    // Left only leaves the submenu: its highlight goes, but it stays open beside "more". That is
    // why the next Return enters it once more and only a second Return chooses "s0".
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_FALSE(menu->submenukeyenterv);
    EXPECT_EQ(sub->SelectedItem(), -1);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(menu->submenukeyenterv) << "Return enters a submenu not yet entered";
    EXPECT_EQ(sub->SelectedItem(), 0);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(menuHost->CurrentMenu);
    EXPECT_EQ(menuHost->log, QStringList({"selection:m:sub"}));

    // Leaving the entry hides the submenu: the smaller picture again.
    menuHost->log.clear();
    // The menu objects outlive their closing with highlights and the entered state intact. They
    // are reset by hand so that three Down steps lead over "a" and "more" to "c".
    menu->SelectedItem(-1);
    sub->SelectedItem(-1);
    menu->submenukeyenterv = false;
    menuHost->ShowMenu(menu, 20, 20);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_FALSE(menu->submenu);
    EXPECT_FALSE(menuHost->lastwassubmenu);
    EXPECT_EQ(menuHost->OverPocture->width(), ownWidth);
    // Right on a context menu with nothing to enter is an ordinary key.
    EXPECT_FALSE(menuHost->Event_KeyDown(QString(QChar(29))));
    EXPECT_TRUE(menuHost->CurrentMenu);
}

TEST_F(MenuHosting, AMenuAtAControlOpensAtThePointerInIt)
{
    makeMenuHost(600, 400);
    auto control = filled(platform::Color{9, 9, 9}, 100, 50, 80, 40);
    menuHost->adder(0, control, 100, 50, false, false);
    // The click leaves its position in the control, and ShowMenu with a control opens the menu
    // there: 130 - 100 = 30 inside the control, so the menu's left is 130 again.
    menuHost->Event_DMouseDown(130, 65);
    menuHost->Event_DMouseUp(130, 65, false);
    auto menu = menuOf({"a", "b"});
    menuHost->ShowMenu(menu, control);
    EXPECT_EQ(menu->left, 100 + control->x_alt());
    EXPECT_EQ(menu->top, 50 + control->y_alt());
    EXPECT_EQ(control->x_alt(), 30);
}

TEST_F(MenuHosting, AMenuMovesUpWhileItsSubmenuNeedsTheRoomAndBackAfterwards)
{
    makeMenuHost(400, 200);
    const std::int64_t R = menuOf({"x"})->RowHeight();
    auto sub = tall(8);
    auto menu = menuOf({"a", "b", "more"});
    menu->Items[2]->SubMenu = sub;
    menuHost->ShowMenu(menu, 20, 120);
    // Three rows fit below 120, so the menu opens where it was asked to. Any later shift is
    // therefore due to the submenu alone.
    ASSERT_EQ(menu->top, 120);
    QWidget* view = menuHost->canvas();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    ASSERT_EQ(menu->submenu, sub);
    // The submenu needs more than the 70 pixels below the menu's top.
    const std::int64_t excess = (8 * R + 16) - (200 - 120 - 10);
    EXPECT_EQ(menu->top, 120 - excess);
    EXPECT_EQ(menu->ltopm, excess);
    EXPECT_EQ(menu->submenularger, excess);
    EXPECT_EQ(menuHost->OverLastY, menu->top);
    menuHost->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(guitest::saveScreen("ui-menus", "menu-moved-up-for-submenu", screen()));
    // Up moves to "b", which has no submenu. The shift kept in ltopm is given back, so the menu
    // returns to 120 instead of wandering upwards each time the submenu opens.
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(menu->top, 120);
    EXPECT_EQ(menu->ltopm, 0);
    EXPECT_FALSE(menu->submenu);
    EXPECT_EQ(menuHost->OverPocture->height(), menu->height);
}
