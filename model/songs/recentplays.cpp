// Logging a counted play in the current play-log session.
#include "ui/main/maw.h"

#include "app/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"

void maw::AddToRecentPlit(const platform::Ref<plit>& entry, const platform::Date& played)
{
    if (!Globals::RecentlyPlayed)
        return;
    auto logged = platform::New<plit>(entry->Song());
    logged->lastPla(played);
    Globals::RecentlyPlayed->Insert(0, logged);
}
