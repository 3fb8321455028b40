// The main window's auto-pause panel: made with the window, added to its
// canvas as a device, placed by the layout where a tab names "Pauser Mouse", and stepped
// first on every fast pass.
#include "ui/main/maw.h"

#include "model/transitions/playbackoptions.h"
#include "ui/decks/autopause/pausermousesc.h"
#include "ui/kit/host/pgui.h"

using platform::Ref;

void maw::BuildPauserMouse()
{
    auto panel = platform::New<pausermousesc>();
    panel->s_name = QStringLiteral("Pauser Mouse");
    panel->Constructor();
    panel->Construct();
    playbackOptions::ppausermouse = panel;
    // A window built without its construction registers no devices of its
    // own: the panel joins the canvas here, hidden until the layout places
    // it where a tab names its device.
    interf->adder(0, panel, 0, 0, false, false);
    panel->s_visible(false, false);
    panel->isUIDevice(0, true);
}

void maw::FastTimer_PauserMouse()
{
    if (const Ref<pausermousesc>& panel = playbackOptions::ppausermouse)
        panel->timer();
}
