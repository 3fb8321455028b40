// New entries of a list's selected songs added to a playlist, through the
// list that shows it when there is one.
#include "ui/main/maw.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

using platform::Ref;

void maw::AddToPlaylist(const Ref<plitli>& playlist, const Ref<songListsc>& source, const Ref<songListsc>& target,
                        std::int64_t top)
{
    if (!playlist)
        return;
    if (!source || !target)
        platform::throwMissingObject();
    // Only the song is shared: the rows' deck state, cues, loops and
    // transitions stay with them.
    songListsc::Entries entries;
    for (const std::int64_t row : source->SelectedRows())
        if (const Ref<plit> entry = source->plit(row); entry && entry->oso)
            entries.push_back(platform::New<plit>(entry->oso));
    if (entries.empty())
        return;
    if (target->Current && target->Current->playlist == playlist) {
        if (top == 1) {
            target->bInsertRows(0, entries, false, false, false, false);
            target->ScrollPosition(true, 0);
        } else {
            target->Addrows(entries);
        }
    } else if (top == 1) {
        // Last copy first, each at index 0: they stand at the top in row
        // order.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            playlist->Insert(0, *it);
    } else {
        for (const Ref<plit>& entry : entries)
            playlist->AddItem(entry, false, false);
    }
    target->Draw(-1);
}
