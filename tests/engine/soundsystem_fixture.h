// Helpers of the sound system tests: the JACK device, thread counts, waits
// and a system without a device stream for driving its callbacks by hand.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "system/sys.h"
#include "tests/support/jackserver.h"
#include "tests/support/waitfor.h"
#include "tests/support/taskcount.h"
#include "vorta.h"

inline bool waitUntil(const std::function<bool()>& done, double seconds)
{
    return testwait::waitFor(done, std::chrono::duration<double>(seconds));
}

// The output device of that name, or -1.
inline int outputDeviceNamed(const std::string& name)
{
    for (int device = 0; device < System_GetNumDevices(); ++device)
        if (System_GetOutputDeviceName(device) == name)
            return device;
    return -1;
}

// The device of the JACK server the test runs against ("system"), or -1.
// Called after System_Init and ZEMBRIO_REQUIRE_JACK; a server that is busy
// may miss the device layer's start, so the layer is started again for up
// to 10 s, which a loaded machine may need.
inline int jackDevice()
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        if (const int device = outputDeviceNamed("system"); device >= 0)
            return device;
        if (std::chrono::steady_clock::now() > until)
            return -1;
        System_Close();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        System_Init();
    }
}

// A sound system of two channels on ALSA's null device, the tests' default
// device, which takes audio as fast as it is rendered; null when the device
// layer lists no default device. After System_Init.
inline SC* nullDeviceSystem()
{
    const int device = outputDeviceNamed("default");
    return device < 0 ? nullptr
                      : SoundSystem_Create(device, -1, 2, 0, -1, false, false, 512, -1, 1, false, nullptr);
}

// A sound system on a device index that does not exist: no stream, but every
// bus, meter and limiter, for calling the callbacks and the pass by hand. Its
// threads are ended so that nothing else touches it.
inline SC* systemWithoutStream(int deviceChannels, int mainChannel, int cueChannel, bool split = false,
                               bool mono = false, int rate = 44100)
{
    SC* sc = SoundSystem_Create(System_GetNumDevices() + 10, -1, deviceChannels, mainChannel, cueChannel, split,
                                false, 512, rate, 0, mono, nullptr);
    sc->joinThreads();
    return sc;
}

inline void endSystem(SC* sc)
{
    SoundSystem_Close(sc);
    SoundSystem_CloseEnd(sc);
}
