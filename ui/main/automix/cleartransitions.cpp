// Clearing the stored transitions of the main playlist.
#include "ui/main/maw.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void maw::Cleatransis()
{
    const Ref<songListsc>& list = mawra::sublist;
    if (!list || !list->Current || !list->Current->playlist)
        return;
    for (const Ref<plit>& entry : list->Current->playlist->Items()) {
        // Entries with another action keep their transition. Only the entry's reference is dropped
        // here; the playlist itself keeps its entries and their order.
        if (entry->action() == 0)
            entry->transiv = nullptr;
    }
}
