/*
 * Recolours pictures pixel by pixel, working out each new colour from the old one. The plain
 * picture forms share one path: the source is drawn into a fresh picture and a colour rule then
 * runs over that copy, so the source's pixels stay as they were. Of the skin picture forms,
 * Colorize puts a recoloured picture into a duplicate, while SetHueSaturation draws into a new
 * skin picture and recolours it there.
 */
#include "ui/kit/skin/colorize.h"

#include "platform/gui/colorhsv.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/skinlookup.h"

namespace Globals {

namespace {

// Every pixel, columns outer and rows inner, through the pixel surface.
template <class Rule> void recolour(platform::RGBSurface& surface, std::int64_t width, std::int64_t height, Rule rule)
{
    // Each pixel is written back where it was read and the rule sees no neighbours, so the surface
    // can be changed in place and the visiting order does not matter.
    for (std::int64_t x = 0; x < width; ++x)
        for (std::int64_t y = 0; y < height; ++y)
            surface.Pixel(x, y, rule(surface.Pixel(x, y)));
}

template <class Rule> platform::Ref<Pocture> recoloured(const platform::Ref<Pocture>& source, Rule rule)
{
    if (!source)
        return nullptr;
    // Callers can get the source itself here, so they must not treat the result as a private copy
    // to draw on.
    if (imageModul::noColorize)
        return source;
    const platform::Ref<Pocture> result = imageModul::dnewPoctureve(source->width(), source->height());
    if (!result)
        return nullptr;
    // The rule reads its input from the result's own pixels, so the source has to be drawn in
    // before the recolouring.
    result->Grophics()->DrawPicture(source, 0, 0, source->width(), source->height(), 0, 0, source->width(),
                                    source->height(), 1.0, false, false);
    recolour(*result->RGBSurface(), result->width(), result->height(), rule);
    return result;
}

} // namespace

platform::Ref<Pocture> Colorize(const platform::Ref<Pocture>& source, double hue, double saturation)
{
    return recoloured(source, [&](platform::Color in) { return platform::HSV(hue, saturation, platform::Value(in)); });
}

platform::Ref<Pocture> ColorizeAndDarken(const platform::Ref<Pocture>& source, double hue, double saturationIncrement,
                                         double valueDecrement, double)
{
    // HSV limits the saturation and value to 0..1, so a pixel pushed past
    // either end takes the end rather than an invalid colour.
    return recoloured(source, [&](platform::Color in) {
        // With an increment of 0.3 a saturation of 0.9 comes to 1.2 and is taken as 1; with a
        // decrement of 0.5 a value of 0.2 comes to -0.3 and is taken as 0, which is black.
        return platform::HSV(hue, platform::Saturation(in) + saturationIncrement, platform::Value(in) - valueDecrement);
    });
}

platform::Ref<giffext> Colorize(const platform::Ref<giffext>& source, double hue, double saturation)
{
    if (!source)
        return nullptr;
    const platform::Ref<giffext> result = source->Duplicateno();
    // With colourising off the inner call returns source->p() itself, so the duplicate is still a
    // new object but is handed the source's own picture.
    result->pv(Colorize(source->p(), hue, saturation));
    return result;
}

platform::Ref<giffext> SetHueSaturation(const platform::Ref<giffext>& source, double hue, double saturation)
{
    if (imageModul::noColorize)
        return source;
    if (!source)
        return nullptr;
    // The copy takes the source's settings but starts blank, and it is null when the source holds
    // no picture.
    const platform::Ref<giffext> result = imageModul::newgiffext(source);
    if (!result)
        return nullptr;
    result->pv()->Grophics()->DrawPicture(source, 0, 0, -10000, -10000, 0, 0, -10000, -10000, 1.0, false);
    const platform::Ref<platform::RGBSurface> surface = result->p()->RGBSurface();
    const std::int64_t width = source->width();
    const std::int64_t height = source->height();
    // When the source has an empty side or no graphics, the drawn copy goes back without being
    // recoloured.
    if (width > 0 && height > 0 && source->Grophics())
        recolour(*surface, width, height,
                 [&](platform::Color in) { return platform::HSV(hue, saturation, platform::Value(in)); });
    return result;
}

} // namespace Globals
