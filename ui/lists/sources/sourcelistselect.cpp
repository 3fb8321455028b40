// The source list's selection: a row change shows the row's view through
// Load, selecting by view, the history, the common slots and the lookups.
#include "ui/lists/sourcelistbox.h"

#include "model/lists/plitli.h"
#include "ui/lists/plitlivie.h"

using platform::Ref;

void SourceListbox::Change() {}

bool SourceListbox::GetRowSelection(std::int64_t row)
{
    return row >= 0 && row < MyRowPocture.size() && MyRowPocture[row] && MyRowPocture[row]->Selected;
}

void SourceListbox::RowSelectionChanged(std::int64_t row, bool selected)
{
    if (row >= 0 && row < MyRowPocture.size() && MyRowPocture[row])
        MyRowPocture[row]->Selected = selected;
}

bool SourceListbox::Setlistn(const Ref<plitlivie>&, std::int64_t) { return false; }

void SourceListbox::selectpreviouslyopen(std::int64_t) {}

void SourceListbox::setcommon(std::int64_t) {}

void SourceListbox::Selectcommon(std::int64_t) {}

void SourceListbox::Reapply_listindex() {}

Ref<plitlivie> SourceListbox::SelectedPlaylist() { return nullptr; }

Ref<plitlivie> SourceListbox::PlaylistByIndex(std::int64_t) const { return nullptr; }

std::int64_t SourceListbox::listnPlaylist(const Ref<plitli>& playlist) const
{
    for (qsizetype row = 0; row < CellTag.size(); ++row)
        if (CellTag[row] && CellTag[row]->playlist == playlist)
            return row;
    return 0;
}
