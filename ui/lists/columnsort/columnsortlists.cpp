// The column sort window's three lists: how their rows are painted, which
// row counts as selected (only the current one), and what a change of the
// current row does: a new main column shows its stored tie-breaks in the
// two sort lists, a pick in a sort list is stored at once.
#include "ui/lists/columnsort/columnsortwin.h"

#include "base/globals/globalobjects.h"
#include "base/values/tagmo.h"
#include "platform/dictionary.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/lists/columnsort/sortcolumn.h"

using platform::Ref;

namespace {

// The rows of all three lists alternate colours, the current row is a
// bevelled bar.
void paintRow(plister& list, const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t x, std::int64_t y,
              std::int64_t width, std::int64_t height)
{
    rowbackground::Paint(g, row == list.listn(),
                         row % 2 != 0 ? imageModul::ListColor_Back() : imageModul::ListColor_Mod(), x, y, width,
                         height);
}

void paintText(plister& list, const QStringList& texts, const Ref<GrophicsCustom>& g, std::int64_t row,
               std::int64_t column, std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y)
{
    g->ForeColor(row == list.listn() ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    if (column != 0 && column != 1)
        return;
    if (row < 0 || row >= texts.size())
        return;
    g->DrawStrTC(texts[row], 0, x + textX, y + textY);
}

// The column id a row names; 0 for the empty last row and rows outside.
std::int64_t rowColumn(const QStringList& rows, std::int64_t row)
{
    return row >= 0 && row < rows.size() ? tagmo::TagStringToIndex(rows[row]) : 0;
}

} // namespace

bool columnsortwin::MainColumn_CellBackgroundPaint(plister& list, const Ref<GrophicsCustom>& g, std::int64_t row,
                                                   std::int64_t, bool, std::int64_t x, std::int64_t y,
                                                   std::int64_t width, std::int64_t height)
{
    paintRow(list, g, row, x, y, width, height);
    return true;
}

bool columnsortwin::MainColumn_CellTextPaint(plister& list, const Ref<GrophicsCustom>& g, std::int64_t row,
                                             std::int64_t column, std::int64_t textX, std::int64_t textY,
                                             std::int64_t x, std::int64_t y, std::int64_t, std::int64_t,
                                             std::int64_t)
{
    paintText(list, MainColumnRow, g, row, column, textX, textY, x, y);
    return true;
}

bool columnsortwin::MainColumn_GetRowSelection(plister& list, std::int64_t row) { return row == list.listn(); }

void columnsortwin::MainColumn_Change(plister& list)
{
    const std::int64_t m = list.listn();
    if (m < 0)
        return;
    const std::int64_t id = rowColumn(MainColumnRow, m);
    // The empty row: the sort lists keep what they show.
    if (id == 0)
        return;
    for (std::size_t k = 0; k < SortColumn.size(); ++k) {
        const Ref<columnsort::ColumnList>& sortList = SortColumn[k];
        if (!sortList)
            continue;
        const Ref<platform::Dictionary>& stored = Globals::ColumnSortingDict[k];
        // Selecting the row runs the sort list's own change, which stores it
        // back unless the window is still being filled; a stored id without
        // a name shows (and so stores) the empty row.
        if (stored && stored->HasKey(id)) {
            const QString name = tagmo::TagIndexToString(int(stored->Value(id).IntegerValue()));
            sortList->listn(true, MainColumnRow.indexOf(name));
        } else {
            sortList->listn(true, sortList->ListCount() - 1);
        }
    }
}

bool columnsortwin::SortColumn_CellBackgroundPaint(columnsort::ColumnList& list, const Ref<GrophicsCustom>& g,
                                                   std::int64_t row, std::int64_t, bool, std::int64_t x,
                                                   std::int64_t y, std::int64_t width, std::int64_t height)
{
    paintRow(list, g, row, x, y, width, height);
    return true;
}

bool columnsortwin::SortColumn_CellTextPaint(columnsort::ColumnList& list, const Ref<GrophicsCustom>& g,
                                             std::int64_t row, std::int64_t column, std::int64_t textX,
                                             std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t,
                                             std::int64_t, std::int64_t)
{
    paintText(list, SortColumnRow, g, row, column, textX, textY, x, y);
    return true;
}

bool columnsortwin::SortColumn_GetRowSelection(columnsort::ColumnList& list, std::int64_t row)
{
    return row == list.listn();
}

void columnsortwin::SortColumn_Change(columnsort::ColumnList& list)
{
    if (lockchange)
        return;
    const std::int64_t s = list.listn();
    if (s < 0 || !MainColumn)
        return;
    const std::int64_t m = MainColumn->listn();
    if (m < 0)
        return;
    if (list.Index < 0 || list.Index >= std::int64_t(Globals::ColumnSortingDict.size()))
        return;
    // The sort lists hold the same entries in the same order as the main
    // list; the empty row stores 0, no column.
    const std::int64_t mainId = rowColumn(MainColumnRow, m);
    const std::int64_t chosenId = rowColumn(MainColumnRow, s);
    Ref<platform::Dictionary>& stored = Globals::ColumnSortingDict[std::size_t(list.Index)];
    if (!stored)
        stored = platform::New<platform::Dictionary>();
    stored->SetValue(mainId, chosenId);
}
