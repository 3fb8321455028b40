#include "ui/library/panels/playlistviews.h"

#include "base/globals/globalobjects.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/lists/plitli.h"
#include "platform/checked.h"
#include "platform/dictionary.h"
#include "model/library/folderstructure.h"
#include "model/lists/sourceplaylists.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"

using platform::New;
using platform::Ref;

namespace PlaylistViews {

namespace {

// Grows the list with empty slots until index is a slot of it, then makes
// slot index a new view of the playlist unless it shows that very object.
// A negative index grows nothing and fails at the slot access.
Ref<plitlivie> viewAt(QList<Ref<plitlivie>>& views, std::int64_t index, const Ref<plitli>& playlist)
{
    while (views.size() - 1 < index)
        views.append(nullptr);
    Ref<plitlivie>& slot = platform::At(views, index);
    if (!slot || slot->playlist.get() != playlist.get())
        slot = New<plitlivie>(playlist);
    return slot;
}

} // namespace

Ref<plitlivie> GetPlaylistView(const Ref<plitli>& playlist)
{
    if (!Viewsdict)
        Viewsdict = New<platform::Dictionary>();
    if (Viewsdict->HasKey(playlist))
        return platform::Cast<plitlivie>(Viewsdict->Value(playlist).ObjectValue());
    auto view = New<plitlivie>(playlist);
    Viewsdict->SetValue(playlist, view);
    return view;
}

Ref<plitlivie> PlaylistView(std::int64_t index)
{
    auto& views = tabmodule::curlibp()->playlistviewvalue;
    while (views.size() - 1 < index)
        views.append(nullptr);
    return viewAt(views, index, tabmodule::playlist(index));
}

Ref<plitlivie> iTunesPlaylistView(std::int64_t index)
{
    while (iTunesPlaylistViewvalue.size() - 1 < index)
        iTunesPlaylistViewvalue.append(nullptr);
    return viewAt(iTunesPlaylistViewvalue, index, platform::At(Globals::iTunesPlaylist, index));
}

Ref<plitlivie> GroupPlaylistFolderStructureForViewView()
{
    LibFunctions::EnsureFolderStructure();
    const Ref<plitli> level = LibFunctions::GroupPlaylistFolderStructureForView;
    auto& stored = GroupPlaylistFolderStructureForViewViewvalue;
    if (stored && stored->playlist.get() == level.get())
        return stored;
    stored = New<plitlivie>(level);
    LibFunctions::GroupPlaylistViewDict->SetValue(level, stored);
    return stored;
}

} // namespace PlaylistViews
