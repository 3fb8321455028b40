// The placement edit mode's selection, which the kit's containers make
// while a rubber band is dragged over them, and the flags of its palette
// (the palette itself is the main window's, ui/main/editing/).
#pragma once

#include "base/system/frontwindow.h"
#include "platform/gui/window.h"
#include "platform/ref.h"

#include <QPointer>

#include <cstdint>
#include <vector>

class sc;
class scContainer;

namespace devplacementmod {

// Set from the palette's "Clear devplacements for sccontainer" box; nothing
// reads it.
extern bool cleardevplacementsonmouseclick;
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

// Selects the container's children on its current page that lie wholly
// inside the band (edges included).
void multiselect(const platform::Ref<scContainer>& container);
// Moves every selected device by the steps (right and down positive) and
// repaints the canvas of the first one; nothing when the selection is empty.
void multiselect_modify(std::int64_t dx, std::int64_t dy);

} // namespace devplacementmod
