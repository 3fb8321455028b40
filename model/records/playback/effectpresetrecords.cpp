/*
 * Stores an effect preset with its entries and reads it back from the current layout and several
 * older ones. The entries carry no header or version of their own, so the version found in the
 * preset's header is handed down and selects the layout of each entry. Older layouts are brought
 * into the current tables: shorter float rows fill the front of the array, and the former 21
 * integers become row 0. Sizes are checked before blocks are read, and table cells are reached
 * through a helper that tests the bounds.
 */
#include "model/records/playback/effectpresetrecords.h"

#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "model/effects/effepres.h"
#include "model/effects/pointarrc.h"
#include "platform/exceptions.h"

#include <algorithm>
#include "model/effects/effpresetin.h"

namespace writers {

namespace {

using platform::New;
using platform::Ref;

// The row 0 integers of records before 671.
constexpr std::int64_t oldIntegerCount = 21;

// Called for versions from 669 on; older entries mix floats with integers and are read separately.
// Thus 669 gives 31, 671 gives 75 and 672 gives 100.
std::int64_t floatCountOf(std::int64_t version)
{
    if (version >= 672)
        return 100;
    if (version >= 670)
        return 75;
    return 31;
}

// The cell of the integer table; OutOfRangeException outside 5 by 75.
template <class Entry> auto& cell(Entry& entry, std::int64_t row, std::int64_t column)
{
    // Indexes count from 0, so column 74 is the last that passes and column 75 throws. The
    // template lets the writer use it on a const entry and the reader assign through the returned
    // reference.
    if (row >= effpresetin::intRows || column >= effpresetin::intColumns)
        throw platform::OutOfRangeException("effect preset: integer parameter outside the table");
    return entry.iParamVal[std::size_t(row)][std::size_t(column)];
}

void writeEntry(bmStream& st, const effpresetin& entry)
{
    st.WriteBoolean(entry.EnabledVal);
    // The whole array is written without a count, so its length must be what floatCountOf answers
    // for the current version.
    for (double value : entry.fParamVal)
        st.WriteDouble(value);
    st.writeint32(entry.iparamDimcount);
    st.writeint32(entry.iparamCount);
    for (std::int64_t row = 0; row < entry.iparamDimcount; ++row)
        for (std::int64_t column = 0; column < entry.iparamCount; ++column)
            st.writeint32(cell(entry, row, column));
    // The reader recognises an empty slot by a leading int32 of 0, so a point set that is to
    // survive must begin its block with another value.
    for (const Ref<pointarrc>& points : entry.pPoints) {
        if (points)
            points->Write(st);
        else
            st.writeint32(0);
    }
    st.WriteString(entry.name);
    st.writeint32(entry.type);
}

Ref<effpresetin> readPresetEntry(bmStream& st, std::int64_t version)
{
    auto entry = New<effpresetin>();
    entry->EnabledVal = st.ReadBoolean();
    if (version >= 669) {
        const std::int64_t floats = floatCountOf(version);
        requireBytes(st, floats * 8);
        for (std::int64_t k = 0; k < floats; ++k)
            entry->fParamVal[std::size_t(k)] = st.ReadDouble();
        if (version >= 671) {
            entry->iparamDimcount = st.readint32();
            entry->iparamCount = st.readint32();
            const std::int64_t rows = entry->iparamDimcount;
            const std::int64_t columns = entry->iparamCount;
            // With a zero or negative count there are no cells to read, and the counts stay as
            // stored.
            if (rows > 0 && columns > 0) {
                // The loop ends at the latest at the first cell outside the table;
                // the data must hold the cells up to there.
                requireBytes(st, std::min(rows * columns, effpresetin::intRows * effpresetin::intColumns) * 4);
                // For 2 rows of 100 the check asks for 200 cells, 800 bytes, and the loop then
                // throws at row 0, column 75. For 10 rows of 75 it asks for the table's 375 cells
                // and the throw comes at row 5.
                for (std::int64_t row = 0; row < rows; ++row)
                    for (std::int64_t column = 0; column < columns; ++column)
                        cell(*entry, row, column) = st.readint32();
            }
        } else {
            // In 669 and 670 the integers follow the floats as one block of 84 bytes, with no
            // counts stored. The counts are set to 1 and 21 so that the entry can be written in
            // the current layout.
            requireBytes(st, oldIntegerCount * 4);
            for (std::int64_t k = 0; k < oldIntegerCount; ++k)
                entry->iParamVal[0][std::size_t(k)] = st.readint32();
            entry->iparamDimcount = 1;
            entry->iparamCount = oldIntegerCount;
        }
    } else {
        requireBytes(st, oldIntegerCount * 12);
        // Here a float and an integer alternate, 12 bytes a pair and 252 in total, so the two
        // arrays must be filled in one loop.
        for (std::int64_t k = 0; k < oldIntegerCount; ++k) {
            entry->fParamVal[std::size_t(k)] = st.ReadDouble();
            entry->iParamVal[0][std::size_t(k)] = st.readint32();
        }
        entry->iparamDimcount = 1;
        entry->iparamCount = oldIntegerCount;
    }
    for (Ref<pointarrc>& slot : entry->pPoints) {
        requireBytes(st, 4);
        if (st.readint32() == 0)
            continue;
        // The number just read is the start of the point set's own block, so the position goes
        // back 4 bytes for Read to see it.
        st.SetPosition(st.Position() - 4);
        slot = New<pointarrc>();
        slot->Read(st);
    }
    entry->name = st.ReadString();
    entry->type = st.readint32();
    return entry;
}

} // namespace

void WEffePreset(const Ref<bmStream>& stream, const Ref<effepres>& preset)
{
    bmStream& st = *stream;
    const std::int64_t endOffset = writeheader(stream, effectPresetVersion);
    if (!preset) {
        st.writeint16(0);
    } else {
        st.writeint16(1);
        st.WriteString(preset->nname);
        st.writeint16(preset->ntype);
        st.writeint16(preset->bypass);
        st.writeint32(std::int64_t(preset->pp.size()));
        for (const Ref<effpresetin>& entry : preset->pp) {
            // The record has no form for a missing entry, and skipping one would make the count
            // above wrong.
            if (!entry)
                throw platform::MissingObjectException("effect preset: an empty entry");
            writeEntry(st, *entry);
        }
    }
    writenewPos(stream, endOffset);
}

Ref<effepres> REffePreset(const Ref<bmStream>& stream)
{
    const std::int64_t version = checkHeader(stream, effectPresetVersion, oldestEffectPresetVersion);
    if (version == 0)
        return nullptr;
    bmStream& st = *stream;
    if (st.readint16() != 1)
        return nullptr;
    auto preset = New<effepres>(effepres::kindEffect);
    preset->nname = st.ReadString();
    preset->ntype = st.readint16();
    // Records of 667 go straight on to the entry count; bypass then keeps its initial value.
    if (version >= 668)
        preset->bypass = st.readint16();
    const std::int64_t count = st.readint32();
    // The smallest entry: the enabled byte, 21 pairs, two empty slots, an
    // empty name and the type.
    constexpr std::int64_t smallestEntry = 1 + 21 * 12 + 4 + 4 + 2 + 4;
    // Checking at each step stops a damaged count early. The smallest entry is 267 bytes, so with
    // 500 bytes left a count of 1000 fails at the second entry at the latest. A zero or negative
    // count gives a preset without entries.
    for (std::int64_t i = 0; i < count; ++i) {
        requireBytes(st, smallestEntry);
        preset->AddPreset(readPresetEntry(st, version));
    }
    return preset;
}

} // namespace writers
