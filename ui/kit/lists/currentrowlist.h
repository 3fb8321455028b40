// A list whose one selection is its current row: selecting a row makes it
// current, deselecting the current row leaves none, and its cells are
// painted on alternating row colours with the current row bevelled. The
// windows that use it give the cells' texts.
#pragma once

#include "platform/ref.h"
#include "ui/kit/lists/plister.h"

#include <cstdint>

class CurrentRowList : public plister {
public:
    bool GetRowSelection(std::int64_t row) override { return row >= 0 && row == cur; }
    void RowSelectionChanged(std::int64_t row, bool selected) override;
    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool empty, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;

    // The current row; -1 none.
    std::int64_t cur = -1;
};
