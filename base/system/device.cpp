/*
 * Builds device values, numbering those that share a name through the dictionaries in Devices.
 */
#include "base/system/device.h"

#include "base/system/devices.h"

namespace {

// The next index of the name in the counter, which then holds it.
std::int64_t counted(const platform::Ref<platform::Dictionary>& counter, const QString& name)
{
    // The first device of a name gets 0 and the second 1, as the stored index is the last one
    // given.
    const std::int64_t index = counter->HasKey(name) ? counter->Value(name).IntegerValue() + 1 : 0;
    counter->SetValue(name, index);
    return index;
}

} // namespace

Device::Device(const QString& name, Input, std::int64_t hardwareIndex, std::int64_t channels)
    : Device(name, counted(Devices::InputDeviceDict, name), hardwareIndex, channels)
{
}

Device::Device(const QString& name, std::int64_t hardwareIndex, std::int64_t channels)
    : Device(name, counted(Devices::DeviceDict, name), hardwareIndex, channels)
{
}

platform::Ref<Device> Device::Duplicate() const
{
    // The four-field constructor keeps the index; a counting one would give the copy a new number.
    return platform::New<Device>(Name, Index, HardwareIndex, channelcount);
}
