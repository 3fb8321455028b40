// The periodic save of the changed playlists, checked when the user moves
// from one playlist to another.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "platform/clock.h"

void maw::CheckAutoSavePlaylists(const platform::Ref<plitli>&)
{
    // Switched off, the check keeps its stamp: switching it on again writes
    // at the first chance once three minutes have passed.
    if (Globals::Prefs->Int(QStringLiteral("autosave playlists"), 1) != 1)
        return;
    const std::int64_t now = platform::Ticks();
    if (now - lastCheckAutoSavePlaylists <= 10800)
        return;
    lastCheckAutoSavePlaylists = now;
    // Only the playlists changed within the last 20 minutes are written.
    app().WritePlaylists(1);
}
