// The source list's drags and drops. A row drag carries the entries of the
// row's playlist, for a folder of the user's those of every playlist inside
// it, and remembers which playlist it was, so that the same drag dropped
// back on this list moves that playlist into a folder or back to the top
// level. While a drag passes over the list, the row that would take it is
// highlighted. A drop on the library row imports what the drag brings from
// the file browser or from outside; a drop on a playlist that accepts
// entries appends copies of them and flashes the row.
#include "ui/lists/sourcelistbox.h"

#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/sourceplaylists.h"
#include "model/songs/song.h"
#include "platform/text.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/library/dragaddtolibrary.h"
#include "model/library/groupplaylists.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

// A playlist that takes dropped entries: one that may be edited by hand.
bool accepting(const Ref<plitli>& playlist)
{
    return Module2::IsDeletePlaylist(playlist) && !Globals::NoManualFileAddingPlaylist(playlist);
}

bool userFolder(const Ref<plitli>& playlist) { return playlist && playlist->IsFolder && playlist->editableplaylist; }

// An entry that stands for a file of the file browser or came from it.
bool fileEntry(const Ref<plit>& entry)
{
    return entry && entry->oso && (entry->oso->IsFileBrowseritem() || entry->oso->fromfilebrowser);
}

// The current library's playlist with that unique ID, if any.
Ref<plitli> playlistWithID(std::int64_t uniqueID)
{
    for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i) {
        const Ref<plitli>& playlist = tabmodule::playlist(i);
        if (playlist && playlist->UniqueID == uniqueID)
            return playlist;
    }
    return nullptr;
}

bool foldersListed()
{
    const Ref<sourcesext>& sources = mawra::sourcesextp;
    return !sources || !sources->listplaylistswithoutfolders;
}

} // namespace

std::int64_t SourceListbox::DragRowAt(std::int64_t y) const
{
    const std::int64_t height = GetRowHeight();
    return (height > 0 ? y / height : 0) + ScrollPosition();
}

bool SourceListbox::DragRow(const Ref<InternalDragItem>& item, std::int64_t row)
{
    if (!item || row > ListCount() - 1)
        return false;
    const Ref<plitlivie> view = PlaylistByIndex(row);
    Ref<plitli> playlist = view ? view->playlist : nullptr;
    if (!playlist || Module2::IsLibraryPlaylist(playlist) || dynamic_cast<const FolderPlaylist*>(playlist.get()))
        return false;
    lastdragname = playlist->Name();
    lastdraguniqueid = playlist->UniqueID;
    if (userFolder(playlist) && !playlist->Library)
        playlist = Globals::ViewFolderPlaylist(playlist);
    item->Origin = playlist->Name();
    QList<Ref<plit>> entries;
    LibFunctions::AddAllContainedSongs(entries, playlist, false);
    for (const Ref<plit>& entry : entries)
        item->plit.push_back(entry);
    item->UseAlternativePocture = true;
    return true;
}

void SourceListbox::DragOver(std::int64_t, std::int64_t y, const Ref<InternalDragItem>& item)
{
    mousey = y;
    DropRow = DragRowAt(y);
    if (DropRow >= ListCount() || DropRow < 0)
        DropRow = -1;
    bool fromFiles = false;
    for (const Ref<plit>& entry : item->plit)
        fromFiles = fromFiles || fileEntry(entry);
    const Ref<plitlivie> view = DropRow >= 0 ? PlaylistByIndex(DropRow) : nullptr;
    const Ref<plitli> playlist = view ? view->playlist : nullptr;
    // An accepting playlist other than the one the entries came from; the
    // library row is marked only for files.
    bool highlight = DropRow > 0 && accepting(playlist) && !platform::TextEquals(playlist->Name(), item->Origin);
    const bool ownDrag = platform::TextEquals(item->Origin, lastdragname);
    if (DropRow >= 0 && ownDrag && lastdraguniqueid > 0 && userFolder(playlist))
        highlight = true;
    if (highlight || (fromFiles && DropRow == 0)) {
        BlinkRowValue = DropRow;
        BlinkInProgress = true;
    } else {
        BlinkInProgress = false;
        BlinkRowValue = -1;
    }
    InvalidateCell(-1, -1);
    RefreshGrophics();
}

void SourceListbox::DragExit(const Ref<InternalDragItem>&)
{
    // A confirmation flash that runs keeps its row.
    if (BlinkCount == 0)
        BlinkRowValue = -1;
    InvalidateCell(-1, -1);
}

void SourceListbox::DropObject(const Ref<InternalDragItem>& item)
{
    const std::int64_t row = DragRowAt(mousey);
    BlinkRowValue = -1;
    bool taken = false;
    if (row == 0)
        taken = Globals::dragItemAddtoLibrary(item);
    const Ref<plitlivie> target = row >= 0 && row < ListCount() ? PlaylistByIndex(row) : nullptr;
    const Ref<plitli> playlist = target ? target->playlist : nullptr;
    const bool ownDrag = platform::TextEquals(item->Origin, lastdragname);

    // A playlist of this list dropped on a folder of the user's goes into
    // it. Never into itself or a folder inside it: that would make the
    // folders a ring that no longer hangs from the top level.
    if (playlist && foldersListed() && userFolder(playlist) && ownDrag && lastdraguniqueid > 0) {
        const Ref<plitli> moved = playlistWithID(lastdraguniqueid);
        if (moved && lastdraguniqueid != playlist->UniqueID && !Module2::IsiTunesPlaylist(moved) &&
            !moved->HasPlaylist(playlist, -1)) {
            moved->ParentFolderID = playlist->UniqueID;
            moved->modified_for_recent_set();
            playlist->modified_for_recent_set();
            LoadList(-1, false);
        }
        return;
    }

    if (!accepting(playlist)) {
        // Dropped below the rows or on a row that takes nothing: back to
        // the top level.
        const Ref<plitli> moved = ownDrag && foldersListed() ? playlistWithID(lastdraguniqueid) : nullptr;
        if (moved && !Module2::IsiTunesPlaylist(moved)) {
            moved->ParentFolderID = 0;
            LoadList(-1, false);
            moved->modified_for_recent_set();
            return;
        }
    } else if (!playlist->Library) {
        // Entries never go into a folder, nor back into the playlist they
        // came from.
        if (playlist->IsFolder || platform::TextEquals(playlist->Name(), item->Origin))
            return;
        for (const Ref<plit>& entry : item->plit) {
            playlist->AddItem(entry, false, false);
            taken = true;
        }
        playlist->modified_for_recent_set();
        target->CheckFileBrowser(nullptr);
    }

    if (target) {
        for (const Ref<songListsc>& list : {mawra::tlist, mawra::drawerlist})
            if (list && list->Current && list->Current->playlist == playlist)
                list->Load(-1);
    }
    if (taken)
        BlinkRow(row);
}
