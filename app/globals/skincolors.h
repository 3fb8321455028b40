// The skin's colour list: 22 colours read by index. Until the skin manager
// reads the skin's colours it holds a neutral grey scheme. Entries the
// message windows use: 2 the text of once-texts, 15 the icon colour (other
// message texts), 17 the window background.
#pragma once

#include "platform/color.h"

#include <array>

namespace MoreGlobals {

extern std::array<platform::Color, 22> ListColors;

} // namespace MoreGlobals
