// The placement edit mode: while it is on, the devices of the main window's
// canvas can be rearranged. A rubber band dragged over a container (while
// "Multiselect" is on) selects the devices inside it, and the palette's
// direction buttons move that selection. Edits change the devices in memory
// only; nothing is written to the stored placements or any other file. The
// mode flag itself is the skin manager's (imageModul::devPlacementMode);
// the selection and its flags are the kit's (devplacementselection.h).
#pragma once

#include "ui/kit/skinmanager/devplacementselection.h"

#include <QString>

namespace devplacementmod {

// The plain modal message box; tests put their own here.
extern void (*plainMessage)(const QString& text);

// Switches the mode on or off: refused with "guizoom not 1.0! cancel" unless
// the interface zoom is exactly 1; otherwise sets the flag, brings up the
// palette (made when there is none; "Resume" on, "Enable" off) and repaints
// the main window's whole canvas.
void devplacementmode_set(bool on);

} // namespace devplacementmod
