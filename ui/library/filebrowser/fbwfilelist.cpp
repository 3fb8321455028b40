// The "File Browser" window's file list: the rows of the open folder (or the
// volumes) painted from the window's arrays, its selection store, the keys
// and double click that open, go up, preview and collect, the drag of the
// selected rows, and the path pop-up's menu.
#include "ui/library/filebrowserwin.h"

#include "input/keytests.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/library/filebrowser/fbwparts.h"

#include <algorithm>

using platform::FolderItem;
using platform::Ref;

bool FileBrowserWin::FileList_CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t x,
                                                  std::int64_t y, std::int64_t width, std::int64_t height)
{
    rowbackground::Paint(g, FileList_GetRowSelection(row), imageModul::ListColor_Back(), x, y, width, height);
    return true;
}

bool FileBrowserWin::FileList_CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                            std::int64_t inset, std::int64_t baseline, std::int64_t x,
                                            std::int64_t y)
{
    const bool selected = FileList_GetRowSelection(row);
    g->ForeColor(selected ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    if (column > 1 || row < 0 || row >= FolderitemName.size())
        return true;
    const bool folder = row < FolderitemDirectory.size() && FolderitemDirectory[row];
    const Ref<Pocture>& icon = folder ? (selected ? FolderIconSel : FolderIcon) : (selected ? FileIconSel : FileIcon);
    // A missing icon skips only the picture. The name keeps its 12 units of room either way: with
    // x 100 and inset 4 it starts at 116.
    if (icon)
        g->DrawPicture(icon, x + inset, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    g->DrawStrTC(FolderitemName[row], 0, x + inset + 12, y + baseline);
    return true;
}

// A row outside the store counts as unselected, so painting and dragging can ask without checking
// bounds first.
bool FileBrowserWin::FileList_GetRowSelection(std::int64_t row) const
{
    return row >= 0 && row < FolderItemListSelected.size() && FolderItemListSelected[row];
}

// Writes for rows outside the store are dropped. LoadFolder refills it with false, so no selection
// outlives a load.
void FileBrowserWin::FileList_RowSelectionChanged(std::int64_t row, bool selected)
{
    if (row >= 0 && row < FolderItemListSelected.size())
        FolderItemListSelected[row] = selected;
}

void FileBrowserWin::FileList_Change()
{
    // FirstLaunch is tested first because the preview does not exist in that mode; otherwise a
    // change of row stops what is playing.
    if (!FirstLaunch && preview->player)
        PreviewPlayer->Reset(false);
}

void FileBrowserWin::FileList_DoubleClick()
{
    const std::int64_t row = FileList->listn();
    if (row < 0)
        return;
    // With two or more rows selected the whole selection is collected, whichever row is current.
    // With one or none, the current row alone decides between opening and previewing.
    if (std::count(FolderItemListSelected.begin(), FolderItemListSelected.end(), true) > 1) {
        SelectionToAddList();
        return;
    }
    const Ref<FolderItem> item = FolderItemListRetrieve(row);
    // Rows come from a snapshot taken at load time, so the item may have vanished from disk since.
    if (!item || !item->Exists())
        return;
    if (item->IsFolder())
        LoadFolder(item, false);
    else
        playpreviewset(1);
}

bool FileBrowserWin::FileList_KeyDown(const QString& key)
{
    // Cancel or Done may close the window; this reference keeps the object alive for the IsClosed
    // test and the code after it.
    const Ref<FileBrowserWin> keep = platform::Self(this);
    // Return collects and leaves at once, while Enter, tested apart below, runs Done. Only Return
    // and select-all are reported as handled.
    if (Globals::IsReturn(key)) {
        SelectionToAddList();
        return true;
    }
    if (filemod::osOpenFolder(key))
        Openfolder();
    else if (filemod::osParentFolder(key))
        ChangeParent(1);
    else if (Globals::IsEsc(key))
        Cancel();
    else if (Globals::IsEnter(key))
        Done();
    else if (key == QStringLiteral(" "))
        playpreviewset(1);
    if (IsClosed())
        return false;
    if (Globals::IsRightArrow(key))
        Openfolder();
    else if (Globals::IsLeftArrow(key))
        ChangeParent(1);
    if (MoreGlobals::IsSelectAll(key)) {
        FileList->SelectAll();
        return true;
    }
    return false;
}

QString FileBrowserWin::FileList_rowtexte(std::int64_t row) const { return FolderitemName.value(row); }

bool FileBrowserWin::FileList_DragRow(const Ref<InternalDragItem>& item)
{
    if (FolderitemName.isEmpty())
        return false;
    for (qsizetype row = 0; row < FolderitemName.size(); ++row)
        if (FileList_GetRowSelection(row)) {
            // Row numbers go in from top to bottom: with rows 2 and 5 selected, 2 and then 5. A
            // drop on the locations list reads only the front one and looks it up in the folder
            // loaded by then.
            item->AddInteger(row);
            item->AddString(FolderitemName[row]);
        }
    item->ShowPoctureAlways = true;
    item->NoPocture = false;
    item->Origin = fbwparts::fileListOrigin;
    return true;
}

void FileBrowserWin::FilePopup_ShowMenu(std::int64_t x, std::int64_t y, const Ref<DMenu>& menu)
{
    // The pop-up gives coordinates relative to itself, so its offset is added: x 5 in a pop-up at
    // 100 becomes 105.
    Main->ShowMenu(menu, x + FilePopup->RealLeft(), y + FilePopup->RealTop());
}
