/*
 * Makes one-colour icons by filling a new picture with the colour and drawing the shape into its
 * mask. GetIconMask only picks the colour, read at the call, so an icon made earlier does not
 * follow a later change of the skin colours.
 */
#include "ui/kit/skinmanager/icontint.h"

#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"

namespace imageModul {

platform::Ref<Pocture> PoctureToColorMask(const platform::Ref<Pocture>& shape, platform::Color colour)
{
    if (!shape)
        return nullptr;
    const platform::Ref<Pocture> result = Globals::DNewPocture(shape->width(), shape->height());
    result->Grophics()->ForeColor(colour);
    result->Grophics()->FillRect(0, 0, result->width(), result->height());
    // Drawn into the mask, not the picture: the pixels all keep the one colour.
    result->mask()->Grophics()->DrawPicture(shape, 0, 0, shape->width(), shape->height(), 0, 0, shape->width(),
                                            shape->height(), 1.0, false, false);
    return result;
}

platform::Ref<Pocture> GetIconMask(const platform::Ref<Pocture>& icon, bool black)
{
    return PoctureToColorMask(icon, black ? platform::Color{0, 0, 0, 0} : iconColor());
}

} // namespace imageModul
