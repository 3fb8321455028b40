// The library's database functions: the one way a song enters a library and
// the one way it leaves it (libfunctions.cpp), the library-wide passes and
// the ids of playlists (librarypasses.cpp), and the preparation counter of
// the songs' search data. The grouping playlists they feed are in
// ui/library/groupings/.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <cstdint>

class Song;
class plitli;

namespace LibFunctions {

// Adds the song to the current library, or with libKind 1 while "multiple
// libs" is 1 to the iTunes library; false only for a song without a path.
// The song takes a new library id first, in every case. A song of a path the
// library holds refreshes the library's song from it (Song::Update) and is
// dropped. Otherwise, unless noLists, a new entry joins the library playlist,
// the artist, album and genre groupings ("liboption1" 1), the "Folders" tree
// ("liboption2" 1) and, unless noLastAdded, "Last Added"; where the playlists
// already know a song of that path, that song takes the new one's data and
// stands for it in all of these. With noLists a new song only enters the
// track dictionary. The track dictionary then maps the path to the song that
// stands for it, which gets the tapped BPM and rating the store holds.
bool AddTrackToDB(const platform::Ref<Song>& song, bool noLists, bool noLastAdded, std::int64_t libKind);
// Takes the song out of the current library (libKind 1: the iTunes library)
// when its track dictionary holds the song's path: out of the dictionary,
// unless keepLibraryEntry the song's last entry out of the library playlist,
// and unless noLists out of the artist, album and genre groupings. "Folders"
// and "Last Added" keep their entries. Nothing for no song.
void RemoveTrackFromDB(const platform::Ref<Song>& song, bool noLists, bool keepLibraryEntry, std::int64_t libKind);
// The end of an import: the artist, album and genre groupings are sorted.
void AfterImport();
// A hook left empty.
void findTrackCounts();

// Adds to the current library the song of every entry of its playlists and
// of the program's own lists whose path the library does not hold (after
// reading the entry's tags anew); "Last Added" ends holding exactly those.
// Then the groupings are sorted, the shown "Folders" level is found, the
// library playlist is opened in the source list and the lists shown anew,
// the library list with "Last Added".
void fromPlayliststoLibrary();

// With the word-dictionary search ("search method" 0), builds the search data
// of every song of the current library playlist; nothing otherwise.
void MakeSearchStrings();

// A playlist id from 0 to 499,999 not in use, registered in uniqueiddict: a
// random one, or after a collision the next free one above it (wrapping
// round). When every id is in use, RuntimeException.
std::int64_t newplaylistuniqueid();
// The playlist ids in use, each with the number of playlists that hold it
// (a stored id may be read into more than one playlist).
const platform::Ref<platform::Dictionary>& uniqueiddict();
// One more playlist holds the id (a stored one it was read with).
void holdplaylistid(std::int64_t id);
// One playlist less holds the id; the id is free once none does.
void releaseplaylistid(std::int64_t id);

// False for the three special playlists of the current library, told apart
// by identity: "Last Added", the library playlist and its searches; true for
// every other playlist.
bool notinitems_noteditableplaylistoruserfolder(const platform::Ref<plitli>& playlist);

// The counter of Song::CreateSearch: every third song prepared gets a word
// dictionary.
inline std::int64_t SkipSearchDictNext = 0;

} // namespace LibFunctions
