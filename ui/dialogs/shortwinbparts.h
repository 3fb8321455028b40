// The shortcut list window's list: the cursor row is its one selection;
// rows alternate in colour, each cell with a separator at its right edge,
// and show the window's titles and keys.
#pragma once

#include "platform/ref.h"
#include "ui/kit/lists/currentrowlist.h"
#include "ui/kit/lists/plistertsyd.h"

class shortwinB;

namespace shortwinbparts {

class List : public CurrentRowList {
public:
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t n) override;

    platform::WeakRef<shortwinB> window;
};

class View : public plistertsyd {};

} // namespace shortwinbparts
