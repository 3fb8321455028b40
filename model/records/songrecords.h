// The song record and the song loops record.
//
// A song record (version 684 written; 667 to 684 read, older layouts upgraded
// while reading) holds a song's tags, times, counters, cue points, nested
// loops and notes records and artwork number. Its mode decides how the text
// tags travel: mode 0 (the song database) stores the song's indices into the
// string pools and the library's own counters and dates; mode 1 (songs inside
// playlist documents) stores the tag texts themselves, which reading enters
// into the pools, and leaves the library's counters out. Any other mode
// stores no tags.
//
// The loops record (version 101 written; 100 and 101 read) holds an int16
// slot count, then per slot its start, length and crossfade (doubles), name
// and, from 101, its play-as-sample value (single).
#pragma once

#include "platform/ref.h"

#include <cstdint>

class Song;
class bmStream;

namespace writers {

inline constexpr std::int64_t songVersion = 684;
inline constexpr std::int64_t songLoopsVersion = 101;

void WSong(const platform::Ref<bmStream>& stream, const platform::Ref<Song>& song, std::int64_t mode);
// A new song, entered into no library; none for a refused record.
platform::Ref<Song> RSong(const platform::Ref<bmStream>& stream, std::int64_t mode);

void wSongLoops(const platform::Ref<bmStream>& stream, const platform::Ref<Song>& song);
// Replaces the song's loops; a refused record or a count below 1 leaves them.
void rSongLoops(const platform::Ref<bmStream>& stream, const platform::Ref<Song>& song);

} // namespace writers
