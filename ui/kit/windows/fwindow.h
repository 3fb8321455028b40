// The window that takes input (base/system/frontwindow.h) as the program's
// window base, and whether it is the main window.
#pragma once

#include "base/system/frontwindow.h"

#include <cstdint>

class windowm;

namespace Globals {

// fwindow as the program's window base, or nothing.
windowm* fwindowm(std::int64_t mode);
// Whether the main window is there and is the one fwindow(0) finds.
bool mainWindowInFront();

} // namespace Globals
