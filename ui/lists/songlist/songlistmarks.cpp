// Marking the songs of the selected rows, their colour codes, and copies
// of entries so that no two rows share one entry.
#include "ui/lists/songlistsc.h"

#include "ui/lists/songlist/songlistcalls.h"

using platform::Ref;

void songListsc::SetColor(std::int64_t colour) { songlistcalls::setColor.record(this, colour); }

void songListsc::SetMarkedAs(std::int64_t style, std::int64_t mode)
{
    songlistcalls::setMarkedAs.record(this, style, mode);
}

void songListsc::DuplicateItemIfAlready(const Ref<::plit>&) {}

void songListsc::DuplicateSelection() { songlistcalls::duplicateSelection.record(this); }
