// The main playlist at a main deck's place while an automatic mode mixes:
// the now-playing deck's entry is the current (or navigated) one, the other
// deck's the one after it. A user's load onto a main deck in those modes
// loads nothing itself: the entry goes into the main playlist at that place
// and the automatic mix loads it in turn.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <functional>

class plit;
class songListsc;

namespace mainplaylist {

// The place of main player `player`: 0 for the now-playing deck, 1 for the
// other one.
std::int64_t DeckPlace(std::int64_t player);

// The row of the playable entry `n` places after the list's top row, so
// that special entries above it keep their rows; the end of the list when
// there are not that many playable entries.
std::int64_t PlaceRow(const platform::Ref<songListsc>& list, std::int64_t n);

enum class DeckInsert {
    Inserted,
    NoList,         // the main window has no main playlist
    NearTransition, // the transition out of the current entry is close
    AbovePlaying,   // the entry would go above the entry on the air
};

// Puts `entry` itself (not a copy) into the main playlist at the place of
// main player `player`, counted from the navigated entry. Nothing is put in
// while the transition is close and the navigator shows the current one,
// nor above the playing now-playing deck's entry. With `clear` given and
// the deck protection off, the playing deck at that place is cleared
// through it first, so that the new entry takes the deck's turn.
DeckInsert InsertAtDeck(std::int64_t player, const platform::Ref<plit>& entry,
                        const std::function<void(std::int64_t)>& clear);

} // namespace mainplaylist
