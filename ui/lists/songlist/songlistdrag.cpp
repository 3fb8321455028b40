// Dragging rows out of the song list and dropping onto it. A row drag
// carries the selected rows (the library list its own entries, every other
// list copies). While a drag passes over an editable list the list scrolls
// when the pointer rests near its top or bottom edge and shows a reorder
// line before the row a drop would go to. A drop of the list's own rows
// moves them there; rows from another list, or with Option held, go in as
// copies, and between the main playlist and the requests box they move
// unless Option is held. Drops on the library list add what they bring to
// the library.
#include "ui/lists/songlistsc.h"

#include "input/keys/modifierkeys.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "base/values/tagmo.h"
#include "platform/clock.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/library/dragaddtolibrary.h"
#include "model/library/tabmodule.h"
#include "ui/registry/mawra.h"

#include <algorithm>
#include <cstdlib>

using platform::Ref;

namespace {

// Column id of the entries' own order.
const std::int64_t idxColumn = tagmo::TagStringToIndex(QStringLiteral("Idx"));
// The pointer must rest this many ticks in a scroll zone before the list
// scrolls, and then the list scrolls at most once in this many ticks.
constexpr std::int64_t autoscrollWait = 40;
constexpr std::int64_t autoscrollPace = 9;
// The scroll zones reach this far inside and outside the list's edges;
// every further 5 pixels past the inner edge scroll one row more.
constexpr std::int64_t zoneInside = 3;
constexpr std::int64_t zoneOutside = 20;
constexpr double pixelsPerRow = 5.0;

Ref<plitli> shownPlaylist(const songListsc& list) { return list.Current ? list.Current->playlist : nullptr; }

} // namespace

bool songListsc::TakesReorderDrops() const
{
    const Ref<plitli> playlist = shownPlaylist(*this);
    return Module2::IsEditablePlaylist(playlist) && (OriginalSortOrder() || bSortedColumn() == idxColumn) &&
           !playlist->Library;
}

bool songListsc::Event_DragRow(const Ref<InternalDragItem>& item, std::int64_t row)
{
    dragged = row;
    DragStarted = true;
    if (!item)
        return false;
    const Ref<plitli> playlist = shownPlaylist(*this);
    // The library list hands on the library's own entries; every other list
    // hands on copies, so that a drop elsewhere does not share its rows.
    const bool libraryRows = this == mawra::tlist.get() && playlist && playlist == tabmodule::libraryPlaylist();
    bool locked = false;
    for (std::int64_t i = 0; i < ListCount(); ++i) {
        if (!Selected(i))
            continue;
        const Ref<::plit> entry = plit(i);
        if (!entry)
            continue;
        if (libraryRows)
            item->AddItems(entry);
        else
            item->plit.push_back(entry->Duplicate(QString()));
        locked = i < LockedRow();
    }
    // Set when every dragged row lies in the locked top part: such a drag
    // reorders nothing unless Option makes it a copy.
    item->disabled = locked;
    item->ShowPoctureAlways =
        Library() || !Module2::IsEditablePlaylist(playlist) || !OriginalSortOrder() || bSortedColumn() == idxColumn;
    item->Origin = RealName;
    return item->Count() > 0;
}

void songListsc::Event_DragEnter(const Ref<InternalDragItem>&)
{
    ShowDropRow = Module2::IsEditablePlaylist(shownPlaylist(*this));
}

void songListsc::Event_DragExit(const Ref<InternalDragItem>&)
{
    if (!Module2::IsEditablePlaylist(shownPlaylist(*this)))
        return;
    ShowDropRow = false;
    InvalidateCell(-1, -1);
}

bool songListsc::Event_ShowDragreorderLine() { return Module2::IsEditablePlaylist(shownPlaylist(*this)); }

void songListsc::Event_DragOver(std::int64_t x, std::int64_t y, const Ref<InternalDragItem>& item)
{
    if (!item || item->Type != 0)
        return;
    const std::int64_t now = platform::Ticks();
    const std::int64_t height = Height();
    // Near an edge the list scrolls once the pointer has rested there, the
    // faster the further past the edge it is.
    const auto autoscroll = [&](std::int64_t step) {
        if (autoscrollticksinit == 0)
            autoscrollticksinit = now;
        if (now - autoscrollticksinit > autoscrollWait && now - autoscrollticks >= autoscrollPace) {
            ScrollPosition(true, std::max<std::int64_t>(0, ScrollPosition() + step));
            autoscrollticks = now;
        }
    };
    if (-zoneOutside < y && y <= zoneInside && ScrollPosition() >= 1)
        autoscroll(-std::int64_t(1 + double(std::abs(y - zoneInside)) / pixelsPerRow));
    else if (height - zoneInside <= y && y < height + zoneOutside)
        autoscroll(std::int64_t(1 + double(y - (height - zoneInside)) / pixelsPerRow));
    else
        autoscrollticksinit = 0;

    if (!Module2::IsEditablePlaylist(shownPlaylist(*this))) {
        DropRow = ListCount();
        return;
    }
    if (!TakesReorderDrops()) {
        ShowDropRow = false;
        DropRow = ListCount();
    } else {
        // Rows that lie wholly in the locked part move only as copies.
        ShowDropRow = item->disabled ? Globals::KeyboardAltKey() : true;
        const double rowHeight = double(std::max<std::int64_t>(1, GetRowHeight()));
        DropRow = std::int64_t(
            std::min(std::max(double(y) / rowHeight, 0.0) + double(ScrollPosition()), double(ListCount())));
    }
    dragx = x;
    dragy = y;
    // Redrawn only when the line moves or shows or hides.
    if (ShowDropRow != LastShowDropRow || DropRow != LastDropRow) {
        LastShowDropRow = ShowDropRow;
        LastDropRow = DropRow;
        Draw(-1);
    }
}

void songListsc::Event_DropObject(const Ref<InternalDragItem>& item)
{
    const Ref<plitli> playlist = shownPlaylist(*this);
    const bool editable = Module2::IsEditablePlaylist(playlist);
    const bool copy = item && (item->Origin != RealName || Globals::KeyboardAltKey());
    if (item && copy) {
        if (editable) {
            UnSelectAll();
            Entries entries;
            for (const Ref<::plit>& entry : item->plit)
                if (entry)
                    entries.push_back(entry);
            bInsertRows(DropRow, entries, false, false, false, false);
            // Between the main playlist and the requests box the rows move,
            // with Option held at the drop they are copied.
            if (!Globals::KeyboardAltKey()) {
                const Ref<songListsc> main = mawra::sublist;
                const Ref<songListsc> requests = mawra::requestsbox;
                // A drag names the list it left by that list's RealName.
                const auto cameFrom = [&](const Ref<songListsc>& list) {
                    return list && item->Origin == list->RealName;
                };
                if (this == requests.get() && cameFrom(main))
                    main->RemoveSelected(0);
                else if (this == main.get() && cameFrom(requests))
                    requests->RemoveSelected(0);
            }
        } else if (Module2::IsLibraryPlaylist(playlist)) {
            Globals::dragItemAddtoLibrary(item);
            Load(-1);
        }
    } else if (item && editable && DropRow != -1 && TakesReorderDrops()) {
        bMoveSelectedRows(DropRow);
    }
    if (const Ref<plistertsyd> list = host())
        list->SetFocusUp();
    Update();
    ShowDropRow = false;
    DropRow = -1;
    LastDropRow = -2;
    // The reorder line goes also when the drop changed nothing.
    Draw(-1);
    if (weblist)
        AUtoSizeColumns(2);
}
