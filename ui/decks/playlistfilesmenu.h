// The deck's pop-up menu "viewplaylistfiles": every list at hand, each as a
// submenu of its entries, from which one entry is loaded onto a deck (or
// handed to the control that opened the menu without a deck). The main
// window's menu dispatch carries out the choice by the menu's name
// (ui/main/menus/canvasmenudecks.cpp).
#pragma once

#include "platform/ref.h"

#include <cstdint>

class DMenu;
class plitli;
class ppla;
class sc;

namespace prefmo {

// Builds the menu afresh and shows it on the main window's canvas (the
// control's own canvas while there is no main window): at the control when
// one is given, else at (x, y) of the canvas. The top menu and every
// submenu are named "viewplaylistfiles" and carry the deck, or without a
// deck the control, as their extra. In order: the last import, the drawer
// list, the play log, "Decks" (the entries loaded on the other decks),
// "Main Playlist" and a separator, then every playlist of the current
// library; a list without entries is left out, an empty title reads
// "Untitled". Each item reads the entry's title and " : " artist when
// there is one, its tag the entry. The menu shows even when empty. A
// missing list or deck view, or a loaded entry without a song, abandons
// the opening with the failure; nothing is shown then.
void viewPlaylistFilesMenu(const platform::Ref<sc>& control, std::int64_t x, std::int64_t y,
                           const platform::Ref<ppla>& deck);

// The menu itself, not shown: what viewPlaylistFilesMenu shows.
platform::Ref<DMenu> playlistFilesMenu(const platform::Ref<sc>& control, const platform::Ref<ppla>& deck);

// The "Decks" list: a copy of the entry loaded on each of the ten decks
// (A, B, the five further deck views, the three composition editors' deck
// views) other than the given one, a song loaded on several decks once,
// under the first of them.
platform::Ref<plitli> loadedOnOtherDecks(const platform::Ref<ppla>& deck);

} // namespace prefmo
