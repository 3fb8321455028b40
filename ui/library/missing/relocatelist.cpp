#include "ui/library/missing/relocatelist.h"

#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"

using platform::Ref;

namespace relocatelist {

bool List::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, std::int64_t inset,
                         std::int64_t baseline, std::int64_t x, std::int64_t y, std::int64_t, std::int64_t,
                         std::int64_t)
{
    g->ForeColor(row == cur ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    if ((column != 0 && column != 1) || row < 0 || !rowText)
        return true;
    const QString text = rowText(row);
    g->DrawStrTC(text, 1, x + inset + (icon ? 14 : 0), y + baseline);
    if (icon)
        g->DrawPicture(icon, x + inset + 3, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    return true;
}

} // namespace relocatelist
