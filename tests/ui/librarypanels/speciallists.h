// The program's special lists and their views as start-up makes them (play
// log, file browser, temp playlist, last import, the grouping views), for
// fixtures that load the source list. Made on construction, cleared on
// destruction; the library options 1 and 2 are saved and restored.
#pragma once

#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "app/library/playlistfiles.h"
#include "base/settings/prefmo.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/sourceplaylists.h"
#include "platform/dictionary.h"
#include "ui/library/filebrowsermodule.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/folderstructure.h"
#include "model/library/logmodule.h"
#include "ui/library/panels/playlistviews.h"
#include "model/lists/plitlivie.h"

namespace sourcelisttest {

// Fills the global slots for the special lists and their views, so that code loading the source
// list finds them set. Each list is made before the view that wraps it, because the view takes the
// list in its constructor. Everything is held in globals, so one instance should live at a time:
// destruction sets the slots to null and does not bring back what they held before. Only the
// library options return to their earlier values.
class SpecialLists {
public:
    SpecialLists()
    {
        // The whole option set is copied, although two entries change, so options a test alters
        // later are undone as well.
        savedOptions = prefmo::liboption;
        prefmo::liboption[1] = 0;
        prefmo::liboption[2] = 1;
        Globals::RecentlyPlayed = Module2::NewLockedPlaylist(QStringLiteral("Play Log"));
        Globals::filebrowserlist = Module2::NewFileBrowserPlaylist(0);
        Globals::filebrowserlistview = platform::New<plitlivie>(Globals::filebrowserlist);
        Globals::DrawerListTemp = Module2::NewEditPlaylist();
        Globals::DrawerListTempView = platform::New<plitlivie>(Globals::DrawerListTemp);
        Globals::LastImportPlaylist = Globals::Newlastimportplaylist();
        PlaylistViews::LastImportPlaylistView = platform::New<plitlivie>(Globals::LastImportPlaylist);
        // The loop runs over the addresses of the global slots. The address picks the name, and
        // the new view is stored through it; the playlist itself gets no global of its own.
        for (auto* group : {&PlaylistViews::GroupPlaylistArtistview, &PlaylistViews::GroupPlaylistAlbumview,
                            &PlaylistViews::GroupPlaylistGenreview}) {
            auto playlist = platform::New<plitli>();
            playlist->Name(group == &PlaylistViews::GroupPlaylistArtistview  ? QStringLiteral("Artist")
                           : group == &PlaylistViews::GroupPlaylistAlbumview ? QStringLiteral("Album")
                                                                             : QStringLiteral("Genre"));
            *group = platform::New<plitlivie>(playlist);
        }
        LibFunctions::GroupPlaylistViewDict = platform::New<platform::Dictionary>();
        LibFunctions::GroupPlaylistFolderStructureForView = Module2::NewGroupPlaylist();
        LibFunctions::GroupPlaylistFolderStructureForView->Name(QStringLiteral("Folders"));
        // Starts without a duplicates list, so one left by an earlier test is not picked up.
        prefmo::duplTempList = nullptr;
        prefmo::duplTempListView = nullptr;
        LogModule::SessionLog.clear();
    }
    ~SpecialLists()
    {
        LogModule::SessionLog.clear();
        PlaylistViews::GroupPlaylistArtistview = nullptr;
        PlaylistViews::GroupPlaylistAlbumview = nullptr;
        PlaylistViews::GroupPlaylistGenreview = nullptr;
        PlaylistViews::LastImportPlaylistView = nullptr;
        LibFunctions::GroupPlaylistFolderStructureForView = nullptr;
        LibFunctions::GroupPlaylistViewDict = nullptr;
        // This slot and Viewsdict are not filled by the constructor; they are cleared in case the
        // code under test filled them.
        PlaylistViews::GroupPlaylistFolderStructureForViewViewvalue = nullptr;
        PlaylistViews::Viewsdict = nullptr;
        Globals::LastImportPlaylist = nullptr;
        Globals::RecentlyPlayed = nullptr;
        Globals::filebrowserlist = nullptr;
        Globals::filebrowserlistview = nullptr;
        Globals::DrawerListTemp = nullptr;
        Globals::DrawerListTempView = nullptr;
        prefmo::duplTempList = nullptr;
        prefmo::duplTempListView = nullptr;
        // Comes last and undoes the two fixed options together with any a test changed.
        prefmo::liboption = savedOptions;
    }
    // A copy would clear the globals and write back the options a second time when it is
    // destroyed, while the first object is possibly still in use.
    SpecialLists(const SpecialLists&) = delete;
    SpecialLists& operator=(const SpecialLists&) = delete;

private:
    // Takes its type from the global, so the copy keeps matching if that declaration changes.
    decltype(prefmo::liboption) savedOptions{};
};

} // namespace sourcelisttest
