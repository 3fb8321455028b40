// The duplicates search of a song list: the songs that stand more than once
// in the playlist the list shows (or, with the setting "dupl all libs", in
// every library) go into the program's "Duplicates" list, which the song
// list then shows. Kinds: 0 by file name, 1 by file name and size, 2 by
// file size, 3 (and any other) the full list, every song once. With the
// setting "dupl not" the entries that match no other are listed instead.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class songListsc;

namespace prefmo {

void listDuplicates(const platform::Ref<songListsc>& list, std::int64_t mode);

} // namespace prefmo
