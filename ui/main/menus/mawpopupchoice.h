// The main window's handling of a choice in a drawn menu that a pop-up
// button opened (the button's index becomes the chosen row), and of the
// canvas menus that name no receiver, by their names.
#pragma once

#include "platform/ref.h"

class DMenu;

namespace mawmenus {

// When the menu belongs to a pop-up button (its popperra), sets that
// button's listn to the menu's SelectedItem and answers true; false for
// any other menu, which the window's other menu handling then takes.
bool interf_MenuSelection_popup(const platform::Ref<DMenu>& menu);

// A choice in a drawn menu that names no receiver: the menu in which the
// item was chosen (the submenu when there is one, else the top menu) is
// recognised by its name and handed, with the deck its extra holds, to its
// handler: "synctempo_menu" and "synctempo_menu_SL"; "fadesel", whose chosen
// template becomes the default; the application launch menu "applaunch".
// False for another name.
bool interf_MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& submenu);

} // namespace mawmenus
