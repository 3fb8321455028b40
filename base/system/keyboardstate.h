// The modifier keys held right now, as the program asks for them while it
// works (not from an event): Shift, Option (Alt), Command (Ctrl on this
// platform) and Control (the Meta key here, so that it stays apart from
// Command). Tests put a state of their own in place of the keyboard's.
#pragma once

#include <QString>

namespace Keyboard {

struct Modifiers {
    bool shift = false;
    bool option = false;
    bool command = false;
    bool control = false;
};

bool AsyncShiftKey();
bool AsyncOptionKey();
bool AsyncCommandKey();
bool AsyncControlKey();

// Whether the key with that Mac virtual key code is down now, from the
// application's key-state table (false for a code outside 0 to 127).
bool AsyncKeyDown(int virtualKeyCode);
// The keyboard's own name of a Mac virtual key code ("Esc", "F1", ...);
// empty for a code outside 0 to 127, "Key " and the number for a code no
// key of this keyboard produces.
QString KeyName(int virtualKeyCode);

// From now on the keys read as the state says; nullptr gives the keyboard
// back. The caller keeps the state alive while it is in force.
void SetInjectedModifiers(const Modifiers* state);

} // namespace Keyboard
