#include "ui/kit/skinmanager/devplacements.h"

#include "base/files/folders.h"
#include "base/files/foitem.h"
#include "base/records/bmstream.h"
#include "base/records/devicerecords.h"
#include "base/records/records.h"
#include "platform/gui/keystate.h"
#include "platform/text.h"
#include "base/values/devplacement.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/widgets/smalldisplays/devplacementhoo.h"

#include <algorithm>

using platform::Ref;

namespace imageModul {

QList<Ref<devPlacement>> devPlacementp;
bool devPlacementMode = false;
Ref<scContainer> devPLacementLastMouseDownSCContainer;
Ref<devplacementhoo> devplacementhp;

namespace {

constexpr std::int64_t listVersion = 100;
constexpr std::int64_t headerBytes = 8;
// The least a panel entry takes: an empty key and its record count.
constexpr std::int64_t entryBytes = 6;

std::int64_t remaining(const bmStream& stream) { return stream.Length() - stream.Position(); }

// The placement list record into the list, up to the end of the data: an
// entry or a control record that the rest cannot hold ends the reading
// there.
void readList(const Ref<bmStream>& stream, QList<Ref<devPlacement>>& list)
{
    if (writers::checkHeader(stream, listVersion, listVersion) == 0)
        return;
    bmStream& st = *stream;
    const std::int64_t entries = st.readint32();
    for (std::int64_t e = 0; e < entries && remaining(st) >= entryBytes; ++e) {
        auto entry = platform::New<devPlacement>();
        entry->className = st.ReadString();
        const std::int64_t records = st.readint32();
        list.append(entry);
        for (std::int64_t r = 0; r < records; ++r) {
            if (remaining(st) < headerBytes)
                return;
            if (const Ref<devPlacementItem> item = writers::rDevPlacementItem(stream))
                entry->item.append(item);
        }
    }
}

} // namespace

void readDevPlacements()
{
    devplacementhp = platform::New<devplacementhoo>();
    devPlacementp.clear();
    const Ref<foitem> resource = Globals::inResources(QStringLiteral("devplacement.stt"));
    if (!resource)
        return;
    const Ref<bmStream> stream = resource->bmstream();
    if (!stream)
        return;
    stream->SetLittleEndian(true);
    try {
        readList(stream, devPlacementp);
    } catch (const DamagedRecordException&) {
        // A control record whose end lies outside the data ends the reading;
        // what came before it is kept.
    }
    stream->Close();
}

void writedevPlacements() {}

bool devplacementmodevalid() { return devPlacementMode && !platform::KeyState::Command(); }

Ref<devPlacement> devPlacementFor(const QString& key)
{
    for (const Ref<devPlacement>& entry : devPlacementp)
        if (entry && platform::TextEquals(entry->className, key))
            return entry;
    return nullptr;
}

Ref<devPlacementItem> devPlacementItemFor(const devPlacement& entry, const QString& name)
{
    for (const Ref<devPlacementItem>& item : entry.item)
        if (item && platform::TextEquals(item->sn, name))
            return item;
    return nullptr;
}

void devPlacementPlace(sc& control, const devPlacementItem& item)
{
    control.group = item.group;
    control.lef = std::max<std::int64_t>(0, item.l);
    control.topp = std::max<std::int64_t>(0, item.t);
    if (item.vis == 0)
        control.lef = 6000;
    if (item.w >= 2 && item.h >= 2) {
        control.wid = item.w;
        control.hei = item.h;
    }
    control.repositionresize();
}

} // namespace imageModul
