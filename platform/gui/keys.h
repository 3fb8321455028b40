// Keys as the program knows them: a key press is a text whose first
// character carries the Mac character code of the key (Return 13, keypad
// Enter 3, Escape 27, Tab 9, Backspace 8, Delete 127, Home 1, End 4, Page Up
// 11, Page Down 12, arrows left, right, up, down 28 to 31); any other key is
// the character it types. With Command (Ctrl) or Control (Meta) held, a
// letter is the letter itself ("a" for Ctrl+A, not the control character).
// Stored shortcuts name keys by their Mac virtual key codes.
#pragma once

#include <QString>

class QKeyEvent;

namespace platform::keys {

// The key text of a press or release; empty for a key that types nothing
// (a modifier alone, a function key).
QString Text(const QKeyEvent& event);
QString Text(int qtKey, Qt::KeyboardModifiers modifiers, const QString& typed);

// The Mac virtual key code of a Qt key (keypad keys with KeypadModifier);
// -1 for a key that has none. Caps Lock is 57.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

constexpr int CapsLockKeyCode = 57;

// The character codes of the arrow keys.
constexpr int LeftArrow = 28;
constexpr int RightArrow = 29;
constexpr int UpArrow = 30;
constexpr int DownArrow = 31;

} // namespace platform::keys
