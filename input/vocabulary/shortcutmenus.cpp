#include "input/vocabulary/shortcutmenus.h"

namespace vocabulary {

namespace {

ShortcutMenuSource installed = nullptr;

} // namespace

platform::Ref<DMenu> shortcutMenu(const QString& name) { return installed ? installed(name) : nullptr; }

void setShortcutMenus(ShortcutMenuSource source) { installed = source; }

} // namespace vocabulary
