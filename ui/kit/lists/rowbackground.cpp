/*
 * Paints one cell's background, either as the selection bar or as a plain fill with its separator
 * line; the context's fore colour is changed and not restored here.
 */
#include "ui/kit/lists/rowbackground.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/bevelfill.h"
#include "ui/kit/skinmanager/skincolours.h"

namespace rowbackground {

void Paint(const platform::Ref<GrophicsCustom>& g, bool selected, platform::Color fill, std::int64_t x,
           std::int64_t y, std::int64_t width, std::int64_t height)
{
    if (selected) {
        g->ForeColor(imageModul::ListColor_BackSel());
        Globals::BevelFillRect(g, x, y, width, height, true, true, false);
        return;
    }
    g->ForeColor(fill);
    g->FillRect(x, y, width, height);
    const platform::Color back = imageModul::ListColor_Back();
    g->ForeColor(Colormods::JoinColors(Colormods::JoinColors(Colormods::SeparatorColor(), back), back));
    // Drawn after the fill, which would cover it, on the cell's last pixel column: x 10 and width
    // 50 give column 59.
    g->DrawLine(x + width - 1, y, x + width - 1, y + height);
}

} // namespace rowbackground
