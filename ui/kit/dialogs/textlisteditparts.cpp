/*
 * Keeps the current row of the text list editor and paints its cells, with column 0 drawn from
 * ListRow and column 1 from ListRowB. Double clicks and the name dialog's answer go the other way,
 * into the editor's Renamebtn() and Renamed(). Both classes hold the editor weakly, so each use
 * first takes a strong reference and copes with getting none.
 */
#include "ui/kit/dialogs/textlisteditparts.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/dialogs/textlistedit.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/bevelfill.h"
#include "ui/kit/skinmanager/skincolours.h"

using platform::Ref;

namespace textlisteditparts {

void List::RowSelectionChanged(std::int64_t row, bool selected)
{
    // A deselection counts only for the current row, so moving from row 2 to row 5 ends at 5
    // whether the selection or the deselection is reported first.
    if (selected)
        cur = row;
    else if (row == cur)
        cur = -1;
}

void List::DoubleClick(std::int64_t, std::int64_t)
{
    if (const Ref<textListEdit> e = editor.Get(); e && !e->closed())
        e->Renamebtn();
}

bool List::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, bool,
                               std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    if (row == cur) {
        g->ForeColor(imageModul::ListColor_BackSel());
        Globals::BevelFillRect(g, x, y, width, height, true, true, false);
    } else {
        g->ForeColor(imageModul::ListColor_Back());
        g->FillRect(x, y, width, height);
    }
    if (column == 0) {
        g->ForeColor(Colormods::Mix2Colors(imageModul::ListColor_BackSel(), Colormods::getdisplaycolor, 0.5));
        g->DrawLine(x + width - 1, y, x + width - 1, y + height);
    }
    return true;
}

bool List::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, std::int64_t textX,
                         std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t, std::int64_t,
                         std::int64_t)
{
    const Ref<textListEdit> e = editor.Get();
    if (!e)
        return true;
    g->ForeColor(row == cur ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    const QStringList& texts = column == 0 ? e->ListRow : e->ListRowB;
    // The row is checked against the list just chosen: a negative row, or one past its end, draws
    // no text.
    if ((column == 0 || column == 1) && row >= 0 && row < texts.size())
        g->DrawStrTC(texts[row], 0, x + textX, y + textY);
    return true;
}

void View::asknameevent(const QString&, const QString& text)
{
    if (const Ref<textListEdit> e = editor.Get(); e && !e->closed())
        e->Renamed(text);
}

} // namespace textlisteditparts
