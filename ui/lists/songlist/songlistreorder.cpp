// Reordering the rows of a song list: moves of the selection, reversal,
// shuffles and separations, the select-for-later tool, and the merge of
// rows split from one file.
#include "ui/lists/songlistsc.h"

#include "ui/lists/songlist/songlistcalls.h"

using platform::Ref;

void songListsc::movedown() { songlistcalls::movedown.record(this); }

void songListsc::movetotop(bool toEnd) { songlistcalls::movetotop.record(this, toEnd ? 1 : 0); }

void songListsc::moveup() { songlistcalls::moveup.record(this); }

void songListsc::Reverseorder() { songlistcalls::reverseOrder.record(this); }

void songListsc::SelectiontoEnd() { songlistcalls::selectiontoEnd.record(this); }

void songListsc::Shuffle(std::int64_t mode, const platform::Variant&) { songlistcalls::shuffle.record(this, mode); }

void songListsc::ShuffleAdvanced(const std::vector<std::int64_t>&, std::int64_t, const platform::Variant&) {}

void songListsc::SplitterMerge() {}

void songListsc::SplitterMergeOld(const Ref<::plit>&) {}

void songListsc::SelLater() { songlistcalls::selLater.record(this); }

void songListsc::SelLaterFirst() { songlistcalls::selLaterFirst.record(this); }

void songListsc::SelLaterMove(std::int64_t after, std::int64_t duplicate)
{
    songlistcalls::selLaterMove.record(this, after, duplicate);
}
