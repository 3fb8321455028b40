/*
 * Answers questions about the shown playlist by reading it directly through Current, with an empty
 * result or 0 when no view or playlist is there. It also takes single entries out of that
 * playlist.
 */
#include "ui/lists/songlistsc.h"

#include "model/lists/plitli.h"
#include "ui/library/filebrowserplitli.h"
#include "ui/lists/plitlivie.h"

using platform::Ref;

Ref<filebrowserplitli> songListsc::Currentfblist() const
{
    if (!Current)
        return nullptr;
    if (auto* listing = dynamic_cast<filebrowserplitli*>(Current->playlist.get()))
        return platform::Self(listing);
    return nullptr;
}

std::int64_t songListsc::ListCountAudio() const
{
    return Current && Current->playlist ? Current->playlist->Ubound() + 1 : 0;
}

void songListsc::RemoveItem(const Ref<::plit>& entry, bool changed)
{
    if (!Current || !Current->playlist || !entry)
        return;
    const QList<Ref<::plit>> rows = Current->playlist->Items();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        // The search is by entry, not by row, and stops after the first match, so a further row
        // holding the same entry stays.
        if (rows[row] == entry) {
            Current->playlist->Remove(row);
            // The notice follows the removal, so its handlers already see the shorter playlist.
            if (changed)
                PlaylistChangedA();
            return;
        }
    }
}

Ref<plit> songListsc::AudioItem(std::int64_t row, std::int64_t) const
{
    return Current && Current->playlist ? Current->playlist->Item(row) : nullptr;
}
