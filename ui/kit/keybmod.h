// The keyboard shortcut module's state shared with the canvases and the
// drawn menus.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

namespace keybmod {

// The tick count of the last Return typed in a window other than the main
// window, 0 for none: the main window's key poller holds back its own key
// handling until more than 29 ticks have passed since it.
inline std::int64_t delayuntilnextmawkeydown = 0;
// 1 while one of the user's bound shortcuts has a name beginning with "Deck
// Selected", else 0; the keyboard shortcuts recompute it when the user's
// shortcuts are cleaned.
inline std::int64_t deckselectkeybactive = 0;

// The keyboard shortcut registry: action name -> KeyShortcutContainer,
// names compared without regard to case; none until the shortcuts are
// loaded. Menu entries look up "__" + menu name + " Menu: " + entry name.
inline platform::Ref<platform::Dictionary> ksd1;

// False for Return (13), Enter (3), Backspace (8) and Escape (27), by the
// key's first character code; true for every other key.
inline bool notcommonmodkey(const QString& key)
{
    const int code = key.isEmpty() ? -1 : key.at(0).unicode();
    return code != 13 && code != 3 && code != 8 && code != 27;
}

} // namespace keybmod
