// The song record, version 684, in the library mode (0): the song's indices
// into the string pools, its title, file name and path, and its numbers.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class Song;
class bmStream;

namespace writers {

inline constexpr std::int64_t songVersion = 684;

void WSong(const platform::Ref<bmStream>& stream, const platform::Ref<Song>& song, std::int64_t mode);
// A new song, entered into no library; none for a refused record.
platform::Ref<Song> RSong(const platform::Ref<bmStream>& stream, std::int64_t mode);

} // namespace writers
