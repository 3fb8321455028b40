// The views of the grouping playlists "Artist", "Album" and "Genre", made
// by the application object as it activates; ui/library/panels/playlistviews.h
// hands them out with the other playlist views.
#pragma once

#include "platform/ref.h"

class plitlivie;

namespace PlaylistViews {

inline platform::Ref<plitlivie> GroupPlaylistArtistview;
inline platform::Ref<plitlivie> GroupPlaylistAlbumview;
inline platform::Ref<plitlivie> GroupPlaylistGenreview;

} // namespace PlaylistViews
