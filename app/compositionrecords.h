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
//
// Part (compLayerPart), version 118, end offset 0: name, length (double),
// int32 length in beat units and length mode, BPM, fade maximum (118), fade-in,
// fade-out, gain (doubles), the disabled flag byte, int32 grid mode and
// position snap, grid adjust (double), the cue flag byte, int32 grid length
// mode, crossfade (double), int32 repeat count (105), int32 edit-any group
// (109), the effects-follow-repeats flag byte and a spare byte (106), the
// scale-to-rate flag byte, effect length lock (double, 110), the effect item
// (entry record, mode 0), from 113 an int32 movie flag and for 1 the movie
// item (mode 4), the int32 layer count and the layers, from 114 the
// out-length adjustment and closing fade-out (doubles); 115 and 116 end with
// a text. A layer: name, mute and solo bytes, grid adjust (double), int32
// link, from 106 the disabled flag byte, int32 edit-any group (107), int32
// edit-any type (108; a spare byte before), int32 FX LFO and effect length
// (double) from 117 (a spare byte before), the audio item (mode 1) and from
// 111 the player state record of its effect item.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class bmStream;
class companalyzer;
class complayerprefs;
class compLayer;
class compLayerPart;

namespace writers {

inline constexpr std::int64_t analyzerVersion = 101;
inline constexpr std::int64_t oldestAnalyzerVersion = 100;
inline constexpr std::int64_t compLayerPrefsVersion = 100;
inline constexpr std::int64_t compLayerPartVersion = 118;
inline constexpr std::int64_t oldestCompLayerPartVersion = 100;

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

// Every layer must have its effect item, and every effect item a deck
// state.
void wcompLayerPart(const platform::Ref<bmStream>& stream, const platform::Ref<compLayerPart>& part);
// A new part of the document (only referenced). A record of another version
// cannot be stepped over (its end offset is 0) and raises
// DamagedRecordException. A layer whose audio item is refused is dropped; an
// audio item without a deck state raises MissingObjectException.
platform::Ref<compLayerPart> rcompLayerPart(const platform::Ref<bmStream>& stream, compLayer* document);

} // namespace writers
