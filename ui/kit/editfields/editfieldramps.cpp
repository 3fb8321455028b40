/*
 * Shapes a picture's transparency by drawing into its mask, either stretching half of a skin fade
 * over it or leaving a rounded rectangle on white.
 */
#include "ui/kit/editfields/editfieldramps.h"

#include "platform/exceptions.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

namespace editfieldramps {

void rampIntoMask(const Ref<Pocture>& picture, const QString& name, bool lowerHalf)
{
    const Ref<Pocture> source = imageModul::giff(name);
    if (!source)
        throw platform::MissingObjectException("skin picture " + name.toStdString());
    // An odd height drops its last row: 25 rows give halves of 12, rows 0 to 11 and 12 to 23.
    const std::int64_t half = source->height() / 2;
    const Ref<Grophics> mask = picture->mask()->Grophics();
    mask->DrawPicture(source, 0, 0, picture->width(), picture->height(), 0, lowerHalf ? half : 0, source->width(),
                      half);
}

void roundMask(const Ref<Pocture>& picture, std::int64_t corner, platform::Color inside)
{
    const Ref<Grophics> mask = picture->mask()->Grophics();
    // White goes first so the corners outside the rectangle stay clear.
    Globals::FillEntire(mask, platform::Color{255, 255, 255});
    mask->ForeColor(inside);
    ProGrophics::FillRoundRectTC(mask, 0, 0, mask->Width(), mask->Height(), corner, 0, 0);
}

} // namespace editfieldramps
