/*
 * Paints the rows of a text list and sets the list up inside its host. The list stores no texts
 * itself: painting asks the rowText callback for the row being drawn, so the owner of the list
 * keeps the data and sets the callback.
 */
#include "ui/library/missing/relocatelist.h"

#include "base/values/columnstore.h"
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
    // Columns other than 0 and 1, negative rows and a list without a callback get no text, yet the
    // result is still true.
    if ((column != 0 && column != 1) || row < 0 || !rowText)
        return true;
    const QString text = rowText(row);
    // With an icon and an inset of 4, the text starts at x + 18 and the icon at x + 7.
    g->DrawStrTC(text, 1, x + inset + (icon ? 14 : 0), y + baseline);
    if (icon)
        g->DrawPicture(icon, x + inset + 3, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    return true;
}

void setUp(View& view, const Ref<List>& list)
{
    view.Construct();
    view.SetItem(list);
    auto columns = platform::New<ColumnStore>();
    columns->Add(platform::New<ColumnStoreItem>(QString(), 800));
    list->UpdateColumns(columns, 0);
    list->DefaultRowHeight(16, 16);
    list->DefaultTextSize = 11;
    list->DefaultFont = QStringLiteral("System");
    view.UpdateScrollBarXY();
}

} // namespace relocatelist
