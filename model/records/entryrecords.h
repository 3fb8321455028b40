// The playlist entry record: one entry of any list with its own settings
// (start times, thresholds, colour, split points, cue and loop choice,
// last-played date), its transition, deck state, two sample entries, ten
// effect presets and a description of its song. Version 679 is written;
// 667 to 679 are read, older layouts upgraded while reading.
//
// The entry mode, passed alike to the writer and the reader and on to the
// sample entries inside, says how the song is stored:
//   0  its path only; reading finds the song in the libraries' track
//      dictionaries, else among the songs of the playlists, else makes one
//      marked missing; silences and actions are made anew
//   1  its path, tempo and stored loops
//   2  a whole song record with its tag texts
//   3  a picture: path, title, dates, thumbnails, picture values and edits
//   4  its path and title
// Any other mode reads like mode 0.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class bmStream;
class plit;

namespace writers {

inline constexpr std::int64_t plitVersion = 679;
// Sample entries nest inside entries (and transitions inside those); no
// stored list goes deeper than this, so a record that does is damaged.
inline constexpr int plitNestingLimit = 32;

// With no entry, the record of a new entry of a new song. The entry's song
// must be present.
void Wplit(const platform::Ref<bmStream>& stream, const platform::Ref<plit>& entry, std::int64_t mode);
// A new entry with its song; none for a refused record, with the stream at
// the record's end.
platform::Ref<plit> Rplit(const platform::Ref<bmStream>& stream, std::int64_t mode);

} // namespace writers
