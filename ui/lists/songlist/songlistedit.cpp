// Inserting, moving and removing rows of the song list's playlist.
#include "ui/lists/songlistsc.h"

#include "model/lists/plitli.h"

using platform::Ref;

void songListsc::AddAfter(const Ref<::plit>& entry, const Entries& entries)
{
    const std::int64_t row = itemlistn(0, entry);
    bInsertRows(row < 0 ? ListCount() : row + 1, entries, false, false, false, false);
}

void songListsc::Addrow(const Ref<::plit>& entry) { Addrows(Entries{entry}); }

void songListsc::Addrows(const Entries& entries) { bInsertRows(ListCount(), entries, false, false, false, false); }

void songListsc::bInsertRow(std::int64_t row, const Ref<::plit>& entry, bool keepRow, bool flag2, bool flag3)
{
    bInsertRows(row, Entries{entry}, keepRow, flag2, flag3, false);
}

void songListsc::bMoveSelectedRows(std::int64_t) {}

void songListsc::bRemoveRow(std::int64_t row, bool flag1, bool flag2) { bRemoveRows({row}, flag1, flag2); }

void songListsc::bRemoveRows(const std::vector<std::int64_t>&, bool, bool) {}
