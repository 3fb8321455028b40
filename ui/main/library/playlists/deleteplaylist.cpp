// Deleting a playlist or folder of the current library in two steps: the
// choice and the checks, then the question in the shared question window;
// the confirmed answer ("deleteplaylist") comes back through the action
// buffer and removes the playlist with everything a folder holds.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "ui/kit/dialogs/areyousurewinskin.h"
#include "model/library/libfunctions.h"
#include "model/library/logmodule.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::Ref;

namespace {

Ref<plitli> shownBy(const Ref<songListsc>& list)
{
    return list && list->Current ? list->Current->playlist : nullptr;
}

// A playlist the user may be offered for deletion without naming it: an
// own editable playlist or a folder, but none of the library's three
// special playlists.
bool qualifies(const Ref<plitli>& playlist)
{
    return playlist && (Module2::IsEditablePlaylist(playlist) || playlist->IsFolder) &&
           LibFunctions::notinitems_noteditableplaylistoruserfolder(playlist);
}

// The playlist meant when none is given: the one last selected in the
// source list, else the library list's, else the drawer's in a tab that
// shows it, else the library list's or the selected source row's.
Ref<plitli> chosenPlaylist()
{
    const Ref<SourceListbox>& sources = mawra::playlistmenuc;
    const std::int64_t row = sources ? sources->listn() : -1;
    if (sources && qualifies(sources->lastselectedplaylist))
        return sources->lastselectedplaylist;
    const Ref<plitli> library = shownBy(mawra::tlist);
    if (qualifies(library))
        return library;
    if (Globals::ctab && Globals::ctab->ShowDrawerList())
        return shownBy(mawra::drawerlist);
    if (row < 0)
        return library;
    // A selected row without a view names nothing.
    if (row < sources->CellTag.size() && sources->CellTag[row])
        return sources->CellTag[row]->playlist;
    return nullptr;
}

} // namespace

void maw::DeletePlaylist(const Ref<plitli>& given)
{
    const Ref<plitli> playlist = given ? given : chosenPlaylist();
    if (!playlist)
        return;

    // A play-log session goes at once; the library list falls back to the
    // library.
    if (playlist->SessionLog == 1) {
        LogModule::DeleteSessionLog(playlist);
        if (const Ref<SourceListbox>& sources = mawra::playlistmenuc)
            sources->LoadList(-1, false);
        if (const Ref<songListsc>& library = mawra::tlist)
            library->LoadPlaylist(tabmodule::libraryPlaylistView(), -1);
        return;
    }

    if (!tabmodule::hasPlaylist(playlist))
        return;
    if (!playlist->editableplaylist && !Module2::IsEditablePlaylist(playlist))
        return;
    if (playlist->NoPlaylistDeleting || Globals::NoManualFileAddingPlaylist(playlist))
        return;
    if (!playlist->IsFolder && playlist->Ubound() < 0) {
        DeletePlaylistContinue(playlist);
        return;
    }

    const QString question =
        playlist->IsFolder
            ? QStringLiteral("Are you sure you want to delete the folder '") + playlist->Name() +
                  QStringLiteral("' and its content?")
            : QStringLiteral("Are you sure you want to delete the playlist '") + playlist->Name() + QStringLiteral("'?");
    // The shared window: a second question replaces the first, and only the
    // playlist asked about last is deleted on "Delete".
    areyousurewinskin::instance()->Open(question, QStringLiteral("deleteplaylist"), platform::Variant(playlist),
                                        QStringLiteral("Cancel"), QStringLiteral("Delete"));
}

void maw::DeletePlaylistContinue(const Ref<plitli>& playlist)
{
    const Ref<SourceListbox>& sources = mawra::playlistmenuc;
    const std::int64_t row = sources ? sources->listn() : -1;

    const std::int64_t last = tabmodule::uboundPlaylist();
    for (std::int64_t i = 0; i <= last; ++i) {
        if (playlist && tabmodule::playlist(i) == playlist) {
            tabmodule::PlaylistRemove(i);
            break;
        }
    }
    if (!sources)
        return;
    // What a deleted folder held no longer reaches the top level and goes
    // with it, at any depth.
    sources->ValidatePlaylistParents(true);
    sources->LoadList(-1, false);
    const std::int64_t target = std::min(sources->ListCount() - 1, std::max<std::int64_t>(0, row));
    if (target >= 0)
        sources->listn(true, target);
    sources->Draw(-1);
}
