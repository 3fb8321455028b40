// The drawn-pointer settings, as far as the program has them yet: seven
// integers filled when the settings are applied, element 0 the setting
// "ui mouse" (1: the program draws its own enlarged pointer). While it is
// on, the drawn menus hit-test rows without regard to the pointer's x.
#pragma once

#include <cstdint>
#include <vector>

namespace prefmo {

inline std::vector<std::int64_t> uimousev = std::vector<std::int64_t>(7, 0);

} // namespace prefmo
