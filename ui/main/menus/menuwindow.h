// Opening one of the recorded settings and editor windows from a menu item:
// built with its argument (-1 for none), then shown.
#pragma once

#include "ui/dialogs/recordedwindows.h"

#include <cstdint>

namespace mawmenus {

inline void openWindow(RecordedWindow& window, std::int64_t argument = -1)
{
    window.Construct(argument);
    window.Show();
}

} // namespace mawmenus
