// Moving or duplicating the source list's selected playlist into a user top
// folder chosen in the source list's context submenu.
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "ui/kit/menus/dmenu.h"
#include "model/library/playlistsorting.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "model/library/topfolders.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void sourcesext::movetotopfolder(const Ref<DMenu>& submenu, std::int64_t mode)
{
    const Ref<SourceListbox>& sources = mawra::playlistmenuc;
    if (!submenu || !sources)
        return;
    // Submenu positions count from the first user folder: with that folder at index 3, position 1
    // means index 4.
    const std::int64_t target = submenu->SelectedItem() + firstusertopfolder();
    const Ref<topfolderscontainer> list = topfolders();
    if (target < 0 || target > list->ubound())
        return;
    const QString name = list->name(target);
    const Ref<plitlivie> view = sources->SelectedPlaylist();
    Ref<plitli> playlist = view ? view->playlist : nullptr;
    if (!playlist)
        return;
    // An iTunes playlist is not moved itself: a new editable playlist with its entries and name
    // goes into the folder instead. Mode 1 makes such a copy of other playlists too.
    if (Module2::IsiTunesPlaylist(playlist) || mode == 1) {
        // An iTunes folder has no entries of its own to copy.
        if (Module2::IsiTunesFolderPlaylist(playlist))
            return;
        const Ref<plitli> copy = Module2::NewEditPlaylist();
        for (const Ref<plit>& entry : playlist->itemvalue)
            copy->AddItem(entry, false, false);
        copy->Name(playlist->Name());
        tabmodule::playlistAppend(copy);
        Globals::SortPlaylists();
        playlist = copy;
    }
    // The playlist leaves its parent folder, because spreading that parent's top folder later
    // would otherwise overwrite the one chosen here.
    if (playlist->ParentFolderID != 0)
        playlist->ParentFolderID = 0;
    playlist->topfolder_id = name;
    // When the playlist is a folder, what it holds follows it into the top folder; 100 is the mode
    // in which the spread takes effect.
    tabmodule::playlist_applytofoldercontents(playlist, 100);
    sources->LoadList(-1, false);
    if (mawra::tlist)
        mawra::tlist->Load(-1);
}
