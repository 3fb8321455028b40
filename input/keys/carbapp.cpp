/*
 * Asks the keyboard for the modifier's state on every call and stores nothing in between.
 */
#include "input/keys/carbapp.h"

#include "base/system/keyboardstate.h"

bool carbapp::Alt() const { return Keyboard::AsyncOptionKey(); }

bool carbapp::Command() const { return Keyboard::AsyncCommandKey(); }

bool carbapp::Shift() const { return Keyboard::AsyncShiftKey(); }

bool carbapp::Control() const { return Keyboard::AsyncControlKey(); }
