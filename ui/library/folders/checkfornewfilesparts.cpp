/*
 * Paints the rows of the watched folders list. The list stores no folder texts: for each cell it
 * reaches the window through its weak reference, takes the folder at the row's index in the
 * library's array and draws that folder's path beside an icon.
 */
#include "ui/library/folders/checkfornewfilesparts.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/library/folders/checkfornewfileswin.h"

using platform::Ref;

namespace checkfornewfilesparts {

bool List::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, std::int64_t inset,
                         std::int64_t baseline, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t,
                         std::int64_t)
{
    const Ref<CheckForNewFilesWin> owner = window.Get();
    // Without a window or a bound library there is nothing to read, so the cell counts as handled
    // and stays blank.
    if (!owner || !owner->TempArray())
        return true;
    g->ForeColor(row == cur ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    if ((column != 0 && column != 1) || row < 0 || row >= owner->TempArray()->size())
        return true;
    QString text = CheckForNewFilesWin::rowText(owner->TempArray()->at(row));
    // A long path keeps its end: characters go from the front until it fits.
    while (!text.isEmpty() && g->strWid(text, 0) > double(width))
        text.remove(0, 1);
    // The text starts 14 past the inset, leaving room for the icon that is drawn at 3.
    g->DrawStrTC(text, 1, x + inset + 14, y + baseline);
    if (owner->rowfoldericon)
        g->DrawPicture(owner->rowfoldericon, x + inset + 3, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    return true;
}

} // namespace checkfornewfilesparts
