// Keeping the program's windows on the screen they use (the screens
// themselves: base/system/screens.h, which this includes).
#pragma once

#include "base/system/screens.h"

class QWidget;

namespace windowmod {

// True while the help window is open.
extern bool helpwinVisible;

// Moves the window to (x, y), its right and bottom edges kept on the current
// screen, then at least 20 pixels from its left and not above its top.
void PositionWindow(QWidget& window, int x, int y);
// Centres the window on the pointer (or puts it at the stored interface
// position when one is in force), below the top 40 pixels, then
// PositionWindow.
void SetWindowCloseToCursor(QWidget& window);
// Keeps the window's size (at least 100 unless the screen is smaller) and
// position within the current screen less the margins.
void windBounds(QWidget& window, int marginX, int marginY);
// Has the main window apply its full-screen state again, on the screen now
// chosen.
void updatescreen();

} // namespace windowmod
