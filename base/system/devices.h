// The audio device name counters of the current device listing: from a
// device name (letter case aside) to the highest index given to a device of
// that name. Nothing until the engine bridge makes them at start-up.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

namespace Devices {

extern platform::Ref<platform::Dictionary> DeviceDict;
extern platform::Ref<platform::Dictionary> InputDeviceDict;

} // namespace Devices
