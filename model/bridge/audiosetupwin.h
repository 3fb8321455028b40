// The audio set-up window, as far as the program has it yet: it shows the
// device lists of the last listing through the windows in force
// (base/dialogs/dialogwindows.h) and, when the user confirms, stores the chosen
// master, headphone and input devices and the channel pairs in amo. The
// drawn window comes with the set-up windows.
#pragma once

#include "base/dialogs/dialogwindows.h"
#include "base/system/device.h"
#include "model/bridge/amo.h"
#include "platform/checked.h"

namespace AudioSetupWin {

// Opened after a failed start of the sound system (then confirming only
// closes it).
inline bool bBadDriver = false;

inline void Construct(bool badDriver) { bBadDriver = badDriver; }

inline void ShowModal()
{
    AudioSetupWindow window;
    window.badDriver = bBadDriver;
    for (const platform::Ref<Device>& device : amo::OutputDevice)
        window.outputs.append(device->Name);
    for (const platform::Ref<Device>& device : amo::InputDevice)
        window.inputs.append(device->Name);
    if (!amo::OutputDevice.isEmpty()) {
        window.output = amo::CurrentOutputIndex;
        window.cueOutput = amo::CurrentCueOutputIndex;
    }
    window.input = amo::InputDevice.isEmpty() ? -1 : amo::CurrentInputIndex;
    window.mainChannels = amo::MainChannelAssignment;
    window.cueChannels = amo::CueChannelAssignment;
    Windows().RunAudioSetup(window);
    if (!window.confirmed)
        return;
    const auto chosen = [](const QList<platform::Ref<Device>>& list, std::int64_t at) -> platform::Ref<Device> {
        return at >= 0 && at < list.size() ? platform::At(list, at)->Duplicate() : nullptr;
    };
    if (platform::Ref<Device> output = chosen(amo::OutputDevice, window.output))
        amo::CurrentOutput = output;
    if (platform::Ref<Device> cue = chosen(amo::OutputDevice, window.cueOutput))
        amo::CurrentCueOutput = cue;
    if (platform::Ref<Device> input = chosen(amo::InputDevice, window.input))
        amo::CurrentInput = input;
    amo::MainChannelAssignment = window.mainChannels;
    amo::CueChannelAssignment = window.cueChannels;
}

} // namespace AudioSetupWin
