// The playlist entry record, version 679, in the reference mode (0): the
// entry's song by its path, and the entry's own colour and start times.
// Reading finds the song in the libraries' track dictionaries, else among
// the songs of the playlists, else makes one marked missing.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class bmStream;
class plit;

namespace writers {

inline constexpr std::int64_t plitVersion = 679;

// With no entry, the record of a new entry of a new song.
void Wplit(const platform::Ref<bmStream>& stream, const platform::Ref<plit>& entry, std::int64_t mode);
// A new entry with its song; none for a refused record, with the stream at
// the record's end.
platform::Ref<plit> Rplit(const platform::Ref<bmStream>& stream, std::int64_t mode);

} // namespace writers
