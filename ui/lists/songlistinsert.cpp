// Inserting entries into a song list's playlist, as drops and pastes do.
#include "ui/lists/songlistsc.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"

#include <algorithm>

using platform::Ref;

void songListsc::bInsertRows(std::int64_t row, const std::vector<Ref<::plit>>& entries, bool keepRow, bool, bool,
                             bool clearFirst)
{
    if (!Current || !Current->playlist)
        return;
    plitli& playlist = *Current->playlist;
    if (clearFirst)
        while (playlist.Ubound() >= 0)
            playlist.Remove(playlist.Ubound());
    if (!keepRow)
        row = std::max(row, LockedRow());
    row = std::clamp<std::int64_t>(row, 0, playlist.Ubound() + 1);
    QList<Ref<::plit>> rows;
    for (const Ref<::plit>& entry : entries)
        if (entry)
            rows.append(entry);
    // Entry indexes at and after the row move down; the selection becomes
    // the inserted entries.
    const std::int64_t at =
        clearFirst ? 0 : std::clamp<std::int64_t>(bNonvisiblePosition(row), 0, playlist.Ubound() + 1);
    Current->Selected.clear();
    playlist.Insert(at, rows);
    for (qsizetype k = 0; k < rows.size(); ++k)
        Current->Selected.insert(at + k, true);
    Load(0);
}
