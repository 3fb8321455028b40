// The drawn bar menus copied into the platform menu bar model: each menu
// handed over by the in-window menu bar fills the model's menu named after
// its title (blanks removed, then "Menu": "Main List" fills "MainListMenu")
// with one platform item per entry, carrying the entry's text, enabled
// state, check mark, keyboard shortcut and submenu.
#pragma once

#include "platform/ref.h"

#include <QString>

class DMenu;
namespace platform {
class MenuBar;
}

namespace menubarmirror {

// The model's menu name for a drawn menu's title.
QString MenuName(const QString& title);

// Copies the menu into the model's menu for that title (made, in the bar's
// order, when there is none), captioned "&" and the title: its items are
// made anew as DmenuItemOSX (each choice goes to the front window, see
// there) unless it already holds mirrored items, as many as the entries,
// which are then rewritten in place. Writes the model's menu and items into
// the menu's parentmenu and parentchild. Nothing for no menu.
void Copy(platform::MenuBar& bar, const QString& title, const platform::Ref<DMenu>& menu);

// Qt's portable shortcut text of an entry's shortcut ("Ctrl+Shift+S" for
// Command and Shift on S): Command is Ctrl, Control is Meta, Option is Alt.
// Empty for an entry without one.
QString PortableShortcut(bool command, bool control, bool option, bool shift, const QString& key);

} // namespace menubarmirror
