// The text list editor's list and its host: the list keeps the one current
// row and paints its cells, the host passes the name dialog's answer back
// to the editor while the editor is still open.
#pragma once

#include "platform/ref.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plistertsyd.h"

class textListEdit;

namespace textlisteditparts {

class List : public plister {
public:
    bool GetRowSelection(std::int64_t row) override { return row >= 0 && row == cur; }
    void RowSelectionChanged(std::int64_t row, bool selected) override;
    void DoubleClick(std::int64_t, std::int64_t) override;
    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool empty, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t n) override;

    // The current row; it keeps its index when the rows are rebuilt.
    std::int64_t cur = -1;
    platform::WeakRef<textListEdit> editor;
};

class View : public plistertsyd {
public:
    // The name dialog's answer: renames the current row, unless the editor
    // has closed since it asked.
    void asknameevent(const QString& tag, const QString& text) override;

    platform::WeakRef<textListEdit> editor;
};

} // namespace textlisteditparts
