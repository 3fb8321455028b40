// The device tab editor in the started program: "Sub-Tabs..." from the Edit
// menu opens it on panel A, "+" appends "New Tab" after "First Tab", double
// clicks move a panel onto it and back, and "Done" reloads both device
// strips of the main window. Drags reorder the sub-tabs (Option: a copy),
// move panels between "Not Shown" and "Shown" and reorder "Shown".
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/globalobjects.h"
#include "base/system/keyboardstate.h"
#include "base/values/tabclass.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/library/tabs/devicetablists.h"
#include "ui/library/tabs/devicetabwin.h"
#include "ui/library/tabs/maintabpanelsc.h"

using platform::Ref;

namespace {

class DeviceTabsInTheProgram : public roadtest::StartedProgram {
protected:
    static void clickOn(QWidget* canvas, const Ref<sc>& control)
    {
        const QPoint at(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2));
        QTest::mousePress(canvas, Qt::LeftButton, {}, at);
        QTest::qWait(60);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
        QTest::qWait(20);
    }
    // A drag with the left button from a row of one list to y in another
    // (or the same) list's host, released there; the drop line the target
    // showed just before the release is kept in lineShown.
    void drag(QWidget* canvas, const Ref<plistertsyd>& from, std::int64_t row, std::int64_t rowHeight,
              const Ref<plistertsyd>& to, std::int64_t y)
    {
        const QPoint start(int(from->lef + 40), int(from->topp + row * rowHeight + rowHeight / 2));
        const QPoint end(int(to->lef + 40), int(to->topp + y));
        QTest::mousePress(canvas, Qt::LeftButton, {}, start);
        QTest::mouseMove(canvas, start + QPoint(0, 8));
        QTest::mouseMove(canvas, end + QPoint(0, -2));
        QTest::mouseMove(canvas, end);
        auto* target = dynamic_cast<plister*>(to->Item.get());
        lineShown = target && target->ShowDropRow;
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, end);
        QTest::qWait(20);
    }
    static Ref<TabClass> subTab(const QString& name, const QList<QString>& shown = {})
    {
        auto sub = platform::New<TabClass>();
        sub->Constructor(true);
        sub->Name = name;
        sub->Shown = shown;
        return sub;
    }
    bool lineShown = false;
    static QStringList names(const QList<Ref<TabClass>>& tabs)
    {
        QStringList out;
        for (const Ref<TabClass>& tab : tabs)
            out.append(tab->Name);
        return out;
    }
};

} // namespace

TEST_F(DeviceTabsInTheProgram, PlusAddsANewTabAndDoneReloadsBothStrips)
{
    const Ref<TabClass> tab = Globals::ctab;
    ASSERT_TRUE(tab && tab->devtabs[0] && tab->devtabs[1]);
    // Panel A holds one sub-tab "First Tab", as a new main tab has it.
    auto first = platform::New<TabClass>();
    first->Constructor(true);
    first->Name = QStringLiteral("First Tab");
    const QList<Ref<TabClass>> factory = tab->devtabs[0]->item;
    tab->devtabs[0]->item = {first};
    tab->CurrentDeviceTab(0, 0);

    const Ref<DMenu> menu = openBarMenu(QStringLiteral("Edit"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("Sub-Tabs...")));
    ASSERT_TRUE(guitest::waitUntil([] { return DeviceTabWin::exists(); })) << "the editor opens";
    const Ref<DeviceTabWin> editor = DeviceTabWin::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->window()));
    EXPECT_EQ(editor->window()->size(), QSize(800, 402));
    EXPECT_EQ(editor->editind, 0) << "panel A first";
    EXPECT_EQ(editor->TabList->listn(), 0);
    EXPECT_EQ(editor->NameField->Text(), "First Tab");
    QWidget* canvas = editor->Main->canvas();

    clickOn(canvas, editor->plusbutton);
    EXPECT_EQ(names(tab->devtabs[0]->item), (QStringList{"First Tab", "New Tab"}));
    EXPECT_EQ(editor->TabList->listn(), 1) << "the new tab is chosen";
    EXPECT_EQ(editor->NameField->Text(), "New Tab");
    EXPECT_TRUE(editor->ShownList->ListCount() == 0) << "a new tab shows nothing";
    EXPECT_GT(editor->AvailableList->ListCount(), 5) << "the whole catalogue is offered";
    EXPECT_FALSE(editor->AvailableNames.contains(QStringLiteral("Sub-Tabs A")));
    QStringList sorted = editor->AvailableNames;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(editor->AvailableNames, sorted);
    // A double click on a panel of the catalogue shows it on the new tab;
    // one on the shown panel takes it back.
    const QString panel = editor->AvailableNames.value(2);
    const auto doubleClickRow = [&](const Ref<plistertsyd>& view, int row) {
        const QPoint at(int(view->lef + 40), int(view->topp + row * 16 + 8));
        for (int i = 0; i < 2; ++i) {
            QTest::mousePress(canvas, Qt::LeftButton, {}, at);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
        }
        QTest::qWait(30);
    };
    doubleClickRow(editor->AvailableListView, 2);
    EXPECT_EQ(tab->devtabs[0]->item[1]->Shown, (QList<QString>{panel}));
    EXPECT_FALSE(editor->AvailableNames.contains(panel));
    QTest::qWait(100);
    guitest::saveScreen(QStringLiteral("ui-rearrange-tabs"), QStringLiteral("devicetabwin"),
                        editor->window()->grab().toImage());

    QTest::qWait(400);
    doubleClickRow(editor->ShownListView, 0);
    EXPECT_TRUE(tab->devtabs[0]->item[1]->Shown.isEmpty());
    EXPECT_TRUE(editor->AvailableNames.contains(panel));
    doubleClickRow(editor->AvailableListView, 2);
    ASSERT_EQ(tab->devtabs[0]->item[1]->Shown, (QList<QString>{panel}));

    clickOn(canvas, editor->DoneButton);
    ASSERT_TRUE(guitest::waitUntil([] { return !DeviceTabWin::exists(); })) << "Done closes the editor";
    const Ref<MainTabPanelsc> stripA = main()->devicetabpanel(0);
    const Ref<MainTabPanelsc> stripB = main()->devicetabpanel(1);
    ASSERT_TRUE(stripA && stripB);
    EXPECT_EQ(stripA->TabName, (QList<QString>{"First Tab", "New Tab"}));
    EXPECT_EQ(QStringList(stripB->TabName).join('|').toStdString(), names(tab->devtabs[1]->item).join('|').toStdString());
    tab->devtabs[0]->item = factory;
}

// The pop-up switches between the panels; "-" removes the chosen sub-tab and
// chooses the row before it when it was the last; a panel keeps its only
// sub-tab. Typing in the name field renames
// the chosen sub-tab at every key.
TEST_F(DeviceTabsInTheProgram, MinusRemovesButTheLastAndTypingRenames)
{
    const Ref<TabClass> tab = Globals::ctab;
    ASSERT_TRUE(tab && tab->devtabs[0]);
    QList<Ref<TabClass>> three;
    for (const char* name : {"First Tab", "Second", "Third"}) {
        auto sub = platform::New<TabClass>();
        sub->Constructor(true);
        sub->Name = QString::fromLatin1(name);
        three.append(sub);
    }
    tab->devtabs[0]->item = three;
    tab->CurrentDeviceTab(0, 0);
    const Ref<DeviceTabWin> editor = DeviceTabWin::Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->window()));
    QWidget* canvas = editor->Main->canvas();

    // "Sub-Tabs B" in the pop-up loads panel B with the sub-tab it shows.
    editor->indpop->listn(1);
    EXPECT_EQ(editor->editind, 1);
    EXPECT_EQ(editor->TabList->ListCount(), tab->devtabs[1]->item.size());
    EXPECT_EQ(editor->TabList->listn(), tab->CurrentDeviceTab(1));
    EXPECT_EQ(editor->AvailableList->listn(), tab->devtabs[1]->item.isEmpty() ? -1 : 0);
    editor->indpop->listn(0);
    ASSERT_EQ(editor->TabList->ListCount(), 3);

    const QPoint thirdRow(int(editor->TabListView->lef + 40), int(editor->TabListView->topp + 2 * 18 + 9));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, thirdRow);
    ASSERT_EQ(editor->TabList->listn(), 2);
    clickOn(canvas, editor->minusbutton);
    EXPECT_EQ(names(tab->devtabs[0]->item), (QStringList{"First Tab", "Second"}));
    EXPECT_EQ(editor->TabList->listn(), 1) << "the row before the removed last one";
    clickOn(canvas, editor->minusbutton);
    clickOn(canvas, editor->minusbutton);
    EXPECT_EQ(names(tab->devtabs[0]->item), (QStringList{"First Tab"})) << "the only sub-tab stays";

    clickOn(canvas, editor->NameField);
    QTest::keyClick(canvas, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(canvas, QStringLiteral("Mixes"));
    EXPECT_EQ(tab->devtabs[0]->item[0]->Name, "Mixes");
    QTest::keyClick(canvas, Qt::Key_Return);
    EXPECT_TRUE(guitest::waitUntil([] { return !DeviceTabWin::exists(); })) << "Return applies and closes";
    EXPECT_EQ(main()->devicetabpanel(0)->TabName, (QList<QString>{"Mixes"}));
}

TEST_F(DeviceTabsInTheProgram, DragsReorderSubTabsAndMovePanelsBetweenTheLists)
{
    const Ref<TabClass> tab = Globals::ctab;
    ASSERT_TRUE(tab && tab->devtabs[0]);
    const QList<Ref<TabClass>> factory = tab->devtabs[0]->item;
    const auto fourTabs = [&] {
        tab->devtabs[0]->item = {subTab("A"), subTab("B"), subTab("C"), subTab("D")};
        tab->CurrentDeviceTab(0, 0);
    };
    fourTabs();
    const Ref<DeviceTabWin> editor = DeviceTabWin::Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->window()));
    QWidget* canvas = editor->Main->canvas();
    const Ref<plistertsyd> tabsView = editor->TabListView;
    const Ref<plistertsyd> shownView = editor->ShownListView;
    const Ref<plistertsyd> availableView = editor->AvailableListView;

    // Sub-tabs: dropped before the row under the pointer, or after the last.
    struct Move {
        int from;
        int dropY;
        bool option;
        QStringList order;
        std::int64_t selected;
    };
    const Move tabMoves[] = {
        {0, 2 * 18 + 4, false, {"B", "A", "C", "D"}, 1},
        {3, 1 * 18 + 4, false, {"A", "D", "B", "C"}, 1},
        {0, 200, false, {"B", "C", "D", "A"}, 3},
        {3, 200, false, {"A", "B", "C", "D"}, 3},
        {0, 2 * 18 + 4, true, {"A", "B", "A", "C", "D"}, 2},
        {1, 1 * 18 + 4, true, {"A", "B", "C", "D"}, 1},
    };
    Keyboard::Modifiers keys;
    Keyboard::SetInjectedModifiers(&keys);
    for (const Move& m : tabMoves) {
        SCOPED_TRACE(QStringLiteral("%1 onto y %2%3").arg(m.from).arg(m.dropY).arg(m.option ? " with Option" : "")
                         .toStdString());
        fourTabs();
        editor->loadLists();
        const Ref<TabClass> dragged = tab->devtabs[0]->item[m.from];
        keys.option = m.option;
        drag(canvas, tabsView, m.from, 18, tabsView, m.dropY);
        keys.option = false;
        EXPECT_TRUE(lineShown) << "a sub-tab drag shows the drop line";
        EXPECT_EQ(names(tab->devtabs[0]->item), m.order);
        EXPECT_EQ(editor->TabList->listn(), m.selected);
        EXPECT_EQ(editor->NameField->Text(), m.order[m.selected]) << "the chosen sub-tab is loaded";
        EXPECT_FALSE(editor->TabList->ShowDropRow);
        if (m.option && m.order.size() == 5)
            EXPECT_NE(tab->devtabs[0]->item[2], dragged) << "a copy, not the same sub-tab";
    }
    Keyboard::SetInjectedModifiers(nullptr);

    // Shown panels: X, Y, Z on the chosen sub-tab.
    const QString x = QStringLiteral("Pauser Mouse");
    const QString y = QStringLiteral("Sampler");
    const QString z = QStringLiteral("Mixer");
    struct ShownMove {
        int from;
        int dropY;
        QList<QString> order;
        std::int64_t selected;
    };
    const ShownMove shownMoves[] = {
        {0, 200, {y, z, x}, 2},
        {2, 4, {z, x, y}, 0},
        {1, 16 + 4, {x, y, z}, 1}, // onto its own row: unchanged
    };
    for (const ShownMove& m : shownMoves) {
        tab->devtabs[0]->item = {subTab("A", {x, y, z})};
        editor->loadLists();
        drag(canvas, shownView, m.from, 16, shownView, m.dropY);
        EXPECT_TRUE(lineShown);
        EXPECT_EQ(tab->devtabs[0]->item[0]->Shown, m.order) << m.from;
        EXPECT_EQ(editor->ShownList->listn(), m.selected) << m.from;
    }

    // A panel of "Not Shown" dragged onto an empty "Shown" becomes its only
    // entry, one more dropped below the last row is appended; dragged back
    // onto "Not Shown" it leaves the sub-tab.
    tab->devtabs[0]->item = {subTab("A")};
    editor->loadLists();
    ASSERT_GT(editor->AvailableNames.size(), 3);
    const QString first = editor->AvailableNames[0];
    drag(canvas, availableView, 0, 16, shownView, 4);
    EXPECT_TRUE(lineShown);
    EXPECT_EQ(tab->devtabs[0]->item[0]->Shown, (QList<QString>{first}));
    EXPECT_FALSE(editor->AvailableNames.contains(first));
    const QString second = editor->AvailableNames[1];
    drag(canvas, availableView, 1, 16, shownView, 200);
    EXPECT_EQ(tab->devtabs[0]->item[0]->Shown, (QList<QString>{first, second}));
    QTest::qWait(100);
    guitest::saveScreen(QStringLiteral("ui-rearrange-tabs"), QStringLiteral("devicetabwin-dragged"),
                        editor->window()->grab().toImage());
    drag(canvas, shownView, 0, 16, availableView, 40);
    EXPECT_FALSE(lineShown) << "the panel list of Not Shown shows no drop line";
    EXPECT_EQ(tab->devtabs[0]->item[0]->Shown, (QList<QString>{second}));
    EXPECT_TRUE(editor->AvailableNames.contains(first));

    // Drags between lists that do not take them change nothing.
    drag(canvas, tabsView, 0, 18, shownView, 4);
    EXPECT_FALSE(lineShown) << "a sub-tab over Shown";
    drag(canvas, availableView, 0, 16, tabsView, 4);
    EXPECT_FALSE(lineShown) << "a panel over the sub-tabs";
    EXPECT_EQ(names(tab->devtabs[0]->item), QStringList{"A"});
    EXPECT_EQ(tab->devtabs[0]->item[0]->Shown, (QList<QString>{second}));

    editor->window()->close();
    ASSERT_TRUE(guitest::waitUntil([] { return !DeviceTabWin::exists(); }));
    tab->devtabs[0]->item = factory;
}
