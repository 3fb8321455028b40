/*
 * Draws the location rows straight from FileBrowserModule::mawLocations and turns selection, keys
 * and drops into changes of that array. The row index is the only link between list and array, so
 * it is checked against the array before an entry is read or removed. Adding or removing an entry
 * ends in LoadLocations of the panel host, while a move within the list keeps the count and only
 * redraws. A drag runs from DragRow, which stores the row and the origin in the item, through
 * DragOver, which keeps DropRow current, to DropObject, which uses all three.
 */
#include "ui/library/filebrowser/locationslistsc.h"

#include "base/globals/globalobjects.h"
#include "input/keytests.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/library/filebrowsermodule.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/library/locationicons.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <algorithm>
#include <cmath>

using platform::FolderItem;
using platform::Ref;

namespace {

// The location of the row, or nothing (the top level) for an empty entry;
// whether the row has an entry at all.
bool locationAt(std::int64_t row, Ref<FolderItem>& location)
{
    // The array may hold null entries, so the result, not the location, tells a missing row from
    // the top level. On false the location stays as the caller set it.
    const auto& locations = FileBrowserModule::mawLocations;
    if (row < 0 || row >= locations.size())
        return false;
    location = locations[row];
    return true;
}

} // namespace

// A deselection clears the field only for the row it holds: when row 5 is selected before row 2 is
// reported as deselected, the late report for 2 leaves 5 in place.
void locationslistsc::RowSelectionChanged(std::int64_t row, bool selected)
{
    if (selected)
        selectedRow = row;
    else if (row == selectedRow)
        selectedRow = -1;
}

bool locationslistsc::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool,
                                          std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    rowbackground::Paint(g, row == listn(), imageModul::ListColor_Back(), x, y, width, height);
    return true;
}

bool locationslistsc::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                    std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y,
                                    std::int64_t, std::int64_t, std::int64_t)
{
    const bool selected = row == listn();
    g->ForeColor(selected ? imageModul::Listcolor_textSelected() : imageModul::ListColor_Text());
    Ref<FolderItem> location;
    if (column > 1 || !locationAt(row, location))
        return true;
    const Ref<Pocture>& icon = selected ? FileBrowserModule::locationiconselh : FileBrowserModule::Locationiconh;
    if (icon)
        g->DrawPicture(icon, x + textX, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    g->DrawStrTC(FileBrowserModule::FileBrowserFolderItemName(location), -1, x + textX + 12, y + textY);
    return true;
}

bool locationslistsc::CellClick(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t)
{
    // The answer is not used: the base's selection handling applies.
    if (const Ref<plistertsyd> h = host())
        static_cast<void>(h->RightClick());
    return false;
}

void locationslistsc::Change()
{
    if (const Ref<plistertsyd> h = host(); h && h->RightClick())
        return;
    Ref<FolderItem> location;
    if (!locationAt(listn(), location))
        return;
    // A null location goes on to OpenFolder as the top level; only a row without an entry stopped
    // above.
    const Ref<filebrowserplitli> folder = Globals::filebrowserlist->OpenFolder(location);
    mawra::tlist->LoadPlaylist(FileBrowserModule::GetViewStore(folder, false), -1);
}

bool locationslistsc::KeyDown(const QString& key)
{
    const std::int64_t row = listn();
    if (row >= 0 && row < FileBrowserModule::mawLocations.size() && Globals::IsBackSpace(key)) {
        FileBrowserModule::mawLocations.removeAt(row);
        panelhost::Host().LoadLocations();
    }
    return false;
}

bool locationslistsc::DragRow(const Ref<InternalDragItem>& item, std::int64_t row)
{
    Ref<FolderItem> location;
    locationAt(row, location);
    // DropObject takes the first integer of the item as the row the move starts from, so the row
    // has to stay the first one added.
    item->AddInteger(row);
    item->AddString(FileBrowserModule::FileBrowserFolderItemName(location));
    item->ShowPoctureAlways = false;
    item->NoPocture = false;
    item->Origin = DragOrigin;
    return true;
}

void locationslistsc::DragOver(std::int64_t, std::int64_t y, const Ref<InternalDragItem>& item)
{
    const bool folders = std::any_of(item->plit.begin(), item->plit.end(),
                                     [](const Ref<plit>& entry) { return entry && entry->FileBrowserFolder(); });
    ShowDropRow = folders || item->Origin == DragOrigin;
    // The pointer's height in rows is added to the scroll position and rounded down: with 16-pixel
    // rows, position 3 and y 40, 3 + 2.5 gives row 5. The inner max prevents a division by zero,
    // the outer one holds a y above the list at the first visible row, and the min admits
    // ListCount itself, the place after the last row.
    const double rows = std::max(double(y) / double(std::max<std::int64_t>(DefaultRowHeight(), 1)), 0.0);
    DropRow = std::min<std::int64_t>(std::int64_t(std::floor(double(ScrollPosition()) + rows)), ListCount());
    Draw(-1);
}

void locationslistsc::DragExit(const Ref<InternalDragItem>&)
{
    ShowDropRow = false;
    Draw(-1);
}

void locationslistsc::DropObject(const Ref<InternalDragItem>& item)
{
    auto& locations = FileBrowserModule::mawLocations;
    bool added = false;
    for (const Ref<plit>& entry : item->plit)
        if (entry && entry->FileBrowserFolder()) {
            locations.append(entry->oso->FileBrowserItem());
            added = true;
        }
    // Dropped folders go to the end of the array whatever DropRow says, and the drop ends here
    // even if the item also came from this list.
    if (added) {
        panelhost::Host().LoadLocations();
        return;
    }
    if (item->Origin != DragOrigin || item->intvalue.empty())
        return;
    // The row was stored when the drag began, so it is checked against the array as it is now.
    const std::int64_t from = item->intvalue.front();
    if (from == DropRow || from < 0 || from >= locations.size())
        return;
    const Ref<FolderItem> moved = locations.takeAt(from);
    // Rows after the taken one have moved up, so from 1 to drop row 4 inserts at 3. DropRow is
    // bounded by the list's count, not the array's, hence the clamp; the shortened array's size is
    // still a valid place, its end.
    const std::int64_t to = std::clamp<std::int64_t>(DropRow < from ? DropRow : DropRow - 1, 0, locations.size());
    locations.insert(to, moved);
    listn(true, to);
    Draw(-1);
}
