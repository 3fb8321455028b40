// The program-drawn mouse pointer: while the setting "ui mouse" is on, the
// system pointer is hidden over the program's windows, the pointer picture
// is drawn as the overlay of a host canvas, and the canvas's mouse input is
// shifted by the configured offsets, so the interface acts where the drawn
// pointer shows. The values come from base/settings/uimouse.h.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class pgui;

namespace prefmo {

// The offset transform of the canvas input: with "ui mouse" on, x and y move
// by the two horizontal and the two vertical offsets, neither below 0; with
// it off they stay as they are.
void uimouser(std::int64_t& x, std::int64_t& y);

// One pass of the drawn pointer on the canvas (the main window's skin
// canvas; a skinned window in front with a canvas of its own takes its
// place, then without offsets). Nothing while the program is in the
// background or "ui mouse" is off; the pointer waits while another overlay
// (a menu, a drag picture) shows. Every 51st pass gives the system pointer
// away again, since the platform may show it.
void uimouserDraw(const platform::Ref<pgui>& canvas, std::int64_t noOffsets);

} // namespace prefmo
