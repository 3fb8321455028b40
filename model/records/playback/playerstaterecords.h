// The player state record: the playback state (pplastate) of a deck, a list
// entry or a composition part, version 680.
//
//   int32 presence (0 = none), filter frequency and Q (doubles), int32 filter
//   type, gain, high, low, mid, pan (doubles), int32 tempo range, then
//   from 669: int32 rate and pitch ranges, BPM (double, from 670), tempo,
//     tempo base, rate, rate base, pitch (a double), volume (doubles), int32
//     view mode, int32 tempo-mode edit (672), int32 reverse (674), the mono
//     byte (673), the loop byte (675), a tempo-mode set-up record, a second
//     one (671), int32 rate ignore (676);
//   667 and 668: tempo, volume (doubles) and int32 view mode;
//   then an effect preset record (668), a second one (679), silent A and B
//   (doubles, 677), int32 pitch as rate (678) and the silent A/B step
//   (double, 680).
#pragma once

#include "platform/ref.h"

#include <cstdint>

class bmStream;
class pplastate;

namespace writers {

inline constexpr std::int64_t playerStateVersion = 680;
inline constexpr std::int64_t oldestPlayerStateVersion = 667;

// A nil state writes the presence flag 0 alone. Writing fills an empty
// tempo-mode slot with a default set-up and replaces an effect preset by the
// preset of the state's live chain in that place.
void WPlayerState(const platform::Ref<bmStream>& stream, const platform::Ref<pplastate>& state);
// A new state (made with no settings prefix) holding what the stored version
// has; nil for a skipped record or one without a state.
platform::Ref<pplastate> RPlayerState(const platform::Ref<bmStream>& stream);

} // namespace writers
