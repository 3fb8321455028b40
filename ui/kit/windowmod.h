// The screen that the program's windows use, and keeping windows on it.
#pragma once

class QWidget;

#include <functional>
#include <vector>

namespace windowmod {

// A screen's frame and the part of it that windows may use, in pixels.
struct Screen {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int availableLeft = 0;
    int availableTop = 0;
    int availableWidth = 0;
    int availableHeight = 0;
};

// The second screen when the secondary-screen option is on and there are at
// least two, else the first. MissingObjectException without a screen.
Screen CurrentScreen();
// The main screen: the first, whatever the secondary-screen option says.
// MissingObjectException without a screen.
Screen MainScreen();

// Whether windows go to the second screen when there is one.
extern bool useSecondaryScreen;

// Where CurrentScreen takes the screens from, the first screen first: the
// windowing system's screens unless replaced (tests set fixed screens); an
// empty function restores the system's.
using ScreenSource = std::function<std::vector<Screen>()>;
void SetScreenSource(ScreenSource source);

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
