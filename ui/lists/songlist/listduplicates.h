// The duplicates search of a song list: by file name (mode 0), file name and
// size (1), file size (2) or over the full list (3), widened to every
// library or inverted by the settings "dupl all libs" and "dupl not". Until
// the search is built, each request is recorded: the count and the last
// list and mode.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class songListsc;

namespace prefmo {

void listDuplicates(const platform::Ref<songListsc>& list, std::int64_t mode);
inline std::int64_t listDuplicatesCalls = 0;
inline platform::WeakRef<songListsc> listDuplicatesList;
inline std::int64_t listDuplicatesMode = -1;

} // namespace prefmo
