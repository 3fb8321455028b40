#include "ui/library/itunessave.h"

#include "ui/lists/songlistsc.h"

void Globals::SavePlaylistToItunes(const QString& name, const platform::Ref<songListsc>& list, std::int64_t mode)
{
    if (!list || (mode == 0 && list->ListCount() == 0))
        return;
    lastItunesSave = {name.isEmpty() ? QStringLiteral("Untitled Playlist") : name, list, mode};
    ++itunesSaveRequests;
}
