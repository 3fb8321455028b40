// The sort column and direction of the song list's view, and sorting the
// loaded rows.
#include "ui/lists/songlistsc.h"

bool songListsc::bSortDescending() const { return Current && Current->SortDescending; }

void songListsc::bSortDescending(bool value)
{
    if (!Current)
        return;
    Current->SortDescending = value;
    reload = true;
    Load(-1);
}

std::int64_t songListsc::bSortedColumn() const { return Current ? Current->SortedColumn : -1; }

void songListsc::bSortedColumn(std::int64_t value)
{
    if (!Current)
        return;
    Current->SortedColumn = value;
    reload = true;
    Load(-1);
}

void songListsc::LoadLastPhase_sort() {}
