/*
 * Looks up a menu's items through one program-wide function pointer, and finds nothing while that
 * pointer is null.
 */
#include "input/vocabulary/shortcutmenus.h"

namespace vocabulary {

namespace {

ShortcutMenuSource installedMenus = nullptr;

} // namespace

std::optional<ShortcutMenu> shortcutMenu(const QString& name)
{
    return installedMenus ? installedMenus(name) : std::nullopt;
}

void setShortcutMenus(ShortcutMenuSource source) { installedMenus = source; }

} // namespace vocabulary
