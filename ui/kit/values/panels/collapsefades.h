// The fade levels of the panels' collapse animations, which a collapse
// control starts and the main window's timer runs down.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

namespace tabmodule {

// Device name to the fade level of its collapse animation; made when the
// application opens.
inline platform::Ref<platform::Dictionary> CollapseDeviceFadeDict;

} // namespace tabmodule
