// Hiding the main window's top-level panels by the pointer: key actions hide
// the panels above, below or around the pointer's row, show them all again
// or go back to the set hidden before the last step. The main window's
// layout pass leaves out every panel in the hidden set (maw::updUItestifhidden).
#pragma once

#include "platform/ref.h"

#include <cstdint>

namespace platform {
class Dictionary;
}

namespace prefmo {

// The hidden panels: key the panel's scid, value true; nothing until first
// used. Not stored: every start shows all panels.
inline platform::Ref<platform::Dictionary> showhidedevicesabovecursordict;
// A copy of the hidden set taken before the last hiding step.
inline platform::Ref<platform::Dictionary> showhidedevicesabovecursordictb;

// type 0: hide the visible panels wholly above the pointer row; 2: wholly
// below it; 3: every visible panel the row does not cross; 1: show all; 4:
// back to the set before the last hiding step. A step that finds nothing
// more to hide shows all panels again (other types behave so too).
void showhidedevicesabovecursor(std::int64_t type);

} // namespace prefmo
