// What the model holds from the application's activation on, made anew by
// each call: the program-wide lookup dictionaries, and the grouping
// playlists, never stored: the "Folders" tree and the groupings by artist,
// album and genre, each of these three with its view.
#pragma once

namespace lookupstart {

void MakeLookupDictionaries();
void MakeGroupPlaylists();

} // namespace lookupstart
