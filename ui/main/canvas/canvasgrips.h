// The main window's grips on its canvas: thin bands along panel edges that
// the user drags to resize a panel of the current tab. The press and the
// hover test the same zones in the same order, so the grip that shows a
// splitter cursor is the grip a press there takes.
#pragma once

#include "platform/gui/cursor.h"

#include <cstdint>

class maw;
class pgui;

namespace canvasgrips {

enum class Kind { None, Height, SideLeft, SideRight, Handle, Browser };

struct Grip {
    Kind kind = Kind::None;
    // The resize handle (0 to 2) or the browser grip row (0 to 3).
    std::int64_t index = -1;
    // North-south or east-west splitter.
    platform::cursor::Shape cursor = platform::cursor::Shape::Arrow;
};

// The first grip under the canvas point: height grips, side-panel grips,
// resize handles, browser grip rows 0 and 1, then rows 2 and 3.
Grip At(const maw& window, const pgui& canvas, std::int64_t x, std::int64_t y);

} // namespace canvasgrips
