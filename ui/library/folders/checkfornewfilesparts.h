// The watched folders window's list and its host: the list keeps the one
// current row and has its cells painted by the window; the host hands out
// the window's scroll bar.
#pragma once

#include "platform/ref.h"
#include "ui/kit/lists/currentrowlist.h"
#include "ui/kit/lists/plistertsyd.h"

class CheckForNewFilesWin;

namespace checkfornewfilesparts {

class List : public CurrentRowList {
public:
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t n) override;

    platform::WeakRef<CheckForNewFilesWin> window;
};

class View : public plistertsyd {};

} // namespace checkfornewfilesparts
