// Songs and playlists moved from the current library to another: the tracks
// selected in the library list are added to library n (those already there
// skipped), the playlist selected in the source list moves into library n.
// Until the moves are built, each request is recorded: the count and the
// last library number.
#pragma once

#include <cstdint>

namespace tabmodule {

void moveSongsBetweenLibraries(std::int64_t library);
inline std::int64_t moveSongsCalls = 0;
inline std::int64_t moveSongsLibrary = -1;

void movePlaylistBetweenLibraries(std::int64_t library);
inline std::int64_t movePlaylistCalls = 0;
inline std::int64_t movePlaylistLibrary = -1;

} // namespace tabmodule
