// The menu of the colour codes that mark songs: "None", a separator, then
// one item per code in use, named after the code, with a box of its colour
// as icon. The caller names the menu.
#pragma once

#include "platform/ref.h"

class DMenu;

namespace ColorCodeModule {

platform::Ref<DMenu> GetColorCodeMenu();

} // namespace ColorCodeModule
