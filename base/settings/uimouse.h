// The drawn-pointer settings: seven integers filled when the settings are
// applied, element 0 the setting "ui mouse" (1: the program draws its own
// pointer), 1 to 4 the input offsets, 5 the pass counter of the pointer
// drawing; and the pointer picture built from the skin when the settings are
// applied. While the pointer is drawn, the drawn menus hit-test rows without
// regard to the pointer's x.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <vector>

class Pocture;

namespace prefmo {

inline std::vector<std::int64_t> uimousev = std::vector<std::int64_t>(7, 0);
// The pointer picture with its mask; nothing until the settings give one.
inline platform::Ref<Pocture> uimousep;
// An alternative pointer position the developers' pointer tool stores.
inline std::int64_t uialt_x = 0;
inline std::int64_t uialt_y = 0;

} // namespace prefmo
