#include "base/records/columnrecords.h"

#include "base/common/dictvalues.h"
#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "model/lists/tagmo.h"
#include "tools/developer/tasklistsc.h"
#include "model/lists/columnstore.h"

namespace writers {

namespace {

constexpr std::int64_t columnSetVersion = 667;
constexpr std::int64_t taskListVersion = 100;
// The least a column takes: its name count and its width.
constexpr std::int64_t columnBytes = 8;
constexpr std::int64_t nameBytes = 2;
// The least an entry takes: eleven empty texts.
constexpr std::int64_t entryBytes = 22;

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
    if (checkHeader(stream, columnSetVersion, -1) == 0)
        return nullptr;
    bmStream& st = *stream;
    auto set = platform::New<ColumnStore>();
    const std::int64_t count = readCount(stream, columnBytes);
    for (std::int64_t c = 0; c < count; ++c) {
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

void wTaskList(const platform::Ref<platform::BinaryStream>& stream, const platform::Ref<taskListsc>& list)
{
    const std::int64_t endOffset = writeheader(stream, taskListVersion);
    wnn(stream, list->Count());
    for (const platform::Ref<listt>& entry : list->listp) {
        wss(stream, entry->na);
        for (const QString& text : entry->tex)
            wss(stream, text);
    }
    writenewPos(stream, endOffset);
}

void rTaskList(const platform::Ref<platform::BinaryStream>& stream, const platform::Ref<taskListsc>& list)
{
    if (checkHeader(stream, taskListVersion, taskListVersion) == 0)
        return;
    const std::int64_t count = readCount(stream, entryBytes);
    for (std::int64_t e = 0; e < count; ++e) {
        requireBytes(*stream, entryBytes);
        auto entry = platform::New<listt>();
        entry->na = rss(stream);
        for (QString& text : entry->tex)
            text = rss(stream);
        list->listp.append(entry);
    }
}

} // namespace writers
