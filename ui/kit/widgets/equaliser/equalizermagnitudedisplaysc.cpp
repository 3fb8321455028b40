/*
 * Draws a curve of heights over a background picture that is built once and then reused. The first
 * drawing puts frame, fill and skin overlay together in back; later ones only copy that picture.
 * The heights are asked from GetArray at each drawing, and row() turns them into picture rows.
 */
#include "ui/kit/widgets/equaliser/equalizermagnitudedisplaysc.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr std::int64_t baseline = 79;

// The row of a height, limited to the display's rows 3..80.
std::int64_t row(const std::vector<std::int64_t>& points, std::size_t k)
{
    // Rows count downwards, so the height is subtracted: 20 gives row 59, 90 gives -11 and is held
    // at 3, and -5 gives 84 and is held at 80.
    const std::int64_t height = k < points.size() ? points[k] : 0;
    return std::max<std::int64_t>(3, std::min<std::int64_t>(80, baseline - height));
}

} // namespace

void EqualizerMagnitudeDisplaysc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!back) {
        // Kept only once whole: a missing overlay fails the drawing again next time.
        const Ref<Pocture> made = Globals::DNewPocture(wid, hei);
        const Ref<Grophics> b = made->Grophics();
        Globals::FillEntire(b, Colormods::JoinColors(Colormods::getdisplaycolor, Colormods::getdisplaycolorselect));
        b->ForeColor(Colormods::getdisplaycolor);
        // One pixel on each side is left out, which leaves the joined colour as the frame.
        b->FillRect(1, 1, wid - 2, hei - 2);
        const Ref<Pocture> mask = imageModul::giff(QStringLiteral("eqsetupmask"));
        const Ref<Pocture> overlay = Globals::DNewPocture(mask);
        // The overlay is one solid colour; its shape comes from the skin picture drawn into its
        // mask.
        Globals::FillEntire(overlay->Grophics(), Colormods::getdisplaycolorselect);
        overlay->mask()->Grophics()->DrawPicture(mask, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
        b->DrawPicture(overlay, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
        back = made;
    }
    g->DrawPicture(back, 0, 0, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, false);
    g->PenWidth(1);
    g->PenHeight(1);
    g->ForeColor(Colormods::getdisplaycolorselect);
    const std::vector<std::int64_t> points = GetArray();
    // Each line needs the point after it, so the last k is 98 and its line runs from x 394 to 398.
    for (std::size_t k = 0; k + 1 < Points; ++k) {
        const std::int64_t x = 4 * std::int64_t(k) + 2;
        g->DrawLine(x, row(points, k), x + 4, row(points, k + 1));
    }
}
