// The application launch menu: the application bundles ("*.app" folders)
// in the user's launch folders and one level below them, with the commands
// that add a folder to the list and clear it. Choosing a bundle opens it
// through the desktop's opener (Globals::OpenURL).
#pragma once

#include "platform/ref.h"

#include <cstdint>

class DMenu;

namespace prefmo {

// The menu "applaunch" as the launch folders give it now; an empty list is
// made when there is none.
platform::Ref<DMenu> ApplaunchingMenu();
// Builds the menu and shows it at (x, y) on the main window's canvas.
void Applaunching(std::int64_t x, std::int64_t y);
// Carries out the choice made in the menu (or in one of its submenus).
void ApplaunchingSelect(const platform::Ref<DMenu>& menu);

} // namespace prefmo
