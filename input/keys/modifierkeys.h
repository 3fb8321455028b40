// The modifier keys held at the moment of the call (Option, Command,
// Control, Shift), and the simulated keys: action names that the key poller
// takes as held with whatever modifiers the keyboard shows.
#pragma once

#include <QString>

namespace Globals {

bool KeyboardAltKey();
bool KeyboardCommandKey();
bool KeyboardControlKey();
bool KeyboardShiftKey();

// Adds the name to Globals::SimulateKeyDict (on) or takes it out (off).
void SimulateKey(const QString& name, bool on);
// Whether the simulated-key set holds the name.
bool IsSimulatedKey(const QString& name);

} // namespace Globals
