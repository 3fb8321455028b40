// The master adjust panel's tempo state: whether the master tempo control is
// on, the master tempo-mode set-up, which is then in effect on every deck,
// and the master tempo, rate and pitch.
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
// The master pitch shift in semitones, added to every deck's while the
// master tempo control is on.
inline double pitchv = 0;

// Sends the master tempo settings to every deck player again, has each deck
// redraw its tempo modifiers and redraws the master adjust and mixer panels
// (ui/decks/mainadjustmodule.cpp).
void updatePlayers(std::int64_t unused);

} // namespace mainadjustmodule
