#include "ui/lists/columnsc.h"

#include "app/globals/skincolors.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/lists/columnstore.h"
#include "ui/lists/songlistsc.h"

#include <algorithm>

using platform::Ref;

void columnsc::SetList(const Ref<songListsc>& shown)
{
    list = shown;
    if (shown)
        shown->columns = platform::Self(this);
}

Ref<ColumnStore> columnsc::getColumns() { return GetColumnse(); }

std::int64_t columnsc::separatorAt(std::int64_t x)
{
    const Ref<ColumnStore> set = getColumns();
    if (!set)
        return -1;
    std::int64_t right = 0;
    for (qsizetype i = 0; i < set->Column.size(); ++i) {
        right += set->Column[i]->Width;
        if (x >= right - separatorReach && x <= right + separatorReach)
            return i;
    }
    return -1;
}

void columnsc::updateColumnWidth(std::int64_t column, std::int64_t width, std::int64_t hold)
{
    UpdateColumnWidthe(column, width, hold);
}

std::int64_t columnsc::columnX(std::int64_t x, bool scrolls) { return scrolls ? x + ScrollPosition() : x; }

void columnsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(MoreGlobals::ListColors[1]);
    g->fillEntire();
    const Ref<ColumnStore> set = getColumns();
    if (!set)
        return;
    const std::int64_t shift = ScrollPosition();
    std::int64_t left = -shift;
    g->ForeColor(MoreGlobals::ListColors[2]);
    for (const Ref<ColumnStoreItem>& column : set->Column) {
        g->DrawStrLimitW(std::max<std::int64_t>(0, column->Width - 6), column->OneName(), -1, left + 3, hei - 5);
        left += column->Width;
        g->DrawLine(left - 1, 2, left - 1, hei - 3);
    }
}

bool columnsc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    (void)y;
    const bool scrolls = ScrollbarAvailable();
    dragColumn = -1;
    if (RightClick())
        return false;
    const std::int64_t at = columnX(x, scrolls);
    const std::int64_t column = separatorAt(at);
    if (column < 0) {
        if (x >= wid - buttonWidth)
            HeadingButtonPressed();
        return true;
    }
    const Ref<ColumnStore> set = getColumns();
    dragColumnLeft = 0;
    for (std::int64_t i = 0; i < column; ++i)
        dragColumnLeft += set->Column[i]->Width;
    dragColumn = column;
    return true;
}

void columnsc::MouseDrag(std::int64_t x, std::int64_t)
{
    const bool scrolls = ScrollbarAvailable();
    if (dragColumn < 0)
        return;
    std::int64_t at = columnX(x, scrolls);
    // Without sideways scrolling the separator stays inside the heading.
    if (!scrolls)
        at = std::min(at, wid);
    const std::int64_t width = std::max(minimumWidth, at - dragColumnLeft);
    const Ref<ColumnStore> set = getColumns();
    if (!set || dragColumn >= set->Column.size() || set->Column[dragColumn]->Width == width)
        return;
    updateColumnWidth(dragColumn, width, 0);
    setDirt();
}

void columnsc::MouseUp(std::int64_t, std::int64_t)
{
    ScrollbarAvailable();
    dragColumn = -1;
}

void columnsc::MouseMove(std::int64_t, std::int64_t)
{
    if (ScrollbarAvailable())
        ScrollPosition();
}
