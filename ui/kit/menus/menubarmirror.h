// The drawn bar menus copied into the platform menu bar model: each menu
// handed over by the in-window menu bar fills the model's menu named after
// its title (blanks removed, then "Menu": "Main List" fills "MainListMenu")
// with one platform item per entry, carrying the entry's text, enabled
// state, check mark and key equivalent. Submenus are not copied: an entry
// with one is a plain item, whose choice is the entry itself.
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
// order, when there is none). A menu mirrored for the first time, or whose
// native item count no longer matches its entries, is rebuilt: the native
// menu is captioned "&" and the title (after the interface-text
// replacements), loses all its items, whatever made them, and gets one new
// DmenuItemOSX per entry (each choice goes to the front window, see there);
// a rebuild of the Edit menu records its Copy, Paste and Select All items
// for the window base. Otherwise the native items are rewritten in place and
// the caption stays. The menu's parentmenu and parentchild hold the native
// menu and items. Nothing for no menu.
void Copy(platform::MenuBar& bar, const QString& title, const platform::Ref<DMenu>& menu);

// The key equivalent text of an entry's shortcut: "Cmd+" and the key, after
// "Ctrl+" for Control, after "Shft+" for Shift, after "Optn" (no plus sign)
// for Option, in that order: "OptnShft+Cmd+K". Empty for no key and for a
// binding without Command, which has no key equivalent.
QString KeyEquivalentText(const QString& key, bool command, bool control, bool shift, bool option);

// Qt's portable key sequence for a key equivalent text: Command is Ctrl,
// Control is Meta, Option is Alt ("OptnShft+Cmd+K" gives "Ctrl+Alt+Shift+K").
// Empty for an empty text or one without "Cmd+" and a key.
QString KeySequenceText(const QString& keyEquivalent);

// Qt's portable shortcut text of an entry's shortcut ("Ctrl+Shift+S" for
// Command and Shift on S): Command is Ctrl, Control is Meta, Option is Alt.
// Empty for an entry without one.
QString PortableShortcut(bool command, bool control, bool option, bool shift, const QString& key);

} // namespace menubarmirror
