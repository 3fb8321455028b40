/*
 * Makes the blank, filled, scaled and file-loaded pictures. Both DNewPocture overloads end in
 * newPocturev; the one taking a size first raises it to at least 1 x 1, and filling and scaling go
 * through that one. A caller that needs the true size has to read it back from the new picture, as
 * the fill and the stretch here do.
 */
#include "ui/kit/skin/picturecreation.h"

#include "platform/gui/picture.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/initprefs.h"

#include <algorithm>

namespace Globals {

platform::Ref<Pocture> DNewPocture(std::int64_t width, std::int64_t height)
{
    return newPocturev(std::max<std::int64_t>(1, width), std::max<std::int64_t>(1, height), imageModul::bitdepth);
}

platform::Ref<Pocture> DNewFilledPocture(std::int64_t width, std::int64_t height, platform::Color color)
{
    const platform::Ref<Pocture> picture = DNewPocture(width, height);
    picture->Grophics()->ForeColor(color);
    picture->Grophics()->FillRect(0, 0, picture->width(), picture->height());
    return picture;
}

platform::Ref<Pocture> DNewPocture(const platform::Ref<Pocture>& picture)
{
    if (!picture)
        platform::throwMissingObject();
    // The size is passed on without the raise to 1 x 1, since an existing picture already has it.
    return newPocturev(picture->width(), picture->height(), imageModul::bitdepth);
}

platform::Ref<Pocture> newPocturev(std::int64_t width, std::int64_t height, std::int64_t depth)
{
    return platform::New<Pocture>(width, height, depth);
}

platform::Ref<Pocture> openAsPocture(const platform::Ref<platform::FolderItem>& file)
{
    if (!file)
        platform::throwMissingObject();
    return pocturemodule::NewPocture(platform::Picture::Open(*file));
}

platform::Ref<Pocture> ResizePic(const platform::Ref<Pocture>& picture, std::int64_t width, std::int64_t height)
{
    if (!picture)
        return nullptr;
    const platform::Ref<Pocture> target = DNewPocture(width, height);
    // The stretch goes by the target's own size, not by the arguments: asked for 50 x 0, the
    // target is 50 x 1 and its one row is still drawn.
    target->Grophics()->DrawPicture(picture, 0, 0, target->width(), target->height(), 0, 0, picture->width(),
                                    picture->height(), 1.0, false, false);
    return target;
}

std::int64_t Grophicsize(std::int64_t size) { return std::max<std::int64_t>(size, 10); }

} // namespace Globals
