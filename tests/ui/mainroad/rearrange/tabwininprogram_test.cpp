// The tab layout editor in the started program: "Tabs..." from the Edit
// menu opens it on the main window's current tab; "+" adds a tab, "Mixer"
// is dragged from "Not Shown" onto "Shown", the name field renames it, and
// "Done" puts the tab into the main window's tab strip. "Defaults" offers
// the bundle's factory sets.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/globalobjects.h"
#include "base/values/currenttab.h"
#include "base/values/tabclass.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/library/tabs/tabwin.h"
#include "ui/library/tabs/tabwinparts.h"

using platform::Ref;

namespace {

// The helpers work in pixels of the editor's canvas: a control's lef, topp, wid and hei are used
// as they stand, with no offset added, so the canvas passed in has to be the one the control is
// laid out on.
class TabEditorInTheProgram : public roadtest::StartedProgram {
protected:
    // Presses and releases at the control's centre; the waits let the event loop run while the
    // button is down and again before the caller checks the result.
    static void clickOn(QWidget* canvas, const Ref<sc>& control)
    {
        const QPoint at(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2));
        QTest::mousePress(canvas, Qt::LeftButton, {}, at);
        QTest::qWait(60);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
        QTest::qWait(20);
    }
    // The row counts from the top of the visible area, not from the start of the list, so a
    // scrolled list needs its scroll position subtracted first. Rows are taken as 16 high and the
    // point lies mid-row: row 3 gives topp + 56.
    static QPoint rowPoint(const Ref<plistertsyd>& view, std::int64_t row)
    {
        return QPoint(int(view->lef + 40), int(view->topp + row * 16 + 8));
    }
    static void drag(QWidget* canvas, QPoint from, QPoint to)
    {
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 5; ++step) {
            QTest::qWait(20);
            const QPointF at = QPointF(from) + (QPointF(to) - QPointF(from)) * (step / 5.0);
            // A move has no button as its cause, but the left one must be listed as held for it to
            // count as part of a drag. The fifth step lands exactly on the release point.
            QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(canvas, &move);
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
        QTest::qWait(20);
    }
};

} // namespace

TEST_F(TabEditorInTheProgram, ANewTabEditedThereShowsInTheMainStripAfterDone)
{
    // The copy holds references to the same tabs, so putting it back restores which tabs exist,
    // not their contents; the edits below go to the added tab.
    const QList<Ref<TabClass>> saved = Globals::MainTabs;
    const std::int64_t current = Globals::CurrentTab();
    const Ref<DMenu> menu = openBarMenu(QStringLiteral("Edit"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("Tabs...")));
    ASSERT_TRUE(guitest::waitUntil([] { return TabWin::current() != nullptr; })) << "the editor opens";
    TabWin* editor = TabWin::current();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    EXPECT_EQ(editor->TabList->listn(), current) << "on the main window's tab";
    QWidget* canvas = editor->Main()->canvas();

    clickOn(canvas, editor->plusbutton);
    ASSERT_EQ(Globals::MainTabs.size(), saved.size() + 1);
    const Ref<TabClass> added = Globals::MainTabs.last();
    EXPECT_EQ(added->Name, "New Tab");
    EXPECT_EQ(editor->CurrentTab(), added);
    const qsizetype mixer = editor->AvailableNames.indexOf(QStringLiteral("Mixer"));
    ASSERT_GE(mixer, 0);
    // Scrolled by the wheel until its row is in view.
    const QPoint over = rowPoint(editor->AvailableListView, 3);
    // Each turn sends one notch down, until the row is at most 10 below the first visible one or
    // 20 notches are spent. With the entry at index 25, scrolling ends once the position reaches
    // 15.
    for (int i = 0; i < 20 && mixer - editor->AvailableList->ScrollPosition() > 10; ++i) {
        QWheelEvent wheel(over, canvas->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &wheel);
        QTest::qWait(20);
    }
    // Negative if the last notch scrolled past the entry, which the next check catches.
    const std::int64_t row = mixer - editor->AvailableList->ScrollPosition();
    ASSERT_TRUE(row >= 0 && row <= 10) << "the row is in view";
    drag(canvas, rowPoint(editor->AvailableListView, row), rowPoint(editor->ShownListView, 0));
    EXPECT_EQ(added->Shown, (QList<QString>{"Mixer"}));
    EXPECT_FALSE(editor->AvailableNames.contains(QStringLiteral("Mixer")));

    clickOn(canvas, editor->NameField);
    // Selects the old name, so that typing replaces it instead of adding to it.
    QTest::keyClick(canvas, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(canvas, QStringLiteral("Mixdown"));
    // Checked before Done: typing changes the tab itself at once.
    EXPECT_EQ(added->Name, "Mixdown");
    QTest::qWait(100);
    guitest::saveScreen(QStringLiteral("ui-rearrange-tabs"), QStringLiteral("tabwin-program"), editor->grab().toImage());

    // The factory sets of the bundle hold only the default one, which
    // "Restore Default Tabs" reads: the menu lists no further set.
    clickOn(canvas, editor->Defaultsb);
    const Ref<DMenu> defaults = editor->Main()->CurrentMenu;
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->ItemTexts(), (QStringList{"Restore Default Tabs", "-", "Empty"}));
    editor->Main()->StopMenu(false, true);
    EXPECT_EQ(Globals::MainTabs.last(), added) << "a cancelled menu changes no tab";

    clickOn(canvas, editor->DoneButton);
    ASSERT_TRUE(guitest::waitUntil([] { return TabWin::current() == nullptr; })) << "Done closes the editor";
    EXPECT_EQ(Globals::MainTabs.last(), added);
    EXPECT_EQ(Globals::CurrentTab(), current) << "Done keeps the main window on its tab";
    EXPECT_EQ(main()->MainTabPanel->TabName.last(), "Mixdown") << "the main strip shows the new tab";
    EXPECT_EQ(main()->MainTabPanel->TabName.size(), Globals::MainTabs.size());

    // The list goes back first, because the apply call works from the tabs it finds there.
    Globals::MainTabs = saved;
    tabmodule::tabwinApply(-1);
}
