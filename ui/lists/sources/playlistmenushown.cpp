// Whether a playlist of the playlist source list counts as shown in the
// library track list or in the drawer list; the source list draws such rows
// as shown. Identity is object identity throughout, never a name.
#include "ui/lists/sources/playlistmenucsc.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plitli.h"
#include "model/lists/sourceplaylists.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/folderstructure.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::IsA;
using platform::Ref;

namespace {

Ref<plitli> shownIn(const Ref<songListsc>& list)
{
    return list && list->Current ? list->Current->playlist : nullptr;
}

} // namespace

bool playlistmenucsc::OpenIntlist(const Ref<plitlivie>& view)
{
    const Ref<plitli> p = view ? view->playlist : nullptr;
    const Ref<plitli> q = shownIn(mawra::tlist);
    if (!p || !q)
        return false;
    if (q == p || (q->Root && q->Root == p))
        return true;
    if (q->Root && q->Root == Globals::GroupPlaylistFolderStructure && p == LibFunctions::GroupPlaylistFolderStructureForView)
        return true;
    if (IsA<FolderPlaylist>(q) && IsA<FolderPlaylist>(p))
        return true;
    if (IsA<filebrowserplitli>(q) && IsA<filebrowserplitli>(p))
        return true;
    return q->Parent && q->Parent == p;
}

bool playlistmenucsc::OpenInDrawer(const Ref<plitlivie>& view)
{
    const Ref<plitli> shown = shownIn(mawra::drawerlist);
    return view && view->playlist && shown && shown == view->playlist;
}
