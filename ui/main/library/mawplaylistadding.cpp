// New entries of a list's selected songs added to a playlist, through the
// list that shows it when there is one.
#include "ui/main/maw.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "ui/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

using platform::Ref;

void maw::AddToPlaylist(const Ref<plitli>& playlist, const Ref<songListsc>& source, const Ref<songListsc>& target,
                        std::int64_t top)
{
    if (!playlist || !source)
        return;
    // Only the song is shared: the rows' deck state, cues, loops and
    // transitions stay with them.
    songListsc::Entries entries;
    for (const std::int64_t row : source->SelectedRows())
        if (const Ref<plit> entry = source->plit(row); entry && entry->oso)
            entries.push_back(platform::New<plit>(entry->oso));
    if (entries.empty())
        return;
    const bool shown = target && target->Current && target->Current->playlist == playlist;
    if (shown) {
        if (top == 1) {
            target->bInsertRows(0, entries, false, false, false, false);
            target->ScrollPosition(true, 0);
        } else {
            target->Addrows(entries);
        }
    } else {
        const QList<Ref<plit>> list(entries.begin(), entries.end());
        if (top == 1)
            playlist->Insert(0, list);
        else
            for (const Ref<plit>& entry : list)
                playlist->AddItem(entry, false, false);
    }
    if (target)
        target->Draw(-1);
}
