// The deck actions of keys and MIDI buttons: names made of a deck's prefix,
// ": " and the action ("Deck Left: play/pause", "Deck Selected: bendup"),
// over the deck index space 0 to 13 (see decknames.h; 2 is the deck the
// "Selected Deck" keys chose).
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class KeyShortcutContainer;
class ppla;

namespace keybmod {

// The player behind a deck index, nothing where there is none: 0 and 1 the
// main decks as shown, 2 the selected deck (mawra::SwitchDeckKeysv), 3 the
// library's prelisten player, 4 the main playlist's, 5 to 9 decks C to G,
// 10 to 12 the editors' decks, 13 the last prelisten player. resolved
// receives the index actually used (the selected deck's for 2).
platform::Ref<ppla> deckbykeyindex(std::int64_t index, std::int64_t& resolved);

// One deck action that reached its deck.
struct PlayerKeyCall {
    std::int64_t index = -1;    // the deck index the name addressed
    std::int64_t resolved = -1; // the index of the player it acted on
    QString action;             // the action after the deck's prefix
    bool held = false;
};
// The deck actions themselves are not carried out yet: until they are, the
// calls that reach a deck with a player are counted and the last one kept.
inline std::int64_t playerkeysCount = 0;
inline PlayerKeyCall playerkeysLast;

// Goes through the deck indexes 0 to 13: on each deck with a player whose
// prefix is the text of name before its first ": " ("Deck Selected" for
// index 2 only) the action after it runs, held telling the actions that go
// on while the key stays down. extra is not read.
void playerkeys(const QString& name, bool held, const platform::Ref<KeyShortcutContainer>& shortcut,
                std::int64_t extra);

} // namespace keybmod
