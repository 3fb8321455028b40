#include "ui/dialogs/shortwinbparts.h"

#include "ui/dialogs/shortwinb.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/bevelfill.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"

using platform::Ref;

namespace shortwinbparts {

void List::RowSelectionChanged(std::int64_t row, bool selected)
{
    if (selected)
        cur = row;
    else if (row == cur)
        cur = -1;
}

bool List::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool, std::int64_t x,
                               std::int64_t y, std::int64_t width, std::int64_t height)
{
    if (row == cur) {
        g->ForeColor(imageModul::ListColor_BackSel());
        Globals::BevelFillRect(g, x, y, width, height, true, true, false);
        return true;
    }
    g->ForeColor(row % 2 == 0 ? imageModul::ListColor_Mod() : imageModul::ListColor_Back());
    g->FillRect(x, y, width, height);
    // A quarter of the separator colour, three quarters of the background.
    const platform::Color back = imageModul::ListColor_Back();
    g->ForeColor(Colormods::JoinColors(Colormods::JoinColors(Colormods::SeparatorColor(), back), back));
    g->DrawLine(x + width - 1, y, x + width - 1, y + height);
    return true;
}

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
    if (row >= 0 && row < texts.size())
        g->DrawStrTC(texts[row], 0, x + textX, y + textY);
    return true;
}

} // namespace shortwinbparts
