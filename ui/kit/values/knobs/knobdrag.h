// The step of a knob drag: the axis along which the pointer has moved
// further from the reference point, and the change along it (moving up
// counts positive). Equal distances give axis 0 and no change.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace knobdrag {

struct Step {
    std::int64_t axis;   // 0 none, 1 horizontal, 2 vertical
    std::int64_t change; // pixels
};

inline Step step(std::int64_t dx, std::int64_t dy)
{
    if (std::llabs(dx) > std::llabs(dy))
        return {1, dx};
    if (std::llabs(dy) > std::llabs(dx))
        return {2, -dy};
    return {0, 0};
}

} // namespace knobdrag
