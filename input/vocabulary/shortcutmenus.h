// What the shortcut vocabulary needs of the menu bar: a named menu's
// state-independent item list, whose items it registers as shortcuts. The
// interface installs its menu catalogue (ui/settings/menucatalogue.h) at the
// program's start; until then no menu is found and no menu item is
// registered.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vocabulary {

// A menu as the vocabulary registers it: its name and the texts of its
// top-level items, in order.
struct ShortcutMenu {
    QString name;
    QStringList items;
};

using ShortcutMenuSource = std::optional<ShortcutMenu> (*)(const QString& name);

// The menu of that name, or nothing while no catalogue is installed.
std::optional<ShortcutMenu> shortcutMenu(const QString& name);
// Installs the catalogue; none takes it away.
void setShortcutMenus(ShortcutMenuSource source);

} // namespace vocabulary
