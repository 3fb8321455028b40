// The recently-played list: every counted play is kept as a copy of the
// played song with its play date, newest first, in the recently-played list
// and in the current play-log session's playlist.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/library/logmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

// Whether the library list shows the playlist now.
bool libraryListShows(const Ref<plitli>& playlist)
{
    const Ref<songListsc>& list = mawra::tlist;
    return playlist && list && list->Current && list->Current->playlist == playlist;
}

} // namespace

void maw::AddToRecentPlit(const Ref<plit>& entry, const std::optional<platform::Date>& played)
{
    // A copy of the song alone: the played entry's cue points, transition
    // and deck state stay with it.
    const Ref<plit> logged = platform::New<plit>(entry->Song());
    logged->lastPla(played);
    // Made at start-up; a program part running without it records the play
    // in the session only.
    const Ref<plitli> recent = Globals::RecentlyPlayed;
    if (recent)
        recent->Insert(0, logged);
    const Ref<plitli> session = LogModule::CurrentSession();
    if (session)
        session->Insert(0, logged);

    if (app().Quitting)
        return;
    if (libraryListShows(recent) || libraryListShows(session))
        mawra::tlist->Load(-1);
}

void maw::AddToRecent(std::int64_t player)
{
    const Ref<plit> loaded = mawra::playerItem(player);
    const std::optional<platform::Date> played = platform::At(mawra::playdate, player);
    AddToRecentPlit(loaded, played);
}
