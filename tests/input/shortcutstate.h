// The shortcut groups and their keyed sets are module state: a test that
// fills them empties them again at its end.
#pragma once

#include "input/shortcuts/shortcutgroups.h"
#include "input/keys/keybmod.h"

namespace inputtest {

inline void resetShortcutState()
{
    keybmod::ksdi.clear();
    keybmod::ksdi_user.clear();
    keybmod::ksd1 = nullptr;
    keybmod::ksd1_user = nullptr;
    keybmod::curShGroup = 0;
    keybmod::deckselectkeybactive = 0;
}

} // namespace inputtest
