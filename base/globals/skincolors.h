// The skin's colour list: 30 colours read by index, all black until the
// skin start-up file or the skin's "Colors.txt" sets them. Entries 0 to 22
// have fixed roles (ui/kit/skinmanager/skincolours.h names them): 0
// displays, 1 display texts, 2 icons, 3 control backgrounds, 4 to 9 lists,
// 10 to 13 menus, 15 the icon colour, 16 column texts, 17 the window
// background, 18 level meters, 19 and 20 the wave grid, 21 panels without
// a picture, 22 the colour of the recoloured skin copy; 23 to 29 are unused.
#pragma once

#include "platform/color.h"

#include <array>

namespace MoreGlobals {

extern std::array<platform::Color, 30> ListColors;

} // namespace MoreGlobals
