// The placement edit mode: while it is on, the devices of the main window's
// canvas can be rearranged. A rubber band dragged over a container (while
// "Multiselect" is on) selects the devices inside it, and the palette's
// direction buttons move that selection. Edits change the devices in memory
// only; nothing is written to the stored placements or any other file. The
// mode flag itself is the skin manager's (imageModul::devPlacementMode).
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class sc;
class scContainer;

namespace devplacementmod {

// Set from the palette's "Clear devplacements for sccontainer" box; nothing
// reads it.
extern bool cleardevplacementsonmouseclick;
// True from the palette's open to its close.
extern bool devplacementfloatingvisib;
// The rubber band is on; set from the palette's "Multiselect" box.
extern bool devplacement_multiselect;
// The band's first corner (nothing moves it from 0, 0) and its second: the
// pointer of the latest drag, in the coordinates of the container dragged
// over.
extern std::int64_t devplacement_multiselect_x;
extern std::int64_t devplacement_multiselect_y;
extern std::int64_t devplacement_multiselect_x2;
extern std::int64_t devplacement_multiselect_y2;
// The selection, in the order of the container's children.
extern std::vector<platform::Ref<sc>> devplacement_multiselect_arr;

// The plain modal message box; tests put their own here.
extern void (*plainMessage)(const QString& text);

// Switches the mode on or off: refused with "guizoom not 1.0! cancel" unless
// the interface zoom is exactly 1; otherwise sets the flag, brings up the
// palette (made when there is none; "Resume" on, "Enable" off) and repaints
// the main window's whole canvas.
void devplacementmode_set(bool on);
// Selects the container's children on its current page that lie wholly
// inside the band (edges included).
void multiselect(const platform::Ref<scContainer>& container);
// Moves every selected device by the steps (right and down positive) and
// repaints the canvas of the first one; nothing when the selection is empty.
void multiselect_modify(std::int64_t dx, std::int64_t dy);

} // namespace devplacementmod
