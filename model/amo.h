// The engine bridge's audio settings as the rest of the program keeps them:
// the master compressor, mono and external-mixer switches, the sampler
// side-chains, and the chosen audio devices with their channel pairs. The
// setters hand a value on to the engine where a sound system runs; the
// program starts none yet, so for now they keep the value.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>

class Device;

namespace amo {

// The master compressor: on, and its five parameters.
extern bool SystemCompEnabled;
extern std::array<double, 5> SystemCompValue;
extern bool sysmonomix;       // the master output mixed to mono
extern bool UseExternalMixer; // external mixer mode
extern bool monomicval;       // mono microphone input
// Side-chain of each of the ten sampler banks.
extern std::array<bool, 10> samplersidechainval;

void SetMonoMic(bool value);
// Bank 0 to 9.
void SetSamplerSideChain(int bank, bool on);
// The master limiter of every running sound system.
void SetLimiterActive(bool on);

// The chosen main (master), headphone (cue) and input devices, nothing
// until chosen or read from the settings; and the channel pair (0 the
// first) the main and headphone outputs use on one multi-channel device.
extern platform::Ref<Device> CurrentOutput;
extern platform::Ref<Device> CurrentCueOutput;
extern platform::Ref<Device> CurrentInput;
extern std::int64_t MainChannelAssignment;
extern std::int64_t CueChannelAssignment;

} // namespace amo

// Time-stretch switches that only the settings carry.
namespace AudioModule {

extern bool timestretching;         // initially true
extern bool HighQualityTimestretch; // nothing sets it

// Hands the mix mode to each running sound system (its integer setting 0).
void setMode(std::int64_t mode);

} // namespace AudioModule

// The engine's sound systems, as the effects model reaches them, and the two
// values with which effects are created.
struct SC;

namespace amo {

// The sample rate of the output sound system; engine effects are made for it.
inline std::int64_t OutputSampleRate = 44100;
// Whether the output is mixed to mono; engine effects are then made for one
// channel.
inline bool sysMonoMixb() { return sysmonomix; }

// The engine's sound systems: 0 the main output system, 1 the cue system
// (the separate headphone output); an element is empty while its system does
// not run.
inline std::array<SC*, 2> syshap{};
// Whether the cue system runs.
inline bool CueSystemAvailable = false;
// The cue system while it runs, else the main system.
inline SC* Previewsyshap() { return CueSystemAvailable ? syshap[1] : syshap[0]; }

} // namespace amo

// The transition sample of the default fade template, and the hand-over the
// engine plays.
class ppla;

namespace platform {
class MemoryBlock;
}

namespace amo {

// The sample bytes the running main sound system plays; kept while it plays
// them.
extern platform::Ref<platform::MemoryBlock> TransitionSampleData;

// Clears the main sound system's transition sample, when it runs.
void CleatransiSample();
// Clears the current sample, then hands a copy of the frames (8 bytes each)
// to the running main sound system with the gain and the start in seconds
// from the fade-out's start.
void LoadTransitionSample(const platform::Ref<platform::MemoryBlock>& data, double gain, double offset);
// Whether the engine is about to play the pending hand-over; false without a
// running sound system or for a deck other than nothing or a main deck.
bool IsCloseToTransition(const platform::Ref<ppla>& deck);
// The offset play of a deck pair on every running sound system: cleared in
// the semi-automatic and automatic modes, else set to the values.
void SetOffsetPlayParametes(std::int64_t pair, std::int64_t a, std::int64_t b, std::int64_t c);

} // namespace amo
