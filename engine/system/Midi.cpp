// MIDI device functions over PortMidi: list, open, poll one short message,
// send one short message. No state and no thread of the engine's own.

#include <portmidi.h>

#include "vorta.h"

VORTA_API int MIDI_Init(void)
{
    return Pm_Initialize();
}

VORTA_API int MIDI_Close(void)
{
    return Pm_Terminate();
}

VORTA_API int MIDI_GetNumDevices(void)
{
    return Pm_CountDevices();
}

VORTA_API const char* MIDI_GetDeviceName(int device)
{
    // An index PortMidi does not know has no info: an empty name.
    const PmDeviceInfo* info = Pm_GetDeviceInfo(device);
    return info == nullptr || info->name == nullptr ? "" : info->name;
}

VORTA_API bool MIDI_GetDeviceHasOutput(int device)
{
    const PmDeviceInfo* info = Pm_GetDeviceInfo(device);
    return info != nullptr && info->output > 0;
}

VORTA_API bool MIDI_GetDeviceHasInput(int device)
{
    const PmDeviceInfo* info = Pm_GetDeviceInfo(device);
    return info != nullptr && info->input > 0;
}

VORTA_API void* MIDI_OpenInputDevice(int device)
{
    PortMidiStream* stream = nullptr;
    if (Pm_OpenInput(&stream, device, nullptr, 0, nullptr, nullptr) != pmNoError)
        return nullptr;
    return stream;
}

VORTA_API void* MIDI_OpenOutputDevice(int device)
{
    // Latency 0: messages leave at once, without time stamps.
    PortMidiStream* stream = nullptr;
    if (Pm_OpenOutput(&stream, device, nullptr, 1, nullptr, nullptr, 0) != pmNoError)
        return nullptr;
    return stream;
}

VORTA_API int MIDI_CloseDevice(void* stream)
{
    return Pm_Close(stream);
}

VORTA_API bool MIDI_Poll(void* stream, int64_t* status, int64_t* data1, int64_t* data2)
{
    if (Pm_Poll(stream) != pmGotData)
        return false;
    PmEvent event;
    // Only an event PortMidi really delivered is returned: an overflow, any
    // other read error or an empty read leaves the outputs untouched.
    if (Pm_Read(stream, &event, 1) != 1)
        return false;
    *status = Pm_MessageStatus(event.message);
    *data1 = Pm_MessageData1(event.message);
    *data2 = Pm_MessageData2(event.message);
    return true;
}

VORTA_API int MIDI_Write(void* stream, int64_t status, int64_t data1, int64_t data2)
{
    PmEvent event;
    event.message = static_cast<PmMessage>(Pm_Message(status & 0xFF, data1 & 0xFF, data2 & 0xFF));
    event.timestamp = 0;
    return Pm_Write(stream, &event, 1);
}
