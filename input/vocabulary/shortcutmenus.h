// What the shortcut vocabulary needs of the menu bar: a named menu's
// state-independent item list, whose items it registers as shortcuts. The
// interface installs its menu catalogue (ui/settings/menucatalogue.h) at the
// program's start; until then no menu is found and no menu item is
// registered.
#pragma once

#include "platform/ref.h"

class DMenu;
class QString;

namespace vocabulary {

using ShortcutMenuSource = platform::Ref<DMenu> (*)(const QString& name);

// The menu of that name, or nothing while no catalogue is installed.
platform::Ref<DMenu> shortcutMenu(const QString& name);
// Installs the catalogue; none takes it away.
void setShortcutMenus(ShortcutMenuSource source);

} // namespace vocabulary
