// Ordering the current library's playlists by name.
#pragma once

namespace Globals {

// Sorts the current library's playlists by name, letter case aside; equal
// names keep their order. Each playlist's view moves with it, so a view
// keeps showing its playlist.
void SortPlaylists();
void SortZembrioPlaylists();

} // namespace Globals
