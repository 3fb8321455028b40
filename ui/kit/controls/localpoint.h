// A point of a canvas or a container in one control's own coordinates: the
// offset from the control's corner, unzoomed where the control's positions
// are zoomed; and whether a point lies on a rectangle or on a control.
#pragma once

#include "platform/numbers.h"
#include "ui/kit/controls/sc.h"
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

// Whether (x, y) lies on the rectangle, edges included.
inline bool holds(std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h, std::int64_t x, std::int64_t y)
{
    return l <= x && x <= l + w && t <= y && y <= t + h;
}

// Whether (x, y) lies on the control's outer rectangle, edges included.
inline bool holds(const sc& control, std::int64_t x, std::int64_t y)
{
    return holds(control.lefout(), control.toppout(), control.widout(), control.heiout(), x, y);
}
