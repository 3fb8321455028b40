/*
 * Builds a picture one pixel high and as wide as the control at each paint, fills it and its mask,
 * and draws it at the origin. Nothing is cached, so a new width or colour shows at the next paint.
 */
#include "ui/kit/widgets/smalldisplays/separatorsc.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"

namespace {

// The line's mask: light grey, so little of the colour shows.
constexpr platform::Color faint{221, 221, 221};

} // namespace

void Separatorsc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const platform::Ref<Pocture> line = Globals::DNewPocture(wid, 1);
    // The fill below takes no colour of its own, so ForeColor has to be set first.
    line->Grophics()->ForeColor(DefaultColor ? Colormods::gettextcolor : imageModul::iconColor());
    Globals::FillEntire(line);
    line->mask()->Grophics()->ForeColor(faint);
    Globals::FillEntire(line->mask());
    g->DrawPicture(line, 0, 0, -10000, -10000, 1, 0, 0, -10000, -10000, false, false);
}
