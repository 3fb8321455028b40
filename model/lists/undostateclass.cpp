/*
 * Copies the view for an undo snapshot and finds entries by their position among the non-marker
 * songs.
 */
#include "model/lists/undostateclass.h"

#include "model/lists/plit.h"
#include "model/lists/plitlivie.h"

using platform::Ref;

UndoStateClass::UndoStateClass(const Ref<plitlivie>& view)
{
    if (!view)
        platform::throwMissingObject();
    View = view->Duplicate();
}

Ref<plit> UndoStateClass::AvailableItem(std::int64_t n) const
{
    std::int64_t counted = 0;
    for (const Ref<plit>& entry : Item) {
        if (!entry)
            return nullptr;
        if (entry->action() > 0)
            continue;
        // With actions 0, 1, 0, n = 1 passes over the second entry and returns the third.
        if (counted == n)
            return entry;
        ++counted;
    }
    return nullptr;
}
