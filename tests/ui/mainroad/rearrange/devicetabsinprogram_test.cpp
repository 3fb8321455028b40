// The device tab editor in the started program: "Sub-Tabs..." from the Edit
// menu opens it on panel A, "+" appends "New Tab" after "First Tab", double
// clicks move a panel onto it and back, and "Done" reloads both device
// strips of the main window.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/globalobjects.h"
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
