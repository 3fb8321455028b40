// Small helpers the device branches share: the x of a column of the device
// column, showing a control at a point, a tab option of the current tab.
#pragma once

#include "base/globals/globalobjects.h"
#include "platform/numbers.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/skin/progrophics.h"
#include "base/values/tabclass.h"

#include <cstdint>

namespace placementhelpers {

// The left edge of column `column` (0 or 1) of the device column starting
// at `tabl`: the second column stands 512 zoomed pixels to the right.
inline std::int64_t columnLeft(std::int64_t tabl, std::int64_t column)
{
    return platform::Trunc(double(tabl) + ProGrophics::WithGUIZoom(double(column) * 512.0));
}

// Makes the control visible and then gives it its left and top edge.
inline void showAt(sc& control, std::int64_t left, std::int64_t top)
{
    control.s_visible(false, true);
    control.lef = left;
    control.topp = top;
}

// Option `index` of the current tab; a missing tab raises the missing-object
// failure like every other missing part of the layout.
inline bool tabOption(std::size_t index)
{
    return Globals::ctab->boolv.at(index);
}

} // namespace placementhelpers
