// The microphone input of the main sound system: on and off with a fade-out
// before it stops, recording it into the caller's memory, and the mono
// microphone.
#include "model/bridge/amo.h"

#include "platform/clock.h"
#include "platform/doevents.h"
#include "platform/memoryblock.h"
#include "platform/softlib.h"
#include "vorta.h"

namespace amo {

namespace {

constexpr std::int64_t fadeTicks = 40; // the longest wait for the fade-out

} // namespace

void MicStart(bool noSound)
{
    if (IsMic) {
        MicStop();
        return;
    }
    SC* main = syshap[0];
    if (main == nullptr)
        return;
    IsMic = VORTA(SoundSystem_MicStart)(main, noSound) != 0;
    ismicnosound = noSound;
}

void MicStop()
{
    SC* main = syshap[0];
    if (main == nullptr || !IsMic)
        return;
    VORTA(SoundSystem_MicFadeOutBeforeStop)(main);
    const std::int64_t start = platform::Ticks();
    for (;;) {
        platform::DoEvents();
        if (platform::Ticks() - start > fadeTicks)
            break;
        if (VORTA(SoundSystem_MicGetFadeOutRemaining)(main) == 1)
            break;
    }
    VORTA(SoundSystem_MicStop)(main);
    ismicnosound = false;
    IsMic = false;
}

void MicToFileStart(const platform::Ref<platform::MemoryBlock>& block, std::int64_t capacity)
{
    SC* main = syshap[0];
    if (main == nullptr)
        return;
    VORTA(SoundSystem_MicToMemoryStart)(main, reinterpret_cast<short*>(block->Data()), int(capacity));
    MicToFileStarted = true;
}

std::int64_t MicToFilePosition()
{
    if (!MicToFileStarted || syshap[0] == nullptr)
        return 0;
    return VORTA(SoundSystem_MicToMemoryGetPosition)(syshap[0]);
}

std::int64_t MicToFileStop()
{
    if (!MicToFileStarted || syshap[0] == nullptr)
        return 0;
    MicToFileStarted = false;
    return VORTA(SoundSystem_MicToMemoryStop)(syshap[0]);
}

void SetMonoMic(bool value)
{
    monomicval = value;
    if (SC* main = syshap[0])
        VORTA(SoundSystem_SetMonoMic)(main, value);
}

} // namespace amo
