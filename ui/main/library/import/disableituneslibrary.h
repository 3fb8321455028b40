// Switching the iTunes library off as a source of the program's library.
#pragma once

namespace Globals {

// Takes the iTunes material out of the libraries: a library of its own for
// the iTunes tracks is removed (the only library is turned into the plain
// "Library"); when none was removed, every library loses the entries that
// came from iTunes. Then the grouping playlists "Artist", "Album" and
// "Genre" start again empty, the folder grouping is rebuilt, the table of
// iTunes track IDs is emptied and the library and source lists are reloaded.
// The iTunes playlists stay.
void DisableiTunesLibrary();

} // namespace Globals
