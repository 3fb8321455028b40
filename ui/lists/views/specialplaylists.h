// Helpers around the playlists of the current library: unique names for new
// own playlists, the gathered playlist of a folder, saving the main playlist
// under a name, the now-playing main deck, and small accessors of entries
// and playlists.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class Song;
class plit;
class plitli;

namespace Globals {

// The name, or the name with " " and the first free number from 2 on, that
// no playlist of the current library bears (letter case aside).
QString PlaylistNoDuplicateName(const QString& name);
// A new own playlist under such a name; the caller adds it to the library.
platform::Ref<plitli> CreateNewZembrioPlaylist(const QString& name);
// Whether files may not be added to the playlist by hand; false for none.
bool NoManualFileAddingPlaylist(const platform::Ref<plitli>& playlist);

// A playlist of no library, named as the folder, holding copies of the
// entries of every playlist below the folder, depth first in library order.
// Damaged parent ids that lead back to a playlist already gathered are not
// followed again.
platform::Ref<plitli> ViewFolderPlaylist(const platform::Ref<plitli>& folder);
// Appends the entries of everything below the playlist, then its own.
void ViewFolderPlaylistProcessFolder(const platform::Ref<plitli>& playlist, const platform::Ref<plitli>& gathered);

// Opens the name window that saves the main playlist as an own playlist;
// nothing when the main playlist's list has no rows.
void saveAutoList();

// Makes the main deck (0 or 1; larger counts as 1) the now-playing one, tells
// the sound systems and has the main window show it.
void NowPlayingSet(std::int64_t deck);

// The entry's song; nothing for no entry.
platform::Ref<Song> plitSong(const platform::Ref<plit>& entry);

} // namespace Globals
