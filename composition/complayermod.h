// The composition editor's module state.
#pragma once

#include "composition/complayerprefs.h"
#include "platform/ref.h"

namespace complayermod {

// The editor's preferences: the metronome's sound file and the silence
// analyzer's settings; made with their initial values before the settings
// are read.
inline platform::Ref<complayerprefs> complayerprefsp;

} // namespace complayermod
