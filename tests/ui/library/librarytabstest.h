// Helpers of the library catalogue and tab tests: a fresh program state for
// each test (settings, lookup dictionaries, grouping playlists, one empty
// library, "Last Added", no main window), songs made in one line, and the
// main window's sources panel and tab strip put in place on request.
#pragma once

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "app/library/playlistfiles.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "model/lists/sourceplaylists.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "tests/platform/qstring_printer.h"
#include "ui/kit/windowmod.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/folderstructure.h"
#include "ui/library/sourcescontainer.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "base/values/devicecatalogue.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/library/tabs/maintabs.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <gtest/gtest.h>

#include <vector>

class LibraryTabsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app().AfterActivate();
        Globals::Prefs->InitPrefs();
        dcst::Init();
        tabmodule::libraries() = {platform::New<plitLibrary>()};
        tabmodule::curlib = 0;
        Globals::LastImportPlaylist = Globals::Newlastimportplaylist();
        PlaylistViews::LastImportPlaylistView = platform::New<plitlivie>(Globals::LastImportPlaylist);
        Globals::MasterPlaylist = platform::New<plitli>();
        prefmo::showolderdevicesinmenu = false;
        prefmo::UpdateLibraryValues();
        prefmo::numSamplers = 3;
        clearCatalogues();
        Globals::MainTabs.clear();
        Globals::ctab = nullptr;
        Globals::Currenttabval = 0;
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1440, 900, 0, 25, 1440, 875}}; });
    }
    void TearDown() override
    {
        windowmod::SetScreenSource({});
        windowmod::useSecondaryScreen = false;
        mawra::sourcesarea = nullptr;
        mawra::playlistmenuc = nullptr;
        mawra::sourcesextp = nullptr;
        Globals::RecentlyPlayed = nullptr;
        Globals::filebrowserlist = nullptr;
        Globals::filebrowserlistview = nullptr;
        Globals::DrawerListTemp = nullptr;
        Globals::DrawerListTempView = nullptr;
        mawra::tlist = nullptr;
        mawra::sublist = nullptr;
        mawra::drawerlist = nullptr;
        mawra::requestsbox = nullptr;
        Globals::mainWindow = nullptr;
        playbackOptions::deckaltPlist = {};
        clearCatalogues();
    }

    static void clearCatalogues()
    {
        tabmodule::avlist.clear();
        tabmodule::avlistb.clear();
        tabmodule::avlistall.clear();
    }

    // The sources panel with its playlist source list and the top-folder
    // controller, as the main window makes them.
    static void withSourcesPanel()
    {
        mawra::sourcesarea = platform::New<SourcesContainer>();
        mawra::playlistmenuc = platform::New<SourceListbox>();
        mawra::sourcesarea->playlistmenucp = mawra::playlistmenuc;
        mawra::sourcesextp = platform::New<sourcesext>();
        // The program's own lists the source list always lists.
        Globals::RecentlyPlayed = Module2::NewLockedPlaylist(QStringLiteral("Play Log"));
        Globals::filebrowserlist = Module2::NewFileBrowserPlaylist(0);
        Globals::filebrowserlistview = platform::New<plitlivie>(Globals::filebrowserlist);
        Globals::DrawerListTemp = Module2::NewEditPlaylist();
        Globals::DrawerListTempView = platform::New<plitlivie>(Globals::DrawerListTemp);
    }

    // Whether the source list was loaded since its rows were last dropped.
    static bool reloaded() { return mawra::playlistmenuc->ListCount() > 0; }
    static void forgetRows() { mawra::playlistmenuc->DeleteAllRows(false); }

    // A main window with its tab strip.
    static platform::Ref<MainTabPanelsc> withTabStrip()
    {
        Globals::mainWindow = platform::New<maw>();
        Globals::mainWindow->MainTabPanel = platform::New<MainTabPanelsc>();
        return Globals::mainWindow->MainTabPanel;
    }
};

// A song of that path with those tags.
inline platform::Ref<Song> song(const QString& path, const QString& artist = {}, const QString& album = {},
                                const QString& genre = {})
{
    auto made = platform::New<Song>();
    made->path(path);
    made->artist(artist);
    made->album(album);
    made->genre(genre);
    return made;
}

// A library whose library playlist has that name.
inline platform::Ref<plitLibrary> namedLibrary(const QString& name)
{
    auto library = platform::New<plitLibrary>();
    library->library->Name(name);
    return library;
}

inline QList<QString> libraryNames()
{
    QList<QString> names;
    for (const platform::Ref<plitLibrary>& library : tabmodule::libraries())
        names.append(library->library->Name());
    return names;
}

// The titles of the playlist's rows.
inline QList<QString> titles(const platform::Ref<plitli>& playlist)
{
    QList<QString> shown;
    for (const platform::Ref<plit>& entry : playlist->itemvalue)
        shown.append(entry->Title());
    return shown;
}

// The sub-playlist a grouping holds under the key, or nothing.
inline platform::Ref<plitli> group(const platform::Ref<Groupplitli>& grouping, const QString& key)
{
    if (!grouping->Dict->HasKey(key))
        return nullptr;
    return grouping->Dict->Value(key).ObjectValue<plitli>();
}
