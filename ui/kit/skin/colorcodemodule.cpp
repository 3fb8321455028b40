/*
 * Colours pictures in place and makes plain swatches. The skin picture form hands its composed
 * picture to the plain form, so a change made there reaches both, and callers get back the object
 * they passed in rather than a copy.
 */
#include "ui/kit/skin/colorcodemodule.h"

#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"

#include <QColor>
#include <QImage>

#include <algorithm>

namespace ColorCodeModule {

platform::Ref<Pocture> Colorize(platform::Color colour, const platform::Ref<Pocture>& picture)
{
    if (!picture)
        platform::throwMissingObject();
    // The fill paints in the graphics' current colour, so this has to come first.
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

platform::Ref<Pocture> GetColorCodeBox(std::int64_t width, std::int64_t height, platform::Color colour)
{
    // A side of 0 or less is raised to 1, so 0 x 13 gives a 1 x 13 swatch and a null image below
    // can only mean that none could be made.
    QImage image(int(std::max<std::int64_t>(width, 1)), int(std::max<std::int64_t>(height, 1)), QImage::Format_RGB32);
    if (image.isNull())
        return nullptr;
    image.fill(QColor(colour.red, colour.green, colour.blue));
    return pocturemodule::NewPocture(image);
}

} // namespace ColorCodeModule
