/*
 * Stores one playlist entry as a versioned record and rebuilds it. The fields carry no names, so
 * Wplit and Rplit must keep the same order: path, colour, then the two start times. The song
 * itself is not stored, only its path, through which entries come to share one Song.
 */
#include "app/entryrecords.h"

#include "app/bmstream.h"
#include "app/globalobjects.h"
#include "app/records.h"
#include "model/plit.h"
#include "model/song.h"
#include "ui/library/tabmodule.h"

using platform::Ref;

namespace writers {

void Wplit(const Ref<bmStream>& stream, const Ref<plit>& entry, std::int64_t)
{
    const std::int64_t end = writeheader(stream, plitVersion);
    const Ref<plit> written = entry ? entry : platform::New<plit>(platform::New<Song>());
    // An entry without a song still writes an empty path, because the reader takes the fields by
    // their order.
    stream->WriteString(written->oso ? written->oso->path1 : QString());
    stream->writeint32(written->ColorIndex);
    stream->WriteDouble(written->pstarttime);
    stream->WriteDouble(written->pstarttimeAlt);
    writenewPos(stream, end);
}

Ref<plit> Rplit(const Ref<bmStream>& stream, std::int64_t)
{
    if (checkHeader(stream, plitVersion, -1) == 0)
        return nullptr;
    const QString path = stream->ReadString();
    Ref<Song> song = tabmodule::trackdicts_value(path);
    if (!song && Globals::PlaylistTrackDict && Globals::PlaylistTrackDict->HasKey(path))
        song = Globals::PlaylistTrackDict->Value(path).ObjectValue<Song>();
    if (!song) {
        song = platform::New<Song>();
        song->path1 = path;
        song->Missing = true;
        if (Globals::PlaylistTrackDict)
            Globals::PlaylistTrackDict->SetValue(path, song);
    }
    auto entry = platform::New<plit>(song);
    entry->ColorIndex = stream->readint32();
    entry->pstarttime = stream->ReadDouble();
    entry->pstarttimeAlt = stream->ReadDouble();
    return entry;
}

} // namespace writers
