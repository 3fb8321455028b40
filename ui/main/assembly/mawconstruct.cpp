// The main window's construction in one call: the window step, then the
// four stages that build and wire every panel, deck player and list.
#include "ui/main/maw.h"

#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenubar.h"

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
        // The window step prepared the canvas before any device existed; the
        // canvas's construction in the third stage, once every device is
        // made, is the one whose adders event registers them.
        registeringDevices = true;
        ConstructStage1();
        ConstructStage2();
        ConstructStage3();
        registeringDevices = false;
        ConstructStage4();
        HidePanelsUntilPlaced();
    } catch (...) {
        // What was built stays built, but the window is not constructed: the
        // last stage sets Constructed only when everything before it went
        // through, and no refresh may reach a half-built window. The failure
        // goes on to the caller unchanged.
        registeringDevices = false;
        RemoveRefreshHook();
        throw;
    }
}

void maw::HidePanelsUntilPlaced()
{
    // Every panel stands at its construction position, the top left corner,
    // until the layout pass places it and shows those the current tab uses;
    // meanwhile only the menu bar shows, so that no panel covers it.
    if (!interf)
        return;
    for (const platform::Ref<sc>& control : interf->Controls)
        if (control && control != platform::Ref<sc>(mawMenuBar))
            control->s_visible(false, false);
}
