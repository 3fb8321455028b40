// Operations on the selected entries: the selected entries themselves, the
// remembered selection and the whole-selection operations (sorts of the
// selection, the rearrange tool).
#include "ui/lists/songlistsc.h"

#include "ui/lists/songlist/songlistcalls.h"

#include "ui/lists/plitlivie.h"

using platform::Ref;

songListsc::Entries songListsc::Selectedplits()
{
    Entries entries;
    if (!Current)
        return entries;
    for (std::int64_t row = 0; row < std::int64_t(VisibleItem.size()); ++row)
        if (Current->Selected.contains(VisibleItem[std::size_t(row)]))
            if (const Ref<::plit> entry = plit(row))
                entries.push_back(entry);
    return entries;
}

void songListsc::modifySelection(std::int64_t mode, std::int64_t value)
{
    songlistcalls::modifySelection.record(this, mode, value);
}
