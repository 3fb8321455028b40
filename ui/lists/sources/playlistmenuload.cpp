// The playlist source list's choice of a playlist: it goes to the drawer
// list when the tab shows one and the playlist is an editable user list,
// otherwise to the library list, in a library tab where the setting
// "search to new tab" says so. Paste, select all and saving to iTunes act
// on the library list.
#include "ui/lists/sources/playlistmenucsc.h"

#include "base/common/module1.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/library/itunessave.h"
#include "model/library/libfunctions.h"
#include "ui/library/librarycontainer.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "base/values/columnstore.h"
#include "model/lists/plitlivie.h"
#include "model/lists/plitliviecompare.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::Ref;

namespace {

// A value of 0 turns automatic sizing on, and so does a missing setting.
bool autoSizeOnLoad() { return Globals::Prefs->Int(QStringLiteral("auto size columns on load"), 0) == 0; }

} // namespace

// Settles the destination first, then prepares the view being left and the one coming in, and
// loads last. A view without a playlist changes nothing.
void playlistmenucsc::Load(const Ref<plitlivie>& view)
{
    if (!view || !view->playlist)
        return;
    const Ref<plitli> playlist = view->playlist;
    const Ref<songListsc>& tracks = mawra::tlist;
    const Ref<songListsc>& drawer = mawra::drawerlist;
    // Taken before anything loads, because the steps below compare the new view with the one being
    // left.
    const Ref<plitlivie> shown = tracks ? tracks->Current : nullptr;
    const TabClass& tab = *Globals::ctab;

    if (playlist->editableplaylist)
        playlist->UpdateFolderContent(nullptr);
    // Runs before the destination is known, so the playlist in the library list is checked even
    // when the choice ends up in the drawer.
    if (shown && shown->playlist != tabmodule::libraryPlaylist() && panelhost::Host().HasMainWindow())
        panelhost::Host().CheckAutoSavePlaylists(shown->playlist);

    bool toDrawer = LibFunctions::notinitems_noteditableplaylistoruserfolder(playlist) && tab.ShowDrawerList()
                    && Module2::IsEditablePlaylist(playlist) && !playlist->IsFolder;
    // In this mode the choice belongs to the library list. A drawer already showing the same view
    // is switched to the temporary view first, so the two lists do not both show it.
    if (mawra::sourcesdualselectformain) {
        toDrawer = false;
        if (drawer && Module1::playlistcomp(drawer->Current, view))
            drawer->LoadPlaylist(Globals::DrawerListTempView, -1);
    }
    // A view the library list already shows is not opened in the drawer as well.
    if (Module1::playlistcomp(shown, view))
        toDrawer = false;

    // Without a drawer list the choice falls through to the library list. Otherwise the library
    // list keeps its view.
    if (toDrawer && drawer) {
        drawer->LoadPlaylist(view, -1);
        if (autoSizeOnLoad())
            drawer->AUtoSizeColumns(0);
        return;
    }
    if (!tracks)
        return;

    // The column set of the view being left is fitted before the new view
    // loads.
    if (!tab.LibraryHorizontalScroll)
        if (const Ref<ColumnStore> columns = tab.tlistColumns(shown))
            columns->Resize(tracks->Width(), 18);

    Ref<plitlivie> target = view;
    // File browser rows share one view, which replaces the row's own. It may be null, hence the
    // test that follows.
    if (platform::IsA<filebrowserplitli>(playlist))
        target = Globals::filebrowserlistview;
    if (!target)
        return;
    // Choosing the view already shown again keeps its search text. Moving to another view clears
    // that view's old search unless searches are remembered.
    if (!Globals::RememberSearches && target != shown)
        target->ClearSearch();

    bool newTab = false;
    const Ref<ptabviesc> tabs = mawra::libraryarea ? mawra::libraryarea->LibraryTabs : nullptr;
    if (tab.showlibrarytabs() && tabs) {
        // 0 and 1 open a new tab. 2 goes to the tab that has the playlist and opens a new one only
        // if there is none. Other values, the default 3 included, load into the present tab.
        const std::int64_t where = Globals::Prefs->Int(QStringLiteral("search to new tab"), 3);
        if (where == 0 || where == 1)
            newTab = true;
        else if (where == 2) {
            if (tabs->HasPlaylist(playlist) >= 0)
                tabs->setindextoplaylist(playlist);
            else
                newTab = true;
        }
    }
    if (newTab)
        tabs->AddPlaylistToNewTab(target);
    else
        tracks->LoadPlaylistMode(target, 2);
    // Comes after the load because the widths are to fit the new rows.
    if (autoSizeOnLoad())
        tracks->AUtoSizeColumns(0);
}

void playlistmenucsc::EditPaste()
{
    if (mawra::tlist)
        mawra::tlist->AEditPaste();
}

bool playlistmenucsc::HandleSelectAll()
{
    if (const Ref<songListsc>& tracks = mawra::tlist) {
        // Selects in the library list and moves the focus there, so that the next keys act on the
        // selected tracks. The answer is true even without a library list.
        tracks->SelectAll();
        tracks->SetFocus();
    }
    return true;
}

void playlistmenucsc::FileSaveSelectedPlaylisttoiTunes(std::int64_t mode)
{
    // Saves what the library list shows, under that playlist's name, whichever row is selected in
    // the source list.
    const Ref<songListsc>& tracks = mawra::tlist;
    if (tracks && tracks->Current && tracks->Current->playlist)
        Globals::SavePlaylistToItunes(tracks->Current->playlist->Name(), tracks, mode);
}
