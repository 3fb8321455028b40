// Operations on the selected entries: the selected entries themselves, the
// remembered selection, moving, reordering, marking and duplicating them.
#include "ui/lists/songlistsc.h"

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

void songListsc::modifySelection(std::int64_t, std::int64_t) {}

void songListsc::movedown() {}

void songListsc::movetotop(bool) {}

void songListsc::moveup() {}

void songListsc::Reverseorder() {}

void songListsc::SelectiontoEnd() {}

void songListsc::SelLater() {}

void songListsc::SelLaterFirst() {}

void songListsc::SelLaterMove(std::int64_t, std::int64_t) {}

void songListsc::SetColor(std::int64_t colour)
{
    ++colorEdits.calls;
    colorEdits.first = colour;
}

void songListsc::SetMarkedAs(std::int64_t a, std::int64_t b)
{
    ++markedAsEdits.calls;
    markedAsEdits.first = a;
    markedAsEdits.second = b;
}

void songListsc::Shuffle(std::int64_t, const platform::Variant&) {}

void songListsc::ShuffleAdvanced(const std::vector<std::int64_t>&, std::int64_t, const platform::Variant&) {}

void songListsc::SplitterMerge() {}

void songListsc::SplitterMergeOld(const Ref<::plit>&) {}

void songListsc::DuplicateItemIfAlready(const Ref<::plit>&) {}

void songListsc::DuplicateSelection() {}
