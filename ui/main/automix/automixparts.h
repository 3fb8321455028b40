// What the automatic mix's operations reach on every step: the main decks,
// the main playlist and the crossfader, each raising MissingObjectException
// when it is not there, so that a command fails instead of acting on half
// the window.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class cfmixersc;
class maw;
class ppla;
class songListsc;

namespace automix {

// Main deck 0 or 1 (another index raises OutOfRangeException).
platform::Ref<ppla> deck(std::int64_t index);
// The main playlist's list.
platform::Ref<songListsc> mainList();
// The main window once its construction has completed, else nothing: until
// then it has no decks, lists or mixer of its own for the mix to act on.
platform::Ref<maw> builtWindow();
// The crossfader mixer panel.
platform::Ref<cfmixersc> mixer();
// Sets the crossfader (0 deck 0 to 1 deck 1) as a change the mixer acts on.
void setCrossfader(double value);

} // namespace automix
