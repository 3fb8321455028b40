// The order of the current library's own playlists: by name, letter case
// aside, equal names keeping their order.
#pragma once

namespace Globals {

void SortPlaylists();

} // namespace Globals
