// How a shortcut's key is shown: the key's display text from its Mac
// virtual key code ("A" to "Z", "0" to "9", "N0" to "N9" on the keypad,
// "Return", "Enter", "Left" ...; the keyboard's own name for the rest),
// and the one-character signs of the four modifier keys.
#pragma once

#include "base/values/keyshortcutcontainer.h"

#include <QString>

namespace Globals {

QString GetCharCommand();
QString GetCommandKeyChar();
QString GetCharShift();
QString GetCharAlt();
QString GetCharControl();

// The display text of the shortcut's key; unless nameOnly, preceded by
// "Ctrl+", "Alt+", "Shift+" and the Command sign with a blank, each only
// when its modifier is set ("Ctrl+Alt+Shift+⌘ A").
QString KeyChar(const KeyShortcutContainer& key, bool nameOnly);

} // namespace Globals
