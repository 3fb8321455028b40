// Which keys are down now, for code that asks while it works rather than
// in a key event. One table for the whole application, fed by an event
// filter on the application object from every key press and release it
// sees; it empties when the application is deactivated, since the releases
// then go elsewhere. (Qt's own query answers nothing without a window
// system, so the program keeps its own.)
#pragma once

namespace platform::KeyState {

// Installs the event filter once; every canvas and window does so when it
// is made. Needs the application object.
void Install();

// Shift, Option (Alt), Command (Ctrl) and Control (Meta) held now.
bool Shift();
bool Option();
bool Command();
bool Control();
// Whether the key of that Mac virtual key code is down (Caps Lock: 57).
bool IsVirtualKeyDown(int virtualKeyCode);
// Whether the Qt key is down.
bool IsKeyDown(int qtKey);

// Forgets every key.
void Clear();

} // namespace platform::KeyState
