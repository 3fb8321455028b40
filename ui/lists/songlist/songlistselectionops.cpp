// Operations on the selected entries: the selected entries themselves, the
// remembered selection, moving, reordering, marking and duplicating them.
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

void songListsc::movedown() { songlistcalls::movedown.record(this); }

void songListsc::movetotop(bool toEnd) { songlistcalls::movetotop.record(this, toEnd ? 1 : 0); }

void songListsc::moveup() { songlistcalls::moveup.record(this); }

void songListsc::Reverseorder() { songlistcalls::reverseOrder.record(this); }

void songListsc::SelectiontoEnd() { songlistcalls::selectiontoEnd.record(this); }

void songListsc::SelLater() { songlistcalls::selLater.record(this); }

void songListsc::SelLaterFirst() { songlistcalls::selLaterFirst.record(this); }

void songListsc::SelLaterMove(std::int64_t after, std::int64_t duplicate)
{
    songlistcalls::selLaterMove.record(this, after, duplicate);
}

void songListsc::SetColor(std::int64_t colour) { songlistcalls::setColor.record(this, colour); }

void songListsc::SetMarkedAs(std::int64_t style, std::int64_t mode)
{
    songlistcalls::setMarkedAs.record(this, style, mode);
}

void songListsc::Shuffle(std::int64_t mode, const platform::Variant&) { songlistcalls::shuffle.record(this, mode); }

void songListsc::ShuffleAdvanced(const std::vector<std::int64_t>&, std::int64_t, const platform::Variant&) {}

void songListsc::SplitterMerge() {}

void songListsc::SplitterMergeOld(const Ref<::plit>&) {}

void songListsc::DuplicateItemIfAlready(const Ref<::plit>&) {}

void songListsc::DuplicateSelection() { songlistcalls::duplicateSelection.record(this); }
