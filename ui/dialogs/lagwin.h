// The licence agreement window, as far as the program has it yet: opened by
// the start-up, it is answered "Agree" at once from the event loop, which
// records the acceptance and lets the start-up go on. The drawn window
// comes with the set-up windows.
#pragma once

#include <functional>

namespace lagwin {

// Shows the window for the start-up; agree runs when it is answered.
void ConstructForStartup(std::function<void()> agree);
// Closes the window when it is open.
void Closer();
bool IsOpen();

} // namespace lagwin
