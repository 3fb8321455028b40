/*
 * Paints the cells of the learn window's lists and passes the value editor's answer on. Background
 * and text are drawn by separate overrides that each compare the row with listn(), so fill and
 * text colour must keep using the same test to match. The words are fetched from the text hook at
 * every paint and not stored here, so a list shows whatever its owner's data holds at that time.
 */
#include "ui/dialogs/midi/midiwinparts.h"

#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/bevelfill.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"

using platform::Ref;

namespace midiwinparts {

bool List::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool, std::int64_t x,
                               std::int64_t y, std::int64_t width, std::int64_t height)
{
    if (row == listn()) {
        g->ForeColor(imageModul::ListColor_BackSel());
        Globals::BevelFillRect(g, x, y, width, height, true, true, false);
    } else {
        g->ForeColor(imageModul::ListColor_Back());
        g->FillRect(x, y, width, height);
    }
    return true;
}

bool List::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, std::int64_t textX,
                         std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t, std::int64_t, std::int64_t)
{
    g->ForeColor(row == listn() ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    // Without a hook the cell counts as empty and nothing is drawn.
    const QString shown = text ? text(row, column) : QString();
    if (!shown.isEmpty())
        g->DrawStrTC(shown, 0, x + textX, y + textY);
    return true;
}

void View::actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                   const platform::Variant& v3, const platform::Variant&)
{
    // Other codes are dropped, as is an answer arriving while no hook is set.
    if (code == 2 && valuerectset)
        valuerectset(v1.StringValue(), v2.StringValue(), v3.IntegerValue());
}

} // namespace midiwinparts
