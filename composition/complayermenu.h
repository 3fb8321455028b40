// The document verbs of a composition editor's menu and of the main menu's
// "Editor ..." items: new, open, save, save as and the render commands act
// on the document.
#pragma once

#include "composition/complayer.h"
#include "platform/ref.h"

#include <cstdint>

namespace complayermenu {

inline void menunew(const platform::Ref<compLayer>& d) { d->menunew(); }
inline void menuopen(const platform::Ref<compLayer>& d) { d->menuopen(); }
inline void menusave(const platform::Ref<compLayer>& d, std::int64_t mode) { d->menusave(mode); }
// 0 opens the render dialog, 1 renders the current part to a new part.
inline void menurender(const platform::Ref<compLayer>& d, std::int64_t mode) { d->menurender(mode); }

} // namespace complayermenu
