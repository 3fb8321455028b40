// The fade-template menus: the templates of the template list offered in a
// drawn menu, grouped templates gathered into one submenu per group (groups
// sorted by name), and the fade selector's menu, which can offer the
// transition rotation first. A template item's Tag holds its template.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class DMenu;

namespace prefmo {

// Appends the templates to the menu: one item per group with the group's
// submenu, a separator when there was a group, then the ungrouped
// templates, all in list order. noCheck 0 checks the default template's
// item (inside its group's submenu when it has a group); 1 checks nothing.
void addFadTems(DMenu& menu, std::int64_t noCheck);
// A new, unnamed menu: with menuContext 11 and transition rotation on with
// entries, first "Rotation" holding the rotation entries (the current one
// checked), answering the main controls panel; then the templates.
platform::Ref<DMenu> createFadeMenu(std::int64_t noCheck, std::int64_t menuContext);

} // namespace prefmo
