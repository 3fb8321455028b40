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
//
// Document (compLayer), version 128, end offset 0: name, int32 play and repeat
// modes, the real-time flag byte, the default open and export folders, the
// show-effects and point-editing flag bytes, int32 point-editor height (109),
// int32 more controls (115), [116, 117: an int32 and a byte; 114 to 117: a
// part record, all dropped], the effect entry (mode 0), master level and
// crossfader (doubles), headphone level (128), the limiter flag byte, the cue
// flag byte (105), the tempo-modifiers flag byte, the folders and play-folder
// flag bytes (107), int32 save format (112), the limiter's effect preset
// record (110), the folders (106: int32 count, per folder its name (108), an
// int32 part count and the part records; before: one int32 count of parts),
// [before 117: an int32 count of storage parts], the three lists' selections
// (111: int32 count and the rows), the notes record (113), int32 background
// flag and for 1 the background entry (mode 1), int32 wave points mode, int32
// part BPM to effects (120), the analyzer record (125), int32 quick-render
// replace and one-sample mode (121), the quick-render folder (122), int32
// create folder name (124), metronome level (double, 126), metronome sound
// file (127), int32 tinier process blocks (123).
#pragma once

#include "platform/ref.h"

#include <cstdint>

class bmStream;
class companalyzer;
class complayerprefs;
class compLayer;
class compLayerPart;
class compLayer;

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

inline constexpr std::int64_t compLayerVersion = 128;
inline constexpr std::int64_t oldestCompLayerVersion = 100;

void wCompLayer(const platform::Ref<bmStream>& stream, const platform::Ref<compLayer>& composition);
// Reads into the composition, which the caller has reset (one empty folder).
// A refused record raises DamagedRecordException (its end offset of 0 cannot
// be followed); counts the data cannot hold too.
void rCompLayer(const platform::Ref<bmStream>& stream, const platform::Ref<compLayer>& composition);

} // namespace writers
