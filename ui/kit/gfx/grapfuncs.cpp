/*
 * Both functions start from a blank skin picture of the source's size; PicAsMask then fills it and
 * draws the source into its mask, while ufo leaves it blank.
 */
#include "ui/kit/gfx/grapfuncs.h"

#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skinmanager/picturebuffers.h"

namespace grapfuncs {

platform::Ref<giffext> PicAsMask(platform::Color colour, const platform::Ref<giffext>& source)
{
    const platform::Ref<giffext> result = imageModul::newgiffext(source);
    if (!result)
        platform::throwMissingObject();
    // p() caches its result, so colour, fill and mask land on one picture.
    result->p()->Grophics()->ForeColor(colour);
    Globals::FillEntire(result->p()->Grophics());
    result->p()->mask()->Grophics()->DrawPicture(source, 0, 0, -10000, -10000, 0, 0, -10000, -10000, 1.0, false);
    return result;
}

platform::Ref<giffext> ufo(const platform::Ref<giffext>& source)
{
    if (!source || !source->pv())
        return nullptr;
    return imageModul::newgiffext(source);
}

} // namespace grapfuncs
