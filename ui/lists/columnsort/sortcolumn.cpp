#include "ui/lists/columnsort/sortcolumn.h"

#include "ui/lists/columnsort/columnsortwin.h"

using platform::Ref;

namespace columnsort {

// Without a window (it has closed) a list paints nothing of its own and
// selects nothing.

bool MainColumnList::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                         bool noText, std::int64_t x, std::int64_t y, std::int64_t width,
                                         std::int64_t height)
{
    const Ref<columnsortwin> w = Window();
    return w && w->MainColumn_CellBackgroundPaint(*this, g, row, column, noText, x, y, width, height);
}

bool MainColumnList::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                   std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y,
                                   std::int64_t width, std::int64_t height, std::int64_t columnWidth)
{
    const Ref<columnsortwin> w = Window();
    return w && w->MainColumn_CellTextPaint(*this, g, row, column, textX, textY, x, y, width, height, columnWidth);
}

bool MainColumnList::GetRowSelection(std::int64_t row)
{
    const Ref<columnsortwin> w = Window();
    return w && w->MainColumn_GetRowSelection(*this, row);
}

void MainColumnList::Change()
{
    if (const Ref<columnsortwin> w = Window())
        w->MainColumn_Change(*this);
}

void SortColumnView::Constructor(std::int64_t index)
{
    Index = index;
    sc::Constructor();
}

bool SortColumn::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                     bool noText, std::int64_t x, std::int64_t y, std::int64_t width,
                                     std::int64_t height)
{
    const Ref<columnsortwin> w = Window();
    return w && w->SortColumn_CellBackgroundPaint(*this, g, row, column, noText, x, y, width, height);
}

bool SortColumn::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                               std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y,
                               std::int64_t width, std::int64_t height, std::int64_t columnWidth)
{
    const Ref<columnsortwin> w = Window();
    return w && w->SortColumn_CellTextPaint(*this, g, row, column, textX, textY, x, y, width, height, columnWidth);
}

bool SortColumn::GetRowSelection(std::int64_t row)
{
    const Ref<columnsortwin> w = Window();
    return w && w->SortColumn_GetRowSelection(*this, row);
}

void SortColumn::Change()
{
    if (const Ref<columnsortwin> w = Window())
        w->SortColumn_Change(*this);
}

} // namespace columnsort
