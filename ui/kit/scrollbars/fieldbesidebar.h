// The scroll bar that stands beside a text field: its range follows the
// field's rows, and it sits at the field's right edge, as tall as the field.
#pragma once

#include "ui/kit/scrollbars/zembrioscrollbarsc.h"

#include <algorithm>
#include <cstdint>

namespace fieldbesidebar {

inline void setRange(ZembrioScrollbarsc& bar, std::int64_t visible, std::int64_t total, std::int64_t position)
{
    bar.MaximumTotal(total);
    bar.Maximum(std::max<std::int64_t>(0, total - visible));
    bar.MaximumVisible(double(visible));
    bar.Value(double(position));
}

inline void placeBeside(ZembrioScrollbarsc& bar, std::int64_t left, std::int64_t top, std::int64_t width,
                        std::int64_t height)
{
    bar.lef = left + width;
    bar.topp = top;
    bar.hei = height;
    bar.wid = 18;
}

} // namespace fieldbesidebar
