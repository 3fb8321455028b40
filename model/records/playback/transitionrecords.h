// The transition record and the fade template record.
//
// Transition (ttransi), version 671:
//   int16 presence (0 = none), the fade-in's level, position and length
//   (doubles) and int32 curve type, the fade-out's level, position, length,
//   start (doubles) and int32 curve type, the offset, a reserved double, the
//   view's scroll position and zoom, the adjustment; from 668 two effect
//   preset records; 669 only: 11 int32 and 11 doubles that are dropped; from
//   670 the link marks (end threshold, int32 next song id, its start time,
//   splitter end, int32 splitter id); from 671 two sample slots, each an int32
//   flag (1 = a playlist entry record follows) and ten doubles of play values.
//
// Fade template (fadtem), version 668, always present:
//   name, int32 fade-in, fade-out and offset milliseconds, the fade-out's and
//   then the fade-in's position and level (doubles), int32 fade-in and
//   fade-out curve types, int32 sample byte count and the bytes, the sample's
//   offset, gain, tempo and pitch (doubles), its name, the group name (from
//   668), and a transition record for the transition it carries.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class bmStream;
class fadtem;
class ttransi;

namespace writers {

inline constexpr std::int64_t transitionVersion = 671;
inline constexpr std::int64_t oldestTransitionVersion = 667;
inline constexpr std::int64_t fadeTemplateVersion = 668;
inline constexpr std::int64_t oldestFadeTemplateVersion = 667;

// A nil transition writes the presence flag 0 alone. The sample slots nest
// playlist entry records in mode 0.
void Wtransi(const platform::Ref<bmStream>& stream, const platform::Ref<ttransi>& transition);
// Nil for a skipped record and for a presence flag of 0 (any other value
// means a transition). A sample flag other than 1 reads no entry, but the
// slot's play values.
platform::Ref<ttransi> Rtransi(const platform::Ref<bmStream>& stream);

// The template must exist (MissingObjectException after the header).
void Wfadtem(const platform::Ref<bmStream>& stream, const platform::Ref<fadtem>& templ);
// Nil only for a skipped record. A sample byte count of 0 or less gives no
// sample data; one beyond the data raises DamagedRecordException.
platform::Ref<fadtem> Rfadtem(const platform::Ref<bmStream>& stream);

} // namespace writers
