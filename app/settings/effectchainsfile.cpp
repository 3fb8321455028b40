/*
 * Saves and restores effect presets as a list followed by a grid of cells, leaving the form of a
 * single preset to the PresetRecord passed in. The writer asks its cell callback for each grid
 * entry, and savedPreset has the signature for that role. Both readers take the list first,
 * because the marker or the cells begin where it ends. Reading changes shared state in effm: list
 * entries are appended, and a grid cell is replaced only when its record yields a preset.
 */
#include "app/settings/effectchainsfile.h"

#include "model/effects/effchain.h"
#include "model/effects/effepres.h"
#include "model/effects/effgrid.h"
#include "model/effects/effpresetlist.h"

using platform::Ref;

namespace effectchainsfile {

namespace {

constexpr std::int64_t currentLayout = 687;
constexpr std::int64_t eightSlotLayout = 686;

bool isTableCell(std::int64_t row, std::int64_t index)
{
    return (row == 8 || row == 9) && (index == 0 || index == 1 || index == 9);
}

// Appends without clearing, so reading two files in a row joins their lists. The end-of-file test
// stops the loop when the count is larger than what the file holds.
void readPresetList(const Ref<bmStream>& stream, const PresetRecord& record)
{
    const std::int64_t count = stream->readint32();
    for (std::int64_t i = 0; i < count && !stream->Eof(); ++i)
        if (const Ref<effepres> preset = record.read(stream))
            effm::Presets.push_back(preset);
}

// Stages `rowCount` rows of `perSlot` records; the cells of the rows from
// `usedSlots` on are read and dropped.
void readCells(const Ref<bmStream>& stream, const PresetRecord& record, std::int64_t rowCount, std::int64_t perSlot,
               std::int64_t usedSlots)
{
    for (std::int64_t row = 0; row < rowCount && !stream->Eof(); ++row)
        for (std::int64_t index = 0; index < perSlot && !stream->Eof(); ++index) {
            const Ref<effepres> preset = record.read(stream);
            if (preset && row < usedSlots)
                effm::PrefPreset[std::size_t(row)][std::size_t(index)] = preset;
        }
}

} // namespace

Ref<effepres> savedPreset(std::int64_t row, std::int64_t index)
{
    // Cell (8, 1) is tested for a preset of its own, but the one of (8, 0) is returned; (8, 2)
    // lies outside the table and goes to the live chain.
    if (isTableCell(row, index) && effm::plainpreset(row, index))
        return effm::plainpreset(row, index == 1 ? 0 : index);
    const Ref<effChain>& chain = effm::Container[std::size_t(row)][std::size_t(index)];
    return chain ? chain->ToPreset(0) : nullptr;
}

void write(const Ref<bmStream>& stream, const PresetRecord& record,
           const std::function<Ref<effepres>(std::int64_t, std::int64_t)>& cell)
{
    stream->writeint32(std::int64_t(effm::Presets.size()));
    for (const Ref<effepres>& preset : effm::Presets)
        record.write(stream, preset);
    // The marker follows the list because read looks for it there. It ties the file to 10 rows of
    // 10, so other values of savedSlots or chainsPerSlot need a new marker and a matching branch
    // in read.
    stream->writeint32(currentLayout);
    for (std::int64_t row = 0; row < savedSlots; ++row)
        for (std::int64_t index = 0; index < chainsPerSlot; ++index)
            record.write(stream, cell(row, index));
}

void read(const Ref<bmStream>& stream, const PresetRecord& record)
{
    readPresetList(stream, record);
    const std::int64_t afterList = stream->Position();
    if (stream->readint32() == currentLayout) {
        readCells(stream, record, 10, chainsPerSlot, 10);
        return;
    }
    // A probe: in the oldest layout these four bytes already belong to the first cell, which is
    // why the position is set back afterwards.
    if (stream->readint32() == eightSlotLayout) {
        readCells(stream, record, 8, chainsPerSlot, 8);
        return;
    }
    // The oldest layout has one int32 between the list and the cells.
    stream->SetPosition(afterList + 4);
    readCells(stream, record, 5, chainsPerSlot, 5);
}

void readOlder(const Ref<bmStream>& stream, const PresetRecord& record)
{
    readPresetList(stream, record);
    readCells(stream, record, 45, 3, 5);
}

} // namespace effectchainsfile
