// The text sizes of the drawn menus and their row heights: the menu bar and
// its menus use "menubartextsize" (12), every other drawn menu (context
// menus, pop-up lists) "cmenutextsize" (11). A row is the list font's text
// height at that size times 1.2, truncated.
#pragma once

#include <cstdint>

namespace prefmo {

// The two sizes as the settings gave them; the defaults until the settings
// pass sets them.
inline std::int64_t menubartextsizev = 12;
inline std::int64_t cmenutextsizev = 11;

inline std::int64_t menubartextsize() { return menubartextsizev; }
inline std::int64_t contextualmenutextsize() { return cmenutextsizev; }
// The context-menu text size / 11.
inline double contextualMenutextsize_scaling() { return double(cmenutextsizev) / 11.0; }

// Measured on a 50 x 50 scratch picture in Globals::ListTextFont, and again
// only when the size changed since the last measuring.
std::int64_t menubartextsize_rowheight();
std::int64_t contextualMenutextsize_rowheight();

} // namespace prefmo
