// The "File Browser" window's locations list: one row per entry of
// FileBrowserModule::Locations, read at each paint (none stands for the
// mounted volumes, "Computer"). Choosing a row opens it in the file list; a
// folder dragged from the file list, or an add-list entry, becomes a
// location at the drop row; a location dragged within the list moves;
// Backspace removes the selected one. The parent button goes up one folder.
#include "ui/library/filebrowserwin.h"

#include "input/keytests.h"
#include "model/library/filebrowserstate.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/library/filebrowser/fbwparts.h"
#include "ui/library/filebrowser/locationrows.h"

using platform::FolderItem;
using platform::Ref;

namespace {

QList<Ref<FolderItem>>& locations() { return FileBrowserModule::Locations; }

bool hasLocation(std::int64_t row) { return row >= 0 && row < locations().size(); }

} // namespace

bool FileBrowserWin::LocationsList_CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row,
                                                       std::int64_t x, std::int64_t y, std::int64_t width,
                                                       std::int64_t height)
{
    rowbackground::Paint(g, row >= 0 && row == LocationsList->listn(), imageModul::ListColor_Back(), x, y, width,
                         height);
    return true;
}

bool FileBrowserWin::LocationsList_CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                                 std::int64_t inset, std::int64_t baseline, std::int64_t x,
                                                 std::int64_t y)
{
    if (column > 1 || !hasLocation(row))
        return true;
    locationrows::Paint(g, FileBrowserModule::FileBrowserFolderItemName(locations()[row]),
                        row == LocationsList->listn(), x + inset, y, baseline);
    return true;
}

void FileBrowserWin::LocationsList_DragEnter(const Ref<InternalDragItem>&) { LocationsList->ShowDropRow = false; }

void FileBrowserWin::LocationsList_DragOver(std::int64_t y, const Ref<InternalDragItem>& item)
{
    // Drags from the other lists drop at the row too, without the line.
    LocationsList->ShowDropRow = item && item->Origin == fbwparts::locationsListOrigin;
    LocationsList->DropRow = LocationsList->DropRowFromY(y);
    LocationsList->Draw(-1);
}

void FileBrowserWin::LocationsList_DragExit()
{
    LocationsList->ShowDropRow = false;
    LocationsList->Draw(-1);
}

void FileBrowserWin::LocationsList_Change()
{
    const std::int64_t row = LocationsList->listn();
    if (hasLocation(row))
        LoadFolder(locations()[row], false);
}

void FileBrowserWin::LocationsList_DropObject(const Ref<InternalDragItem>& item)
{
    const std::int64_t d = LocationsList->DropRow;
    // A drop before any move over the list has no place for it.
    if (!item || item->intvalue.empty() || d < 0 || d > locations().size())
        return;
    const std::int64_t n = item->intvalue.front();
    if (item->Origin == fbwparts::fileListOrigin) {
        if (n < 0 || n >= FolderitemDirectory.size() || !FolderitemDirectory[n])
            return;
        locations().insert(d, FolderItemListRetrieve(n));
        LoadLocations();
    } else if (item->Origin == fbwparts::addListOrigin) {
        // Every location opens as a folder: an added file is not taken.
        if (n < 0 || n >= AddItemList.size() || !AddItemList[n] || !AddItemList[n]->IsFolder())
            return;
        locations().insert(d, AddItemList[n]);
        LoadLocations();
    } else if (item->Origin == fbwparts::locationsListOrigin) {
        const std::int64_t to = locationrows::Move(n, d);
        if (to < 0)
            return;
        LocationsList->listn(true, to);
        LocationsList->Draw(-1);
    }
}

bool FileBrowserWin::LocationsList_DragRow(const Ref<InternalDragItem>& item, std::int64_t row)
{
    if (!hasLocation(row))
        return false;
    item->AddInteger(row);
    item->AddString(FileBrowserModule::FileBrowserFolderItemName(locations()[row]));
    item->ShowPoctureAlways = false;
    item->NoPocture = false;
    item->Origin = fbwparts::locationsListOrigin;
    return true;
}

bool FileBrowserWin::LocationsList_KeyDown(const QString& key)
{
    const std::int64_t row = LocationsList->listn();
    if (row < 0)
        return false;
    const Ref<FileBrowserWin> keep = platform::Self(this);
    if (Globals::IsBackSpace(key) && hasLocation(row)) {
        locations().removeAt(row);
        LoadLocations();
    }
    if (Globals::IsEsc(key))
        Cancel();
    return false;
}

void FileBrowserWin::parentbutton_UpActionValid() { ChangeParent(1); }
