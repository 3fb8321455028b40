/*
 * Paints a grid of equal cells with titles and turns mouse input into picks and swap requests.
 * Painting and hit testing both take their cell sizes from geometry(), which asks the owner for
 * its counts afresh, so the two agree without a stored layout. The drag pairs carry the state
 * between handlers: a press sets both entries to the origin, a drag moves entry 1, painting reads
 * both for the preview, and a release onto another cell requests the swap.
 */
#include "ui/lists/columnsort/columneditselectcanvassc.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/bevelfill.h"

using platform::Ref;

namespace {

// Titles keep this much room in their cell.
constexpr std::int64_t titleMargin = 10;
constexpr std::int64_t titleLeft = 3;
constexpr std::int64_t titleBaseline = 12;

} // namespace

ColumnEditSelectCanvassc::Geometry ColumnEditSelectCanvassc::geometry()
{
    Geometry grid;
    grid.columns = NumOfColumns();
    grid.rows = NumOfRows();
    if (grid.columns > 0 && grid.rows > 0) {
        // A width of 100 with 3 columns gives cells of 33. With either count at 0 or below, the
        // sizes stay 0 and no cell is visited.
        grid.cellWidth = wid / grid.columns;
        grid.cellHeight = hei / grid.rows;
    }
    return grid;
}

std::optional<std::pair<std::int64_t, std::int64_t>> ColumnEditSelectCanvassc::hit(const Geometry& grid, std::int64_t x,
                                                                                  std::int64_t y) const
{
    // Column by column, each from the top: on an edge the lower column,
    // then the lower row, wins.
    for (std::int64_t c = 0; c < grid.columns; ++c) {
        if (x < c * grid.cellWidth || x > (c + 1) * grid.cellWidth)
            continue;
        for (std::int64_t r = 0; r < grid.rows; ++r)
            if (y >= r * grid.cellHeight && y <= (r + 1) * grid.cellHeight)
                return std::pair(c, r);
    }
    return std::nullopt;
}

std::optional<std::pair<std::int64_t, std::int64_t>> ColumnEditSelectCanvassc::CellAt(std::int64_t x, std::int64_t y)
{
    return hit(geometry(), x, y);
}

// Only titles trade places; the selected look still follows the real cell. Right after a press
// both pairs are equal, so the first test returns the cell's own title.
QString ColumnEditSelectCanvassc::shownTitle(std::int64_t column, std::int64_t row)
{
    // While a drag is under way origin and target show each other's titles.
    if (column == dragc[0] && row == dragr[0])
        return CellTitle(dragc[1], dragr[1]);
    if (column == dragc[1] && row == dragr[1])
        return CellTitle(dragc[0], dragr[0]);
    return CellTitle(column, row);
}

void ColumnEditSelectCanvassc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!g)
        return;
    const Geometry grid = geometry();
    const std::int64_t w = grid.cellWidth;
    const std::int64_t h = grid.cellHeight;
    g->TextSize(11);
    g->TextFont(QStringLiteral("System"));
    lastdragc = dragc[1];
    lastdragr = dragr[1];
    const platform::Color frame = Colormods::Mix2Colors(Colormods::getdisplaycolor, Colormods::gettextcolor, 0.5);
    for (std::int64_t c = 0; c < grid.columns; ++c) {
        for (std::int64_t r = 0; r < grid.rows; ++r) {
            const bool selected = SelectedCell(c, r);
            const std::int64_t x = c * w;
            const std::int64_t y = r * h;
            g->ForeColor(frame);
            g->FillRect(x, y, w, h);
            // The title takes the colour the cell's face does not have.
            const platform::Color face = selected ? Colormods::getdisplaycolorselect : Colormods::getdisplaycolor;
            const platform::Color text = selected ? Colormods::getdisplaycolor : Colormods::getdisplaycolorselect;
            g->ForeColor(face);
            // The face is inset by one pixel on each side, which leaves the frame colour as a
            // border.
            Globals::BevelFillRect(g, x + 1, y + 1, w - 2, h - 2, selected, false, false);
            g->ForeColor(text);
            g->DrawStrLimitW(w - titleMargin, shownTitle(c, r), 0, x + titleLeft, y + titleBaseline);
        }
    }
}

bool ColumnEditSelectCanvassc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    const Geometry grid = geometry();
    dragr = {-1, -1};
    dragc = {-1, -1};
    const auto cell = hit(grid, x, y);
    if (!cell)
        return false;
    const auto [c, r] = *cell;
    // The pairs are still cleared while the owner handles the pick, so a painting it triggers
    // shows no preview.
    SelectCell(c, r, 0);
    dragr = {r, r};
    dragc = {c, c};
    return true;
}

void ColumnEditSelectCanvassc::MouseDrag(std::int64_t x, std::int64_t y)
{
    // Outside the cells the target stays the last cell the pointer was over.
    const auto cell = hit(geometry(), x, y);
    if (!cell)
        return;
    const auto [c, r] = *cell;
    dragr[1] = r;
    dragc[1] = c;
    // The comparison is with the last painting, not the origin, so dragging back to the start cell
    // also redraws and undoes the preview.
    if (c != lastdragc || r != lastdragr)
        Draw(nullptr, false, false);
}

void ColumnEditSelectCanvassc::MouseUp(std::int64_t, std::int64_t)
{
    if (dragc[1] == dragc[0] && dragr[1] == dragr[0])
        return;
    columnSwap(dragr[0], dragc[0], dragr[1], dragc[1]);
    // The preview ends; the owner has exchanged the titles by now.
    dragr = {-1, -1};
    // Clearing the rows is enough, because shownTitle needs row and column to match and no painted
    // row is -1.
    Draw(nullptr, false, false);
}

void ColumnEditSelectCanvassc::SelectCellm(std::int64_t column, std::int64_t row) { SelectCell(column, row, 1); }
