/*
 * Keeps one current row in cur and paints the cells from it. RowSelectionChanged is what moves
 * cur; the painting and GetRowSelection only read it.
 */
#include "ui/kit/lists/currentrowlist.h"

#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/skinmanager/skincolours.h"

void CurrentRowList::RowSelectionChanged(std::int64_t row, bool selected)
{
    // Deselecting another row is ignored, so the order of the two calls does not matter: with cur
    // at 2, selecting 5 and then deselecting 2 leaves 5.
    if (selected)
        cur = row;
    else if (row == cur)
        cur = -1;
}

bool CurrentRowList::CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t,
                                         bool, std::int64_t x, std::int64_t y, std::int64_t width,
                                         std::int64_t height)
{
    // The test for row >= 0 keeps a row of -1 from matching a cur of -1, which means no row.
    rowbackground::Paint(g, row >= 0 && row == cur,
                         row % 2 != 0 ? imageModul::ListColor_Back() : imageModul::ListColor_Mod(), x, y, width,
                         height);
    return true;
}
