// Sizing the song list's columns and the index letters of its sort column.
#include "ui/lists/songlistsc.h"

#include "ui/lists/songlist/songlistcalls.h"

void songListsc::AUtoSizeColumns(std::int64_t mode) { songlistcalls::autoSizeColumns.record(this, mode); }

void songListsc::CheckAlphabets() {}

void songListsc::ColumnWidthsUpdated() { UpdatedColumns(); }

std::int64_t songListsc::getColumnById(std::int64_t) const { return -1; }
