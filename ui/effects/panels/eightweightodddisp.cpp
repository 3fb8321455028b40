#include "ui/effects/panels/eightweightodddisp.h"

#include "base/globals/skincolors.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/colormods.h"

#include <algorithm>

void eightweightodddisp::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!g)
        return;
    const platform::Color back = MoreGlobals::ListColors[0];
    const platform::Color front = MoreGlobals::ListColors[1];
    g->ForeColor(back);
    g->fillEntire();
    const std::int64_t band = wid / 8;
    for (std::size_t b = 0; b < val.size(); ++b) {
        const std::int64_t height = std::clamp<std::int64_t>(std::int64_t(val[b]), 0, hei);
        // A band's setting tints its bar between the back and front colours.
        g->ForeColor(Colormods::Mix2Colors(front, back, 0.5 + 0.5 * std::clamp(initd[b], 0.0, 1.0)));
        g->FillRect(std::int64_t(b) * band + 2, hei - height, band - 4, height);
    }
}
