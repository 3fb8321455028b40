// The main window's handling of a choice in a drawn menu that a pop-up
// button opened: the button's index becomes the chosen row.
#pragma once

#include "platform/ref.h"

class DMenu;

namespace mawmenus {

// When the menu belongs to a pop-up button (its popperra), sets that
// button's listn to the menu's SelectedItem and answers true; false for
// any other menu, which the window's other menu handling then takes.
bool interf_MenuSelection_popup(const platform::Ref<DMenu>& menu);

} // namespace mawmenus
