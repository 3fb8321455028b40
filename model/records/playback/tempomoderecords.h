// The tempo-mode set-up record: one tempoModeSetup, its type, name and the
// values of its parameters by name, nested twice in every player state and
// kept for the per-type defaults and the user's presets.
//
//   int32 presence (0 = none), int32 type, then
//   677: name, int32 bypass at idle, int32 set count, per set an int32
//        parameter count and per parameter its name, double and int32
//   676: name, bypass at idle, one parameter count and the parameters of set 0
//   675: as 676 without bypass at idle
//   674: 4 int32 and 20 float values by position, then the name
//   673: 4 int32 and 8 float values by position, then the name
//
// Reading rebuilds the type's parameters at their defaults and gives each
// stored value to the parameter of its name, so a set-up survives changes of
// its type's parameter list.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class bmStream;
class tempoModeSetup;

namespace writers {

inline constexpr std::int64_t tempoModeVersion = 677;
inline constexpr std::int64_t oldestTempoModeVersion = 673;

// A nil set-up writes the presence flag 0 alone.
void WTempoMode(const platform::Ref<bmStream>& stream, const platform::Ref<tempoModeSetup>& setup);
// Versions 675 to 677 are read into the given set-up (a new one when none is
// given) and answer it; 673 and 674 always answer a new set-up and leave the
// given one alone. Nil for a skipped record or one without a set-up. A
// negative stored type, which names no type, reads as type 0 ("AU").
platform::Ref<tempoModeSetup> RTempoMode(const platform::Ref<bmStream>& stream,
                                         const platform::Ref<tempoModeSetup>& setup = nullptr);

} // namespace writers
