// Which entries of the main playlist belong on the two main decks: the
// current entry on the now-playing deck and the next one on the other deck,
// counted over the song entries from the list's current position and
// passing over every entry whose file failed and has not changed since, so
// that one bad file does not stop the mix.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <unordered_set>

class plit;
class songListsc;

namespace automix {

// Entries a caller has given up on for the moment, besides the failed files.
using PassedEntries = std::unordered_set<const plit*>;

// Song-entry positions counted from the list's current one; -1 for none.
struct DeckPositions {
    std::int64_t now = -1;  // the entry for the now-playing deck
    std::int64_t next = -1; // the entry for the other deck, after it
};

// The first playable position at or after `from`, or -1.
std::int64_t playableFrom(const songListsc& list, std::int64_t from, const PassedEntries& passed = {});
DeckPositions deckPositions(const songListsc& list, const PassedEntries& passed = {});

// After a hand-over moved the list on by one: where the incoming deck's
// entry stands further down, behind entries that cannot play or behind the
// entry that went out (a list that had ended stays on its last entry), the
// list moves on to it, so that the current position is the entry on air.
void moveOnTo(songListsc& list, const platform::Ref<plit>& incoming, const platform::Ref<plit>& outgoing);

// A list that played to its end stays on its last entry; once entries are
// added below it, the first of them becomes the current entry, so that the
// mix goes on after the last played one instead of playing it again.
void moveOnPastPlayedLast(songListsc& list);

} // namespace automix
