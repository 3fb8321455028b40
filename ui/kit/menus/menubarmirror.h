// The drawn bar menus copied into the platform menu bar model: each menu
// handed over by the in-window menu bar becomes the model's menu of its
// title, with the entries' texts, enabled states, check marks, keyboard
// shortcuts and submenus.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <functional>

class DMenu;
namespace platform {
class MenuBar;
}

namespace menubarmirror {

// What a choice in the platform menu does: the drawn menu and the chosen
// entry's index.
using Chosen = std::function<void(const platform::Ref<DMenu>&, std::int64_t)>;

// Copies the menu into the model's menu of that title (made, in the bar's
// title order, when there is none; its items made anew when their number
// differs from the menu's entries) and writes the model's menu and items
// into the menu's parentmenu and parentchild. Nothing for no menu.
void Copy(platform::MenuBar& bar, const QString& title, const platform::Ref<DMenu>& menu, const Chosen& chosen);

// Qt's portable shortcut text of an entry's shortcut ("Ctrl+Shift+S" for
// Command and Shift on S): Command is Ctrl, Control is Meta, Option is Alt.
// Empty for an entry without one.
QString PortableShortcut(bool command, bool control, bool option, bool shift, const QString& key);

} // namespace menubarmirror
