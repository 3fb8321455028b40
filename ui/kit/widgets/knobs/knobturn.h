// One drag step of a rotary knob, measured from the drag's anchor: the
// axis the pointer moved further along (up counts positive) and the change
// as a fraction of the range, 260 pixels for the whole of it. When the axis
// differs from the previous step's, the anchor moves to the pointer
// instead and the step changes nothing.
#pragma once

#include "ui/kit/values/knobs/knobdrag.h"

#include <cstdint>

namespace knobturn {

struct Turn {
    bool reanchored;   // the anchor moved: take a new start value, change nothing
    std::int64_t axis; // 0 none, 1 horizontal, 2 vertical
    double change;     // fraction of the range from the anchor
};

inline Turn step(std::int64_t x, std::int64_t y, std::int64_t& startx, std::int64_t& starty, std::int64_t& lastMode)
{
    const knobdrag::Step s = knobdrag::step(x - startx, y - starty);
    if (s.axis != lastMode && lastMode > 0) {
        startx = x;
        starty = y;
        lastMode = 0;
        return {true, 0, 0};
    }
    return {false, s.axis, double(s.change) / 260};
}

} // namespace knobturn
