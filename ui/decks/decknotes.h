// The notes window of the song loaded on a deck.
#pragma once

class ppla;

namespace deckoptions {

// Shows the notes window of the deck's loaded song, made on first use and
// kept in the deck (ppla::notesw) until the deck unloads; nothing without
// an entry.
void notes(ppla& deck);

} // namespace deckoptions
