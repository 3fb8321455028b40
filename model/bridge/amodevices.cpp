// The audio devices the engine lists, the choice of master, headphone and
// input device among them, and the routing questions the rest of the program
// asks before it talks to a sound system.
#include "model/bridge/amo.h"

#include "base/globals/globalsettings.h"
#include "base/system/device.h"
#include "base/system/devices.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <algorithm>

using platform::Ref;

namespace amo {

namespace {

// Devices are told apart by name (letter case aside, as their numbering) and
// occurrence number, never by the engine index, which may change between
// runs.
bool sameDevice(const Ref<Device>& chosen, const Device& listed)
{
    // The occurrence number keeps two devices of the same name apart. The chosen device is
    // dereferenced, so callers check it for null first.
    return chosen->Name.compare(listed.Name, Qt::CaseInsensitive) == 0 && chosen->Index == listed.Index;
}

// One output choice during the listing: taken by the first device when
// nothing is chosen yet, else by the device it names.
struct OutputChoice {
    // These are references to the module's globals, so a match or fallback changes the current
    // choice at once.
    Ref<Device>& device;
    std::int64_t& internal;
    std::int64_t& position;
    bool matched = false;

    void offer(const Ref<Device>& listed, std::int64_t engineIndex, std::int64_t at)
    {
        // An empty choice takes the first device offered. From then on it is set, so later devices
        // must match it like any stored choice.
        if (device && !sameDevice(device, *listed))
            return;
        internal = engineIndex;
        position = at;
        device = listed->Duplicate();
        matched = true;
    }
    void fallBack(std::int64_t firstEngineIndex)
    {
        if (matched || OutputDevice.isEmpty())
            return;
        internal = firstEngineIndex;
        position = 0;
        device = OutputDevice.first()->Duplicate();
    }
};

} // namespace

void GetOutputs()
{
    OutputDevice.clear();
    const int count = VORTA(System_GetNumDevices)();
    // With no devices the list stays empty, but the earlier choices and their indexes are kept.
    if (count <= 0)
        return;
    OutputChoice master{CurrentOutput, CurrentOutputIndexInternal, CurrentOutputIndex};
    OutputChoice headphones{CurrentCueOutput, CurrentCueOutputIndexInternal, CurrentCueOutputIndex};
    std::int64_t first = -1;
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(VORTA(System_GetOutputDeviceName)(i));
        const std::int64_t channels = VORTA(System_GetOutputDeviceChannelCount)(i);
        if (name.isEmpty())
            continue;
        const auto device = platform::New<Device>(name, i, channels);
        OutputDevice.append(device);
        // Unnamed devices are skipped, so list position and engine index can differ: if only
        // engine devices 1 and 3 have names, they get positions 0 and 1.
        const std::int64_t at = OutputDevice.size() - 1;
        master.offer(device, i, at);
        headphones.offer(device, i, at);
        if (first == -1)
            first = i;
    }
    // Runs after the whole listing, since only then is it known that a chosen device is gone. With
    // an empty list it does nothing, so the -1 in first never becomes an output index.
    master.fallBack(first);
    headphones.fallBack(first);
}

void GetInputs()
{
    InputDevice.clear();
    std::int64_t first = -1;
    bool matched = false;
    const int count = VORTA(System_GetNumDevices)();
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(VORTA(System_GetInputDeviceName)(i));
        if (name.isEmpty())
            continue;
        if (first == -1)
            first = i;
        const auto device = platform::New<Device>(name, Device::Input{}, i, 0);
        InputDevice.append(device);
        if (CurrentInput && sameDevice(CurrentInput, *device)) {
            CurrentInputIndexInternal = i;
            CurrentInputIndex = InputDevice.size() - 1;
            matched = true;
        }
    }
    // Unlike the outputs, CurrentInput itself is left alone: only the indexes move to the first
    // input, so a missing device is found again by a later listing. Without inputs the engine
    // index becomes -1.
    if (!matched) {
        CurrentInputIndexInternal = first;
        CurrentInputIndex = 0;
    }
}

void RestartInput()
{
    // GetInputs needs this dictionary, so it is emptied or created before the listing.
    if (Devices::InputDeviceDict)
        Devices::InputDeviceDict->Clear();
    else
        Devices::InputDeviceDict = platform::New<platform::Dictionary>();
    GetInputs();
    if (SC* main = syshap[0]) {
        // Settings of 0 and 1 both give 0; a setting of 3 gives (3 - 1) * 256 = 512 frames, and
        // for the margin 1024.
        const std::int64_t frames = std::max<std::int64_t>(0, Globals::BufferSize[1] - 1) * 256;
        const std::int64_t margin = std::max<std::int64_t>(0, Globals::BufferSize[2] - 1) * 512;
        VORTA(SoundSystem_StartInput)(main, int(CurrentInputIndexInternal), int(frames), int(margin));
    }
}

std::int64_t ChannelCount()
{
    // Split output needs just one stereo pair, so it overrides the channel assignments.
    if (Globals::IsSplit)
        return 2;
    if (MainChannelAssignment == 0 && CueChannelAssignment == 0)
        return 2;
    if (MainChannelAssignment < 2 && CueChannelAssignment < 2)
        return 4;
    return 0;
}

bool HeadphonesOK()
{
    if (UseExternalMixer)
        return false;
    // Equal assignments put both signals on the same channels, so without a split or a headphone
    // system there is no separate headphone output.
    return CueSystemAvailable || Globals::IsSplit || MainChannelAssignment != CueChannelAssignment;
}

bool Multichannel() { return MainChannelAssignment != 0 || CueChannelAssignment != 0; }

bool sysMonoMixb() { return Globals::IsSplit || sysmonomix; }

std::int64_t sysMonoMixAsChans() { return sysMonoMixb() ? 1 : 2; }

SC* DeckSoundSystemHandleMainPA(std::int64_t) { return syshap[0]; }

// Tests the routing the last completed start took, not the current setting, so a change takes
// effect here only after another start.
SC* DeckSoundSystemHandleCuePA(std::int64_t) { return initUseExternalMixer ? nullptr : syshap[1]; }

// Falls back to the main system, which is null too when nothing runs.
SC* Previewsyshap() { return CueSystemAvailable && syshap[1] != nullptr ? syshap[1] : syshap[0]; }

void* pmbandhandle(std::int64_t number)
{
    return syshap[0] != nullptr ? VORTA(SC_getPtr)(syshap[0], int(number)) : nullptr;
}

void CP_SC_setPtr(std::int64_t kind, std::int64_t extra, void* pointer)
{
    if (syshap[0] != nullptr)
        VORTA(SC_setPtr)(syshap[0], int(kind), int(extra), pointer);
}

} // namespace amo
