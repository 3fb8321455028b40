// The list under QTest's mouse on an offscreen canvas: plain, Shift and
// Command (Ctrl) presses, double clicks counted on the manual clock, a
// multiple selection kept for a drag and reduced at the release, the drag
// threshold and rectangle, presses below the last row, and the wheel.
#include "listtest.h"

#include "base/settings/prefmo.h"

using namespace listtest;
using Rows = std::vector<std::int64_t>;

namespace {

class ListMouse : public Fixture {
protected:
    void TearDown() override
    {
        prefmo::listscrollspeed = 1;
        Fixture::TearDown();
    }
    bool heard(const QString& prefix) const
    {
        for (const QString& e : list->events)
            if (e.startsWith(prefix))
                return true;
        return false;
    }
};

} // namespace

TEST_F(ListMouse, AShiftPressSelectsTheWholeRangeUpToTheRow)
{
    makeList(1000);
    list->ScrollPosition(false, 5);
    list->select({3, 5});
    clickHolding(Qt::Key_Shift, rowPoint(5));
    EXPECT_EQ(list->selection(), (Rows{3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(list->listn(), 3);
    EXPECT_EQ(list->Selcount(), 8);

    // With nothing selected only the row itself.
    list->UnSelectAll();
    clickHolding(Qt::Key_Shift, rowPoint(5));
    EXPECT_EQ(list->selection(), Rows{10});
    // Below the last row of a short list it reaches to the last row.
    // The flags are the concrete list's to drop.
    list->DeleteAllRows(false);
    list->flags.clear();
    list->ListCount(4);
    list->listn(false, 1);
    clickHolding(Qt::Key_Shift, rowPoint(6));
    EXPECT_EQ(list->selection(), (Rows{1, 2, 3}));
}

TEST_F(ListMouse, ACommandPressOnTheOnlySelectedRowLeavesNoneAndNoFocusRow)
{
    makeList(1000);
    list->listn(false, 3);
    clickHolding(Qt::Key_Control, rowPoint(3));
    EXPECT_EQ(list->selection(), Rows{});
    EXPECT_EQ(list->listn(), -1);
    // A second one adds it again; another row joins it.
    clickHolding(Qt::Key_Control, rowPoint(3));
    clickHolding(Qt::Key_Control, rowPoint(1));
    EXPECT_EQ(list->selection(), (Rows{1, 3}));
    EXPECT_EQ(list->listn(), 1);
    // In a single-selection list Command is a plain press.
    list->singleselectionlist = true;
    clickHolding(Qt::Key_Control, rowPoint(5));
    EXPECT_EQ(list->selection(), Rows{5});
}

TEST_F(ListMouse, ASecondPressOnTheRowWithinTheDoubleClickTimeIsADoubleClick)
{
    struct Case {
        std::int64_t ticks;
        std::int64_t secondRow;
        bool doubleClick;
    };
    for (const Case& c : {Case{10, 2, true}, Case{16, 2, false}, Case{10, 3, false}}) {
        makeList(1000);
        click(rowPoint(2));
        clock.advanceTicks(c.ticks);
        list->events.clear();
        click(rowPoint(c.secondRow));
        EXPECT_EQ(heard("DoubleClick(32,20)"), c.doubleClick) << c.ticks << " " << c.secondRow;
        EXPECT_EQ(heard("CellClick"), !c.doubleClick) << c.ticks << " " << c.secondRow;
        list->preparetoClose();
        canvas->Destruct(0);
        canvas = nullptr;
    }
    // Two quick presses on the blank rows below the last row are two
    // single clicks: a double click needs a selected row.
    makeList(2);
    click(rowPoint(5));
    clock.advanceTicks(5);
    list->events.clear();
    click(rowPoint(5));
    EXPECT_FALSE(heard("DoubleClick"));
    EXPECT_TRUE(heard("CellClick(-1"));
}

TEST_F(ListMouse, APressedMultipleSelectionSurvivesForADragAndShrinksAtTheRelease)
{
    makeList(1000);
    list->select({1, 2, 3, 4, 5});
    press(rowPoint(3));
    EXPECT_EQ(list->selection(), (Rows{1, 2, 3, 4, 5}));
    EXPECT_EQ(list->DragItemHeight, 5 * 16);
    EXPECT_EQ(list->DragItemTop, host->topp + 16);
    release(rowPoint(3));
    EXPECT_EQ(list->selection(), Rows{3});

    // Moved exactly six pixels nothing is offered; seven offers the
    // pressed row once, and a taken drag leaves the selection whole.
    list->select({1, 2, 4});
    list->takeDrag = true;
    list->events.clear();
    press(rowPoint(2));
    QTest::mouseMove(canvas->canvas(), rowPoint(2) + QPoint(6, 0));
    EXPECT_FALSE(heard("DragRow"));
    QTest::mouseMove(canvas->canvas(), rowPoint(2) + QPoint(7, 0));
    QTest::mouseMove(canvas->canvas(), rowPoint(2) + QPoint(12, 0));
    EXPECT_EQ(list->events.count(QStringLiteral("DragRow(2)")), 1);
    release(rowPoint(2) + QPoint(12, 0));
    EXPECT_EQ(list->selection(), (Rows{1, 2, 3, 4}));
    EXPECT_TRUE(list->DraggedRow);

    // Thirty selected rows make a rectangle twenty rows high.
    list->takeDrag = false;
    list->listn(false, 0);
    for (std::int64_t r = 1; r < 30; ++r)
        list->Selected(r, true, true);
    press(rowPoint(0));
    EXPECT_EQ(list->DragItemHeight, 20 * 16);
    release(rowPoint(0));
}

TEST_F(ListMouse, APressBelowTheLastRowClearsTheSelection)
{
    for (const std::int64_t requires_ : {1, 0}) {
        makeList(3);
        list->requiresselection = requires_;
        list->select({0, 2});
        list->events.clear();
        click(rowPoint(5));
        EXPECT_EQ(list->selection(), Rows{}) << requires_;
        // Only the list that requires no selection stops before the cell
        // click.
        EXPECT_EQ(heard("CellClick(-1"), requires_ == 1) << requires_;
        list->preparetoClose();
        canvas->Destruct(0);
        canvas = nullptr;
    }
}

TEST_F(ListMouse, TheWheelScrollsByTheUsersSpeedAndLeavesTheEventToNobody)
{
    makeList(1000);
    list->editableScrollSpeed = true;
    prefmo::listscrollspeed = 2;
    EXPECT_FALSE(wheel(rowPoint(2), 3));
    EXPECT_EQ(list->ScrollPosition(), 6);
    EXPECT_EQ(host->ScrollBar->Value(), 6);
    EXPECT_EQ(list->events, QStringList{"Scrolled"});
    EXPECT_FALSE(wheel(rowPoint(2), -10));
    EXPECT_EQ(list->ScrollPosition(), 0);

    // At the end nothing moves, yet the list still reports a scroll.
    list->ScrollPosition(false, 994);
    list->events.clear();
    EXPECT_FALSE(wheel(rowPoint(2), 3));
    EXPECT_EQ(list->ScrollPosition(), 994);
    EXPECT_EQ(list->events, QStringList{"Scrolled"});

    // Without the editable speed the steps are the wheel's own.
    list->editableScrollSpeed = false;
    list->ScrollPosition(false, 0);
    wheel(rowPoint(2), 3);
    EXPECT_EQ(list->ScrollPosition(), 3);
}

TEST_F(ListMouse, ShiftAndControlTurnTheWheelSidewaysWithinTheColumns)
{
    makeList(50, 150);
    list->HScrollPosition(false, 15);
    QTest::keyPress(canvas->canvas(), Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyPress(canvas->canvas(), Qt::Key_Meta, Qt::ShiftModifier | Qt::MetaModifier);
    // Two steps back from 15 pixels stop at 0; four forward go 40 pixels.
    wheel(rowPoint(1), -2);
    EXPECT_EQ(list->HScrollPosition(), 0);
    wheel(rowPoint(1), 4);
    EXPECT_EQ(list->HScrollPosition(), 40);
    EXPECT_EQ(list->ScrollPosition(), 0);
    QTest::keyRelease(canvas->canvas(), Qt::Key_Meta, Qt::ShiftModifier);
    QTest::keyRelease(canvas->canvas(), Qt::Key_Shift, {});
    // Without them the same wheel scrolls rows.
    wheel(rowPoint(1), 4);
    EXPECT_EQ(list->ScrollPosition(), 4);
    EXPECT_EQ(list->HScrollPosition(), 40);
}

TEST_F(ListMouse, AListThatSelectsOnReleaseLeavesThePressAlone)
{
    makeList(100);
    list->SelectOnMouseUp = true;
    list->select({1, 2});
    list->events.clear();
    press(rowPoint(4));
    EXPECT_EQ(list->selection(), (Rows{1, 2}));
    // The drag rectangle starts at the pressed row.
    EXPECT_EQ(list->DragItemTop, host->topp + 4 * 16);
    release(rowPoint(4));
    EXPECT_EQ(list->selection(), Rows{4});
    EXPECT_EQ(list->events.count(QStringLiteral("Change")), 1);
    // Releasing on a row of the selection reduces it to that row.
    list->select({5, 6});
    click(rowPoint(5));
    EXPECT_EQ(list->selection(), Rows{5});
}
