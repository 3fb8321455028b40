/*
 * Passes each list's painting, selection and change events to the column sort window, where the
 * sign of Index picks the handler: -1 goes to the main column's, 0 and 1 to the pair's shared
 * ones. Every event fetches the window anew from a weak reference, so a list that outlives its
 * window gets null and answers false or does nothing.
 */
#include "ui/lists/columnsort/sortcolumn.h"

#include "ui/lists/columnsort/columnsortwin.h"

using platform::Ref;

namespace columnsort {

bool ColumnList::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                     bool noText, std::int64_t x, std::int64_t y, std::int64_t width,
                                     std::int64_t height)
{
    // The local reference keeps the window alive until the handler returns.
    const Ref<columnsortwin> w = Window();
    if (!w)
        return false;
    return IsMain() ? w->MainColumn_CellBackgroundPaint(*this, g, row, column, noText, x, y, width, height)
                    : w->SortColumn_CellBackgroundPaint(*this, g, row, column, noText, x, y, width, height);
}

bool ColumnList::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                               std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y,
                               std::int64_t width, std::int64_t height, std::int64_t columnWidth)
{
    const Ref<columnsortwin> w = Window();
    if (!w)
        return false;
    return IsMain()
               ? w->MainColumn_CellTextPaint(*this, g, row, column, textX, textY, x, y, width, height, columnWidth)
               : w->SortColumn_CellTextPaint(*this, g, row, column, textX, textY, x, y, width, height, columnWidth);
}

bool ColumnList::GetRowSelection(std::int64_t row)
{
    const Ref<columnsortwin> w = Window();
    if (!w)
        return false;
    return IsMain() ? w->MainColumn_GetRowSelection(*this, row) : w->SortColumn_GetRowSelection(*this, row);
}

void ColumnList::Change()
{
    const Ref<columnsortwin> w = Window();
    if (!w)
        return;
    if (IsMain())
        w->MainColumn_Change(*this);
    else
        w->SortColumn_Change(*this);
}

void SortColumnView::Constructor(std::int64_t index)
{
    // Set before the base constructor runs, so that code it calls sees the right index; the third
    // column's host would otherwise still read 0.
    Index = index;
    sc::Constructor();
}

} // namespace columnsort
