// Records of the composition editor.
//
// Analyzer (companalyzer), version 101; its end offset stays 0, as in every
// record stored inside composition documents:
//   int32 presence (from 101; 0 = none), int32 multi-list count, per
//   multi-list its label and int32 list count, per list its label and int32
//   item count, per item its label, the double and the int32 value; then the
//   int32 simplified setting.
//
// Editor preferences (complayerprefs), version 100: the metronome sound file
// reference and an analyzer record.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class bmStream;
class companalyzer;
class complayerprefs;

namespace writers {

inline constexpr std::int64_t analyzerVersion = 101;
inline constexpr std::int64_t oldestAnalyzerVersion = 100;
inline constexpr std::int64_t compLayerPrefsVersion = 100;

// A nil analyzer writes the presence flag 0 alone.
void wcompanalyzer(const platform::Ref<bmStream>& stream, const platform::Ref<companalyzer>& analyzer);
// Fills the given analyzer: multi-lists match by label, lists by position,
// items by label (letter case aside, the first of a label); what has no
// counterpart is read and dropped. A record of another version cannot be
// stepped over (its end offset is 0) and raises DamagedRecordException; the
// analyzer keeps its values.
void rcompanalyzer(const platform::Ref<bmStream>& stream, const platform::Ref<companalyzer>& analyzer);

void wCompLayerPrefs(const platform::Ref<bmStream>& stream, const platform::Ref<complayerprefs>& prefs);
// A refused record leaves the preferences as they were.
void rCompLayerPrefs(const platform::Ref<bmStream>& stream, const platform::Ref<complayerprefs>& prefs);

} // namespace writers
