// The master adjust panel's tempo state: whether the master tempo control is
// on, the master tempo-mode set-up, which is then in effect on every deck,
// and the master tempo and rate.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class tempoModeSetup;

namespace mainadjustmodule {

// 1 while the master tempo control is on.
inline std::int64_t tempo_enabled = 0;
// The master set-up; nothing until the panel starts.
inline platform::Ref<tempoModeSetup> tempo_preset;
// The master tempo and rate factors (1 = unchanged), multiplied into every
// deck's output tempo while the master tempo control is on.
inline double tempov = 1;
inline double ratev = 1;
// The master pitch shift.
inline double pitchv = 0;

} // namespace mainadjustmodule
