/*
 * Holds the two shared name counters, outputs apart from inputs.
 */
#include "base/system/devices.h"

namespace Devices {

platform::Ref<platform::Dictionary> DeviceDict;
platform::Ref<platform::Dictionary> InputDeviceDict;

} // namespace Devices
