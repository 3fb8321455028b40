// The list's rows, its selection and its focus row. The flags live in the
// concrete list (GetRowSelection, RowSelectionChanged); the list keeps the
// row count and, with ttmode 0, a cache of the lowest and highest selected
// row and of their number, which the operations below keep as far as they
// go: deselecting the only selected row leaves the bounds where they were,
// and InsertRow does not move them.
#include "ui/kit/lists/plister.h"

#include "ui/kit/lists/plisterscrollbars.h"

#include <algorithm>

using platform::Ref;

plister::~plister() = default;

// If new limits move the bar's value, LockChanges keeps that from coming back as a scroll. With
// 100 rows and 20 visible, Maximum becomes 80, the highest top row; a list that fits whole gets 0.
// Without a bar only the count is stored.
void plister::ListCount(std::int64_t n)
{
    ListCountValue = n;
    const Ref<plisterScrollBarsc> bar = scrollbar;
    if (!bar)
        return;
    bar->LockChanges = true;
    bar->MaximumTotal(n);
    bar->MaximumVisible(double(TotalVisible()));
    bar->Maximum(std::max<std::int64_t>(0, n - TotalVisible()));
    bar->LockChanges = false;
}

void plister::AddRow(bool redraw)
{
    ListCount(ListCount() + 1);
    if (redraw) {
        InvalidateCell(ListCount() - 1, -1);
        DrawScrollbar();
    }
}

void plister::AddRows(std::int64_t n) { ListCount(ListCount() + n); }

void plister::InsertRow(std::int64_t, const platform::Variant&, bool redraw)
{
    ListCount(ListCount() + 1);
    if (redraw) {
        InvalidateCell(-1, -1);
        DrawScrollbar();
    }
}

void plister::RemoveRow(std::int64_t row, bool redraw)
{
    const bool was = Selected(row);
    ListCount(ListCount() - 1);
    if (ListCount() - TotalVisible() < ScrollPosition())
        ScrollPosition(redraw, std::max<std::int64_t>(0, ListCount() - TotalVisible()));
    // The scans below ask for the flags by the new row numbers, so RemovedRow has to have shifted
    // them by the time it returns.
    RemovedRow(row);
    bool firstReplaced = false;
    bool lastReplaced = false;
    if (was) {
        Selcount(Selcount() - 1);
        if (Selcount() == 0) {
            firstselected(-1);
            Lastselected(-1);
        } else {
            // The rows after the removed one are numbered one lower now.
            if (row == firstselected()) {
                // With rows 3, 5 and 8 selected, removing 3 starts the scan at 3, finds the old
                // row 5 at number 4 and makes that the first.
                for (std::int64_t r = row; r < ListCount(); ++r)
                    if (Selected(r)) {
                        firstselected(r);
                        break;
                    }
                firstReplaced = true;
            }
            if (row == Lastselected()) {
                for (std::int64_t r = row - 1; r >= 0; --r)
                    if (Selected(r)) {
                        Lastselected(r);
                        break;
                    }
                lastReplaced = true;
            }
        }
    }
    // A bound found by a scan is already in the new numbers and must not drop again. One that
    // merely lay behind the removed row goes down by one, as 8 becomes 7 when row 3 goes.
    if (!firstReplaced && FirstSelectedv > row)
        --FirstSelectedv;
    if (!lastReplaced && LastSelectedv > row)
        --LastSelectedv;
    if (redraw)
        Draw(-1);
}

void plister::RemoveRows(std::int64_t n)
{
    // Taking more rows than there are leaves 0. If 30 rows with 10 visible and the top at 20 lose
    // 5, the top goes back to 15, so that the view does not run past the end.
    ListCount(std::max<std::int64_t>(0, ListCount() - n));
    if (ListCount() - TotalVisible() < ScrollPosition())
        ScrollPosition(false, std::max<std::int64_t>(0, ListCount() - TotalVisible()));
}

void plister::DeleteAllRows(bool redraw)
{
    listnSet_t = -2;
    ListCount(0);
    ScrollPosition(redraw, 0);
    if (redraw)
        Draw(-1);
    firstselected(-1);
    Lastselected(-1);
    Selcount(0);
}

bool plister::RowSelected(std::int64_t row) { return GetRowSelection(row); }

void plister::RowSelected(std::int64_t row, bool value) { RowSelectionChanged(row, value); }

bool plister::Selected(std::int64_t row) { return row != -1 && RowSelected(row); }

void plister::Selected(std::int64_t row, bool keepScroll, bool value)
{
    if (!keepScroll) {
        const std::int64_t top = ScrollPosition();
        const std::int64_t whole = TotalVisiblefloor();
        // With the top at 10 and 8 whole rows, row 20 moves the top to 13 and so becomes the last
        // whole row, while row 4 becomes the top itself. The downward scroll is left out when the
        // last selected row lies beyond row 18.
        if (row < top)
            ScrollPosition(false, row);
        else if (row >= top + whole && Lastselected() <= top + whole)
            ScrollPosition(false, row - whole + 1);
    }
    // The old state decides the count: selecting a selected row or deselecting an unselected one
    // must not change it.
    const bool was = Selected(row);
    RowSelected(row, value);
    if (ttmode != 0)
        return;
    if (was && !value) {
        Selcount(Selcount() - 1);
        // A bound moves inward to the next selected row: with 2, 5 and 9 selected, deselecting 2
        // finds 5 by searching from row 3 on.
        if (row == firstselected() && Selcount() > 0 && row < ListCount() - 1) {
            for (std::int64_t r = firstselected() + 1; r < ListCount(); ++r)
                if (Selected(r)) {
                    firstselected(r);
                    break;
                }
        }
        if (row == Lastselected() && Selcount() > 0 && row > 0) {
            for (std::int64_t r = row - 1; r >= 0; --r)
                if (Selected(r)) {
                    Lastselected(r);
                    break;
                }
        }
    }
    if (!was && value)
        Selcount(Selcount() + 1);
    if (value) {
        if (firstselected() == -1 || row < firstselected())
            firstselected(row);
        if (Lastselected() == -1 || Lastselected() < row)
            Lastselected(row);
    }
}

std::int64_t plister::firstselected()
{
    // In mode 1 the answer is searched for on each call, so a caller that loops should keep it.
    if (ttmode != 1)
        return FirstSelectedv;
    for (std::int64_t r = 0; r < ListCount(); ++r)
        if (Selected(r))
            return r;
    return -1;
}

std::int64_t plister::Lastselected()
{
    if (ttmode != 1)
        return LastSelectedv;
    for (std::int64_t r = ListCount() - 1; r >= 0; --r)
        if (Selected(r))
            return r;
    return -1;
}

std::int64_t plister::Selcount()
{
    if (ttmode != 1)
        return SelCountv;
    std::int64_t n = 0;
    for (std::int64_t r = 0; r < ListCount(); ++r)
        if (Selected(r))
            ++n;
    return n;
}

std::vector<std::int64_t> plister::SelectedRows()
{
    std::vector<std::int64_t> rows;
    for (std::int64_t r = 0; r < ListCount(); ++r)
        if (Selected(r))
            rows.push_back(r);
    return rows;
}

void plister::SelectAll()
{
    // RowSelected sets the bare flag; Selected would also scroll and update the cache for each
    // row. The cache is written once afterwards.
    for (std::int64_t r = 0; r < ListCount(); ++r)
        RowSelected(r, true);
    firstselected(0);
    Lastselected(ListCount() - 1);
    Selcount(ListCount());
    Change();
    Draw(-1);
}

void plister::UnSelectAll()
{
    std::int64_t n = Selcount();
    const std::int64_t a = listn();
    listnSet_t = -2;
    if (n == 1) {
        RowSelected(listn(), false);
    } else if (Selcount() >= 2) {
        // From the focus row outward first, so that a selection near it is
        // cleared without walking a long list.
        auto visit = [&](std::int64_t r) {
            if (RowSelected(r)) {
                RowSelected(r, false);
                --n;
            }
            return n > 0;
        };
        // With the focus at 50 and rows 48, 52 and 400 selected, the first pass takes 52, the
        // second 48 and the third, from the top, 400. n counts what is left, and the passes end
        // when it reaches 0.
        for (std::int64_t r = a; r <= std::min(ListCount() - 1, a + 30); ++r)
            if (!visit(r))
                break;
        for (std::int64_t r = a; n > 0 && r >= std::max<std::int64_t>(0, a - 30); --r)
            if (!visit(r))
                break;
        for (std::int64_t r = 0; n > 0 && r < ListCount(); ++r)
            if (!visit(r))
                break;
    }
    Selcount(0);
    Lastselected(-1);
    firstselected(-1);
    if (requiresselection == 0)
        RowSelectionChanged(-1, false);
}

void plister::Event_MenuSelectAll()
{
    if (!HandleSelectAll())
        SelectAll();
}

void plister::Event_DeselectAll()
{
    UnSelectAll();
    Draw(-1);
}

// beforeListnChange runs while the old selection still stands. A row past the end clears the
// selection and returns without the change events; a negative row clears it too but raises them.
void plister::listn(bool redraw, std::int64_t row)
{
    if (row >= 0)
        beforeListnChange();
    UnSelectAll();
    if (row >= ListCount())
        return;
    listnSet_t = row;
    FirstSelectedv = row;
    if (row >= 0)
        Selected(row, false, true);
    if (redraw)
        Draw(-1);
    SelectionHasChanged();
    Change();
}

void plister::listn_navi(bool, std::int64_t delta)
{
    // With 10 rows, 5 down from row 8 ends at 9 and 20 up ends at 0. An empty list asks for row 0,
    // which listn turns down after clearing the selection.
    listn(true, std::max<std::int64_t>(0, std::min(ListCount() - 1, listn() + delta)));
}
