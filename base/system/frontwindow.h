// Finding the window that takes keyboard, shortcut and pointer input: the
// frontmost visible window of the program's own front-to-back list that is
// not floating and not the placement palette.
#pragma once

#include "platform/gui/window.h"

#include <QPointer>

#include <cstdint>

namespace devplacementmod {

// True from the placement palette's open to its close.
inline bool devplacementfloatingvisib = false;
// The palette while it exists; window lookups pass over it while it shows.
inline QPointer<platform::Window> floatingPalette;

} // namespace devplacementmod

namespace Globals {

// Mode 0 is the common form; mode 1 would also skip the small notice window,
// which the program does not have yet. Nothing when every window is skipped.
platform::Window* fwindow(std::int64_t mode);

} // namespace Globals
