// The real engine with a sound system on the null device, which decoding,
// renders and offline analysis of a composition's parts need, bound for the
// holder's lifetime.
#pragma once

#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "platform/softlib.h"
#include "vorta.h"

namespace comptest {

class EngineSystem {
public:
    EngineSystem()
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        VORTA(System_Init)();
        VORTA(setappname)("zembrio-composition-test");
        filemod::init();
        system = VORTA(SoundSystem_Create)(VORTA(System_GetNumDevices)() + 10, -1, 2, 0, -1, false, false, 512,
                                           int(amo::OutputSampleRate), 1, false, nullptr);
        amo::syshap[0] = system;
        filemod::setsys(1);
    }
    ~EngineSystem()
    {
        filemod::setsys(0);
        amo::syshap = {};
        VORTA(SoundSystem_Close)(system);
        VORTA(SoundSystem_CloseEnd)(system);
        filemod::ClearOld(-1);
        filemod::dispose();
        VORTA(System_Close)();
        platform::SetExecutableDirectory({});
    }
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;

private:
    SC* system = nullptr;
};

} // namespace comptest
