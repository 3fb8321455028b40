// The deck prefixes of key and controller action names ("Deck Left: ",
// "Deck C: " ...) and the split of a name into its deck and its bare action.
#pragma once

#include <QString>

#include <cstdint>

namespace keybmod {

// The prefix of a deck number without its ": ": 0 "Deck Left", 1 "Deck
// Right", 3 "Library Prelisten", 4 "Playlist Prelisten", 5 to 9 "Deck C" to
// "Deck G", 10 to 12 "Deck Editor A" to "Deck Editor C", 13 "Prelisten";
// empty for 2 and any other number.
QString deckPrefix(std::int64_t deck);

// The bare action of a name that addresses the deck: the text after the
// first ": " up to a second one, when the text before it is the deck's
// prefix or, with allowSelected, "Deck Selected"; otherwise empty. Letter
// case is ignored.
QString NoDeckString(const QString& name, std::int64_t deck, bool allowSelected);

} // namespace keybmod
