#include "ui/library/artwork/artworkhighlight.h"

#include "platform/numbers.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/icontint.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

namespace artworkhighlight {

Ref<Pocture> frame(std::int64_t side, platform::Color colour)
{
    const Ref<Pocture> picture = Globals::DNewPocture(side, side);
    Globals::FillEntire(picture->Grophics(), colour);
    const Ref<Pocture> mask = picture->mask();
    const auto grey = std::uint8_t(platform::Trunc(0.25 * 255));
    Globals::FillEntire(mask->Grophics(), platform::Color{grey, grey, grey});
    const std::int64_t inset = platform::Trunc(double(side) * 0.07);
    const std::int64_t inner = side - 2 * inset;
    const std::int64_t arc = platform::Trunc(double(inner) / 10);
    mask->Grophics()->ForeColor(platform::Color{255, 255, 255});
    mask->Grophics()->FillRoundRect(inset, inset, inner, inner, arc, arc);
    return picture;
}

Ref<Pocture> cancelIcon()
{
    const Ref<Pocture> disc = imageModul::PoctureToColorMask(imageModul::giff(QStringLiteral("dcancelxbkmask")),
                                                             Colormods::getbackcolor);
    if (!disc)
        return nullptr;
    if (const Ref<Pocture> cross = imageModul::PoctureToColorMask(imageModul::giff(QStringLiteral("dcancelxmask")),
                                                                  imageModul::iconColor()))
        disc->Grophics()->DrawPicture(cross, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    return disc;
}

} // namespace artworkhighlight
