// Two small values of the application: an audio device as the engine lists
// it, and a colour with a name.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

// An audio device, output or input. A device is recognised again among the
// listed ones by its name and index together: the index numbers the devices
// of one name within one listing and one direction, from 0.
class Device : public platform::Object {
public:
    // Tags the input form of the counting constructor.
    struct Input {};

    // An input device, numbered among the inputs of its name
    // (Devices::InputDeviceDict, which must exist).
    Device(const QString& name, Input, std::int64_t hardwareIndex, std::int64_t channels);
    // An output device, numbered among the outputs of its name
    // (Devices::DeviceDict, which must exist).
    Device(const QString& name, std::int64_t hardwareIndex, std::int64_t channels);
    // The four fields as given; no counter is touched.
    Device(const QString& name, std::int64_t index, std::int64_t hardwareIndex, std::int64_t channels)
        : Name(name), Index(index), HardwareIndex(hardwareIndex), channelcount(channels)
    {
    }

    platform::Ref<Device> Duplicate() const;

    QString Name;
    std::int64_t Index = 0;
    // The device's position in the engine's list at the time of listing.
    std::int64_t HardwareIndex = 0;
    // Output channels; 0 for inputs and for devices read from a record.
    std::int64_t channelcount = 0;
};

class ColorStore : public platform::Object {
public:
    ColorStore(const QString& name, platform::Color value) : Name(name), Value(value) {}

    QString Name;
    platform::Color Value;
};
