#include "pictures/artwork/artworkscan.h"

#include "ui/kit/gfx/pocture.h"

namespace ArtworkModule {

ScanHooks& scanhooks()
{
    static ScanHooks hooks;
    return hooks;
}
void ScanArtworkt(bool, bool) {}
std::int64_t ScanArtwork(bool, std::int64_t) { return -1; }

} // namespace ArtworkModule
