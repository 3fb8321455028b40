/*
 * Keeps pictures in arrival order in Art: AddArt appends and trims, DrawContent paints them from
 * the left, and both take their limit from MaxArts.
 */
#include "ui/kit/widgets/smalldisplays/artscandisplay.h"

#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"

void ArtScanDisplay::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t cells = MaxArts();
    // Art can hold fewer pictures than there are cells, or more once the control has shrunk, so
    // both limits apply.
    for (std::int64_t i = 0; i < cells && i < std::int64_t(Art.size()); ++i)
        g->DrawPicture(Art[std::size_t(i)], i * hei, 0, hei, hei, 1, 0, 0, -10000, -10000, false, false);
}

void ArtScanDisplay::AddArt(const platform::Ref<Pocture>& picture)
{
    if (!picture)
        return;
    Art.push_back(picture);
    if (std::int64_t(Art.size()) > MaxArts())
        Art.erase(Art.begin());
    Draw(nullptr, false, false);
}

std::int64_t ArtScanDisplay::MaxArts() const { return hei > 0 ? wid / hei : 0; }
