// The tab layout editor built offscreen over the main tabs and driven by
// the mouse and keys: where its controls stand, what opening loads, loading
// that writes nothing back, the lists' drags and drops, "+" and "-", the
// pop-ups and boxes writing the chosen tab, the "Defaults" menu's "Empty",
// and "Done" making repeated names unique. Grab to
// build/screens/ui-rearrange-tabs/.
#include "tests/ui/kit/dialogs/dialogtest.h"
#include "tests/ui/kit/menus/menurows.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/values/currenttab.h"
#include "base/values/tabclass.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/library/tabs/tabdesignclass.h"
#include "ui/library/tabs/tabwin.h"
#include "ui/library/tabs/tabwinparts.h"

#include <QTest>

using namespace dialogtest;
using platform::New;
using platform::Ref;

namespace {

class TabEditor : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedTabs = Globals::MainTabs;
        savedIndex = Globals::Currenttabval;
        savedTab = Globals::ctab;
    }
    void TearDown() override
    {
        if (TabWin* open = TabWin::current())
            open->close();
        QTest::qWait(1);
        Globals::MainTabs = savedTabs;
        Globals::Currenttabval = savedIndex;
        Globals::ctab = savedTab;
        Fixture::TearDown();
    }
    static Ref<TabClass> tab(const QString& name, const QList<QString>& shown = {})
    {
        auto made = New<TabClass>();
        made->Constructor(false);
        made->Name = name;
        made->Shown = shown;
        return made;
    }
    // The main tabs of those names, tab `current` current, and the editor
    // opened on them.
    TabWin& open(const QStringList& names, std::int64_t current = 0)
    {
        Globals::MainTabs.clear();
        for (const QString& name : names)
            Globals::MainTabs.append(tab(name, {QStringLiteral("Mixer")}));
        Globals::Currenttabval = current;
        editor = TabWin::Editor();
        return *editor;
    }
    static QStringList names()
    {
        QStringList out;
        for (const Ref<TabClass>& t : Globals::MainTabs)
            out << t->Name;
        return out;
    }
    QWidget* canvas() const { return editor->Main()->canvas(); }
    void click(const Ref<sc>& control, int dx = -1)
    {
        clickAt(*editor, int(control->lef + (dx < 0 ? control->wid / 2 : dx)), int(control->topp + control->hei / 2));
    }
    static QPoint rowPoint(const Ref<plistertsyd>& view, std::int64_t row, std::int64_t rowHeight)
    {
        return QPoint(int(view->lef + 40), int(view->topp + row * rowHeight + rowHeight / 2));
    }
    // Press, moves with the button held, release.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            clock.advanceTicks(3);
            const QPointF at = QPointF(from) + (QPointF(to) - QPointF(from)) * (step / 4.0);
            QMouseEvent move(QEvent::MouseMove, at, canvas()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(canvas(), &move);
        }
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
        clock.advanceTicks(60);
    }

    TabWin* editor = nullptr;
    QList<Ref<TabClass>> savedTabs;
    std::int64_t savedIndex = 0;
    Ref<TabClass> savedTab;
};

} // namespace

// The frame and the placement list of the controls on the canvas.
TEST_F(TabEditor, ControlsStandWhereTheLayoutPutsThem)
{
    TabWin& w = open({"Main", "Mixing"});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.size(), QSize(800, 710));
    EXPECT_EQ(w.windowTitle(), "Tabs");
    struct Case {
        const char* what;
        Ref<sc> control;
        std::int64_t left, top, width, height;
    };
    const std::vector<Case> cases{
        {"Done", w.DoneButton, 648, 678, 142, 22},
        {"Apply", w.ApplyButton, 490, 678, 142, 22},
        {"Defaults", w.Defaultsb, 10, 678, 142, 22},
        {"plus", w.plusbutton, 10, 373, 52, 22},
        {"minus", w.minusbutton, 70, 373, 52, 22},
        {"name field", w.NameField, 348, 27, 400, 19},
        {"device placement", w.deviceplacementPopup, 10, 422, 250, 18},
        {"next to devices", w.nexttodevicespopup, 10, 468, 250, 18},
        {"sources", w.SourcesBox, 10, 495, 122, 18},
        {"library", w.LibraryBox, 10, 516, 122, 18},
        {"sources with library", w.sourceswithlibrarybox, 137, 516, 150, 18},
        {"playlist", w.PlaylistBox, 10, 537, 122, 18},
        {"preview", w.TabDesign(), 330, 400, 508, 228},
        {"title bar", w.Bar, 0, 0, 800, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.control);
        EXPECT_EQ(c.control->lef, c.left);
        EXPECT_EQ(c.control->topp, c.top);
        EXPECT_EQ(c.control->wid, c.width);
        EXPECT_EQ(c.control->hei, c.height);
    }
    // The list hosts, their scroll bars at their right edges.
    struct ListCase {
        const char* what;
        Ref<plistertsyd> view;
        std::int64_t left, top, width, height;
    };
    for (const ListCase& c : {ListCase{"tab list", w.TabListView, 10, 27, 254, 333},
                              ListCase{"not shown", w.AvailableListView, 278, 77, 246, 283},
                              ListCase{"shown", w.ShownListView, 540, 77, 246, 283}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.view->ScrollBar);
        EXPECT_EQ(c.view->lef, c.left);
        EXPECT_EQ(c.view->topp, c.top);
        EXPECT_EQ(c.view->ScrollBar->lef + c.view->ScrollBar->wid, c.left + c.width);
        EXPECT_EQ(c.view->hei, c.height);
    }
    // The option boxes take their captions' widths, on the design height.
    EXPECT_EQ(w.optsbox[0]->Text, "Library Area X2 W");
    EXPECT_EQ(w.optsbox[1]->Text, "Library Area X2 H");
    EXPECT_EQ(w.optsbox[0]->topp, 567);
    EXPECT_EQ(w.optsbox[1]->topp, 589);
    EXPECT_NE(w.optsbox[0]->wid, 122);
    // The sub-area boxes are loaded but not on the canvas.
    for (const Ref<sc>& c : w.Main()->Controls)
        EXPECT_NE(c, Ref<sc>(w.CollapsibleBox));

    const QImage drawn = drawnCanvas(w);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-rearrange-tabs"), QStringLiteral("tabwin"), drawn));
    // The chosen tab row is drawn apart from an idle one.
    const QPoint chosen = rowPoint(w.TabListView, 0, 18) + QPoint(150, 0);
    const QPoint idle = rowPoint(w.TabListView, 5, 18) + QPoint(150, 0);
    EXPECT_NE(drawn.pixel(chosen), drawn.pixel(idle));
    // Every other row, below the last one too, lies on the list background:
    // neighbouring idle rows look the same.
    for (int row : {4, 6, 7})
        EXPECT_EQ(drawn.pixel(rowPoint(w.TabListView, row, 18) + QPoint(150, 0)), drawn.pixel(idle)) << row;
}

// Opening selects the main window's current tab and loads it; past the last
// tab nothing is chosen and the tab controls are disabled. Loading writes
// nothing back, whatever the controls raise.
TEST_F(TabEditor, OpeningLoadsTheCurrentTabAndLoadingWritesNothing)
{
    {
        TabWin& w = open({"Main", "Mixing", "Prep"}, 1);
        EXPECT_EQ(w.TabList->ListCount(), 3);
        EXPECT_EQ(w.TabList->listn(), 1);
        EXPECT_EQ(w.CurrentTab(), Globals::MainTabs[1]);
        EXPECT_EQ(w.NameField->Text(), "Mixing");
        EXPECT_EQ(w.AvailableList->listn(), 0);
        EXPECT_FALSE(w.AvailableNames.contains(QStringLiteral("Mixer")));
        QStringList sorted = w.AvailableNames;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(w.AvailableNames, sorted);
        EXPECT_EQ(w.ShownList->ListCount(), 1);
        EXPECT_EQ(w.TabDesign()->Tabval, Globals::MainTabs[1]);
        EXPECT_FALSE(w.NameField->s_disabledget);
        // "Tabs..." again reaches the open editor without building it again.
        EXPECT_EQ(TabWin::Editor(), &w);
        EXPECT_EQ(w.deviceplacementPopup->Count(), 4);
        w.close();
        QTest::qWait(1);
    }
    {
        TabWin& w = open({"Main"}, 4);
        EXPECT_EQ(w.TabList->listn(), -1);
        EXPECT_FALSE(w.CurrentTab());
        EXPECT_TRUE(w.AvailableNames.isEmpty());
        EXPECT_EQ(w.ShownList->ListCount(), 0);
        for (const Ref<sc>& c : {Ref<sc>(w.NameField), Ref<sc>(w.SourcesBox), Ref<sc>(w.optsbox[1]),
                                 Ref<sc>(w.deviceplacementPopup), Ref<sc>(w.ShownListView)})
            EXPECT_TRUE(c->s_disabledget) << c->s_name.toStdString();
        w.close();
        QTest::qWait(1);
    }
    // Values the boxes cannot show as they are stay in the tab.
    Globals::MainTabs = {tab(QStringLiteral("Odd"))};
    const Ref<TabClass> odd = Globals::MainTabs[0];
    odd->sourcesOnLeftSide = 2;
    odd->ival[0] = 5;
    odd->DevicePlacement = 3;
    odd->ShowLibrarySub[4] = true;
    const Ref<TabClass> before = odd->Duplicate();
    Globals::Currenttabval = 0;
    editor = TabWin::Editor();
    EXPECT_FALSE(editor->sourceswithlibrarybox->Value());
    EXPECT_TRUE(editor->optsbox[0]->Value());
    EXPECT_EQ(editor->deviceplacementPopup->listn(), 3);
    EXPECT_TRUE(editor->LibrarySubBox[4]->Value());
    EXPECT_EQ(odd->sourcesOnLeftSide, 2);
    EXPECT_EQ(odd->ival[0], 5);
    EXPECT_EQ(odd->ShowLibrarySub, before->ShowLibrarySub);
    EXPECT_EQ(odd->PlacementIndexval, before->PlacementIndexval);
    EXPECT_EQ(odd->Name, "Odd");
}

// "Done" appends "_" to a name met before (letter case aside) until it is
// new, runs "tabwin apply" with -1 and closes.
TEST_F(TabEditor, DoneMakesRepeatedNamesUnique)
{
    struct Case {
        QStringList names;
        QStringList after;
    };
    const std::vector<Case> cases{
        {{"N", "N", "N"}, {"N", "N_", "N__"}},
        {{"N", "N", "N_"}, {"N", "N_", "N__"}},
        {{"Mix", "mix"}, {"Mix", "mix_"}},
        {{"A", "B"}, {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join('|').toStdString());
        scripted.actions.clear();
        TabWin& w = open(c.names);
        click(w.DoneButton);
        QTest::qWait(1);
        EXPECT_EQ(names(), c.after);
        EXPECT_FALSE(TabWin::current()) << "Done closes the editor";
        ASSERT_EQ(scripted.actions.size(), 1);
        EXPECT_EQ(scripted.actions[0].Action, "tabwin apply");
        EXPECT_EQ(scripted.actions[0].Value[0].IntegerValue(), -1);
    }
    // Return on the canvas finishes too; "Apply" posts the chosen row and
    // keeps the window.
    TabWin& w = open({"A", "B", "C"});
    clickAt(w, int(w.TabListView->lef + 40), int(w.TabListView->topp + 2 * 18 + 9));
    scripted.actions.clear();
    click(w.ApplyButton);
    ASSERT_EQ(scripted.actions.size(), 1);
    EXPECT_EQ(scripted.actions[0].Value[0].IntegerValue(), 2);
    EXPECT_EQ(TabWin::current(), &w);
    scripted.actions.clear();
    key(w, Qt::Key_Return);
    QTest::qWait(1);
    EXPECT_FALSE(TabWin::current());
    EXPECT_EQ(scripted.actions.size(), 1) << "one Done for one key";
}

// "+" appends "New Tab" and chooses it; "-" removes the chosen tab and
// chooses the one that followed (or the new last), keeps the only tab, and
// first moves the main window off its current tab.
TEST_F(TabEditor, PlusAddsAndMinusRemovesTabs)
{
    TabWin& w = open({"A", "B", "C"}, 2);
    click(w.plusbutton);
    click(w.plusbutton);
    EXPECT_EQ(names(), (QStringList{"A", "B", "C", "New Tab", "New Tab"}));
    EXPECT_EQ(w.TabList->listn(), 4);
    EXPECT_EQ(w.NameField->Text(), "New Tab");
    EXPECT_EQ(w.ShownList->ListCount(), 0);

    click(w.minusbutton);
    EXPECT_EQ(names(), (QStringList{"A", "B", "C", "New Tab"}));
    EXPECT_EQ(w.TabList->listn(), 3) << "the new last";
    clickAt(w, int(w.TabListView->lef + 40), int(w.TabListView->topp + 0 * 18 + 9));
    click(w.minusbutton);
    EXPECT_EQ(names(), (QStringList{"B", "C", "New Tab"}));
    EXPECT_EQ(w.TabList->listn(), 0) << "the tab that followed";
    EXPECT_EQ(w.NameField->Text(), "B");
    EXPECT_TRUE(scripted.actions.isEmpty()) << "not the main window's tab: nothing applied";
    EXPECT_EQ(Globals::Currenttabval, 2);

    // The main window's current tab goes: tab 0 is shown first.
    clickAt(w, int(w.TabListView->lef + 40), int(w.TabListView->topp + 2 * 18 + 9));
    click(w.minusbutton);
    EXPECT_EQ(Globals::Currenttabval, 0);
    ASSERT_EQ(scripted.actions.size(), 1);
    EXPECT_EQ(scripted.actions[0].Action, "tabwin apply");
    EXPECT_EQ(scripted.actions[0].Value[0].IntegerValue(), 0);
    click(w.minusbutton);
    click(w.minusbutton);
    EXPECT_EQ(names(), (QStringList{"B"})) << "the only tab stays";
}

// Typing renames the chosen tab at every key; an empty field leaves an
// empty name.
TEST_F(TabEditor, TheNameFieldRenamesTheChosenTab)
{
    TabWin& w = open({"Main", "Mixing"}, 1);
    click(w.NameField);
    keys.command = true;
    QTest::keyClick(canvas(), Qt::Key_A, Qt::ControlModifier);
    keys.command = false;
    QTest::keyClicks(canvas(), QStringLiteral("Live"));
    EXPECT_EQ(Globals::MainTabs[1]->Name, "Live");
    keys.command = true;
    QTest::keyClick(canvas(), Qt::Key_A, Qt::ControlModifier);
    keys.command = false;
    QTest::keyClick(canvas(), Qt::Key_Backspace);
    EXPECT_EQ(Globals::MainTabs[1]->Name, "");
    EXPECT_EQ(Globals::MainTabs[0]->Name, "Main");
}

// Drops on the tab list move a tab (copy it with Option held); drops on the
// shown list add or move a panel; a drop on the not-shown list removes one.
TEST_F(TabEditor, DropsMoveTabsAndPanels)
{
    struct TabCase {
        std::int64_t row, dropRow;
        bool option;
        QStringList after;
        std::int64_t chosen;
    };
    const std::vector<TabCase> tabCases{
        {0, 2, false, {"B", "A", "C", "D"}, 1},
        {3, 0, false, {"D", "A", "B", "C"}, 0},
        {1, 4, false, {"A", "C", "D", "B"}, 3},
        {1, 1, false, {"A", "B", "C", "D"}, 0},
        {1, 2, false, {"A", "B", "C", "D"}, 1},
        {1, 3, true, {"A", "B", "C", "B", "D"}, 3},
        {1, 1, true, {"A", "B", "C", "D"}, 0},
        {1, 9, false, {"A", "B", "C", "D"}, 0}, // a drop row left from elsewhere
    };
    for (std::size_t i = 0; i < tabCases.size(); ++i) {
        const TabCase& c = tabCases[i];
        SCOPED_TRACE(i);
        TabWin& w = open({"A", "B", "C", "D"});
        keys.option = c.option;
        auto item = New<InternalDragItem>();
        ASSERT_TRUE(w.TabList->DragRow(item, c.row));
        EXPECT_EQ(item->Origin, "tablist");
        w.TabList->DropRow = c.dropRow;
        w.TabList->DropObject(item);
        keys.option = false;
        EXPECT_EQ(names(), c.after);
        EXPECT_EQ(w.TabList->listn(), c.chosen);
        EXPECT_EQ(w.NameField->Text(), c.after[c.chosen]);
        if (c.option && c.row != c.dropRow)
            EXPECT_NE(Globals::MainTabs[3], Globals::MainTabs[1]) << "a copy, not the same tab";
        w.close();
        QTest::qWait(1);
    }

    // Shown P, Q, R: a panel from the not-shown list goes in at the drop
    // row; shown panels move; one dropped on the not-shown list goes.
    struct ShownCase {
        const char* what;
        const char* origin;
        std::int64_t row, dropRow;
        QList<QString> after;
    };
    const std::vector<ShownCase> shownCases{
        {"add at row 1", "availablelist", 0, 1, {"P", "*", "Q", "R"}},
        {"add below the last", "availablelist", 0, 3, {"P", "Q", "R", "*"}},
        {"first below the last", "shownlist", 0, 3, {"Q", "R", "P"}},
        {"last to the top", "shownlist", 2, 0, {"R", "P", "Q"}},
        {"onto itself", "shownlist", 1, 1, {"P", "Q", "R"}},
        {"a tab row", "tablist", 0, 1, {"P", "Q", "R"}},
    };
    for (const ShownCase& c : shownCases) {
        SCOPED_TRACE(c.what);
        Globals::MainTabs = {tab(QStringLiteral("A"), {"P", "Q", "R"})};
        Globals::Currenttabval = 0;
        TabWin& w = *TabWin::Editor();
        editor = &w;
        const QString added = w.AvailableNames.value(c.row);
        auto item = New<InternalDragItem>(QString::fromLatin1(c.origin));
        item->AddInteger(c.row);
        w.ShownList->DropRow = c.dropRow;
        w.ShownList->DropObject(item);
        QList<QString> after = c.after;
        after.replaceInStrings(QStringLiteral("*"), added);
        EXPECT_EQ(Globals::MainTabs[0]->Shown, after);
        EXPECT_EQ(w.ShownList->ListCount(), after.size());
        EXPECT_FALSE(w.AvailableNames.contains(added) && after.contains(added));
        w.close();
        QTest::qWait(1);
    }
    Globals::MainTabs = {tab(QStringLiteral("A"), {"P", "Q", "R"})};
    TabWin& w = *TabWin::Editor();
    editor = &w;
    auto item = New<InternalDragItem>(QStringLiteral("shownlist"));
    item->AddInteger(1);
    w.AvailableList->DropObject(item);
    EXPECT_EQ(Globals::MainTabs[0]->Shown, (QList<QString>{"P", "R"}));
}

// By the mouse: a panel dragged from "Not Shown" onto "Shown" joins the
// tab where it was dropped; a double click on a shown one takes it back.
TEST_F(TabEditor, APanelDraggedOntoShownJoinsTheTab)
{
    TabWin& w = open({"A"});
    const Ref<TabClass> t = Globals::MainTabs[0];
    ASSERT_EQ(t->Shown, (QList<QString>{"Mixer"}));
    const QString panel = w.AvailableNames.value(1);
    ASSERT_FALSE(panel.isEmpty());
    drag(rowPoint(w.AvailableListView, 1, 16), rowPoint(w.ShownListView, 0, 16) + QPoint(0, -4));
    EXPECT_EQ(t->Shown, (QList<QString>{panel, "Mixer"}));
    EXPECT_FALSE(w.AvailableNames.contains(panel));
    EXPECT_FALSE(w.ShownList->ShowDropRow) << "the line goes with the drop";

    const QPoint first = rowPoint(w.ShownListView, 0, 16);
    for (int i = 0; i < 2; ++i) {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, first);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, first);
    }
    clock.advanceTicks(60);
    EXPECT_EQ(t->Shown, (QList<QString>{"Mixer"}));
    EXPECT_TRUE(w.AvailableNames.contains(panel));
}

// The pop-ups and boxes write the chosen tab; the preview's placement menu
// offers the shown areas.
TEST_F(TabEditor, PopupsAndBoxesWriteTheChosenTab)
{
    TabWin& w = open({"A"});
    const Ref<TabClass> t = Globals::MainTabs[0];
    pgui& host = *w.Main();
    struct PopupCase {
        Ref<sc> popup;
        const char* menuName;
        const char* row;
        std::int64_t DevicePlacement, NextToDevices;
    };
    const std::vector<PopupCase> popups{
        {w.deviceplacementPopup, "deviceplacementpopup", "Bottom Right", 3, t->NextToDevicesval},
        {w.nexttodevicespopup, "nexttodevicespopup", "Full Height", 3, 2},
    };
    for (const PopupCase& c : popups) {
        SCOPED_TRACE(c.row);
        click(c.popup);
        const Ref<DMenu> menu = host.CurrentMenu;
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->name, c.menuName);
        menurows::clickRow(canvas(), clock, menu, menurows::rowOf(menu, QString::fromLatin1(c.row)));
        clock.advanceTicks(60);
        EXPECT_EQ(t->DevicePlacement, c.DevicePlacement);
        EXPECT_EQ(t->NextToDevicesval, c.NextToDevices);
    }
    struct BoxCase {
        Ref<tabwinparts::Box> box;
        std::function<std::int64_t()> field;
        std::int64_t on;
    };
    const std::vector<BoxCase> boxes{
        {w.sourceswithlibrarybox, [&] { return t->sourcesOnLeftSide; }, 1},
        {w.optsbox[1], [&] { return t->ival[1]; }, 1},
        {w.SourcesBox, [&] { return std::int64_t(t->ShowSourcesVal); }, 1},
    };
    for (const BoxCase& c : boxes) {
        SCOPED_TRACE(c.box->Text.toStdString());
        const bool was = c.box->Value();
        click(c.box, 5);
        EXPECT_EQ(c.field(), was ? 0 : c.on);
        click(c.box, 5);
        EXPECT_EQ(c.field(), was ? c.on : 0);
    }
}

// "Defaults" lists "Restore Default Tabs", a separator and "Empty"; "Empty"
// leaves one tab "Tab 1", current and chosen.
TEST_F(TabEditor, EmptyLeavesOneTab)
{
    TabWin& w = open({"A", "B", "C"}, 2);
    click(w.Defaultsb);
    const Ref<DMenu> menu = w.Main()->CurrentMenu;
    ASSERT_TRUE(menu);
    const QStringList texts = menurows::texts(menu);
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.mid(0, 3), (QStringList{"Restore Default Tabs", "-", "Empty"}));
    for (const QString& text : texts)
        EXPECT_NE(text.toLower(), "main");
    menurows::clickRow(canvas(), clock, menu, menurows::rowOf(menu, QStringLiteral("Empty")));
    EXPECT_EQ(names(), (QStringList{"Tab 1"}));
    EXPECT_EQ(Globals::Currenttabval, 0);
    EXPECT_EQ(w.TabList->listn(), 0);
    EXPECT_EQ(w.NameField->Text(), "Tab 1");
}
