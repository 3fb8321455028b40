// The ways a song list removes rows: the selection, everything, the main
// playlist's played first and second entries and its leading special
// entries, the first normal entry from a row, the row of one entry object,
// and the entries its copy command took. All but the last go through
// bRemoveRows; they decide the rows, the confirmation and the undo states.
#include "ui/lists/songlistsc.h"


#include "base/dialogs/messageboxes.h"
#include "base/globals/globalsettings.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"

#include <numeric>

using platform::Ref;

namespace {

// The special-entry kind of an entry's song; 0 for a normal entry.
std::int64_t kindOf(const Ref<plit>& entry) { return entry && entry->oso ? entry->oso->Action : 0; }

} // namespace

void songListsc::RemoveSelected(std::int64_t force)
{
    if (!Current || !Current->playlist || VisibleItem.empty())
        return;
    const Ref<plitli> playlist = Current->playlist;
    if (force == 0 && !libraryconfirmed && playlist == tabmodule::libraryPlaylist()) {
        // The owner asks the user and, on yes, calls again with
        // libraryconfirmed set; a list without an owner's answer keeps the
        // library as it is.
        confirmremovefromlibrary();
        return;
    }
    // The picture window's own library list asks here too; that window is
    // not part of the program yet, so no picture-mode list shows its list.
    if (!Module2::IsDeletePlaylist(playlist))
        return;
    std::vector<std::int64_t> rows;
    for (std::int64_t row = 0; row < std::int64_t(VisibleItem.size()); ++row)
        if (Current->Selected.contains(VisibleItem[std::size_t(row)]))
            rows.push_back(row);
    bRemoveRows(rows, false, false);
}

void songListsc::RemoveAll(std::int64_t)
{
    if (!Current || !Module2::IsDeletePlaylist(Current->playlist) || VisibleItem.empty())
        return;
    std::vector<std::int64_t> rows(VisibleItem.size());
    std::iota(rows.begin(), rows.end(), 0);
    bRemoveRows(rows, false, false);
}

bool songListsc::RemoveFirst(bool)
{
    if (ListCount() <= 0)
        return false;
    if (Globals::RealtimeAutoList()) {
        bRemoveRows({0}, true, true);
        UndoStateClear();
    } else {
        const Ref<::plit> leaving = AudioItemT(0, 0);
        playedLast = IncrementrTopRow(-2) != 0 ? leaving : nullptr;
    }
    topRowChanged();
    return true;
}

bool songListsc::RemoveSecond()
{
    if (ListCount() > 1) {
        UnSelectAll();
        bRemoveRows({1}, true, false);
        return true;
    }
    UndoStateClear();
    return false;
}

void songListsc::RemoveFirstAction(std::int64_t kind)
{
    // One removal per pass; each pass walks from the top again.
    while (Globals::RealtimeAutolistval) {
        std::int64_t normal = 0;
        std::int64_t found = -1;
        for (std::int64_t row = 0;; ++row) {
            const Ref<::plit> entry = plit(row);
            if (!entry)
                break;
            const std::int64_t action = kindOf(entry);
            if (action == kind) {
                found = row;
                break;
            }
            if (action <= 0)
                ++normal;
        }
        if (found < 0 || normal > 0)
            return;
        bRemoveRows({found}, true, true);
        UndoStateClear();
    }
}

void songListsc::RemoveAvailableRow(std::int64_t row, bool notify)
{
    std::int64_t at = row;
    for (;; ++at) {
        const Ref<::plit> entry = plit(at);
        if (!entry)
            return;
        if (kindOf(entry) <= 0)
            break;
    }
    if (at < ListCount()) {
        bRemoveRows({at}, true, false);
        UndoStateClear();
    } else if (notify) {
        PlaylistChangedA();
        UndoStateStore(false, 0);
    }
}

void songListsc::RemoveItem(const Ref<::plit>& entry, bool deferred)
{
    if (!entry)
        return;
    for (std::int64_t row = 0; row < ListCount(); ++row) {
        if (plit(row) == entry) {
            bRemoveRow(row, deferred, false);
            if (deferred)
                updateplaylistchanged = true;
            return;
        }
    }
}

void songListsc::RemoveCopied()
{
    if (!Current || !Current->playlist)
        return;
    QList<Ref<::plit>>& entries = Current->playlist->itemvalue;
    std::int64_t removed = 0;
    // The selection is kept by entry position, so position n is tested
    // directly; the entries go from the array itself, without the locked
    // rows, undo states or the playlist's removal step.
    for (qsizetype n = entries.size() - 1; n >= 0; --n) {
        if (!Current->Selected.contains(n))
            continue;
        const Ref<::plit>& entry = entries[n];
        for (const Ref<::plit>& copied : copieditems) {
            if (!copied || !copied->oso || !entry || !entry->oso)
                continue;
            // Paths compare exactly, as everywhere in the library.
            if (copied->Path() == entry->Path() && copied->oso->path1 == entry->oso->path1) {
                entries.removeAt(n);
                ++removed;
                break;
            }
        }
    }
    if (removed > 0) {
        Load(-1);
        Globals::MessD(QString::number(removed) + QStringLiteral(" items were removed"), 0);
    }
}
