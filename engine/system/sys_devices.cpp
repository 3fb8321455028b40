// Device layer of the engine: start and end of PortAudio and the device list.

#include "vorta.h"

#include <portaudio.h>

namespace {

const PaDeviceInfo* deviceInfo(int device)
{
    // Pa_GetDeviceInfo answers null for an index out of range or before
    // System_Init; the exports then answer with empty values.
    return Pa_GetDeviceInfo(device);
}

} // namespace

VORTA_API int System_Init(void)
{
    return Pa_Initialize();
}

VORTA_API int System_Close(void)
{
    return Pa_Terminate();
}

VORTA_API int System_GetNumDevices(void)
{
    return Pa_GetDeviceCount();
}

VORTA_API const char* System_GetOutputDeviceName(int device)
{
    const PaDeviceInfo* info = deviceInfo(device);
    if (info == nullptr || info->maxOutputChannels < 2 || info->name == nullptr)
        return "";
    return info->name;
}

VORTA_API int System_GetOutputDeviceChannelCount(int device)
{
    const PaDeviceInfo* info = deviceInfo(device);
    return info == nullptr ? 0 : info->maxOutputChannels;
}

VORTA_API const char* System_GetInputDeviceName(int device)
{
    const PaDeviceInfo* info = deviceInfo(device);
    if (info == nullptr || info->maxInputChannels < 1 || info->name == nullptr)
        return "";
    return info->name;
}

VORTA_API bool System_GetOutputDeviceIsAsio(int device)
{
    const PaDeviceInfo* info = deviceInfo(device);
    if (info == nullptr)
        return false;
    const PaHostApiInfo* host = Pa_GetHostApiInfo(info->hostApi);
    return host != nullptr && host->type == paASIO;
}
