// The display test that the key poller and the MIDI dispatcher share.
#include "input/keys/actiondisplay.h"

#include "base/system/frontwindow.h"
#include "input/keys/keybmod.h"

namespace keybmod {

bool forgotwinInFront()
{
    return forgotwinopen && forgotwin != nullptr && forgotwin->window() != nullptr
           && Globals::fwindow(0) == forgotwin->window();
}

} // namespace keybmod
