/*
 * Builds a display background in two stages: first its colours, then the mask that shapes it. The
 * display colour fills the picture, and an overlay in the text colour is drawn on top through the
 * light mask when there is one. In a mask black is opaque and white transparent, which both stages
 * rely on.
 */
#include "ui/kit/gfx/uigrophicsrender.h"

#include "base/globals/skincolors.h"
#include "platform/gui/colorhsv.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"

#include <algorithm>

namespace uiGrophicsrender {

platform::Ref<Pocture> CreateDisplay(std::int64_t width, std::int64_t height, std::int64_t roundness,
                                     double greyLevel, const platform::Ref<giffext>& lightMask)
{
    const platform::Ref<Pocture> result = Globals::DNewPocture(width, height);
    result->Grophics()->ForeColor(MoreGlobals::ListColors[0]);
    Globals::FillEntire(result->Grophics());
    if (lightMask) {
        const platform::Ref<Pocture> overlay = Globals::DNewPocture(width, height);
        overlay->Grophics()->ForeColor(MoreGlobals::ListColors[1]);
        Globals::FillEntire(overlay->Grophics());
        // The light mask goes into the overlay's mask, not its pixels, so its dark parts let the
        // text colour through. It is stretched to the full size and must be in place before the
        // overlay is drawn below.
        overlay->mask()->Grophics()->DrawPicture(lightMask, 0, 0, width, height, 0, 0, lightMask->width(),
                                                 lightMask->height(), 1.0, false);
        result->Grophics()->DrawPicture(overlay, 0, 0, width, height, 0, 0, overlay->width(), overlay->height(), 1.0,
                                        false, false);
    }
    // The mask starts fully transparent, so whatever the rounded rectangle does not cover stays
    // invisible.
    const platform::Ref<Grophics> mask = result->mask()->Grophics();
    mask->ForeColor(platform::HSV(0, 0, 1));
    Globals::FillEntire(mask);
    // For height 40, roundness 6 gives 40 / 5 = 8 and roundness 10 gives 40. The lower bound of 1
    // avoids a zero divisor at 11 and a negative one above.
    const std::int64_t corner =
        platform::Trunc(double(height) / double(std::max<std::int64_t>(1, 11 - roundness)));
    mask->ForeColor(platform::HSV(0, 0, greyLevel));
    mask->FillRoundRect(0, 0, width, height, corner, corner);
    return result;
}

} // namespace uiGrophicsrender
