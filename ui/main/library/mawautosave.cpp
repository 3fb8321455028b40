// The periodic save of the changed playlists, checked when the user moves
// from one playlist to another.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "app/globals/globalobjects.h"
#include "app/settings/prefs.h"
#include "platform/clock.h"

void maw::CheckAutoSavePlaylists(const platform::Ref<plitli>&)
{
    const std::int64_t now = platform::Ticks();
    if (now - lastCheckAutoSavePlaylists <= 10800)
        return;
    lastCheckAutoSavePlaylists = now;
    if (Globals::Prefs->Int(QStringLiteral("autosave playlists"), 1) == 1)
        app().WritePlaylists(1);
}
