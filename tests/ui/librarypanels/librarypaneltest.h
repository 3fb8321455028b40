// The library panel's fixture: the panel built on an offscreen canvas with
// the generated skin, its library list showing a generated playlist through
// its host, a main playlist list beside it, and a current tab whose flags
// each case sets.
#pragma once

#include "tests/ui/songlist/painttest.h"
#include "ui/library/sourcesext.h"
#include "ui/registry/mawra.h"

#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/browsers/alphabetcanvasclasssc.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/browser/browserclass.h"
#include "base/values/tabclass.h"
#include "ui/lists/columnsc.h"
#include "ui/controls/genbutra.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <initializer_list>

namespace librarypaneltest {

using platform::New;
using platform::Ref;

// Cases call build first, since layout and children go through panel, which is null until then.
// The flags land in the tab and reach the panel when layout passes that tab to SetPositions, so a
// case sets them before layout. TearDown also copes with a case that never called build.
class Fixture : public painttest::Fixture {
protected:
    void SetUp() override
    {
        // Runs first because the current tab read below is not created here.
        painttest::Fixture::SetUp();
        // The top-folder controller that the library list reports its
        // playlists to.
        mawra::sourcesextp = platform::New<sourcesext>();
        // The same object as the global current tab, not a copy, so the sizes set here and the
        // flags set later are seen through Globals::ctab too.
        tab = Globals::ctab;
        tab->DrawerListWidth = 150;
        tab->LocationsListWidth = 150;
        tab->ArtworkHeight = 140;
        tab->BrowserHeight = 120;
        tab->browserWidth = {0, 120, 120};
    }
    void TearDown() override
    {
        // The two lists are reached through the panel's members, so they are closed before the
        // panel is released.
        if (panel) {
            if (panel->tlistp)
                panel->tlistp->preparetoClose();
            if (panel->DrawerListp)
                panel->DrawerListp->preparetoClose();
            panel->Release();
        }
        // This list was never placed in the panel, so it is closed separately.
        if (live)
            live->preparetoClose();
        // These registry entries outlive the fixture; left set, they would keep this case's
        // objects reachable in the next one.
        mawra::sublist = nullptr;
        mawra::libraryarea = nullptr;
        panel = nullptr;
        live = nullptr;
        mawra::sourcesextp = nullptr;
        painttest::Fixture::TearDown();
    }

    // The panel on a canvas of that size, its library list showing count
    // generated songs; the main playlist list empty.
    void build(int canvasWidth = 1000, int canvasHeight = 700, int count = 8)
    {
        makeCanvas(canvasWidth, canvasHeight);
        panel = New<LibraryContainer>();
        mawra::libraryarea = panel;
        panel->Parentx = Ref<pgui>(canvas);
        panel->Construct();
        // The panel supplies this list itself; it only has to be constructed, given its row height
        // and font, and put in its host before the columns and songs go in.
        const Ref<tlistsc> list = panel->tlistp;
        list->Construct();
        list->DefaultRowHeight(lineHeight, lineHeight);
        list->DefaultTextSize = 12;
        list->DefaultFont = QStringLiteral("Geneva");
        panel->tlistviewp->SetItem(list);
        // The columns add up to 200 + 160 + 60 = 420 pixels.
        list->UpdateColumns(columns({{{"Title"}, 200}, {{"Artist"}, 160}, {{"Time"}, 60}}), 1);
        library = songs(count);
        list->LoadPlaylist(New<plitlivie>(library), -1);

        const Ref<drawerlistsc> drawer = panel->DrawerListp;
        drawer->Construct();
        drawer->DefaultRowHeight(lineHeight, lineHeight);
        panel->DrawerListviewp->SetItem(drawer);
        drawer->UpdateColumns(columns({{{"Title"}, 140}}), 1);
        // Three songs whatever count is, so count changes the library list alone.
        drawer->LoadPlaylist(New<plitlivie>(songs(3)), -1);

        // Reached only through mawra::sublist: it gets no host, columns or row height here.
        live = New<songListsc>();
        live->Construct();
        livePlaylist = songs(0);
        live->LoadPlaylist(New<plitlivie>(livePlaylist), -1);
        mawra::sublist = live;
    }

    // Lays the panel out in the rectangle with the tab's flags.
    void layout(std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h)
    {
        // SetPositions is handed only the tab, so the rectangle and visibility must already be on
        // the panel.
        panel->left = l;
        panel->top = t;
        panel->width = w;
        panel->height = h;
        panel->isVisible = true;
        panel->SetPositions(tab);
    }
    void flags(std::initializer_list<int> on)
    {
        // Clearing first makes each call replace the last: flags({0, 1}) followed by flags({2})
        // leaves only flag 2 on, and an empty list turns all off. Each number must be a valid
        // index of ShowLibrarySub.
        tab->ShowLibrarySub = {};
        for (int f : on)
            tab->ShowLibrarySub[std::size_t(f)] = true;
    }

    // Canvas point inside a control.
    static QPoint inside(const sc& c, int dx = 5, int dy = 5) { return QPoint(int(c.lef) + dx, int(c.topp) + dy); }

    // Every child with its name, for the geometry checks.
    std::vector<std::pair<QString, sc*>> children() const
    {
        // The pointers are raw and do not keep the controls alive, so they are for use while the
        // panel exists. An empty reference is still listed, with a null pointer.
        std::vector<std::pair<QString, sc*>> out;
        auto add = [&](const char* name, sc* c) { out.emplace_back(QString::fromLatin1(name), c); };
        add("add", panel->AddToPlaylistButton.get());
        add("alphabets", panel->Alphabets.get());
        add("artwork", panel->ArtworkBrowser.get());
        add("back", panel->BackButton.get());
        add("bm", panel->bm.get());
        // Every browser gets the same name, as do the helper buttons below, so only their order
        // tells them apart.
        for (const auto& b : panel->Browser)
            add("browser", b.get());
        add("drawerheading", panel->DrawerListHeading.get());
        add("drawerhost", panel->DrawerListviewp.get());
        add("drawerstatus", panel->DrawerListstatusbar.get());
        for (const auto& b : panel->HelperButton)
            add("helper", b.get());
        add("heading", panel->ListHeading.get());
        add("locations", panel->locationslistviewp.get());
        add("caption", panel->locationslistcaption.get());
        add("mini", panel->MiniPlayer.get());
        add("search", panel->SearchField.get());
        add("status", panel->statusbar.get());
        add("wave", panel->waver.get());
        add("zoom", panel->zoomer.get());
        add("listhost", panel->tlistviewp.get());
        return out;
    }

    Ref<TabClass> tab;
    Ref<LibraryContainer> panel;
    Ref<plitli> library;
    Ref<plitli> livePlaylist;
    Ref<songListsc> live;
};

} // namespace librarypaneltest
