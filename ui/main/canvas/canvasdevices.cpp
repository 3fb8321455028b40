// The main window's devices on its canvas: every panel is registered once,
// in a fixed order, when the canvas is constructed; the layout pass later
// places and shows those the current tab uses.
#include "ui/kit/host/pgui.h"
#include "ui/main/maw.h"

void maw::interf_Open()
{
    // Files of any type dragged onto the canvas arrive as file drops. A
    // window whose canvas is not made yet has none to open.
    if (interf)
        interf->finderDragDrop = true;
}
