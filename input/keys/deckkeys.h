// The deck actions of keys and MIDI buttons: names made of a deck's prefix,
// ": " and the action ("Deck Left: play/pause", "Deck Selected: bendup"),
// over the deck index space 0 to 13 (see decknames.h; 2 is the deck the
// "Selected Deck" keys chose).
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class KeyShortcutContainer;
class ppla;

namespace keybmod {

// The player behind a deck index, nothing where there is none: 0 and 1 the
// main decks as shown, 2 the selected deck (mawra::SwitchDeckKeysv), 3 the
// library's prelisten player, 4 the main playlist's, 5 to 9 decks C to G,
// 10 to 12 the editors' decks, 13 the prelisten player of the focused list
// (the library's, else the main playlist's; with neither focused the one
// used last). resolved receives the index actually used (the selected
// deck's for 2).
// These deck actions reach the panels and the main window, so they are
// carried out with them (ui/main/keys/deckactions.cpp).
platform::Ref<ppla> deckbykeyindex(std::int64_t index, std::int64_t& resolved);

// Runs the deck actions of a key or controller button: first the bend step
// (playerkeysRepeat), then, unless held, for each deck index 0 to 13 with a
// player, the action the name gives that deck (NoDeckString; "Deck
// Selected" for index 2 only) or the record's pitch-slider (grouping 9) and
// view-crossfader (grouping 26) keys; the loop names only for grouping 19.
// An action that needs a control, view or state the deck lacks does nothing
// on that deck. extra is not read.
void playerkeys(const QString& name, bool held, const platform::Ref<KeyShortcutContainer>& shortcut,
                std::int64_t extra);

// The bend step, on every key notification: "bendup" and "benddown" on the
// decks the name addresses ("Deck Selected" the selected one) set the bend
// direction and apply the rate; a fresh press (held false) first zeroes the
// offset. The main window's fast pass moves the offset; the key-up ends it.
void playerkeysRepeat(const QString& name, bool held, const platform::Ref<KeyShortcutContainer>& record);

} // namespace keybmod
