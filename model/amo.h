// The engine bridge, as far as the program has it yet: the engine's sound
// systems as the effects model reaches them, and the two values with which
// effects are created.
#pragma once

#include <array>
#include <cstdint>

struct SC;

namespace amo {

// The sample rate of the output sound system; engine effects are made for it.
inline std::int64_t OutputSampleRate = 44100;
// Whether the output is split or mono mixing is on; engine effects are then
// made for one channel.
inline bool monoMix = false;
inline bool sysMonoMixb() { return monoMix; }

// The engine's sound systems: 0 the main output system, 1 the cue system
// (the separate headphone output); an element is empty while its system does
// not run.
inline std::array<SC*, 2> syshap{};
// Whether the cue system runs.
inline bool CueSystemAvailable = false;
// The cue system while it runs, else the main system.
inline SC* Previewsyshap() { return CueSystemAvailable ? syshap[1] : syshap[0]; }

} // namespace amo
