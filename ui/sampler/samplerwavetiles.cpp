/*
 * Covers a strip with copies of one skin tile, drawn at successive multiples of its width.
 */
#include "ui/sampler/samplerwavetiles.h"

#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"

#include <algorithm>

using platform::Ref;

Ref<Pocture> tiledWavePicture(std::int64_t width, std::int64_t height, const Ref<giffext>& tile)
{
    // At least one pixel each way, so an empty strip still gives a picture.
    const Ref<Pocture> picture =
        Globals::DNewPocture(std::max<std::int64_t>(1, width), std::max<std::int64_t>(1, height));
    const std::int64_t tileWidth = tile ? tile->width() : 0;
    if (tileWidth <= 0)
        return picture;
    const std::int64_t tileHeight = tile->height();
    // The count rounds up and the bound is inclusive: width 1000 with 512-pixel tiles gives i = 0
    // to 2, the last copy starting at 1024, past the edge.
    for (std::int64_t i = 0; i <= (width + tileWidth - 1) / tileWidth; ++i)
        picture->Grophics()->DrawPicture(tile, tileWidth * i, 0, tileWidth, height, 0, 0, tileWidth, tileHeight);
    return picture;
}
