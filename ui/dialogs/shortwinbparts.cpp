/*
 * Draws the text cells of the read-only shortcut list from the window's two string arrays, column
 * 0 from the titles and column 1 from the keys, with the cursor row in the selected colour.
 */
#include "ui/dialogs/shortwinbparts.h"

#include "ui/dialogs/shortwinb.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"

using platform::Ref;

namespace shortwinbparts {

bool List::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, std::int64_t textX,
                         std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t, std::int64_t, std::int64_t)
{
    const Ref<shortwinB> w = window.Get();
    if (!w)
        return true;
    g->ForeColor(row == cur ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    if (column != 0 && column != 1)
        return true;
    const QStringList& texts = column == 0 ? w->KeyTitleArray : w->KeyValueArray;
    // A row past the end of the array is left without text.
    if (row >= 0 && row < texts.size())
        g->DrawStrTC(texts[row], 0, x + textX, y + textY);
    return true;
}

} // namespace shortwinbparts
