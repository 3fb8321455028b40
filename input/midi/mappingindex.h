// The active mapping index: the mappings of the MIDI dictionary that hold a
// learned message, once all of them and once the LED ones, with the tables
// of the several slots and two flags taken from the mapped names. Rebuilt
// as a whole from the MIDI dictionary; everything on the main thread.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>

namespace midiMod {

// Action name -> MidiProperty of every set mapping (LEDs included), the
// MIDI dictionary's own objects; nothing before the first rebuild, which
// readers take as empty. The key poller's timed repeats of MIDI buttons take
// their shortcut records from here.
inline platform::Ref<platform::Dictionary> mididict_user;
// The set mappings whose name begins with "Led:".
inline platform::Ref<platform::Dictionary> midiDict_Leds;
// 1 while a set non-LED mapping's name begins with "Deck Selected", resp.
// "Temp Knob" (letter case ignored), else 0.
inline std::int64_t deckselectkeybactivemidi = 0;
inline std::int64_t tempknobenabled = 0;

// The several slots: 40 slots in four groups A to D (A to C eight
// positions, D sixteen). Per group its current position (only the
// several-switch actions write it) and its highest used position (-1
// none); per slot the names of the set mappings on it, one per line.
constexpr std::int64_t severalGroups = 4;
constexpr std::int64_t severalSlots = 40;
constexpr std::int64_t severalPositions = 8;
inline std::array<std::int64_t, severalGroups> severalind{};
inline std::array<std::int64_t, severalGroups> severalub{};
inline std::array<QString, severalSlots> severaldisplist;

// Rebuilds the index from the MIDI dictionary; the dictionary and
// severalind stay as they are.
void removeunsetuser();
// Whether the slot's position is the current one of its group; false for a
// slot outside 0 to 39.
bool severalindtest(std::int64_t several);

} // namespace midiMod
