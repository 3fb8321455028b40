// The modifier keys held right now, as the program asks for them while it
// works (not from an event): Shift, Option (Alt), Command (Ctrl on this
// platform) and Control (the Meta key here, so that it stays apart from
// Command). Tests put a state of their own in place of the keyboard's.
#pragma once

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

// From now on the keys read as the state says; nullptr gives the keyboard
// back. The caller keeps the state alive while it is in force.
void SetInjectedModifiers(const Modifiers* state);

} // namespace Keyboard
