// The effect preset record: one effect preset (effepres) with its entries,
// nested in transitions, entries, playlists, player states and compositions.
//
//   int16 presence (1 = a preset follows), name, int16 kind, int16 bypass
//   (from 668), int32 entry count, the entries
//
// An entry: the enabled byte, the float parameters (21 pairs with the
// integers of row 0 in 667 and 668, 31 doubles in 669, 75 in 670 and 671, 100
// from 672), from 671 the int32 row and parameter counts and that many rows
// of int32 values (before: 21 values of row 0), two point-set slots (an int32
// 0 for an empty slot, else the point-set block), the name and the int32
// type.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class bmStream;
class effepres;

namespace writers {

inline constexpr std::int64_t effectPresetVersion = 672;
inline constexpr std::int64_t oldestEffectPresetVersion = 667;

// A nil preset writes the presence flag 0 alone. Every entry must exist, and
// its row and parameter counts must lie within the 5 by 75 table
// (OutOfRangeException).
void WEffePreset(const platform::Ref<bmStream>& stream, const platform::Ref<effepres>& preset);
// Nil for a skipped record and for one that holds no preset (any presence
// flag but 1). Every preset read gets a new presetid. Counts of rows or
// parameters beyond the 5 by 75 table raise OutOfRangeException at the first
// value that does not fit; counts the remaining data cannot hold raise
// DamagedRecordException.
platform::Ref<effepres> REffePreset(const platform::Ref<bmStream>& stream);

} // namespace writers
