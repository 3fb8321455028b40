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

    // One element per row: whether it is selected.
    std::vector<bool> selectedRows;
    std::vector<std::int64_t> selected_saved;
};
