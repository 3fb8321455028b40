// The effect chains section file "effect chains_": the user's effect preset
// list and the presets of rows 0 to 9 of the chain grid (ten chains each),
// and the older program's "effect chains", which is only read.
//
// "effect chains_": int32 N, N preset records, then the layout marker and
// the chain presets, row by row, index by index within a row:
//   int32 687                 100 records, rows 0 to 9 (the layout written)
//   int32 any, int32 686       80 records, rows 0 to 7
//   int32 any                  50 records, rows 0 to 4
// "effect chains": int32 N, N preset records, then 45 rows of 3 records, of
// which rows 0 to 4 are used.
//
// A cell without a preset is a record without one. Read presets are added to
// the preset list; read chain presets are staged in the grid of presets the
// settings keep (effm::PrefPreset), which the effects apply to the chains at
// the end of the start-up; a record that gives no preset leaves its cell as
// it was.
#pragma once

#include "base/records/bmstream.h"
#include "platform/ref.h"

#include <cstdint>
#include <functional>
#include <vector>

class effepres;

namespace effectchainsfile {

// How one preset record is read and written: the reader gives none for a
// record it does not accept or one without a preset, the writer writes a
// record without a preset for none.
struct PresetRecord {
    std::function<platform::Ref<effepres>(const platform::Ref<bmStream>&)> read;
    std::function<void(const platform::Ref<bmStream>&, const platform::Ref<effepres>&)> write;
};

constexpr std::int64_t savedSlots = 10;
constexpr std::int64_t chainsPerSlot = 10;

// The preset saved for chain (row, index): for the cells of the playlist
// preset table (rows 8 and 9, indices 0, 1 and 9) that hold a preset, that
// preset, index 1 carrying the one of index 0; otherwise the preset the live
// chain makes of itself.
platform::Ref<effepres> savedPreset(std::int64_t row, std::int64_t index);

void write(const platform::Ref<bmStream>& stream, const PresetRecord& record,
           const std::function<platform::Ref<effepres>(std::int64_t row, std::int64_t index)>& cell);
void read(const platform::Ref<bmStream>& stream, const PresetRecord& record);
void readOlder(const platform::Ref<bmStream>& stream, const PresetRecord& record);

} // namespace effectchainsfile
