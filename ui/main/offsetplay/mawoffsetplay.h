// The transition offset view's checks beside the window's own handlers
// (maw::OffsetPlay_*): the decks' content state and the slow pass's checks,
// and a plain binding of a view to the main decks without a window (which
// deck plays the current entry, durations, positions, start times and the
// arming of the main-deck pair).
#pragma once

#include "platform/ref.h"

#include <cstdint>

class OffsetPlaysc;
class ppla;

namespace mawoffsetplay {

// Gives the view's events the main window's answers.
void Connect(const platform::Ref<OffsetPlaysc>& view);
// The main deck that plays the current entry: the only one playing, else 0.
std::int64_t Offset0();
// Arms pair 0: deck k starts at its start time when the other main deck
// reaches the trigger time (seconds; -1 disarms). Both times go to the
// engine in frames of their own deck's sample rate.
void Changed(std::int64_t k, double trigger);
// The content state of the two main decks: 0 when both hold an entry with a
// fully decoded file, 3 while both hold one and a file is still decoding, 1
// otherwise.
std::int64_t ContentState(const platform::Ref<ppla>& deck0, const platform::Ref<ppla>& deck1);
// The view's checks of the slow periodic pass: the coming entry's tempo and
// start time, the preview start, and a fresh Reset once the decks' content
// state changed (a file finished decoding, a deck was emptied).
void SlowPass(const platform::Ref<OffsetPlaysc>& view);

} // namespace mawoffsetplay
