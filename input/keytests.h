// Tests on a key as the program receives it (a text whose first character
// carries the Mac character code) and on the modifier keys held now, and
// the virtual key code of a key name or character.
#pragma once

#include "app/system/keyboardstate.h"
#include "platform/gui/keys.h"

#include <QString>

#include <array>
#include <utility>

namespace Globals {

// The code of the key's first character; -1 for an empty key.
inline int KeyCharCode(const QString& key) { return key.isEmpty() ? -1 : key.at(0).unicode(); }

inline bool IsBackSpace(const QString& key) { return KeyCharCode(key) == 8; }
inline bool IsEnter(const QString& key) { return KeyCharCode(key) == 3; }
inline bool IsEsc(const QString& key) { return KeyCharCode(key) == 27; }
inline bool IsReturn(const QString& key) { return KeyCharCode(key) == 13; }

// Shift and Command (Ctrl here) held now, from the key-state table or the
// state tests put in its place.
inline bool KeyboardShiftKey() { return Keyboard::AsyncShiftKey(); }
inline bool KeyboardCommandKey() { return Keyboard::AsyncCommandKey(); }

} // namespace Globals

namespace MoreGlobals {

// The key in lower case is the letter and Command is held: the edit verbs
// typed as shortcuts.
inline bool IsSelectAll(const QString& key) { return key.toLower() == "a" && Globals::KeyboardCommandKey(); }
inline bool IsPasteMenu(const QString& key) { return key.toLower() == "v" && Globals::KeyboardCommandKey(); }
inline bool IsCopyMenu(const QString& key) { return key.toLower() == "c" && Globals::KeyboardCommandKey(); }

// The virtual key code of a key name or character: "A" to "Z" and "0" to
// "9" in either case, the keypad digits "N0" to "N9", "=", "-", "'", "/",
// ".", ",", "tab", "space", the four arrows ("leftarrow", ...), "return",
// "enter" and "backspace"; 0 for anything else (which is also the code of
// "A").
inline int CharToKeyCode(const QString& name)
{
    const QString n = name.toLower();
    int qtKey = 0;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    if (n.size() == 1 && n.at(0) >= 'a' && n.at(0) <= 'z')
        qtKey = Qt::Key_A + (n.at(0).unicode() - 'a');
    else if (n.size() == 1 && n.at(0).isDigit() && n.at(0).unicode() < 128)
        qtKey = Qt::Key_0 + (n.at(0).unicode() - '0');
    else if (n.size() == 2 && n.at(0) == 'n' && n.at(1) >= '0' && n.at(1) <= '9') {
        qtKey = Qt::Key_0 + (n.at(1).unicode() - '0');
        mods = Qt::KeypadModifier;
    } else {
        static const std::array<std::pair<const char*, int>, 16> named = {{
            {"=", Qt::Key_Equal},
            {"-", Qt::Key_Minus},
            {"'", Qt::Key_Apostrophe},
            {"/", Qt::Key_Slash},
            {".", Qt::Key_Period},
            {",", Qt::Key_Comma},
            {"tab", Qt::Key_Tab},
            {"space", Qt::Key_Space},
            {"leftarrow", Qt::Key_Left},
            {"rightarrow", Qt::Key_Right},
            {"uparrow", Qt::Key_Up},
            {"downarrow", Qt::Key_Down},
            {"return", Qt::Key_Return},
            {"enter", Qt::Key_Enter},
            {"backspace", Qt::Key_Backspace},
            {" ", Qt::Key_Space},
        }};
        for (const auto& [text, key] : named)
            if (n == QLatin1String(text))
                qtKey = key;
        if (qtKey == Qt::Key_Enter)
            mods = Qt::KeypadModifier;
    }
    if (qtKey == 0)
        return 0;
    const int code = platform::keys::VirtualKeyCode(qtKey, mods);
    return code < 0 ? 0 : code;
}

} // namespace MoreGlobals
