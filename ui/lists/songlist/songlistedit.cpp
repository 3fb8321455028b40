// Inserting after an entry or at the end, moving and removing rows of a
// song list (the insertion itself is in ui/lists/songlistinsert.cpp): each
// changes the shown playlist below the rows the owner keeps locked, carries
// the selection over, stores the undo states around the change and
// announces it; the rows are then read again from the playlist.
#include "ui/lists/songlistsc.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "platform/checked.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"

#include <algorithm>
#include <functional>

using platform::Ref;

void songListsc::bInsertRow(std::int64_t row, const Ref<::plit>& entry, bool ignoreLocked, bool quiet,
                            bool keepEntries)
{
    bInsertRows(row, {entry}, ignoreLocked, quiet, keepEntries, false);
}

void songListsc::Addrow(const Ref<::plit>& entry)
{
    bInsertRow(std::int64_t(VisibleItem.size()), entry, false, false, false);
}

void songListsc::Addrows(const std::vector<Ref<::plit>>& entries)
{
    bInsertRows(std::int64_t(VisibleItem.size()), entries, false, false, false, false);
}

void songListsc::AddAfter(const Ref<::plit>& entry, const std::vector<Ref<::plit>>& entries)
{
    if (VisibleItem.empty() || !entry || entry->spID == 0)
        return;
    for (std::int64_t row = std::int64_t(VisibleItem.size()) - 1; row >= 0; --row) {
        if (plit(row) == entry) {
            bInsertRows(row + 1, entries, false, false, false, false);
            return;
        }
    }
    bInsertRows(std::int64_t(VisibleItem.size()), entries, false, false, false, false);
}

void songListsc::bMoveSelectedRows(std::int64_t row)
{
    if (!Current || !Current->playlist)
        return;
    UndoStateStore(true, 0);
    const std::int64_t locked = LockedRow();
    const std::int64_t target = row < locked ? locked : row;
    const std::int64_t position = bNonvisiblePosition(target);
    if (VisibleItem.empty()) {
        UndoStateStore(false, 0);
        return;
    }
    const Ref<plitli> playlist = Current->playlist;
    // Taking an entry out of the library playlist through the playlist also
    // deletes its song from the library; a move must keep the songs, so
    // there the entries leave the array directly.
    const bool library = playlist == tabmodule::libraryPlaylist();
    const std::vector<std::int64_t> before = VisibleItem;

    // The moved entries bottom-most row first; they leave the playlist from
    // the highest position down, so that no removal shifts a position still
    // to be taken, in whatever order the view shows them.
    QList<Ref<::plit>> moved;
    std::vector<std::int64_t> taken;
    std::int64_t above = 0;
    for (std::int64_t i = std::int64_t(before.size()) - 1; i >= 0; --i) {
        const std::int64_t at = before[std::size_t(i)];
        if (i < LockedRow() || !Current->Selected.contains(at) || at < 0 || at >= playlist->itemvalue.size())
            continue;
        moved.append(playlist->itemvalue[at]);
        taken.push_back(at);
        if (i < row)
            ++above;
    }
    std::sort(taken.begin(), taken.end(), std::greater<>());
    for (const std::int64_t at : taken) {
        if (library)
            playlist->itemvalue.removeAt(at);
        else
            playlist->Remove(at);
    }
    ClearSelection();
    // In a sorted or filtered view the target position less the rows taken
    // from above it can fall outside the playlist; the moved entries are
    // kept inside it rather than lost.
    const std::int64_t at = std::clamp<std::int64_t>(position - above, 0, playlist->itemvalue.size());
    for (qsizetype j = 0; j < moved.size(); ++j) {
        playlist->InsertToPosition(at, moved[j], 1);
        const std::int64_t shown = target - above + j;
        if (shown >= 0 && shown < std::int64_t(before.size()))
            Current->Selected.insert(before[std::size_t(shown)], true);
    }
    Load(-1);
    PlaylistChangedA();
    UndoStateStore(false, 0);
}

void songListsc::bRemoveRows(const std::vector<std::int64_t>& given, bool quiet, bool ignoreLocked)
{
    if (!Current || !Current->playlist)
        return;
    UndoStateStore(true, 0);
    std::vector<std::int64_t> rows = given;
    std::sort(rows.begin(), rows.end());
    std::vector<std::int64_t> positions;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (ignoreLocked || *it >= LockedRow())
            positions.push_back(platform::At(VisibleItem, *it));
    // A row given twice names one entry: it goes once, not with the entry
    // after it.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    const Ref<plitli> playlist = Current->playlist;
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
        playlist->Remove(*it);
    playlist->RemovedRows();
    ClearSelection();
    Load(-1);
    const std::int64_t audio = ListCountAudio();
    if (rTopRow >= audio)
        rTopRow = std::max<std::int64_t>(0, audio - 1);
    if (!quiet) {
        PlaylistChangedA();
        UndoStateStore(false, 0);
    }
}

void songListsc::bRemoveRow(std::int64_t row, bool quiet, bool ignoreLocked)
{
    bRemoveRows({row}, quiet, ignoreLocked);
}
