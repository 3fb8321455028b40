// The registry that hands out playlist views, so that a playlist shown
// again comes back with its search, sort, scroll and browser state. The
// views of the program's fixed playlists sit in properties of their own
// (the main playlist, requests, "Last Added" and play log ones with the
// playlist files, app/library/playlistfiles.h); any playlist object a
// caller names gets one view in a dictionary keyed by that object (two
// playlists of equal names get two views); the current library's own
// playlists and the iTunes playlists have views by index, which count only
// while they still show the playlist at that index.
#pragma once

#include "model/library/groupingviews.h"
#include "app/library/playlistfiles.h"
#include "platform/ref.h"

#include <QList>

#include <cstdint>

namespace platform {
class Dictionary;
}

namespace PlaylistViews {

// Playlist object (by identity) to its view; made on first use.
inline platform::Ref<platform::Dictionary> Viewsdict;
// The views of the grouping playlists: model/library/groupingviews.h.
// The view of the folder-structure level last asked for.
inline platform::Ref<plitlivie> GroupPlaylistFolderStructureForViewViewvalue;
// Element i: the view of the iTunes playlist at index i; may hold empties.
inline QList<platform::Ref<plitlivie>> iTunesPlaylistViewvalue;

// The one view of the playlist, made on first request and kept for the run.
platform::Ref<plitlivie> GetPlaylistView(const platform::Ref<plitli>& playlist);
// The view of the current library's playlist i, kept at index i of the
// library's view list; a stored view of another playlist is replaced.
platform::Ref<plitlivie> PlaylistView(std::int64_t index);
// The same for the iTunes playlist i.
platform::Ref<plitlivie> iTunesPlaylistView(std::int64_t index);
// The view of the folder-structure level shown now; a new level gets a new
// view, also entered in the grouping view dictionary.
platform::Ref<plitlivie> GroupPlaylistFolderStructureForViewView();

} // namespace PlaylistViews
