// A list of the composition editor (folders, parts or files), as far as a
// document stores it: its rows' selection, and the rows to select when the
// list is next filled.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <vector>

class compLayerList : public platform::Object {
public:
    std::int64_t ListCount() const { return std::int64_t(selectedRows.size()); }
    std::int64_t Selcount() const
    {
        std::int64_t count = 0;
        for (bool selected : selectedRows)
            count += selected ? 1 : 0;
        return count;
    }
    bool Selected(std::int64_t row) const
    {
        return row >= 0 && row < ListCount() && selectedRows[std::size_t(row)];
    }
    // Selects the saved rows that the list holds.
    void SetSavedSelection()
    {
        for (std::int64_t row : selected_saved)
            if (row >= 0 && row < ListCount())
                selectedRows[std::size_t(row)] = true;
    }

    // The text metrics the main window gives its lists: the text size, the
    // height of one text line and the row height (-1 for the line: the row
    // height for both), and the width of its one column.
    void DefaultRowHeight(std::int64_t oneRow, std::int64_t rowHeight)
    {
        DefaultRowHeightvalue = rowHeight;
        OneRowHeight = oneRow == -1 ? rowHeight : oneRow;
    }
    std::int64_t DefaultTextSize = 0;
    std::int64_t OneRowHeight = 0;
    std::int64_t DefaultRowHeightvalue = 0;
    std::int64_t Width = 0;
    std::vector<std::int64_t> ColumnWidthStore;

    // One element per row: whether it is selected.
    std::vector<bool> selectedRows;
    std::vector<std::int64_t> selected_saved;
};
