// The song list's entries as the rest of the program reaches them: the entry
// of a row, of the first selected row and an offset, of the selected rows,
// of a playable position from the top entry on, the entry after a given one
// for continuous prelisten; whether the rows stand in the playlist's own
// order, and the view's album filter. Rows map to entry positions through
// VisibleItem.
#include "ui/lists/songlistsc.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/checked.h"

using platform::At;
using platform::Ref;

Ref<plit> songListsc::plit(std::int64_t row) const
{
    // Rows past the table, and a table older than the playlist, give none;
    // a row below -1 is out of range.
    if (row == -1 || row >= std::int64_t(VisibleItem.size()))
        return nullptr;
    const std::int64_t pos = At(VisibleItem, row);
    const QList<Ref<::plit>>& entries = Current->playlist->itemvalue;
    if (pos >= entries.size())
        return nullptr;
    return At(entries, pos);
}

Ref<plit> songListsc::plitn(std::int64_t offset) { return plit(listn() + offset); }

songListsc::Entries songListsc::plits()
{
    Entries entries;
    const std::int64_t rows = ListCount();
    for (std::int64_t row = 0; row < rows; ++row) {
        if (Selected(row))
            entries.push_back(plit(row));
    }
    return entries;
}

Ref<plit> songListsc::PlayableItem(std::int64_t n, std::int64_t mode) const
{
    const std::int64_t target = n + rTopRow;
    std::int64_t passed = 0;
    for (std::int64_t pos : VisibleItem) {
        const Ref<::plit>& entry = At(Current->playlist->itemvalue, pos);
        // With mode 1 the entry right after the first target songs counts
        // whatever its kind.
        const bool counts = (mode == 1 && passed == target) || entry->oso->Action == 0;
        if (counts && ++passed > target)
            return entry;
    }
    return nullptr;
}

Ref<plit> songListsc::prelistenNext(const Ref<::plit>& entry)
{
    if (!entry)
        return nullptr;
    for (std::int64_t row = 0; row < ListCount() - 1; ++row) {
        if (plit(row) != entry)
            continue;
        if (row == listn())
            listn(true, row + 1);
        return plit(row + 1);
    }
    return nullptr;
}

bool songListsc::OriginalSortOrder() const { return ThisIsSublist || bSortedColumn() == 0; }

Ref<zembrioartworkitem> songListsc::AlbumFilter() const { return Current->Albumfilterval; }
