// Removing entries from the song list's playlist.
#include "ui/lists/songlistsc.h"

#include "model/lists/plitli.h"
#include "ui/lists/plitlivie.h"

using platform::Ref;

void songListsc::RemoveAvailableRow(std::int64_t, bool) {}

void songListsc::RemoveCopied() {}

void songListsc::RemoveDuplicates(std::int64_t) {}

bool songListsc::RemoveFirst(bool) { return false; }

void songListsc::RemoveFirstAction(std::int64_t) {}

void songListsc::RemoveItem(const Ref<::plit>& entry, bool changed)
{
    if (!Current || !Current->playlist || !entry)
        return;
    const QList<Ref<::plit>> rows = Current->playlist->Items();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (rows[row] == entry) {
            Current->playlist->Remove(row);
            Load(-1);
            if (changed)
                PlaylistChangedA();
            return;
        }
    }
}

bool songListsc::RemoveSecond() { return false; }

void songListsc::RemoveSelected(std::int64_t) {}

void songListsc::RemoveAll(std::int64_t) {}
