// The list's rows, selection cache and focus row: the cache through
// selecting, deselecting and removing rows, the outward clearing of
// UnSelectAll, the events of the focus-row setter, and scrolling a newly
// selected row into view.
#include "listtest.h"

using namespace listtest;
using platform::New;
using platform::Ref;
using Rows = std::vector<std::int64_t>;

namespace {

class ListRows : public Fixture {};

struct Bounds {
    std::int64_t first, last, count;
};

Bounds bounds(TestList& l) { return {l.firstselected(), l.Lastselected(), l.Selcount()}; }

} // namespace

TEST_F(ListRows, TheCacheFollowsSelectingAndDeselecting)
{
    auto l = New<TestList>();
    l->ListCount(10);
    l->select({5, 2, 7});
    EXPECT_EQ(bounds(*l).first, 2);
    EXPECT_EQ(bounds(*l).last, 7);
    EXPECT_EQ(bounds(*l).count, 3);
    // Deselecting the lowest and the highest finds the next ones.
    l->Selected(2, true, false);
    l->Selected(7, true, false);
    EXPECT_EQ(l->firstselected(), 5);
    EXPECT_EQ(l->Lastselected(), 5);
    EXPECT_EQ(l->Selcount(), 1);
    // The only selected row deselected: the count drops, the bounds and so
    // the focus row stay.
    l->Selected(5, true, false);
    EXPECT_EQ(l->Selcount(), 0);
    EXPECT_EQ(l->listn(), 5);
    EXPECT_EQ(l->Lastselected(), 5);
    // Row -1 is never selected and is not asked.
    const int asked = l->queries;
    EXPECT_FALSE(l->Selected(-1));
    EXPECT_EQ(l->queries, asked);
}

TEST_F(ListRows, RemovingARowMovesTheCachedBoundsWithTheRowsAfterIt)
{
    struct Case {
        std::int64_t removed;
        Bounds after;
        Rows flags;
    };
    for (const Case& c : {Case{7, {2, 5, 2}, {2, 5}}, Case{2, {4, 6, 2}, {4, 6}}, Case{3, {2, 6, 3}, {2, 4, 6}}}) {
        auto l = New<TestList>();
        for (int r = 0; r < 10; ++r)
            l->texts << QString::number(r);
        l->ListCount(10);
        l->select({2, 5, 7});
        l->RemoveRow(c.removed, false);
        EXPECT_EQ(l->ListCount(), 9) << c.removed;
        EXPECT_EQ(bounds(*l).first, c.after.first) << c.removed;
        EXPECT_EQ(bounds(*l).last, c.after.last) << c.removed;
        EXPECT_EQ(bounds(*l).count, c.after.count) << c.removed;
        EXPECT_EQ(l->selection(), c.flags) << c.removed;
    }
    auto l = New<TestList>();
    l->ListCount(4);
    l->RemoveRows(10);
    EXPECT_EQ(l->ListCount(), 0);
}

TEST_F(ListRows, UnSelectAllClearsFromTheFocusRowOutwardAndStopsWhenDone)
{
    auto l = New<TestList>();
    l->ListCount(1000);
    // One selected row: no flag is asked at all.
    l->select({400});
    l->queries = 0;
    l->UnSelectAll();
    EXPECT_EQ(l->queries, 0);
    EXPECT_TRUE(l->flags.isEmpty());
    EXPECT_EQ(bounds(*l).first, -1);
    EXPECT_EQ(l->listnSet_t, -2);

    // Rows near the focus row are found within its neighbourhood.
    l->select({400, 402, 410});
    l->queries = 0;
    l->UnSelectAll();
    EXPECT_TRUE(l->flags.isEmpty());
    EXPECT_EQ(l->queries, 11);

    // A row far from the focus row costs the full pass, which stops there.
    l->select({20, 400});
    l->queries = 0;
    l->UnSelectAll();
    EXPECT_TRUE(l->flags.isEmpty());
    EXPECT_EQ(l->queries, 31 + 21 + 401);

    // With requiresselection 0 even an empty selection closes with (-1).
    l->requiresselection = 0;
    l->events.clear();
    l->UnSelectAll();
    EXPECT_EQ(l->events, QStringList{"RowSelectionChanged(-1)"});
}

TEST_F(ListRows, TheFocusRowSetterRaisesItsEventsOnlyForARowOfTheList)
{
    struct Case {
        std::int64_t rows, row;
        QStringList events;
        Rows selection;
    };
    const Case cases[] = {
        {10, 4, {"beforeListnChange", "SelectionHasChanged", "Change"}, {4}},
        {10, -1, {"SelectionHasChanged", "Change"}, {}},
        {10, 10, {"beforeListnChange"}, {}},
        {0, 0, {"beforeListnChange"}, {}},
    };
    for (const Case& c : cases) {
        auto l = New<TestList>();
        l->ListCount(c.rows);
        if (c.rows > 3)
            l->select({1, 3});
        l->events.clear();
        l->listn(false, c.row);
        EXPECT_EQ(l->events, c.events) << c.rows << " " << c.row;
        EXPECT_EQ(l->selection(), c.selection) << c.row;
    }
    // Navigation stays within the rows.
    auto l = New<TestList>();
    l->ListCount(5);
    l->listn(false, 4);
    l->listn_navi(false, 1);
    EXPECT_EQ(l->selection(), Rows{4});
    l->listn_navi(false, -9);
    EXPECT_EQ(l->selection(), Rows{0});
}

TEST_F(ListRows, SelectAllSetsEveryFlagAndTheCache)
{
    auto l = New<TestList>();
    l->ListCount(3);
    l->SelectAll();
    EXPECT_EQ(l->selection(), (Rows{0, 1, 2}));
    EXPECT_EQ(bounds(*l).first, 0);
    EXPECT_EQ(bounds(*l).last, 2);
    EXPECT_EQ(bounds(*l).count, 3);
    EXPECT_EQ(l->events, QStringList{"Change"});
    EXPECT_EQ(l->SelectedRows(), (Rows{0, 1, 2}));
    // Without its own cache the list answers from the flags.
    l->ttmode = 1;
    l->firstselected(9);
    l->Selcount(9);
    EXPECT_EQ(l->firstselected(), 0);
    EXPECT_EQ(l->Selcount(), 3);
}

TEST_F(ListRows, ASelectedRowBelowTheViewBecomesItsLastWholeRow)
{
    makeList(1000);
    // 110 pixels hold six whole rows.
    list->Selected(20, false, true);
    EXPECT_EQ(list->ScrollPosition(), 15);
    list->Selected(3, false, true);
    EXPECT_EQ(list->ScrollPosition(), 3);
    // A selection that already runs on below the view keeps it still.
    list->Selected(30, false, true);
    EXPECT_EQ(list->ScrollPosition(), 3);
    // The bar follows silently.
    EXPECT_EQ(host->ScrollBar->Value(), 3);
    EXPECT_EQ(list->events, QStringList{});
    // The range: 1000 rows, 6 after the first start inside the list.
    EXPECT_EQ(host->ScrollBar->Maximum(), 994);
    EXPECT_EQ(host->ScrollBar->MaximumTotal(), 1000);
    list->DeleteAllRows(true);
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(list->firstselected(), -1);
    EXPECT_EQ(list->Selcount(), 0);
}
