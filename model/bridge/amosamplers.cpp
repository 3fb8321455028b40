// Where the samplers play (main output or headphones), their side-chain
// switches, holding back the entries' sample players during an export, and
// the reduced mode of the sound systems.
#include "model/bridge/amo.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/audiomodule.h"
#include "platform/checked.h"
#include "platform/softlib.h"
#include "vorta.h"

namespace amo {

void SetSamplerHeadphones(std::int64_t bank, bool on)
{
    SC* main = syshap[0];
    SC* headphones = syshap[1];
    if (headphones != nullptr) {
        if (main != nullptr)
            VORTA(SoundSystem_SetSamplerEnabled)(main, int(bank), !on);
        VORTA(SoundSystem_SetSamplerEnabled)(headphones, int(bank), on);
        return;
    }
    if (main == nullptr)
        return;
    // On one device with four channels the sampler plays where its switch
    // says; on two channels it stays on the main output.
    VORTA(SoundSystem_SetSamplerEnabled)(main, int(bank), ChannelCount() == 4 ? !on : true);
}

void SetSamplerSideChain(std::int64_t bank, bool on)
{
    platform::At(samplersidechainval, bank) = on;
    if (SC* main = syshap[0])
        VORTA(SoundSystem_SetSamplerSideChain)(main, int(bank), on);
}

void smpPlayDis(bool disable) { AudioModule::SC_setInt(0, 13, disable ? 1 : 0, 0); }

void SCReduced()
{
    for (SC* system : syshap) {
        if (system != nullptr)
            VORTA(SoundSystem_SetReduced)(system, Globals::reducedmode);
    }
}

} // namespace amo
