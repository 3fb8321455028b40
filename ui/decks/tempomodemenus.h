// The menus of the tempo modes: the types a set-up can take and the
// factory presets of a type.
#pragma once

#include <cstdint>

class DMenu;
class tempoModeSetup;
class tempomodefactorypresets;

namespace tempomodemenus {

// One item per registered type, in type order (the item's position is the
// type number), the type in effect checked: the master set-up's while the
// master tempo control is on, else the set-up's.
void addtoMenu(const tempoModeSetup& setup, DMenu& menu);
// One item per preset of the type (its display name, an empty tag).
void addtomenu(const tempomodefactorypresets& presets, DMenu& menu, std::int64_t type);

} // namespace tempomodemenus
