// Operations on the selected entries: the selected entries themselves, the
// remembered selection, moving, reordering, marking and duplicating them.
#include "ui/lists/songlistsc.h"

#include "ui/lists/songlist/pendinglistops.h"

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
    songlistpending::modifySelection.record(this, mode, value);
}

void songListsc::movedown() {}

void songListsc::movetotop(bool) {}

void songListsc::moveup() {}

void songListsc::Reverseorder() { songlistpending::reverseOrder.record(this); }

void songListsc::SelectiontoEnd() {}

void songListsc::SelLater() {}

void songListsc::SelLaterFirst() {}

void songListsc::SelLaterMove(std::int64_t, std::int64_t) {}

void songListsc::SetColor(std::int64_t) {}

void songListsc::SetMarkedAs(std::int64_t, std::int64_t) {}

void songListsc::Shuffle(std::int64_t mode, const platform::Variant&) { songlistpending::shuffle.record(this, mode); }

void songListsc::ShuffleAdvanced(const std::vector<std::int64_t>&, std::int64_t, const platform::Variant&) {}

void songListsc::SplitterMerge() {}

void songListsc::SplitterMergeOld(const Ref<::plit>&) {}

void songListsc::DuplicateItemIfAlready(const Ref<::plit>&) {}

void songListsc::DuplicateSelection() { songlistpending::duplicateSelection.record(this); }
