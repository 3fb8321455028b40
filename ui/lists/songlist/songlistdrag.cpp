// Dragging rows out of the song list and dropping onto it. So far a drag
// carries the selected rows, and a drop onto the library list adds what the
// drag brings from the file browser or from outside to the library; the
// reorder line, the auto-scroll and the drops into playlists come with the
// list's editing.
#include "ui/lists/songlistsc.h"

#include "input/keys/modifierkeys.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/lists/plistertsyd.h"
#include "ui/library/dragaddtolibrary.h"
#include "ui/library/tabmodule.h"
#include "ui/main/mawra.h"

using platform::Ref;

void songListsc::Event_DragEnter(const Ref<InternalDragItem>&) {}

void songListsc::Event_DragExit(const Ref<InternalDragItem>&) {}

void songListsc::Event_DragOver(std::int64_t, std::int64_t, const Ref<InternalDragItem>&) {}

bool songListsc::Event_DragRow(const Ref<InternalDragItem>& item, std::int64_t row)
{
    dragged = row;
    DragStarted = true;
    if (!item)
        return false;
    const Ref<plitli> playlist = Current ? Current->playlist : nullptr;
    // The library list hands on the library's own entries; every other list
    // hands on copies, so that a drop elsewhere does not share its rows.
    const bool libraryRows = this == mawra::tlist.get() && playlist && playlist == tabmodule::libraryPlaylist();
    bool locked = false;
    const std::int64_t rows = ListCount();
    for (std::int64_t i = 0; i < rows; ++i) {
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
    item->disabled = locked;
    item->ShowPoctureAlways = Library() || !Module2::IsEditablePlaylist(playlist) || !OriginalSortOrder() ||
                              bSortedColumn() == 20;
    item->Origin = RealName;
    return item->Count() > 0;
}

void songListsc::Event_DropObject(const Ref<InternalDragItem>& item)
{
    const Ref<plitli> playlist = Current ? Current->playlist : nullptr;
    const bool copy = !item || item->Origin != RealName || Globals::KeyboardAltKey();
    if (item && copy && Module2::IsLibraryPlaylist(playlist)) {
        Globals::dragItemAddtoLibrary(item);
        Load(-1);
    }
    if (const Ref<plistertsyd> list = host())
        list->SetFocusUp();
    Update();
    ShowDropRow = false;
    DropRow = -1;
    LastDropRow = -2;
    if (weblist)
        AUtoSizeColumns(2);
}

bool songListsc::Event_ShowDragreorderLine() { return false; }
