// How a shortcut's key is shown: the key's display text from its Mac
// virtual key code ("A" to "Z", "0" to "9", "N0" to "N9" on the keypad,
// "Return", "Enter", "Left" ...; the keyboard's own name for the rest),
// and the names of the four modifier keys as this platform's keyboards
// print them: Command "Ctrl+", Shift "Shift+", Option "Alt+", Control
// "Meta+".
#pragma once

#include "base/values/keyshortcutcontainer.h"

#include <QString>

namespace Globals {

QString GetCharCommand();
QString GetCommandKeyChar();
QString GetCharShift();
QString GetCharAlt();
QString GetCharControl();

// The display text of the shortcut's key; unless nameOnly, preceded by the
// Control, Option, Shift and Command names, each only when its modifier is
// set ("Meta+Alt+Shift+Ctrl+A").
QString KeyChar(const KeyShortcutContainer& key, bool nameOnly);

} // namespace Globals
