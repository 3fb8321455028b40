// The library's database functions: adding a song to the current library and
// taking it out, the ids of playlists, and the preparation counter of the
// songs' search data.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <cstdint>

class Song;

namespace LibFunctions {

// Adds the song to the current library (a song without a path is not
// added: false). The song gets a new library id. A library song of the same
// path takes the song's data (Song::Update) and stays the library's; a song
// the playlists know for that path takes it with force and is no longer
// missing; otherwise a new entry for the song goes into the library
// playlist. The track dictionary then maps the path to the library's song,
// which is marked stored and given the tapped BPM and rating the store
// holds for it. The flags and the mode are not used yet.
bool AddTrackToDB(const platform::Ref<Song>& song, bool first, bool second, std::int64_t mode);
// Takes the song out of the current library's track dictionary (which 1:
// the iTunes library's, not kept apart yet), unless its path is not there;
// with keepLibraryEntry false also its last entry of the library playlist,
// with keepGroups false also its entries of the artist, album and genre
// groupings.
void RemoveTrackFromDB(const platform::Ref<Song>& song, bool keepGroups, bool keepLibraryEntry, std::int64_t which);
// Rebuilds the folder-structure grouping when the library option asks for
// it; the option comes with the library settings, so nothing yet.
void RebuildFolderStructure();

// With the word-dictionary search ("search method" 0), builds the search data
// of every song of the current library playlist; nothing otherwise.
void MakeSearchStrings();

// A playlist id from 0 to 499,999 not in use, registered in uniqueiddict: a
// random one, or after a collision the next free one above it (wrapping
// round). When every id is in use, RuntimeException.
std::int64_t newplaylistuniqueid();
// The playlist ids in use.
const platform::Ref<platform::Dictionary>& uniqueiddict();

// The counter of Song::CreateSearch: every third song prepared gets a word
// dictionary.
inline std::int64_t SkipSearchDictNext = 0;

} // namespace LibFunctions
