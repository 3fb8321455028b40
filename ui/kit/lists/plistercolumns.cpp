// The list's geometry: row pitch and text band, the column layout from a
// column store, pixels to rows and columns, the counts of visible rows, and
// the two scroll positions, kept in step with the host's scroll bars under
// their LockChanges so that neither side calls the other back.
#include "ui/kit/lists/plister.h"

#include "base/globals/globalsettings.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "base/values/columnstore.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using platform::Ref;

// Column widths are summed from the left until the running right edge passes the scrolled x. With
// widths 50 and 80, a scroll of 20 and x 40, the position is 60 and the result column 1; past the
// last column it is -1.
std::int64_t plister::ColumnFromX(std::int64_t x) const
{
    const std::int64_t at = x + HScrollpositionStore;
    std::int64_t right = 0;
    for (std::int64_t c = 0; c < ColumnCountStore && c < std::int64_t(ColumnWidthStore.size()); ++c) {
        right += ColumnWidthStore[std::size_t(c)];
        if (right > at)
            return c;
    }
    return -1;
}

// Walks the widths as ColumnFromX does, but returns the distance from the column's left edge: 10
// in that example, and 0 past the last column.
std::int64_t plister::LocalXFromX(std::int64_t x) const
{
    const std::int64_t at = x + HScrollpositionStore;
    std::int64_t left = 0;
    for (std::int64_t c = 0; c < ColumnCountStore && c < std::int64_t(ColumnWidthStore.size()); ++c) {
        const std::int64_t right = left + ColumnWidthStore[std::size_t(c)];
        if (right > at)
            return at - left;
        left = right;
    }
    return 0;
}

// Vertical scrolling moves by whole rows, so the scroll position does not enter here.
std::int64_t plister::LocalYFromY(std::int64_t y) const
{
    return DefaultRowHeightvalue == 0 ? 0 : y % DefaultRowHeightvalue;
}

// The result counts from the top of the view, so callers add ScrollPosition() to get a list row.
// The pitch must not be 0.
std::int64_t plister::RowFromY(std::int64_t y) const
{
    const std::int64_t row = y / DefaultRowHeightvalue;
    return row < 0 || row >= ListCountValue ? -1 : row;
}

std::int64_t plister::DropRowFromY(std::int64_t y) const
{
    const double rowHeight = DefaultRowHeightvalue > 0 ? double(DefaultRowHeightvalue) : 16.0;
    // With pitch 16, scroll position 3 and y 40 this is 3 + 2.5, cut to row 5. A y above the list
    // counts as 0.
    const double row = std::min(double(ScrollPosition()) + std::max(double(y) / rowHeight, 0.0), double(ListCount()));
    return std::int64_t(std::trunc(row));
}

// Rounds a height up to whole rows: 100 pixels at pitch 16 become 112.
std::int64_t plister::Block(std::int64_t pixels) const
{
    const double rh = double(DefaultRowHeightvalue);
    return std::int64_t(std::ceil(double(pixels) / rh) * rh);
}

// One less than the rows needed to cover the height: 100 pixels at pitch 16 give 6, and an exact
// 96 gives 5, where TotalVisiblefloor gives 6.
std::int64_t plister::TotalVisible() const
{
    return std::max<std::int64_t>(0, (Block(Height()) - DefaultRowHeightvalue) / DefaultRowHeightvalue);
}

std::int64_t plister::TotalVisibleRound() const
{
    return std::max<std::int64_t>(0, std::llround(double(Height()) / double(DefaultRowHeightvalue)));
}

std::int64_t plister::TotalVisiblefloor() const
{
    return std::max<std::int64_t>(0, std::int64_t(std::floor(double(Height()) / double(DefaultRowHeightvalue))));
}

void plister::DefaultRowHeight(std::int64_t textBand, std::int64_t value)
{
    DefaultRowHeightvalue = value;
    OneRowHeight = textBand == -1 ? value : textBand;
}

void plister::SizeDefaults()
{
    DefaultRowHeight(-1, Globals::ListRowHeight);
    DefaultTextSize = Globals::ListTextSize;
    DefaultFont = Globals::ListTextFont;
}

void plister::UpdateColumns(const Ref<ColumnStore>& store, std::int64_t mode)
{
    // While this is 1, HScrollPosition still stores and clamps but neither redraws nor raises its
    // events, so nothing paints from a half-built layout.
    updatingColumns = 1;
    // A null store rebuilds the layout from the columns already held.
    if (store)
        curColumns = store;
    const Ref<ColumnStore> columns = curColumns;
    if (!columns) {
        updatingColumns = 0;
        return;
    }
    ColumnCountStore = columns->Count();
    ColumnWidthStore.clear();
    ColumnNameStore.clear();
    for (const Ref<ColumnStoreItem>& item : columns->Column) {
        ColumnWidthStore.push_back(item->Width);
        ColumnNameStore.append(item);
    }
    if (!columns->Column.isEmpty())
        NumColumnRowsStore = columns->Column.first()->names.size();
    UpdateHScrollbar();
    if (mode != 1)
        Draw(-1);
    updatingColumns = 0;
}

void plister::Event_Resized()
{
    // Storing the same count again rewrites the vertical bar's ranges for the new height.
    ListCount(ListCount());
    UpdateHScrollbar();
}

void plister::ScrollPosition(bool redraw, std::int64_t value)
{
    const Ref<plisterScrollBarsc> bar = scrollbar;
    if (!bar)
        return;
    ScrollPositionStore = std::max<std::int64_t>(0, std::min(bar->Maximum(), value));
    // When the bar is already locked, its value is left alone and only the list's own position
    // changes.
    if (!bar->LockChanges) {
        bar->LockChanges = true;
        bar->Value(!redraw, double(ScrollPositionStore));
        bar->LockChanges = false;
    }
    // Without redraw the caller must raise Scrolled and repaint, as the wheel handler does.
    if (redraw) {
        Scrolled();
        Draw(-1);
    }
}

void plister::HScrollPosition(bool redraw, std::int64_t value)
{
    const Ref<plisterScrollBarHorizontal> bar = HScrollBar;
    if (!bar)
        return;
    // Only the upper end is limited here; the wheel handler limits the lower end itself.
    HScrollpositionStore = std::min(bar->Maximum(), value);
    if (!bar->LockChanges) {
        bar->LockChanges = true;
        bar->Value(false, double(HScrollpositionStore));
        bar->LockChanges = false;
    }
    if (redraw && updatingColumns == 0) {
        HScrolled();
        Draw(-1);
    }
    if (updatingColumns == 0)
        redrawcolumns();
}

// Puts the focus row last among the TotalVisible rows: row 20 with 6 visible scrolls to 15.
// Without a focus row it scrolls to the top.
void plister::ScrollVisible() { ScrollPosition(true, std::max<std::int64_t>(0, listn() - TotalVisible() + 1)); }

void plister::UpdateHScrollbar()
{
    const Ref<plisterScrollBarHorizontal> bar = HScrollBar;
    if (!bar)
        return;
    const std::int64_t total = std::accumulate(ColumnWidthStore.begin(), ColumnWidthStore.end(), std::int64_t(0));
    bar->LockChanges = true;
    bar->MaximumTotal(total);
    bar->MaximumVisible(double(Width()));
    bar->Maximum(std::max<std::int64_t>(0, total - Width()));
    // Released before the correction below, because HScrollPosition does not write to a locked
    // bar.
    bar->LockChanges = false;
    // If columns shrink to 500 pixels in a list 300 wide, the maximum is 200 and an old position
    // of 300 is pulled back to it.
    const std::int64_t v = std::min(bar->Maximum(), bar->Value());
    if (v != bar->Value())
        HScrollPosition(true, v);
    bar->Draw(nullptr, false, false);
}

void plister::Event_ScrollPosition(std::int64_t row) { ScrollPosition(true, row); }

void plister::Event_HScrollPosition(std::int64_t x) { HScrollPosition(true, x); }

void plister::Event_UpdateScrollbar(bool redraw)
{
    // The ranges come first, since ScrollPosition then clamps the current position to the bar's
    // new maximum.
    ListCount(ListCount());
    ScrollPosition(redraw, ScrollPosition());
    DrawScrollbar();
}

void plister::Event_UpdateHScrollbar(bool) { UpdateHScrollbar(); }
