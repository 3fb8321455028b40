// The program's own lists that the playlist files keep beside the
// libraries, their views, and the names of the files.
#pragma once

#include "model/lists/playlistkinds.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class plitli;
class plitlivie;

namespace prefmo {

// The trash list ("Trash").
inline platform::Ref<plitli> trashplaylist;
// The list of duplicates the library search finds ("Duplicates"); never
// stored.
inline platform::Ref<plitli> duplTempList;
inline platform::Ref<plitlivie> duplTempListView;
// The modification date of the iTunes library file at its last import, in
// total seconds; kept in library 0's file of the song database.
inline double lastXMLdate_totalseconds = 0;

} // namespace prefmo

namespace PlaylistViews {

inline platform::Ref<plitlivie> MasterPlaylistView;
inline platform::Ref<plitlivie> RecentlyPlayedView;
inline platform::Ref<plitlivie> RequestsPlaylistView;
inline platform::Ref<plitlivie> LastImportPlaylistView;

} // namespace PlaylistViews

namespace playlistfiles {

// Libraries 0 to 40 keep their files; a library of a higher index keeps its
// playlists in memory only.
inline constexpr int lastStoredLibrary = 40;
// The number each library's files carry, in list order: a placeholder of a
// refused file keeps that file's number, every other library takes the next
// number no placeholder holds; -1 past lastStoredLibrary.
QList<int> libraryNumbers();
// The index of the library whose files carry the number, or -1.
qsizetype libraryOfNumber(int number);
// The folder of the program's own lists and the libraries' searches.
inline const QString appPlaylists = QStringLiteral("app playlists");
// "playlists" followed by the library index.
QString libraryFolder(std::int64_t library);
// The file of the playlist at that position of its library: the position
// with at least four digits, then the letters of the name ("0003FridayMix").
QString playlistFileName(std::int64_t position, const QString& name);

} // namespace playlistfiles
