// After a reading of the iPods, entries of the program's own lists whose
// song lies on an iPod read take the song just read, so that they show the
// iPod's tags; the entries keep their cue points, loops and transitions.
#include "app/library/import/ipod/ipodparser.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "model/library/logmodule.h"
#include "model/library/tabmodule.h"

using platform::Ref;

void iPodParser::UpdatePlaylist(const Ref<plitli>& list)
{
    if (!list)
        throw platform::MissingObjectException("iPodParser::UpdatePlaylist: no list");
    const std::int64_t last = list->Ubound();
    // Slot 1 after slot 0: a path read from both iPods ends on iPod 1's song.
    for (const Ref<platform::Dictionary>& tracks : Module2::iPodDict) {
        if (!tracks)
            throw platform::MissingObjectException("iPodParser::UpdatePlaylist: an iPod track dictionary is missing");
        if (tracks->Count() == 0)
            continue;
        for (std::int64_t i = 0; i <= last && i < list->itemvalue.size(); ++i) {
            const Ref<plit>& entry = list->itemvalue[qsizetype(i)];
            if (!entry || !entry->oso)
                continue;
            const platform::Variant path(entry->oso->path());
            if (tracks->HasKey(path))
                entry->oso = tracks->Value(path).ObjectValue<Song>();
        }
    }
}

void iPodParser::UpdatePlaylists()
{
    const std::int64_t last = tabmodule::uboundPlaylist();
    for (std::int64_t i = 0; i <= last; ++i)
        UpdatePlaylist(tabmodule::playlist(i));
    UpdatePlaylist(Globals::MasterPlaylist);
    UpdatePlaylist(Globals::RequestsPlaylist);
    for (const Ref<plitli>& session : LogModule::SessionLog)
        UpdatePlaylist(session);
    UpdatePlaylist(Globals::RecentlyPlayed);
}
