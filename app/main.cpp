// Zembrio's entry point. Until the start-up chain exists it checks the engine:
// binds it, lists the output devices and ends it.

#include <cstdio>

#include "platform/softlib.h"
#include "vorta.h"

int main()
{
    try {
        int error = VORTA(System_Init)();
        if (error != 0)
            std::fprintf(stderr, "Zembrio: the audio device layer did not start (error %d)\n", error);
        int count = VORTA(System_GetNumDevices)();
        std::printf("Output devices:\n");
        int listed = 0;
        for (int device = 0; device < count; ++device) {
            const char* name = VORTA(System_GetOutputDeviceName)(device);
            if (*name == '\0')
                continue;
            std::printf("  %d: %s (%d output channels)\n", device, name,
                        VORTA(System_GetOutputDeviceChannelCount)(device));
            ++listed;
        }
        if (listed == 0)
            std::printf("  (none)\n");
        VORTA(System_Close)();
        return 0;
    } catch (const platform::FunctionNotFoundException& e) {
        std::fprintf(stderr, "Zembrio: %s\n", e.what());
        return 1;
    }
}
