/*
 * Paints, selects and drags the rows of both export lists without storing any of them. A method
 * that needs rows resolves the weak window reference anew and goes to the window's arrays by row
 * index, so a call made once the window is gone changes nothing. A drag from the source list
 * carries row numbers and an origin mark; the drop on the export list checks the mark and turns
 * the numbers back into playlists. Changes to the export list go through the window's methods,
 * which keep its arrays and the list's rows in step.
 */
#include "ui/library/export/exportplaylistsparts.h"

#include "input/keytests.h"
#include "model/lists/plitli.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/library/export/exportplaylistswin.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace exportplaylistsparts {

namespace {

// DragRow writes these marks into the drag. DropObject accepts only the first, so an export row
// dropped back on its own list is not added again.
const QString fromSource = QStringLiteral("filelist");
const QString fromExport = QStringLiteral("addlist");

bool isOrigin(const Ref<InternalDragItem>& item, const QString& origin)
{
    return item && item->Origin.compare(origin, Qt::CaseInsensitive) == 0;
}

// The lists draw a drop line only for drags of the tab lists, which
// neither list here starts: the export list appends whatever is dropped on
// it, so a line between rows would promise a place the drop does not take.
bool showsDropLine(const Ref<InternalDragItem>& item) { return isOrigin(item, QStringLiteral("tablist")); }

} // namespace

// The result points into the window's own array and does not keep the window alive: use it at once
// and don't store it.
QList<bool>* List::selection() const
{
    const Ref<ExportPlaylistsWin> w = window.Get();
    if (!w)
        return nullptr;
    return side == 0 ? &w->FolderItemListSelected : &w->AddItemListSelected;
}

// A row without a flag counts as unselected. The window's LoadFolder, for one, clears the flags
// before it deletes the list's rows.
bool List::GetRowSelection(std::int64_t row)
{
    const QList<bool>* flags = selection();
    return flags && row >= 0 && row < flags->size() && (*flags)[row];
}

void List::RowSelectionChanged(std::int64_t row, bool selected)
{
    QList<bool>* flags = selection();
    if (flags && row >= 0 && row < flags->size())
        (*flags)[row] = selected;
}

bool List::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool, std::int64_t x,
                               std::int64_t y, std::int64_t width, std::int64_t height)
{
    rowbackground::Paint(g, GetRowSelection(row), imageModul::ListColor_Back(), x, y, width, height);
    return true;
}

bool List::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, std::int64_t textX,
                         std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t, std::int64_t,
                         std::int64_t)
{
    const Ref<ExportPlaylistsWin> w = window.Get();
    const bool selected = GetRowSelection(row);
    g->ForeColor(selected ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    if (!w)
        return true;
    const QList<Ref<plitli>>& rows = side == 0 ? w->FolderItemList : w->AddItemList;
    // The text colour is already set here; a row with no entry is left with just its background.
    if (row < 0 || row >= rows.size() || !rows[row])
        return true;
    const Ref<plitli>& playlist = rows[row];
    std::int64_t indent = 0;
    bool folder = playlist->IsFolder;
    if (side == 0) {
        // Only the source list has depths. At depth 2 the indent is 2 * 8 = 16 pixels, and it
        // moves icon and name together.
        indent = ExportPlaylistsWin::indentStep * (row < w->FolderItemListDistance.size() ? w->FolderItemListDistance[row] : 0);
        folder = row < w->FolderitemDirectory.size() && w->FolderitemDirectory[row];
    }
    const std::int64_t x0 = x + textX + indent;
    const Ref<Pocture>& icon = folder ? (selected ? w->FolderIconSel : w->FolderIcon)
                                      : (selected ? w->FileIconSel : w->FileIcon);
    if (icon)
        g->DrawPicture(icon, x0, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    // The name starts 12 pixels right of the icon's left edge, and stays there when there is no
    // icon.
    g->DrawStrTC(playlist->Name(), 0, x0 + 12, y + textY);
    return true;
}

bool List::DragRow(const Ref<InternalDragItem>& item, std::int64_t row)
{
    const Ref<ExportPlaylistsWin> w = window.Get();
    if (!w || !item)
        return false;
    if (side == 0) {
        // The pressed row is not consulted on this side: with rows 1 and 3 selected, the drag
        // carries 1 and 3 with their names, in that order, wherever it began.
        if (w->FolderItemList.isEmpty())
            return false;
        for (qsizetype i = 0; i < w->FolderItemList.size(); ++i) {
            if (i < w->FolderItemListSelected.size() && w->FolderItemListSelected[i]) {
                item->AddInteger(i);
                item->AddString(w->FolderItemList[i]->Name());
            }
        }
        item->Origin = fromSource;
    } else {
        // A press below the last row carries nothing and starts no drag.
        if (row < 0 || row >= w->AddItemList.size())
            return false;
        item->AddInteger(row);
        item->AddString(w->AddItemList[row]->Name());
        item->Origin = fromExport;
    }
    item->NoPocture = false;
    return true;
}

void List::DragEnter(const Ref<InternalDragItem>& item) { ShowDropRow = showsDropLine(item); }

void List::DragOver(std::int64_t, std::int64_t y, const Ref<InternalDragItem>& item)
{
    ShowDropRow = showsDropLine(item);
    // The fallback of 16 avoids a division by zero while no row height is set. Scrolled to row 5,
    // y = 40 gives 5 + 40 / 16 = 7.5, cut to row 7; a list of 6 rows caps it at 6, just past the
    // last one. A y above the list counts as 0.
    const double rowHeight = DefaultRowHeightvalue > 0 ? double(DefaultRowHeightvalue) : 16.0;
    const double row = std::min(double(ScrollPosition()) + std::max(double(y) / rowHeight, 0.0), double(ListCount()));
    DropRow = std::int64_t(std::trunc(row));
    Draw(-1);
}

void List::DragExit(const Ref<InternalDragItem>&)
{
    ShowDropRow = false;
    Draw(-1);
}

void List::DropObject(const Ref<InternalDragItem>& item)
{
    const Ref<ExportPlaylistsWin> w = window.Get();
    if (side == 0 || !w || !isOrigin(item, fromSource))
        return;
    QList<Ref<plitli>> dropped;
    // Numbers are looked up in the source list as it is now, not as it was when the drag began;
    // those outside it are skipped.
    for (const std::int64_t index : item->intvalue) {
        if (index >= 0 && index < w->FolderItemList.size())
            dropped.append(w->FolderItemList[index]);
    }
    w->InsertToAddList(DropRow, dropped);
}

bool List::KeyDown(const QString& key)
{
    const Ref<ExportPlaylistsWin> w = window.Get();
    if (!w)
        return false;
    if (side == 0 && Globals::IsReturn(key)) {
        w->SelectionToAddList();
        return true;
    }
    if (side == 1 && Globals::IsBackSpace(key)) {
        w->RemoveSelectedAddList();
        return true;
    }
    // The local reference w holds the window through Cancel, which gives up the shared one.
    if (Globals::IsEsc(key)) {
        w->Cancel();
        return false;
    }
    if (MoreGlobals::IsSelectAll(key)) {
        SelectAll();
        return true;
    }
    return false;
}

// Sends the whole source selection across, not just the row under the pointer. In the export list
// a double click does nothing.
void List::DoubleClick(std::int64_t, std::int64_t)
{
    if (side != 0)
        return;
    if (const Ref<ExportPlaylistsWin> w = window.Get(); w && !w->closed())
        w->SelectionToAddList();
}

View::View(int listSide) : side(listSide)
{
    // The window's designed bar takes the place of the host's own, and the
    // lists scroll only up and down.
    ScrollBar = nullptr;
    HScrollBar = nullptr;
}

// The window reference has to be set before the host asks for its bar; instance() sets it before
// Open calls Construct.
Ref<plisterScrollBarsc> View::ObtainScrollBar()
{
    const Ref<ExportPlaylistsWin> w = window.Get();
    if (!w)
        return nullptr;
    return side == 0 ? w->FileListScrollbar : w->AddListScrollbar;
}

} // namespace exportplaylistsparts
