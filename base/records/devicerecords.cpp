/*
 * Writes and reads device records, reads placement lists and maps older panel names to current
 * ones. A placement list nests: its sets hold item records with headers of their own, which
 * rDevPlacementArr hands one by one to rDevPlacementItem. The name mapping touches no stream.
 */
#include "base/records/devicerecords.h"

#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "base/system/device.h"
#include "platform/text.h"
#include "base/values/devplacement.h"

using platform::Ref;

namespace writers {

namespace {

constexpr std::int64_t deviceVersion = 667;
constexpr std::int64_t placementListVersion = 100;
constexpr std::int64_t placementItemVersion = 102;
constexpr std::int64_t oldestPlacementItemVersion = 100;
// The least a set takes: an empty class name and its item count.
constexpr std::int64_t setBytes = 6;
// The least an item record takes: its header.
constexpr std::int64_t itemRecordBytes = 8;

} // namespace

void WDevice(const Ref<bmStream>& stream, const Ref<Device>& device)
{
    bmStream& st = *stream;
    const std::int64_t endOffset = writeheader(stream, deviceVersion);
    st.WriteString(device ? device->Name : QString());
    st.writeint32(device ? device->Index : 0);
    writenewPos(stream, endOffset);
}

Ref<Device> RDevice(const Ref<bmStream>& stream)
{
    if (checkHeader(stream, deviceVersion, -1) == 0)
        return nullptr;
    bmStream& st = *stream;
    const QString name = st.ReadString();
    const std::int64_t index = st.readint32();
    // Tested only after the index is read, so the stream stands behind the whole record even when
    // no device comes of it.
    if (name.isEmpty())
        return nullptr;
    return platform::New<Device>(name, index, 0, 0);
}

std::optional<QList<Ref<devPlacement>>> rDevPlacementArr(const Ref<bmStream>& stream)
{
    if (checkHeader(stream, placementListVersion, placementListVersion) == 0)
        return std::nullopt;
    bmStream& st = *stream;
    QList<Ref<devPlacement>> sets;
    const std::int64_t count = readCount(stream, setBytes);
    for (std::int64_t s = 0; s < count; ++s) {
        requireBytes(st, setBytes);
        auto set = platform::New<devPlacement>();
        set->className = st.ReadString();
        const std::int64_t items = readCount(stream, itemRecordBytes);
        for (std::int64_t i = 0; i < items; ++i) {
            requireBytes(st, itemRecordBytes);
            // A refused item gives none, but checkHeader has then moved the stream to that item's
            // end offset, so the loop carries on with the next item.
            if (const Ref<devPlacementItem> item = rDevPlacementItem(stream))
                set->item.append(item);
        }
        sets.append(set);
    }
    return sets;
}

Ref<devPlacementItem> rDevPlacementItem(const Ref<bmStream>& stream)
{
    const std::int64_t version = checkHeader(stream, placementItemVersion, oldestPlacementItemVersion);
    if (version == 0)
        return nullptr;
    bmStream& st = *stream;
    auto item = platform::New<devPlacementItem>();
    item->l = st.readint32();
    item->t = st.readint32();
    item->w = st.readint32();
    item->h = st.readint32();
    item->sn = st.ReadString();
    // A version 100 item ends after sn. Reading further would eat into the header of the next
    // item, so the two values are set here instead.
    if (version > 100) {
        item->vis = st.readint32();
        item->scal = st.ReadDouble();
    } else {
        item->vis = 1;
        item->scal = 1.0;
    }
    if (version == 102)
        item->group = st.readint32();
    return item;
}

QString renamedDevices(const QString& name)
{
    const QString sampler = QStringLiteral("Sampler");
    // The whole name must be tested before the prefix: the branch below would turn a bare
    // "Sampler" into "Samples" without the number 1.
    if (platform::TextEquals(name, sampler))
        return QStringLiteral("Samples 1");
    // Carries the tail of a longer name over, so that a numbered panel keeps its number.
    if (platform::TextEquals(platform::Left(name, sampler.size()), sampler))
        return QStringLiteral("Samples") + platform::Mid(name, sampler.size() + 1);
    if (platform::TextEquals(name, QStringLiteral("Tab Groups A")))
        return QStringLiteral("Sub-Tabs A");
    if (platform::TextEquals(name, QStringLiteral("Tab Groups B")))
        return QStringLiteral("Sub-Tabs B");
    // The replacement acts on any part of the name, and a bare "Decks" is dealt with after it. A
    // name that matches none of the cases comes back unchanged, so current names can be passed in
    // as well.
    const QString renamed = platform::ReplaceAll(name, QStringLiteral("decks s"), QStringLiteral("Decks AB Alternative"));
    return platform::TextEquals(renamed, QStringLiteral("Decks")) ? QStringLiteral("Decks AB") : renamed;
}

} // namespace writers
