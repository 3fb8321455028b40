// The main window's side of the transition offset view: which main deck
// plays the current entry, the decks' durations, positions and start times,
// and the arming of the engine's offset play for the main-deck pair.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class OffsetPlaysc;

namespace mawoffsetplay {

// Gives the view's events the main window's answers.
void Connect(const platform::Ref<OffsetPlaysc>& view);
// The main deck that plays the current entry: the only one playing, else 0.
std::int64_t Offset0();
// Arms pair 0: deck k starts at its start time when the other main deck
// reaches the trigger time (seconds; -1 disarms). Both times go to the
// engine in frames of their own deck's sample rate.
void Changed(std::int64_t k, double trigger);

} // namespace mawoffsetplay
