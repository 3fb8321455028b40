/*
 * Writes a column set as one framed record and rebuilds it. The writer puts the body between
 * writeheader and writenewPos; the reader begins with checkHeader and takes the fields in the
 * order they were written, so both must change together. Columns travel by the text names of their
 * ids, which leaves the record independent of the id numbers.
 */
#include "base/records/columnrecords.h"

#include "base/common/dictvalues.h"
#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "base/values/tagmo.h"
#include "base/values/columnstore.h"

namespace writers {

namespace {

constexpr std::int64_t columnSetVersion = 667;
// The least a column takes: its name count and its width.
constexpr std::int64_t columnBytes = 8;
constexpr std::int64_t nameBytes = 2;

} // namespace

void WColumnStore(const platform::Ref<bmStream>& stream, const platform::Ref<ColumnStore>& columns)
{
    bmStream& st = *stream;
    const ColumnStore& set = *columns;
    const std::int64_t endOffset = writeheader(stream, columnSetVersion);
    st.writeint32(set.Count());
    for (const platform::Ref<ColumnStoreItem>& column : set.Column) {
        st.writeint32(column->names.size());
        for (const int key : column->names)
            st.WriteString(tagmo::TagIndexToString(key));
        st.writeint32(column->Width);
    }
    writenewPos(stream, endOffset);
}

platform::Ref<ColumnStore> RColumnStore(const platform::Ref<bmStream>& stream)
{
    // The minimum of -1 switches the version range off, so nothing but version 667 gets in.
    if (checkHeader(stream, columnSetVersion, -1) == 0)
        return nullptr;
    bmStream& st = *stream;
    auto set = platform::New<ColumnStore>();
    const std::int64_t count = readCount(stream, columnBytes);
    for (std::int64_t c = 0; c < count; ++c) {
        // Checked again for each column, because the names of the columns before it may have used
        // up bytes that the check in readCount had counted on.
        requireBytes(st, columnBytes);
        auto column = platform::New<ColumnStoreItem>();
        const std::int64_t names = readCount(stream, nameBytes);
        for (std::int64_t n = 0; n < names; ++n) {
            requireBytes(st, nameBytes);
            column->AddName(Globals::validatecolumnname(st.ReadString()));
        }
        column->Width = int(st.readint32());
        set->Add(column);
    }
    return set;
}

} // namespace writers
