// Removing the entries whose song file is listed again further down.
#include "ui/lists/songlistsc.h"

#include "ui/lists/songlist/songlistcalls.h"

using platform::Ref;

void songListsc::RemoveDuplicates(std::int64_t mode) { songlistcalls::removeDuplicates.record(this, mode); }
