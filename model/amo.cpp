/*
 * Defines the shared audio settings that amo.h declares, with the values they hold until something
 * else is stored. They are plain globals, which other code can change directly; SetMonoMic and
 * SetSamplerSideChain merely store their argument.
 */
#include "model/amo.h"

#include "platform/checked.h"

namespace amo {

bool SystemCompEnabled = false;
std::array<double, 5> SystemCompValue{};
bool sysmonomix = false;
bool UseExternalMixer = false;
bool monomicval = false;
std::array<bool, 10> samplersidechainval{};

void SetMonoMic(bool value) { monomicval = value; }

void SetSamplerSideChain(int bank, bool on) { platform::At(samplersidechainval, bank) = on; }

void SetLimiterActive(bool) {}

platform::Ref<Device> CurrentOutput;
platform::Ref<Device> CurrentCueOutput;
platform::Ref<Device> CurrentInput;
std::int64_t MainChannelAssignment = 0;
std::int64_t CueChannelAssignment = 0;

} // namespace amo

namespace AudioModule {

bool timestretching = true;
bool HighQualityTimestretch = false;

} // namespace AudioModule
