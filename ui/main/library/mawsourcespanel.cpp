// The main window's commands of the sources panel, as far as the program
// has them: the requests are recorded until the playlist dialogs exist.
#include "ui/main/maw.h"

void maw::NewFolder(std::int64_t a, std::int64_t b)
{
    ++newFolderRequests;
    newFolderArgs = {a, b};
}

void maw::NewPlaylist(std::int64_t a, std::int64_t b)
{
    ++newPlaylistRequests;
    newPlaylistArgs = {a, b};
}
