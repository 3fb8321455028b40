// New own playlists and folders of the current library: the name window's
// first step, numbered names, creation, placement by the selection and
// showing the result in the source list.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/panels/playlistviews.h"
#include "model/library/playlistsorting.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/main/window/mawwatch.h"
#include "ui/registry/mawra.h"

#include <QWidget>

using platform::Ref;

namespace {

bool showsDrawerList()
{
    const Ref<TabClass>& tab = Globals::ctab;
    return tab && tab->ShowDrawerList();
}

Ref<plitlivie> currentView(const Ref<songListsc>& list) { return list ? list->Current : nullptr; }

Ref<plitlivie> sourceSelection()
{
    const Ref<SourceListbox>& sources = mawra::playlistmenuc;
    return sources ? sources->SelectedPlaylist() : nullptr;
}

// Steps shared by the placement rule and the folder's own target: into a
// folder the user made, else beside a playlist that sits in a folder.
void placeBy(const Ref<plitli>& playlist, const Ref<plitlivie>& target)
{
    const Ref<plitli> selected = target ? target->playlist : nullptr;
    if (!selected || dynamic_cast<iTunesPlaylistClass*>(selected.get()))
        return;
    if (selected->IsFolder && selected->editableplaylist) {
        selected->IsOpen = true;
        playlist->ParentFolderID = selected->UniqueID;
    } else if (selected->ParentFolderID != 0) {
        selected->IsOpen = true;
        playlist->ParentFolderID = selected->ParentFolderID;
    }
}

// The first of "<stem>1", "<stem>2" ... that no playlist or folder of the
// current library bears.
QString numberedName(const QString& stem)
{
    for (std::int64_t n = 1;; ++n) {
        const QString candidate = stem + QString::number(n);
        if (!tabmodule::hasPlaylistNamed(candidate))
            return candidate;
    }
}

void fileUnderTopFolder(const Ref<plitli>& playlist)
{
    if (const Ref<sourcesext>& sources = mawra::sourcesextp)
        sources->applytonewlycreated(playlist);
}

// Opens the shared name window beside the sources panel; for a playlist it
// stands further right by the panel's own left.
void askForName(const maw& window, const QString& preset, const QString& action, bool addPanelLeft)
{
    const Ref<namewinSkin> dialog = namewinSkin::instance();
    dialog->Construct();
    dialog->Preset(preset);
    std::int64_t x = 5;
    std::int64_t y = -15;
    if (window.window) {
        x += window.window->x();
        y += window.window->y();
    }
    if (window.interf && window.interf->canvas()) {
        x += window.interf->canvas()->x();
        y += window.interf->canvas()->y();
    }
    if (const Ref<plistertsyd>& panel = mawra::playlistmenucview) {
        if (addPanelLeft)
            x += panel->lef;
        y += panel->topp;
    }
    windowmod::PositionWindow(*dialog->window(), int(x), int(y));
    // A request taken over from another asker answers this one only.
    dialog->returnto(nullptr);
    dialog->action = action;
    dialog->actionval = platform::Variant();
    dialog->ShowModeless();
}

} // namespace

void maw::NewPlaylist(std::int64_t mode, std::int64_t noPlacement)
{
    mawWatch().newPlaylistRequest(mode, noPlacement);
    if (mode == 0)
        askForName(*this, QStringLiteral("New Playlist"), QStringLiteral("newplaylistnamed"), true);
    else if (mode == 1)
        NewPlaylistInternal(numberedName(QStringLiteral("Playlist ")), noPlacement);
}

void maw::NewFolder(std::int64_t mode, std::int64_t noPlacement)
{
    mawWatch().newFolderRequest(mode, noPlacement);
    if (mode == 0)
        askForName(*this, QStringLiteral("New Folder"), QStringLiteral("newfoldernamed"), false);
    else if (mode == 1)
        NewFolderInternal(numberedName(QStringLiteral("Folder ")), noPlacement);
}

void maw::NewPlaylistInternal(const QString& name, std::int64_t noPlacement)
{
    const Ref<plitli> playlist = Globals::CreateNewZembrioPlaylist(name);
    tabmodule::playlistAppend(playlist);
    Globals::SortPlaylists();
    const Ref<plitlivie> view = PlaylistViews::GetPlaylistView(playlist);
    if (noPlacement != 1)
        NewPlaylistSetToFolder(playlist);
    fileUnderTopFolder(playlist);
    NewPlaylistPost(view);
}

void maw::NewFolderInternal(const QString& name, std::int64_t noPlacement)
{
    const Ref<plitli> folder = Globals::CreateNewZembrioPlaylist(name);
    folder->IsFolder = true;
    folder->AllowDelete = false;
    folder->editableplaylist = true;
    Ref<plitlivie> target = noPlacement == 1 ? nullptr : sourceSelection();
    // While the library list shows no playlist of the user's own, the
    // drawer list's playlist decides (even for a top-level request).
    if (showsDrawerList()) {
        const Ref<plitlivie> shown = currentView(mawra::tlist);
        if (!Module2::IsEditablePlaylist(shown ? shown->playlist : nullptr))
            target = currentView(mawra::drawerlist);
    }
    placeBy(folder, target);
    tabmodule::playlistAppend(folder);
    fileUnderTopFolder(folder);
    const Ref<plitlivie> view = PlaylistViews::PlaylistView(tabmodule::uboundPlaylist());
    NewPlaylistPost(view);
}

void maw::NewPlaylistSetToFolder(const Ref<plitli>& playlist)
{
    const Ref<plitlivie> target = showsDrawerList() ? currentView(mawra::drawerlist) : sourceSelection();
    platform::need(playlist, "the playlist to place");
    placeBy(playlist, target);
}

void maw::FileNewPlaylist(const Ref<plitli>& playlist)
{
    tabmodule::playlistAppend(playlist);
    NewPlaylistSetToFolder(playlist);
    fileUnderTopFolder(playlist);
    NewPlaylistPost(PlaylistViews::GetPlaylistView(playlist));
}

void maw::NewPlaylistPost(const Ref<plitlivie>& view)
{
    Globals::SortPlaylists();
    // Without a source list (a window still being built) there is nothing
    // to show the playlist in; it is in the library all the same.
    if (const Ref<SourceListbox> sources = mawra::playlistmenuc) {
        sources->LoadList(-1, false);
        sources->Setlistn(view, 0);
    }
}
