// The audio set-up as the sound system's start asks for it: the device
// lists of the last listing shown through the windows in force
// (base/dialogs/dialogwindows.h; the drawn window is ui/kit/dialogs/
// audiosetupdialog.h) and, when the user confirms, the chosen master,
// headphone and input devices and the channel pairs stored in amo.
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

// The confirmed choices into amo: a device chosen by its position in the
// list (a copy; a position outside the list leaves the value as it was) and
// the channel pairs.
inline void Apply(const AudioSetupWindow& window)
{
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

// The record of the bridge's device lists, as the window shows them.
inline AudioSetupWindow Record()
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
    return window;
}

inline void ShowModal()
{
    AudioSetupWindow window = Record();
    Windows().RunAudioSetup(window);
    Apply(window);
}

} // namespace AudioSetupWin
