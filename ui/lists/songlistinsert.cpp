// Inserting entries into a song list's playlist, as pastes, drops,
// duplication and the main window's commands do: below the rows the owner
// keeps locked, the inserted entries selected, with the undo states around
// the change and its notice.
#include "ui/lists/songlistsc.h"

#include "app/library/playlistfiles.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "ui/library/filebrowsermodule.h"
#include "model/lists/plitlivie.h"

using platform::Ref;

void songListsc::bInsertRows(std::int64_t row, const std::vector<Ref<::plit>>& entries, bool ignoreLocked, bool quiet,
                             bool keepEntries, bool replaceAll)
{
    if (!Current || !Current->playlist)
        return;
    if (replaceAll)
        RemoveAll(0);
    else
        UndoStateStore(true, 0);
    if (!ignoreLocked && row < LockedRow())
        row = LockedRow();
    const std::int64_t position = bNonvisiblePosition(row);
    ClearSelection();
    // A missing entry has nothing to insert; the others keep their order.
    std::vector<Ref<::plit>> given;
    for (const Ref<::plit>& entry : entries)
        if (entry)
            given.push_back(entry);
    const Ref<plitli> playlist = Current->playlist;
    for (std::int64_t k = std::int64_t(given.size()) - 1; k >= 0; --k) {
        playlist->InsertToPosition(position, given[std::size_t(k)], keepEntries ? 1 : 0);
        Current->Selected.insert(position + k, true);
    }
    Load(-1);
    if (!ignoreLocked && !quiet) {
        PlaylistChangedA();
        UndoStateStore(replaceAll, 0);
    }
    if (playlist == prefmo::trashplaylist)
        FileBrowserModule::refreshplaylistviewsedit(nullptr);
}
