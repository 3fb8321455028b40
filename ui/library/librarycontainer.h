// The main window's library panel: the library song list with everything
// that works on it (column browsers, artwork browser, letter bar, drawer
// list, file-browser locations list, tab strip, search field, helper
// buttons, prelisten mini player with its transport, waveform and zoom
// strips, two status bars). It is an invisible container: its children sit
// on the main window's canvas and it places them in the rectangle its tab
// gives it. Construction is in ui/library/panels/libraryconstruct.cpp, the
// button events in libraryevents.cpp, the layout in librarylayout.cpp.
#pragma once

#include "platform/ref.h"
#include "ui/library/libtabs.h"
#include "ui/kit/widgets/panels/sccontainerinvisible.h"

#include <array>
#include <cstdint>
#include <functional>

class AlphabetCanvasClasssc;
class ArtworkBrowserClasssc;
class BrowserClass;
class columnsc;
class drawerlistsc;
class fzoomsubvert;
class genbutra;
class labelsc;
class plisterScrollBarHorizontal;
class plisterScrollBarsc;
class plisterSuper;
class plistertsyd;
class ppreviewView;
class searchfieldsc;
class splitterViewsc;
class StatusBarsc;
class tlistsc;
class wavec;

class LibraryContainer : public scContainerInvisible {
public:
    LibraryContainer();
    ~LibraryContainer() override;

    // Sets the canvas, makes the children, routes the buttons' events here,
    // adds the children to the canvas and builds the container.
    void Construct() override;
    // Makes the children and links them (browsers to the list, hosts to
    // their scroll bars, the main window's registry).
    void Construct2();
    // The fast pass's tick: the transport strip redraws its buttons.
    void timer();

    // ---- Layout (librarylayout.cpp) ------------------------------------
    std::int64_t eminheight() override { return 200; }
    std::int64_t eMinWidth() override { return MinWidth(0); }
    void eSetPositions() override;
    using scContainerInvisible::MinWidth;
    // The smallest width; mode 1 also counts the mini player's room in the
    // search row.
    std::int64_t MinWidth(std::int64_t mode);

    // ---- Button events (libraryevents.cpp) -----------------------------
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool isQuery,
                                     bool isSet) override;

    // Breaks the links from the children back to the panel and empties the
    // registry entries the panel filled, so nothing keeps the panel alive.
    void Release();

    // The tab strip as a control on the canvas, while the strip is one.
    sc* tabStrip() const;
    platform::Ref<sc> tabStripRef() const;

    // ---- Fields ----------------------------------------------------------
    platform::Ref<genbutra> AddToPlaylistButton;
    platform::Ref<AlphabetCanvasClasssc> Alphabets;
    // The strip of album covers above the library list.
    platform::Ref<ArtworkBrowserClasssc> ArtworkBrowser;
    platform::Ref<genbutra> BackButton;
    platform::Ref<splitterViewsc> bm;
    // The column browsers: 0 the top band, 1 the left column, 2 the right
    // column; the side ones share their outer column with the top one.
    std::array<platform::Ref<BrowserClass>, 3> Browser;
    platform::Ref<drawerlistsc> DrawerListp;
    platform::Ref<columnsc> DrawerListHeading;
    platform::Ref<plisterScrollBarsc> DrawerListScrollbar;
    platform::Ref<StatusBarsc> DrawerListstatusbar;
    // 0 BPM, 1 tags, 2 artwork, 3 browser, 4 alphabet.
    std::array<platform::Ref<genbutra>, 5> HelperButton;
    // Made with the panel: the tab files are read into it before the panel
    // is built.
    platform::Ref<ptabviesc> LibraryTabs = platform::New<libtabs>();
    platform::Ref<columnsc> ListHeading;
    platform::Ref<plisterScrollBarHorizontal> ListHScrollbar;
    platform::Ref<plisterScrollBarsc> ListScrollbar;
    platform::Ref<plistertsyd> locationslistviewp;
    platform::Ref<labelsc> locationslistcaption;
    platform::Ref<plisterScrollBarsc> locationslistscrollbar;
    platform::Ref<ppreviewView> MiniPlayer;
    platform::Ref<searchfieldsc> SearchField;
    // True while the library list shows a file-browser folder.
    bool ShowFileBrowser = false;
    platform::Ref<StatusBarsc> statusbar;
    platform::Ref<wavec> waver;
    platform::Ref<fzoomsubvert> zoomer;
    platform::Ref<tlistsc> tlistp;
    platform::Ref<plistertsyd> tlistviewp;
    platform::Ref<plistertsyd> DrawerListviewp;
    // The file browser's locations list; nothing until that list exists.
    platform::Ref<plisterSuper> locationslistp;
};

namespace mawra {

// The library panel, while the main window exists.
inline platform::Ref<LibraryContainer> libraryarea;

// ---- The library panel's lists, hosts and search field ---------------------
inline platform::Ref<plistertsyd> tlistview;
inline platform::Ref<plistertsyd> locationslistview;
inline platform::Ref<plisterSuper> locationslist;
inline platform::Ref<plistertsyd> DrawerListview;

// The reaction to a changed album artwork in the library: the library list
// and the drawer list redraw their rows. The main window installs it as its
// refresh hook's handler of that change; main thread only.
void LibraryAlbumArtChanged();
// When not 0, the tick at which a delayed artwork update was asked for.
inline std::int64_t artdelayticks = 0;
// How often the source list was asked to redraw for the artwork option.
inline std::int64_t albumArtRefreshes = 0;

} // namespace mawra

namespace MoreGlobals {

// Empties "Last Added"; the library list and the drawer list read their
// rows again when they show it.
void lastimportplaylistClear();

} // namespace MoreGlobals
