// Records of audio devices and of the factory placements of the interface's
// controls, and the current names of renamed interface panels.
//
// - device, version 667: header; the device's name (counted string, empty
//   for no device); int32 index among the devices of that name.
// - placement list, version 100: header; int32 set count; per set its class
//   name (counted string), an int32 item count and the item records.
// - placement item, versions 100 to 102: header; int32 l, t, w, h; counted
//   string sn; 101 on: int32 vis (1 before), double scal (1.0 before);
//   102: int32 group (0 before).
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <optional>

class bmStream;
class Device;
class devPlacement;
class devPlacementItem;

namespace writers {

// No device is written as the empty name, which reads back as none.
void WDevice(const platform::Ref<bmStream>& stream, const platform::Ref<Device>& device);
// A new device with its name and index (hardware index and channel count 0),
// or none for a refused record or an empty name.
platform::Ref<Device> RDevice(const platform::Ref<bmStream>& stream);

// The placement sets, or none when the record is refused; item records of
// other versions are left out of their set.
std::optional<QList<platform::Ref<devPlacement>>> rDevPlacementArr(const platform::Ref<bmStream>& stream);
platform::Ref<devPlacementItem> rDevPlacementItem(const platform::Ref<bmStream>& stream);

// The current name of an interface panel stored under an older name.
QString renamedDevices(const QString& name);

} // namespace writers
