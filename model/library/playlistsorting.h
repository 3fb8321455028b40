// The order of the current library's own playlists and folders: by name,
// letter case aside, equal names keeping their order. Run after a playlist
// or folder joins the library and before the source list builds its rows;
// the folder tree (each playlist's parent) does not change. Both sort
// alike; the second is the one the folder and library moves call. Without
// a current library they raise the missing-object failure.
#pragma once

namespace Globals {

void SortPlaylists();
void SortZembrioPlaylists();

} // namespace Globals
