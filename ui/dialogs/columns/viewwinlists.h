// The column editor's two drawn lists: the selection list of heading names
// and the grid of the edited list kind's columns and rows, both answering
// from the editor's state.
#pragma once

#include "ui/kit/lists/plister.h"
#include "ui/lists/columnsort/columneditselectcanvassc.h"

class viewwin;

namespace viewwinlists {

class HeadingList : public plister {
public:
    explicit HeadingList(viewwin& window) : window_(&window) {}
    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool filler, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t columnWidth) override;
    bool GetRowSelection(std::int64_t row) override { return row == listn(); }
    void Change() override;

private:
    viewwin* window_;
};

class ColumnGrid : public ColumnEditSelectCanvassc {
public:
    explicit ColumnGrid(viewwin& window) : window_(&window) {}
    QString CellTitle(std::int64_t column, std::int64_t row) override;
    void columnSwap(std::int64_t row0, std::int64_t column0, std::int64_t row1, std::int64_t column1) override;
    std::int64_t NumOfColumns() override;
    std::int64_t NumOfRows() override;
    void SelectCell(std::int64_t column, std::int64_t row, std::int64_t programmatic) override;
    bool SelectedCell(std::int64_t column, std::int64_t row) override;

private:
    viewwin* window_;
};

} // namespace viewwinlists
