// Reordering the rows of a song list: moves of the selection, reversal, the
// select-for-later tool, and the merge of rows split from one file (the
// shuffles are in songlistshuffle.cpp). Moves and removals go through the
// list's primitives, so the locked lead, the undo states and the change
// notice behave as for every other edit.
#include "ui/lists/songlistsc.h"

#include "model/bridge/amo.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/checked.h"
#include "model/lists/plitlivie.h"
#include "ui/registry/panelhost.h"

#include <algorithm>
#include <unordered_set>

using platform::Ref;

void songListsc::movedown()
{
    if (listn() == -1)
        return;
    bMoveSelectedRows(std::min(listn() + Selcount() + 1, ListCount()));
}

void songListsc::moveup()
{
    if (listn() == -1)
        return;
    bMoveSelectedRows(std::max<std::int64_t>(listn() - 1, 0));
}

void songListsc::SelectiontoEnd()
{
    if (Selcount() >= 1)
        bMoveSelectedRows(ListCount());
}

void songListsc::movetotop(bool toEnd)
{
    if (listn() == -1)
        return;
    std::int64_t target = 0;
    if (ThisIsSublist) {
        // Above the song on air, or the two about to mix, nothing moves.
        if (panelhost::Host().ProtectedModeActive())
            target = 1;
        else if (amo::IsCloseToTransition(nullptr))
            target = 2;
        if (toEnd)
            target = ListCount();
    }
    bMoveSelectedRows(target);
    // A move to the end leaves the list where the move put it.
    if (!(ThisIsSublist && toEnd))
        ScrollPosition(true, 0);
}

void songListsc::Reverseorder()
{
    UndoStateStore(true, 0);
    const std::vector<std::int64_t> rows = RowsBelowLock();
    Entries entries;
    for (const std::int64_t row : rows)
        entries.push_back(plit(row));
    if (rows.empty())
        return;
    RefillSlots(rows, Entries(entries.rbegin(), entries.rend()));
    UndoStateStore(false, 0);
}

void songListsc::RefillSlots(const std::vector<std::int64_t>& rows, const Entries& entries)
{
    const Ref<plitli> playlist = Current->playlist;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::int64_t slot = platform::At(VisibleItem, rows[k]);
        platform::At(playlist->itemvalue, slot) = platform::At(entries, std::int64_t(k))->Duplicate(QString());
    }
    PlaylistChangedA();
    Load(-1);
}

void songListsc::SelLaterFirst()
{
    sellater_.clear();
    sellater_n.clear();
    for (std::int64_t row = 0; row < ListCount(); ++row)
        if (Selected(row)) {
            sellater_.push_back(plit(row));
            sellater_n.push_back(row);
        }
    sellater_c = std::int64_t(sellater_.size());
}

void songListsc::SelLater()
{
    for (std::int64_t row = 0; row < ListCount(); ++row) {
        if (!Selected(row))
            continue;
        const Ref<::plit> entry = plit(row);
        const auto marked = sellater_.begin() + std::ptrdiff_t(std::min<std::size_t>(sellater_c, sellater_.size()));
        if (std::find(sellater_.begin(), marked, entry) != marked)
            continue;
        sellater_.resize(std::size_t(sellater_c));
        sellater_n.resize(std::size_t(sellater_c));
        sellater_.push_back(entry);
        sellater_n.push_back(row);
        ++sellater_c;
    }
}

void songListsc::SelLaterMove(std::int64_t after, std::int64_t duplicate)
{
    const std::int64_t anchor = listn();
    if (sellater_c == 0)
        return;
    // With no row selected the marks go to the top.
    const std::int64_t target = std::max<std::int64_t>(anchor + after, 0);
    if (duplicate == 1) {
        Entries marked;
        for (std::int64_t k = 0; k < sellater_c; ++k)
            if (const Ref<::plit>& entry = platform::At(sellater_, k))
                marked.push_back(entry);
        bInsertRows(target, marked, false, false, false, false);
        return;
    }
    // The rows the marks had when they were made, wherever their entries
    // went since.
    UnSelectAll();
    for (std::int64_t k = 0; k < sellater_c; ++k) {
        const std::int64_t row = platform::At(sellater_n, k);
        if (row < ListCount())
            Selected(row, false, true);
    }
    bMoveSelectedRows(target);
}

void songListsc::SplitterMerge()
{
    if (ListCount() == 0)
        return;
    std::vector<std::int64_t> removed;
    std::unordered_set<std::int64_t> met;
    for (std::int64_t row = 0; row < ListCount(); ++row) {
        if (!Selected(row))
            continue;
        const Ref<::plit> entry = plit(row);
        if (!entry || (entry->spEnd == 0 && entry->spID == 0 && entry->spPreCount() == 0))
            continue;
        if (met.insert(entry->Song()->LibraryUniqueID).second) {
            entry->spEnd = 0;
            entry->spCount = 0;
            entry->spID = 0;
            entry->spIndex = -1;
        } else {
            removed.push_back(row);
        }
    }
    bRemoveRows(removed, false, false);
}

void songListsc::SplitterMergeOld(const Ref<::plit>& entry)
{
    if (ListCount() == 0 || !entry || entry->spID == 0)
        return;
    const std::int64_t group = entry->spID;
    std::vector<std::int64_t> removed;
    Ref<::plit> kept;
    for (std::int64_t row = ListCount() - 1; row >= 0; --row) {
        const Ref<::plit> part = plit(row);
        if (!part || part->spID != group)
            continue;
        if (part->spPreCount() > 0 || part->spIndex == 0) {
            part->spEnd = 0;
            part->spCount = 0;
            part->spID = 0;
            kept = part;
        } else {
            removed.push_back(row);
        }
    }
    bRemoveRows(removed, false, false);
    if (kept)
        SetItemAslistn(0, kept);
    else
        UnSelectAll();
}
