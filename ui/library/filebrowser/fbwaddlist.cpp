// The "File Browser" window's add list (the files and folders collected for
// import, painted from the window's arrays), its keys, drops and removal, the
// import-mode pop-up's menu, and Done, which hands the collection over: to
// the composition document that bound the window, as its tracks; to the
// start-up import in first-launch mode, otherwise as the named action
// "add to library" to the main window, whose folder-add worker imports a
// copy of FileBrowserModule::AddList.
#include "ui/library/filebrowserwin.h"

#include "app/appobject.h"
#include "base/dialogs/actioncontainer.h"
#include "composition/complayer.h"
#include "input/keytests.h"
#include "model/library/filebrowserstate.h"
#include "platform/gui/dragitem.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/library/filebrowser/fbwparts.h"
#include "ui/lists/piclistsc.h"
#include "ui/registry/panelhost.h"

#include <algorithm>

using platform::FolderItem;
using platform::Ref;

bool FileBrowserWin::AddList_CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t x,
                                                 std::int64_t y, std::int64_t width, std::int64_t height)
{
    rowbackground::Paint(g, AddList_GetRowSelection(row), imageModul::ListColor_Back(), x, y, width, height);
    return true;
}

bool FileBrowserWin::AddList_CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                           std::int64_t inset, std::int64_t baseline, std::int64_t x, std::int64_t y)
{
    const bool selected = AddList_GetRowSelection(row);
    g->ForeColor(selected ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    if (column > 1 || row < 0 || row >= AddItemList.size() || !AddItemList[row])
        return true;
    const Ref<FolderItem>& entry = AddItemList[row];
    const bool folder = entry->IsFolder();
    const Ref<Pocture>& icon = folder ? (selected ? FolderIconSel : FolderIcon) : (selected ? FileIconSel : FileIcon);
    if (icon)
        g->DrawPicture(icon, x + inset, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    // The name as it is: no wording replacement.
    g->DrawStrTC(entry->Name(), -1, x + inset + 12, y + baseline);
    return true;
}

bool FileBrowserWin::AddList_GetRowSelection(std::int64_t row) const
{
    return row >= 0 && row < AddItemListSelected.size() && AddItemListSelected[row];
}

void FileBrowserWin::AddList_RowSelectionChanged(std::int64_t row, bool selected)
{
    if (row >= 0 && row < AddItemListSelected.size())
        AddItemListSelected[row] = selected;
}

void FileBrowserWin::AddList_DoubleClick() { RemoveSelectedAddList(); }

bool FileBrowserWin::AddList_KeyDown(const QString& key)
{
    if (Globals::IsBackSpace(key)) {
        RemoveSelectedAddList();
        return true;
    }
    if (MoreGlobals::IsSelectAll(key)) {
        AddList->SelectAll();
        return true;
    }
    if (Globals::IsEsc(key)) {
        const Ref<FileBrowserWin> keep = platform::Self(this);
        Cancel();
    }
    return false;
}

bool FileBrowserWin::AddList_DragRow(const Ref<InternalDragItem>& item, std::int64_t row)
{
    // A press below the last row carries nothing.
    if (row < 0 || row >= AddItemList.size() || !AddItemList[row])
        return false;
    item->AddInteger(row);
    item->AddString(AddItemList[row]->Name());
    item->ShowPoctureAlways = false;
    item->NoPocture = false;
    item->Origin = fbwparts::addListOrigin;
    return true;
}

void FileBrowserWin::AddList_DropObject(const Ref<InternalDragItem>& item)
{
    if (!item || item->Origin != fbwparts::fileListOrigin)
        return;
    QList<Ref<FolderItem>> dropped;
    for (const std::int64_t row : item->intvalue)
        if (const Ref<FolderItem> entry = FolderItemListRetrieve(row))
            dropped.append(entry);
    InsertToAddList(AddList->DropRow, dropped);
}

void FileBrowserWin::modepop_ShowMenu(std::int64_t x, std::int64_t y, const Ref<DMenu>& menu)
{
    Main->ShowMenu(menu, x + modepop->RealLeft(), y + modepop->RealTop());
}

void FileBrowserWin::SelectionToAddList()
{
    QList<Ref<FolderItem>> chosen;
    for (qsizetype row = 0; row < FolderitemName.size(); ++row)
        if (FileList_GetRowSelection(row))
            if (const Ref<FolderItem> entry = FolderItemListRetrieve(row))
                chosen.append(entry);
    if (!chosen.isEmpty())
        InsertToAddList(-1, chosen);
}

void FileBrowserWin::InsertToAddList(std::int64_t, const QList<Ref<FolderItem>>& items)
{
    // The new entries always go to the end; the old ones lose their
    // selection.
    std::fill(AddItemListSelected.begin(), AddItemListSelected.end(), false);
    for (const Ref<FolderItem>& entry : items) {
        AddItemList.append(entry);
        AddItemListSelected.append(false);
    }
    LoadAddList();
    AddList->Draw(-1);
}

void FileBrowserWin::LoadAddList()
{
    AddList->DeleteAllRows(false);
    AddList->AddRows(AddItemList.size());
}

void FileBrowserWin::RemoveSelectedAddList()
{
    const std::int64_t current = AddList->listn();
    const std::int64_t scroll = AddList->ScrollPosition();
    if (AddItemList.isEmpty())
        return;
    for (qsizetype i = AddItemList.size() - 1; i >= 0; --i)
        if (i < AddItemListSelected.size() && AddItemListSelected[i]) {
            AddItemList.removeAt(i);
            AddItemListSelected.removeAt(i);
        }
    LoadAddList();
    AddList->ScrollPosition(false, scroll);
    AddList->listn(false, std::min<std::int64_t>(AddList->ListCount() - 1, current));
    AddList->Draw(-1);
}

void FileBrowserWin::Done()
{
    if (IsClosed())
        return;
    const Ref<FileBrowserWin> keep = platform::Self(this);
    if (AddItemList.isEmpty())
        SelectionToAddList();
    if (AddItemList.isEmpty())
        return;
    storeMode();
    FileBrowserModule::AddList.clear();
    FileBrowserModule::AddList.append(AddItemList);
    FileBrowserModule::LastLocation = CurrentFolder;
    if (const Ref<compLayer> document = clp.Get()) {
        const std::vector<Ref<FolderItem>> chosen(AddItemList.begin(), AddItemList.end());
        clp = nullptr;
        Closewin();
        document->addLayers(chosen);
        return;
    }
    if (const Ref<piclistsc> panel = weblist.Get()) {
        const std::vector<Ref<FolderItem>> chosen(AddItemList.begin(), AddItemList.end());
        Closewin();
        panel->addFiles(chosen);
        return;
    }
    if (FirstLaunch) {
        // Closes this window first, then imports and goes on starting up.
        app().StartFileImportThread();
        return;
    }
    // The window stays open behind the progress window until the import
    // has finished (or nothing was left to import).
    panelhost::Host().ActionBuffer(ActionContainer(QStringLiteral("add to library")));
}

void FileBrowserWin::Event_DropObject(const Ref<platform::DragItem>& drag)
{
    if (IsClosed() || !drag || drag->files.empty())
        return;
    const Ref<FolderItem>& item = drag->files.front();
    if (!item)
        return;
    if (item->IsFolder())
        LoadFolder(item, false);
    else if (const Ref<FolderItem> parent = item->Parent())
        LoadFolder(parent, false);
}
