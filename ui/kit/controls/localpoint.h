// A point of a canvas or a container in one control's own coordinates: the
// offset from the control's corner, unzoomed where the control's positions
// are zoomed.
#pragma once

#include "platform/numbers.h"
#include "ui/kit/skin/progrophics.h"

#include <cstdint>

inline std::int64_t unzoomed(std::int64_t v) { return platform::Trunc(ProGrophics::noGUIZoom(double(v))); }

struct LocalPoint {
    std::int64_t x, y;
};

inline LocalPoint localPoint(std::int64_t x, std::int64_t y, std::int64_t left, std::int64_t top, bool zoomed)
{
    if (zoomed)
        return {unzoomed(x - left), unzoomed(y - top)};
    return {x - left, y - top};
}
