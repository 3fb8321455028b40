// The preset menu of the effect chain panels: "Save", then the chain presets
// of the preset list, either in the three submenus "Replace", "Add to Top"
// and "Add as Last" (form 0, the chain panel) or as direct "Add " entries
// (form 1). Every preset entry's tag is the preset object itself.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class DMenu;
class sc;

namespace effm {

// A new menu "effChainpOpen" (submenus "rep", "ins" and "add"), not yet
// shown, whose choices go to control.
platform::Ref<DMenu> effpresmenu(const platform::Ref<sc>& control, std::int64_t form);

} // namespace effm
