// The sync menus of a deck: the sync-tempo menu of the deck panels and the
// sync menu of the loop panel, and their choices.
#pragma once

#include "platform/ref.h"

class DMenu;
class ppla;
class sc;

namespace playbackOptions {

// Both menus name the decks A and B (the decks shown as interface decks A
// and B) and C onwards (the decks of the further deck views), found anew at
// every call; a menu's own deck is never offered. Each menu and submenu carries the deck in extra; the main
// window's menu dispatcher hands a choice back by the menu's name.
//
// "synctempo_menu": this deck follows another deck's tempo or fits its loop
// to another deck's loop, or every deck goes back to its unchanged tempo;
// a deck in composition mode fits its tempo or its loop to the current part.
void syncTempoMenu(const platform::Ref<sc>& control, const platform::Ref<ppla>& deck);
void synctempoMenuDone(const platform::Ref<ppla>& deck, const platform::Ref<DMenu>& menu);
// "synctempo_menu_SL" of the loop panel: scales or rounds the stored loop of
// the deck's entry, or fits it to decks A to E; never the tempo.
void syncTempoMenuSL(const platform::Ref<sc>& control, const platform::Ref<ppla>& deck);
void synctempoMenuSLDone(const platform::Ref<ppla>& deck, const platform::Ref<DMenu>& menu);

} // namespace playbackOptions
