/*
 * Expands a playlist link one level only: links inside that playlist are added as they are. An
 * empty playlist adds nothing, as does null.
 */
#include "ui/kit/controls/internaldragitem.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"

void InternalDragItem::AddItems(const platform::Ref<::plit>& entry)
{
    if (!entry)
        return;
    const platform::Ref<plitlivie>& link = entry->PlaylistLink;
    if (link && link->playlist) {
        for (const platform::Ref<::plit>& inner : link->playlist->itemvalue)
            plit.push_back(inner);
        return;
    }
    plit.push_back(entry);
}
