/*
 * Writes and reads the list's entries in one fixed order, title first and then the texts, so a
 * change on one side needs the same change on the other.
 */
#include "tools/developer/tasklistrecords.h"

#include "base/records/records.h"
#include "tools/developer/tasklistsc.h"

namespace writers {

namespace {

constexpr std::int64_t taskListVersion = 100;
// The least an entry takes: eleven empty texts.
constexpr std::int64_t entryBytes = 22;

} // namespace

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
        // Repeated for each entry, because long texts in earlier ones may have used up the bytes.
        // Entries are appended as they are read, so a caller that wants all or nothing passes a
        // scratch list, as binin() does.
        requireBytes(*stream, entryBytes);
        auto entry = platform::New<listt>();
        entry->na = rss(stream);
        for (QString& text : entry->tex)
            text = rss(stream);
        list->listp.append(entry);
    }
}

} // namespace writers
