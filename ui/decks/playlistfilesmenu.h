// The deck's pop-up menu "viewplaylistfiles", from which a track of the
// library's playlists is loaded onto a deck.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class ppla;
class sc;

namespace prefmo {

// Shows the menu at (x, y) of the control, on the control's canvas, for the
// deck. Its entries (a submenu per playlist, "Main Playlist", "Decks", the
// recently played and the last import) come with the library's deck
// strips; until then the menu opens empty. Nothing without a canvas.
void viewPlaylistFilesMenu(const platform::Ref<sc>& control, std::int64_t x, std::int64_t y,
                           const platform::Ref<ppla>& deck);

} // namespace prefmo
