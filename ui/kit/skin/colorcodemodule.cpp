#include "ui/kit/skin/colorcodemodule.h"

#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"

namespace ColorCodeModule {

platform::Ref<Pocture> Colorize(platform::Color colour, const platform::Ref<Pocture>& picture)
{
    if (!picture)
        platform::throwMissingObject();
    picture->Grophics()->ForeColor(colour);
    Globals::FillEntire(picture);
    return picture;
}

platform::Ref<giffext> Colorize(platform::Color colour, const platform::Ref<giffext>& picture)
{
    if (!picture)
        platform::throwMissingObject();
    Colorize(colour, picture->p());
    return picture;
}

} // namespace ColorCodeModule
