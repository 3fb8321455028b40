// The text sizes of the drawn menus and their row heights: the menu bar and
// its menus use "menubartextsize" (12), every other drawn menu (context
// menus, pop-up lists) "cmenutextsize" (11), both read from the settings at
// each call (the defaults while there is no settings object). A row is the
// list font's text height at that size times 1.2, truncated.
#pragma once

#include <cstdint>

namespace prefmo {

std::int64_t menubartextsize();
std::int64_t contextualmenutextsize();
// The pop-up text size / 11: the scale of pop-up lists and the sources panel.
double contextualMenutextsize_scaling();

// Measured on a 50 x 50 scratch picture in Globals::ListTextFont, and again
// only when the size differs from the one last measured (a change of the
// list font alone does not measure again). The caches start at size 0 with
// row height 0.
std::int64_t menubartextsize_rowheight();
std::int64_t contextualMenutextsize_rowheight();

extern std::int64_t menubartextsize_previous;
extern std::int64_t menubartextsize_rowheight_previous;
extern std::int64_t contextualMenutextsize_previous;
extern std::int64_t contextualMenutextsize_rowheight_previous;

} // namespace prefmo
