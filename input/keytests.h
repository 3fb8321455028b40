// Key names and codes: tests on a key as a key-down event hands it over (a
// text whose first character carries the Mac character code: Return 13,
// keypad Enter 3, Escape 27, Backspace 8, arrows left, right, up, down 28
// to 31), the Command-key edit verbs, and the Mac virtual key code of a key
// name of the shortcut declarations. The modifier keys held now come with
// them.
#pragma once

#include "base/system/keyboardstate.h"
#include "input/keys/modifierkeys.h"
#include "platform/gui/keys.h"

#include <QString>

#include <cstdint>

namespace Globals {

// The code of the key's first character; -1 for an empty key.
inline int KeyCharCode(const QString& key) { return key.isEmpty() ? -1 : key.at(0).unicode(); }

// Only the first character counts.
bool IsReturn(const QString& key);
bool IsEnter(const QString& key);
bool IsEnterOrReturn(const QString& key);
bool IsEsc(const QString& key);
bool IsBackSpace(const QString& key);
bool IsLeftArrow(const QString& key);
bool IsRightArrow(const QString& key);
bool IsUpArrow(const QString& key);
bool IsDownArrow(const QString& key);

} // namespace Globals

namespace MoreGlobals {

// The key is that one letter in either case and Command is held (other
// modifiers do not matter).
bool IsCopyMenu(const QString& key);
bool IsPasteMenu(const QString& key);
bool IsSelectAll(const QString& key);

// The virtual key code of a key name, letter case ignored: "A" to "Z", "0"
// to "9", the keypad digits "N0" to "N9", "=", "-", "'" (the grave-accent
// key), "/", ".", ",", "tab", "space", "leftarrow", "rightarrow", "uparrow",
// "downarrow", "return", "enter" (keypad) and "backspace"; also the typed
// blank " " for the space bar. 0 for any other name (also the code of A).
std::int64_t CharToKeyCode(const QString& name);

} // namespace MoreGlobals
