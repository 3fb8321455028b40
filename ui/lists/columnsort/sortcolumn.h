// The three lists of the column sort window and the hosts of its two sort
// lists. Each list hands its painting, its selection and its changes to the
// window's handlers; the sort lists and their hosts carry their index in the
// window's control set (0 the second sort column, 1 the third).
#pragma once

#include "platform/ref.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plistertsyd.h"

#include <cstdint>

class columnsortwin;

namespace columnsort {

// One list of the window: the main column list (Index -1) or a sort list
// (Index 0 or 1). Without a window (it has closed) a list paints nothing of
// its own and selects nothing.
class ColumnList : public plister {
public:
    explicit ColumnList(std::int64_t index = -1) : Index(index) {}

    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool noText, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t columnWidth) override;
    bool GetRowSelection(std::int64_t row) override;
    void Change() override;

    // The window that holds the list; none once it has gone.
    platform::Ref<columnsortwin> Window() const { return ownerWindow.Get(); }
    bool IsMain() const { return Index < 0; }

    std::int64_t Index = -1;
    platform::WeakRef<columnsortwin> ownerWindow;
};

class SortColumnView : public plistertsyd {
public:
    void Constructor(std::int64_t index);
    platform::Ref<columnsortwin> Window() const { return ownerWindow.Get(); }

    std::int64_t Index = 0;
    platform::WeakRef<columnsortwin> ownerWindow;
};

} // namespace columnsort
