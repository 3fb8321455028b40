// The screens that the program's windows use: their frames and usable parts,
// and which of them is current.
#pragma once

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
// Every screen, the first (main) screen first; empty without any.
std::vector<Screen> Screens();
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

} // namespace windowmod
