/*
 * Holds the picture settings shared by the skin code and makes the blank pictures and skin picture
 * wrappers it draws on. The depth and the colourising switch are plain globals read at the time of
 * use, so a change affects later calls and not pictures already made.
 */
#include "ui/kit/skin/imagemodul.h"

#include "app/files/folders.h"
#include "app/files/foitem.h"
#include "ui/kit/resources/fomodule.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"

namespace imageModul {

std::int64_t bitdepth = 32;
bool noColorize = false;

platform::Ref<foitem> resourcesstreamfoget()
{
    static platform::Ref<foitem> root;
    // A failed opening leaves root null, so the next call tries again.
    if (!root)
        root = fomodule::openfile(Globals::inResourcesFolderitem(QStringLiteral("ZembrioResources")));
    return root;
}

platform::Ref<giffext> newgiffext(const platform::Ref<Pocture>& picture) { return platform::New<giffext>(picture); }

platform::Ref<giffext> newgiffext(std::int64_t width, std::int64_t height)
{
    return platform::New<giffext>(width, height);
}

platform::Ref<giffext> newgiffext(const platform::Ref<giffext>& source)
{
    if (!source)
        platform::throwMissingObject();
    // Holding no picture is an ordinary answer here, unlike a missing source, so callers have to
    // test the result as SetHueSaturation does.
    if (!source->pv())
        return nullptr;
    return platform::New<giffext>(source);
}

platform::Ref<Pocture> dnewPoctureve(std::int64_t width, std::int64_t height)
{
    if (bitdepth < 16)
        return Globals::newPocturev(width, height, 32);
    return Globals::DNewPocture(width, height);
}

} // namespace imageModul
