// The playlist view record, version 668 only: the search text, the int32
// scroll positions, the int16 sort column and SortDescending; the playlist
// as the int32 -2 and the int32 index of the library whose main list it is,
// or as its int32 id and the view's display name; then for browsers 0 to 2
// the int32 count of the selected keys, the int32 scroll position and the
// int32 keys.
#pragma once

#include "platform/ref.h"

class bmStream;
class plitlivie;

namespace writers {

// The view's playlist must be set.
void WPlaylistView(const platform::Ref<bmStream>& stream, const platform::Ref<plitlivie>& view);
// Finds the playlist among those loaded: a library's main list by the
// library's index (the last library for an index past them), else by id
// among the current library's playlists, else by name (letter case aside)
// among every library's playlists (the last library holding one wins) and
// then the iTunes playlists. None for a refused record and for a view whose
// playlist is not found; the record is read to its end either way.
platform::Ref<plitlivie> RPlaylistView(const platform::Ref<bmStream>& stream);

} // namespace writers
