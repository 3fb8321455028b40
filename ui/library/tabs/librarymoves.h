// Carrying content from the current library into another library n (an
// index of tabmodule::libraries() other than the current one; neither
// operation checks it). Both run inside a menu choice, ask nothing and show
// nothing; a failure of an operation they call goes on to the caller with
// the changes made so far left in place.
#pragma once

#include <cstdint>

namespace tabmodule {

// The tracks selected in the library list (mawra::tlist) join library n's
// library playlist, as copies of their entries, unless library n's track
// dictionary holds the path already (paths compare exactly; a track
// selected twice joins once). Then every selected row, skipped ones too,
// leaves the library list without a question.
void moveSongsBetweenLibraries(std::int64_t library);

// The playlist selected in the playlist source list (mawra::playlistmenuc),
// with everything inside it when it is a folder, leaves the current library
// and joins library n at its root, the objects as they are (ids, folder
// links and entries kept); library n's playlists are sorted by name and the
// tracks of its playlists that it lacks are added to it. The tracks stay in
// the current library too. An iTunes playlist is not taken away: an own
// copy of it (a new id, copies of its entries, its name) goes instead; an
// iTunes folder moves nothing. Each playlist is collected once, so folder
// links that loop back end the collecting. The current library is library
// n only while the move runs and is set back on every exit; then the
// source list and the library list are shown anew. Nothing without a
// selected playlist.
void movePlaylistBetweenLibraries(std::int64_t library);

} // namespace tabmodule
