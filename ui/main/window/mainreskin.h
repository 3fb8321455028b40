// The main window's re-skin pass: after a skin or colour change (and at
// start-up, once the main window is ready) it sets the skin-wide flags,
// rebuilds a few shared icons, composes the panels' background pictures
// with their display fields and hands them to the panels, and asks the
// panels that keep pictures made from the skin to make them again.
//
// The panel backgrounds are drawn into the pictures the skin cache hands
// out, so every holder of one sees the composed result; the "?" pictures
// come fresh from their files at each lookup. A panel the main window has
// not built yet is skipped, and a background the skin lacks leaves the
// panel's background as it was.
#pragma once

#include "platform/ref.h"

class giffext;

namespace imageModul {

// The sub-menu arrow's shape for the drawn menus to tint: a blank 32-bit
// picture masked by the skin's "submenuicon". None until the first pass.
extern platform::Ref<giffext> submenuiconcolored;

// Runs the pass on the main window's panels, in a fixed order.
void Updatemaw();

} // namespace imageModul
