#include "ui/library/tabs/librarymoves.h"

namespace tabmodule {

void moveSongsBetweenLibraries(std::int64_t library)
{
    ++moveSongsCalls;
    moveSongsLibrary = library;
}

void movePlaylistBetweenLibraries(std::int64_t library)
{
    ++movePlaylistCalls;
    movePlaylistLibrary = library;
}

} // namespace tabmodule
