// The main window's artwork scan: the menu's "Read Artworks..." and
// "Re-read Artworks (Clear)...", the library panel and the start-up hand
// their two flags on to the artwork module's scan.
#include "ui/main/maw.h"

#include "pictures/artwork/artworkscan.h"

void maw::ScanArtwork(bool clearFirst, bool delayWindow)
{
    ++artworkScans;
    ArtworkModule::ScanArtworkt(clearFirst, delayWindow);
}
