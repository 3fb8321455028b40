// The main window's handling of a choice in a drawn menu of its canvas that
// names no receiver: the menu is recognised by its name and the choice
// carried out by the part of the program that owns what the menu is about;
// a menu that a pop-up button opened then sets that button's row.
#pragma once

#include "platform/ref.h"

class DMenu;

namespace mawmenus {

// When the menu belongs to a pop-up button (its popperra), sets that
// button's listn to the menu's SelectedItem and answers true; false for
// any other menu.
bool interf_MenuSelection_popup(const platform::Ref<DMenu>& menu);

// Runs the row of the chosen menu (the submenu when there is one, else the
// top menu), found by its name ignoring letter case; the fade-template rows
// go by the top menu's name. True when a row took the choice; *stop (when
// given) tells whether the row ends the handling before the pop-up step.
bool interf_MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& submenu,
                          bool* stop = nullptr);

} // namespace mawmenus
