// Finding the window that takes keyboard, shortcut and pointer input: the
// frontmost visible window of the program's own front-to-back list that is
// not floating and not the placement palette.
#pragma once

#include <cstdint>

class windowm;
namespace platform {
class Window;
}

namespace Globals {

// Mode 0 is the common form; mode 1 would also skip the small notice window,
// which the program does not have yet. Nothing when every window is skipped.
platform::Window* fwindow(std::int64_t mode);
// fwindow as the program's window base, or nothing.
windowm* fwindowm(std::int64_t mode);
// Whether the main window is there and is the one fwindow(0) finds.
bool mainWindowInFront();

} // namespace Globals
