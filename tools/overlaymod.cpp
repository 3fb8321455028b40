/*
 * Darkens pictures pixel by pixel, with darkeni turning a level into the strengths that darken
 * applies, and keeps the current overlay's index under one settings key that both forms of ind
 * share.
 */
#include "tools/overlaymod.h"

#include "app/settings/prefs.h"
#include "platform/gui/colorhsv.h"
#include "platform/gui/picture.h"
#include "ui/kit/skin/picturecreation.h"

#include <cmath>

namespace overlayMod {

platform::Ref<Pocture> darken(const platform::Ref<Pocture>& picture, double a, std::int64_t, double d)
{
    if (!picture)
        return nullptr;
    const platform::Ref<Pocture> result = Globals::DNewPocture(picture->width(), picture->height());
    const platform::Ref<platform::RGBSurface> from = picture->RGBSurface();
    const platform::Ref<platform::RGBSurface> to = result->RGBSurface();
    // Without a surface on either side the caller gets the source object itself, not a copy.
    if (!from || !to)
        return picture;
    const double saturationPower = 1 + 0.7 * d;
    const double valuePower = 2 - a;
    // One pass over every pixel, rows and columns alike.
    for (std::int64_t y = 0; y < picture->height(); ++y)
        for (std::int64_t x = 0; x < picture->width(); ++x) {
            const platform::Color c = from->Pixel(x, y);
            to->Pixel(x, y,
                      platform::HSV(platform::Hue(c), std::pow(platform::Saturation(c), saturationPower),
                                    std::max(0.0, std::pow(platform::Value(c), valuePower) - d)));
        }
    return result;
}

platform::Ref<Pocture> darkeni(const platform::Ref<Pocture>& picture, std::int64_t level)
{
    // Level 9 gives a = 0.5 and d = 0.56, so a pixel of value 0.81 ends at 0.81^1.5 - 0.56 =
    // 0.169; level 0 gives a = 1 and d = 0, which leaves both powers at 1.
    const double a = 1 - double(level) / 18;
    const double d = level > 5 ? double(level - 5) / 5 * 0.7 : 0;
    return darken(picture, a, 2, d);
}

std::int64_t ind() { return Globals::Prefs->Int(QStringLiteral("overlay ind"), -1); }

void ind(std::int64_t index) { Globals::Prefs->SetInt(QStringLiteral("overlay ind"), index); }

} // namespace overlayMod
