// The menu of the colour codes that mark songs: "None", a separator, then
// one item per code in use, named after the code, with a 32 x 13 swatch of
// its row background as icon. The menu is named "colorcode"; the song
// list's context menu hangs it under "Color" and renames it.
#pragma once

#include "platform/ref.h"

class DMenu;

namespace ColorCodeModule {

platform::Ref<DMenu> GetColorCodeMenu();

} // namespace ColorCodeModule
