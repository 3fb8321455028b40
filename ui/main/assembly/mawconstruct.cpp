// The main window's construction in one call: the window step, then the
// four stages that build and wire every panel, deck player and list.
#include "ui/main/maw.h"

void maw::Construct()
{
    // A window object made bare gets its platform window and its named
    // controls first; the start-up's window already has them.
    if (!window) {
        Layout();
        CreateControls();
    }
    try {
        ConstructWindow();
        ConstructStage1();
        ConstructStage2();
        ConstructStage3();
        ConstructStage4();
    } catch (...) {
        // What was built stays built, but the window is not constructed: the
        // last stage sets Constructed only when everything before it went
        // through, and no refresh may reach a half-built window. The failure
        // goes on to the caller unchanged.
        RemoveRefreshHook();
        throw;
    }
}
