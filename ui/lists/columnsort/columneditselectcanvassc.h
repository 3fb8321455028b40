// A grid of titled cells for picking and exchanging column slots. The grid
// knows nothing of what its cells stand for: its owner answers how many
// columns and rows there are, each cell's title and whether a cell is
// selected. A press on a cell picks it (SelectCell, programmatic 0); a drag
// from one cell onto another previews the exchange (the two cells show each
// other's titles) and, at the release, asks the owner to swap them
// (columnSwap). The owner's answers are the virtual events below; a grid
// whose owner answers nothing draws nothing and refuses every press.
//
// Cell (c, r) covers x from c*w to (c+1)*w and y from r*h to (r+1)*h, w and
// h the control's width and height divided by the column and row counts
// (truncated); a strip left over at the right or bottom belongs to no cell.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

class ColumnEditSelectCanvassc : public sc {
public:
    // ---- Handlers of the base's events -------------------------------
    // Always true: the grid is painted anew whenever it is drawn.
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // True when the press hit a cell, so the drag and release follow.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Operations --------------------------------------------------
    // Picks the cell from code: raises SelectCell(column, row, 1).
    void SelectCellm(std::int64_t column, std::int64_t row);
    // The cell at (x, y) in the control's own coordinates: the first with
    // both bounds inclusive, so an edge belongs to the lower column, then
    // the lower row; none outside the cells.
    std::optional<std::pair<std::int64_t, std::int64_t>> CellAt(std::int64_t x, std::int64_t y);

    // ---- Events for the owner, in declaration order ------------------
    virtual QString CellTitle(std::int64_t, std::int64_t) { return {}; }
    // The origin's row and column, then the target's: row first here,
    // unlike every other event.
    virtual void columnSwap(std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}
    virtual std::int64_t NumOfColumns() { return 0; }
    virtual std::int64_t NumOfRows() { return 0; }
    // programmatic: 0 for a press, 1 from SelectCellm.
    virtual void SelectCell(std::int64_t, std::int64_t, std::int64_t) {}
    virtual bool SelectedCell(std::int64_t, std::int64_t) { return false; }

    // ---- Properties --------------------------------------------------
    // Entry 0: the cell where the drag began; entry 1: the cell the pointer
    // is over. -1 when cleared.
    std::array<std::int64_t, 2> dragc{0, 0};
    std::array<std::int64_t, 2> dragr{0, 0};
    // The target as the last painting saw it: a drag redraws only when the
    // pointer enters another cell.
    std::int64_t lastdragc = 0;
    std::int64_t lastdragr = 0;

private:
    struct Geometry {
        std::int64_t columns = 0;
        std::int64_t rows = 0;
        std::int64_t cellWidth = 0;
        std::int64_t cellHeight = 0;
    };
    Geometry geometry();
    std::optional<std::pair<std::int64_t, std::int64_t>> hit(const Geometry& grid, std::int64_t x,
                                                             std::int64_t y) const;
    QString shownTitle(std::int64_t column, std::int64_t row);
};
