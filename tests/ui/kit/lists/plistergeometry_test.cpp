// The list's geometry and scrolling: visible-row counts, rows and columns
// under a point, the row pitch and text band, the column layout with the
// horizontal range it sets, and the two scroll positions kept in step with
// the host's bars in both directions.
#include "listtest.h"

using namespace listtest;
using platform::New;
using platform::Ref;

namespace {

class ListGeometry : public Fixture {};

// Counts the horizontal events.
class Sideways : public TestList {
public:
    void HScrolled() override { ++hscrolled; }
    void redrawcolumns() override { ++columnsRedrawn; }
    int hscrolled = 0;
    int columnsRedrawn = 0;
};

} // namespace

TEST_F(ListGeometry, VisibleRowCountsForAHeight)
{
    struct Case {
        std::int64_t height, total, floor, round;
    };
    for (const Case& c : {Case{100, 6, 6, 6}, Case{110, 6, 6, 7}, Case{96, 5, 6, 6}, Case{0, 0, 0, 0}}) {
        makeList(10, 230, c.height);
        EXPECT_EQ(list->TotalVisible(), c.total) << c.height;
        EXPECT_EQ(list->TotalVisiblefloor(), c.floor) << c.height;
        EXPECT_EQ(list->TotalVisibleRound(), c.round) << c.height;
        list->preparetoClose();
        canvas->Destruct(0);
        canvas = nullptr;
    }
}

TEST_F(ListGeometry, RowsAndColumnsUnderAPoint)
{
    makeList(10);
    struct Column {
        std::int64_t x, column, local;
    };
    for (const Column& c : {Column{99, 0, 99}, Column{100, 1, 0}, Column{120, 1, 20}, Column{229, 2, 79},
                            Column{230, -1, 0}}) {
        EXPECT_EQ(list->ColumnFromX(c.x), c.column) << c.x;
        EXPECT_EQ(list->LocalXFromX(c.x), c.local) << c.x;
    }
    // Rows count from the top of the list; truncation goes toward zero.
    struct Row {
        std::int64_t y, row, local;
    };
    for (const Row& r : {Row{0, 0, 0}, Row{31, 1, 15}, Row{-5, 0, -5}, Row{-16, -1, 0}, Row{160, -1, 0}}) {
        EXPECT_EQ(list->RowFromY(r.y), r.row) << r.y;
        EXPECT_EQ(list->LocalYFromY(r.y), r.local) << r.y;
    }
    EXPECT_EQ(list->RowToY(3), 48);

    // The pitch and the text band.
    list->DefaultRowHeight(-1, 18);
    EXPECT_EQ(list->DefaultRowHeight(), 18);
    EXPECT_EQ(list->OneRowHeight, 18);
    list->DefaultRowHeight(20, 18);
    EXPECT_EQ(list->OneRowHeight, 20);
}

TEST_F(ListGeometry, AHorizontalOffsetShiftsTheColumns)
{
    makeList(10, 150);
    // 230 pixels of columns in 150: 80 to scroll.
    EXPECT_EQ(host->HScrollBar->Maximum(), 80);
    EXPECT_EQ(host->HScrollBar->MaximumTotal(), 230);
    list->HScrollPosition(true, 60);
    EXPECT_EQ(list->ColumnFromX(45), 1);
    EXPECT_EQ(list->LocalXFromX(45), 5);
    EXPECT_EQ(host->HScrollBar->Value(), 60);
    list->HScrollPosition(true, 500);
    EXPECT_EQ(list->HScrollPosition(), 80);
}

TEST_F(ListGeometry, NarrowerColumnsPullTheOffsetBackSilently)
{
    makeList(10, 150);
    auto sideways = New<Sideways>();
    sideways->ListCount(10);
    host->SetItem(sideways);
    list = sideways;
    sideways->UpdateColumns(columns({100, 50, 80}), 1);
    sideways->HScrollPosition(true, 70);
    EXPECT_EQ(sideways->hscrolled, 1);
    EXPECT_EQ(sideways->columnsRedrawn, 1);
    sideways->UpdateColumns(columns({60, 40}), 0);
    EXPECT_EQ(host->HScrollBar->Maximum(), 0);
    EXPECT_EQ(sideways->HScrollPosition(), 0);
    EXPECT_EQ(host->HScrollBar->Value(), 0);
    EXPECT_EQ(sideways->hscrolled, 1);
    EXPECT_EQ(sideways->columnsRedrawn, 1);
    EXPECT_EQ(sideways->ColumnCount(), 2);
    EXPECT_EQ(sideways->ColumnWidthStore, (std::vector<std::int64_t>{60, 40}));
    EXPECT_EQ(sideways->NumColumnRowsStore, 1);
    EXPECT_EQ(sideways->updatingColumns, 0);
}

TEST_F(ListGeometry, TheVerticalPositionIsClampedAndKeptInStepWithTheBar)
{
    makeList(100, 230, 176);
    // 176 pixels: 10 rows start inside after the first, so 90 is the end.
    ASSERT_EQ(list->TotalVisible(), 10);
    list->ScrollPosition(true, 500);
    EXPECT_EQ(list->ScrollPosition(), 90);
    EXPECT_EQ(host->ScrollBar->Value(), 90);
    EXPECT_EQ(list->events, QStringList{"Scrolled"});
    list->events.clear();
    list->ScrollPosition(false, -3);
    EXPECT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(list->events, QStringList{});

    // The user moves the bar: the list follows and the bar is not written
    // back (the bar's own report stays the only one).
    host->ScrollBar->Value(false, 40.0);
    EXPECT_EQ(list->ScrollPosition(), 40);
    EXPECT_EQ(list->events, QStringList{"Scrolled"});
    EXPECT_FALSE(host->ScrollBar->LockChanges);

    // Growing the list re-derives the range but leaves the position until
    // it is next set.
    host->hei = 400;
    list->AResized();
    EXPECT_EQ(host->ScrollBar->Maximum(), 76);
    EXPECT_EQ(list->ScrollPosition(), 40);
    host->UpdateScrollbar();
    EXPECT_EQ(list->ScrollPosition(), 40);
    list->ScrollPosition(false, 90);
    EXPECT_EQ(list->ScrollPosition(), 76);

    // The focus row becomes the row just above the lowest one starting
    // inside the list.
    host->hei = 176;
    list->AResized();
    list->listn(false, 50);
    list->ScrollVisible();
    EXPECT_EQ(list->ScrollPosition(), 41);
}
