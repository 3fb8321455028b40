// Keeping the display awake: while a hold is in force the screen saver and
// display sleep stay off (org.freedesktop.ScreenSaver's Inhibit on the
// session bus, UnInhibit when the hold ends; nothing without a session bus).
// Tests replace the function that carries a hold out.
#pragma once

#include <functional>

namespace platform::awake {

// Starts (true) or ends (false) the program's hold; a second start while
// one is in force, or an end without one, does nothing.
void Hold(bool on);
// Whether the program holds the display awake.
bool Held();

// What carries a hold out: called with true when it starts, false when it
// ends. An empty function restores the session bus one.
void SetHoldFunction(std::function<void(bool)> function);

} // namespace platform::awake
