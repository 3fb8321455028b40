// The engine bridge's side of the hand-over: the default template's
// transition sample, the engine's closeness to the pending hand-over, the
// offset play of the deck pairs and the mix mode the sound systems follow.
#include "model/amo.h"

#include "vorta.h"
#include "model/mixsettings.h"
#include "model/ppla.h"
#include "platform/memoryblock.h"
#include "platform/softlib.h"
#include "ui/main/mawra.h"

using platform::Ref;

namespace amo {

Ref<platform::MemoryBlock> TransitionSampleData;

void CleatransiSample()
{
    if (SC* system = syshap[0])
        VORTA(SoundSystem_ClearTransitionSample)(system);
}

void LoadTransitionSample(const Ref<platform::MemoryBlock>& data, double gain, double offset)
{
    CleatransiSample();
    SC* system = syshap[0];
    if (!system)
        return;
    // The engine reads the block in place while it plays it.
    TransitionSampleData = platform::New<platform::MemoryBlock>(data->Bytes());
    VORTA(SoundSystem_LoadTransitionSample)
    (system, reinterpret_cast<float*>(TransitionSampleData->Data()), int(TransitionSampleData->Size() / 8),
     float(gain), float(offset));
}

bool IsCloseToTransition(const Ref<ppla>& deck)
{
    SC* system = syshap[0];
    if (!system)
        return false;
    if (deck && deck != mawra::deckPlayer(0) && deck != mawra::deckPlayer(1))
        return false;
    return VORTA(SoundSystem_IsCloseToTransition)(system);
}

void SetOffsetPlayParametes(std::int64_t pair, std::int64_t a, std::int64_t b, std::int64_t c)
{
    for (SC* system : syshap) {
        if (!system)
            continue;
        if (Globals::mmoAS())
            VORTA(SoundSystem_ClearOffsetPlayParameters)(system, int(pair));
        else
            VORTA(SoundSystem_SetOffsetPlayParameters)(system, int(pair), int(a), int(b), int(c), 0);
    }
}

} // namespace amo

namespace AudioModule {

void setMode(std::int64_t mode)
{
    for (SC* system : amo::syshap) {
        if (system)
            VORTA(SC_setInt)(system, 0, int(mode), 0);
    }
}

} // namespace AudioModule
