// The main window's artwork refresh of a player, as far as it goes yet: the
// request is recorded until the artwork store exists.
#include "ui/main/maw.h"

void maw::UpdateArt(std::int64_t player) { UpdateArtRequests.push_back(player); }
