// The library panel's part of the interface refresh: a changed "artwork for
// the selected song" option drops a pending delayed artwork update and
// asks the source list, which shows the artwork, to be drawn again.
#include "ui/library/librarycontainer.h"

namespace mawra {

void LibraryAlbumArtChanged()
{
    artdelayticks = 0;
    ++albumArtRefreshes;
}

} // namespace mawra
