// The items that change what the main window shows: full screen, hiding
// and collapsing the devices of the current tab, its sources, library and
// main playlist panels and their sub-panels, sideways scrolling, several
// libraries, the now-playing deck's side, artwork, the interface colours
// and the overlays. The device switches lay the window out without
// reloading the lists; the panel, scrolling, artwork and full-screen
// switches reload them.
#include "ui/main/maw.h"

#include "ui/main/menus/menucommandtable.h"

#include "app/appobject.h"
#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "ui/main/library/import/disableituneslibrary.h"
#include "base/settings/prefs.h"
#include "platform/text.h"
#include "tools/overlay/overlaymod.h"
#include "ui/dialogs/colors/colorwin.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <utility>

namespace {

TabClass& tab() { return *Globals::ctab; }

void layoutPass(bool reloadLists) { maw::UpdUI(reloadLists, 0, 0); }

void flip(bool& flag, bool reloadLists)
{
    flag = !flag;
    layoutPass(reloadLists);
}

// The library list's sub-panels: item text and the element of
// ShowLibrarySub it switches. "List Browser" and "List Narrow" are one panel.
constexpr std::pair<const char*, std::int64_t> librarySubPanels[] = {
    {"List Alphabets", 0},  {"List Artwork Browser", 1},   {"List Browser", 2},     {"List Narrow", 2},
    {"List Toolbar", 3},    {"List Prelisten", 4},         {"List Tabs", 5},        {"List Stats", 6},
    {"List Side Editor", 7}, {"File Browser Locations", 8}, {"List Browser 2", 9},  {"List Browser 1L", 10},
    {"List Narrow 1L", 10}, {"List Browser 3R", 11},       {"List Waveform", 12},   {"List Bookmarks", 13},
    {"Playlists Folders Menu", 14},
};
// The main playlist's sub-panels and their elements of ShowPlaylistSub.
constexpr std::pair<const char*, std::int64_t> playlistSubPanels[] = {
    {"Main Playlist Waveform", 0}, {"Main Playlist Prelisten", 1}, {"Main Playlist Requests", 2},
    {"Main Playlist Toolbar", 3},  {"Main Playlist Stats", 4},     {"Main Playlist Cue/Split", 5},
    {"Main Playlist Save Options", 6},
};

void librarySubPanel(std::int64_t k)
{
    // The second browser stands beside the first: the first comes with it.
    if (k == 9 && !tab().ShowLibrarySub[2])
        tab().ShowLibrarySub[2] = true;
    maw::UpdateTabSub(0, k);
    // The artwork browser changes what the library list holds.
    if (k == 1)
        mawra::tlist->Load(-1);
}

void playlistSubPanel(std::int64_t k)
{
    // The cue and split panel works on the waveform: it comes with it.
    if (k == 5 && !tab().ShowPlaylistSub[5])
        tab().ShowPlaylistSub[0] = true;
    maw::UpdateTabSub(1, k);
}

// Several music libraries or one. Turned on, the iTunes tracks stay in
// the iTunes library only; turned off, library 0 becomes current and the
// iTunes library stops being a source.
void multipleLibraries(maw& window)
{
    const QString key = QStringLiteral("multiple libs");
    Globals::Prefs->SetInt(key, 1 - Globals::Prefs->Int(key, 0));
    const std::int64_t now = Globals::Prefs->Int(key, 0);
    if (now == 1)
        tabmodule::clearItunesFromOtherLibs();
    if (now == 0) {
        tabmodule::curlibn(0);
        Globals::DisableiTunesLibrary();
        tabmodule::curlibp()->trackdict_refresh();
    }
    if (Globals::useituneslibrary)
        window.RefreshLibrary();
    layoutPass(true);
}

// The overlay shown, or none (-1); "Overlay" turns them off or shows the
// first, "Overlay Change" steps to the next and wraps after the last.
void overlayOnOff()
{
    overlayMod::ind(overlayMod::ind() >= 0 ? -1 : 0);
    overlayMod::nowin();
    overlayMod::upd();
}

void overlayChange()
{
    const std::int64_t i = overlayMod::ind();
    const std::int64_t count = overlayMod::ov.size();
    overlayMod::ind(count == 0 ? i + 1 : (i + 1) % count);
    overlayMod::upd();
}

using mawmenus::MenuCommandEntry;

const MenuCommandEntry viewLayoutCommands[] = {
    {"Hide All Devices", [] { flip(tab().hidealldev, false); }},
    {"Collapsible Devices", [] { flip(tab().Collapsible, false); }},
    {"Hide Keeping Collapsed", [] { flip(tab().boolv[10], false); }},
    {"Collapsible Devices In Sub-Tabs", [] { flip(tab().collapsibleg, false); }},
    {"Show Library",
     [] {
         tab().ShowLibrary(!tab().showlibraryval);
         layoutPass(false);
     }},
    {"Show Main List",
     [] {
         tab().ShowPlaylist(!tab().Showplaylistval);
         layoutPass(false);
     }},
    // Shown on their own, the sources leave the library's side.
    {"Sources Separately",
     [] {
         tab().ShowSources(!tab().ShowSourcesVal);
         tab().sourcesOnLeftSide = 0;
         layoutPass(false);
     }},
    {"Sources with Library",
     [] {
         tab().sourcesOnLeftSide = 1 - tab().sourcesOnLeftSide;
         layoutPass(true);
     }},
    {"List Horizontal Scrolling", [] { flip(tab().LibraryHorizontalScroll, true); }},
    {"Main Playlist Horizontal Scrolling", [] { flip(tab().autolisthorizontalscroll, true); }},
    // The left on-screen deck follows the now-playing deck only while the
    // option is off; the decks are bound to the players again.
    {"Now Playing Deck On The Left Side",
     [] {
         Globals::ismanualdeckview = !Globals::ismanualdeckview;
         mawra::SetPlayerStateGUI(0);
         layoutPass(true);
     }},
    {"Artwork Within Deck", [] { Globals::SetDeckArtworkWithinDeck(false, !Globals::DeckArtworkWithinDeck()); }},
    {"Artwork At Sides", [] { flip(tab().ShowArtworkAtSides, true); }},
    {"Artwork for Selected Song", [] { Globals::SetShowLibraryAlbumArt(false, !Globals::ShowLibraryAlbumart()); }},
    {"User Interface Colors...",
     [] {
         const platform::Ref<colorwin> window = colorwin::instance();
         window->construct();
         window->Show();
     }},
    // The next image set with its own colours, applied; the editor closes
    // again unseen.
    {"Invert", [] { colorwin::instance()->invert(); }},
    {"Overlay", overlayOnOff},
    {"Overlay Change", overlayChange},
    {"Notes...", [] { app().Notes(); }},
    // Listed for the shortcuts; the picture library is not offered.
    {"Pocture Library...", [] {}},
};

bool subPanel(const QString& item)
{
    for (const auto& [text, k] : librarySubPanels)
        if (platform::TextEquals(item, QLatin1String(text))) {
            librarySubPanel(k);
            return true;
        }
    for (const auto& [text, k] : playlistSubPanels)
        if (platform::TextEquals(item, QLatin1String(text))) {
            playlistSubPanel(k);
            return true;
        }
    return false;
}

} // namespace

maw::MenuCommand maw::MainMenuViewCommand(const QString& item)
{
    if (platform::TextEquals(item, QStringLiteral("Full Screen"))) {
        Globals::IsFullscreen = !Globals::IsFullscreen;
        SetFullscreen();
        layoutPass(true);
        return MenuCommand::Done;
    }
    if (platform::TextEquals(item, QStringLiteral("Multiple Libraries"))) {
        multipleLibraries(*this);
        return MenuCommand::Done;
    }
    if (subPanel(item) || mawmenus::runMenuCommand(item, viewLayoutCommands))
        return MenuCommand::Done;
    return MenuCommand::NoMatch;
}
