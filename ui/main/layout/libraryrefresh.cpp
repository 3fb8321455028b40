// The library panels brought up to date once the list boxes have their
// rectangles: list columns and column browsers fitted to the new widths, the
// drag anchors of the library's inner edges rebuilt, the drawer list and the
// library list reloaded when the tab changed, and the size-dependent views
// redrawn.
#include "ui/main/layout/layoutpass.h"
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "platform/thread.h"
#include "ui/decks/wave/wavec.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "base/values/tabclass.h"
#include "ui/lists/browser/browserclass.h"
#include "model/lists/views/hdcontentmod.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

// An anchor row on the bottom edge of a browser: left, width, edge, height.
void anchorBottomEdge(std::array<std::int64_t, 4>& row, bool shown, const sc& panel)
{
    if (!shown) {
        row[0] = -1;
        return;
    }
    row = {panel.lef, panel.wid, panel.topp + panel.hei, panel.hei};
}

// An anchor row on the right edge of a side list: edge, width, top, height.
void anchorRightEdge(std::array<std::int64_t, 4>& row, bool shown, const Ref<plistertsyd>& host)
{
    if (!shown) {
        row[0] = -1;
        row[1] = -1;
        return;
    }
    const std::int64_t width = host->ActualWidth();
    row = {host->lef + width, width, host->topp, host->hei};
}

// Whether the library list shows a disk folder; not while it shows no view.
bool libraryShowsFolder()
{
    const Ref<plitlivie>& view = mawra::tlist->Current;
    return view && hdcontentmod::browserKeysfbList(view->playlist);
}

} // namespace

void maw::UpdUIRefreshLibraryPanels(mawLayoutPass& pass)
{
    const Ref<TabClass> tab = Globals::ctab;
    Updatecolumns();
    for (std::int64_t b = 0; b < 3; ++b) {
        platform::At(mawra::browser, b)->SetWidths();
        platform::YieldToNextThread();
    }

    // The drag anchors the canvas's mouse handling reads: the artwork
    // browser's and the column browser's heights, the drawer list's and the
    // locations list's widths.
    auto& anchors = mawra::BrowserDragValue;
    const LibraryContainer& library = *mawra::libraryarea;
    anchorBottomEdge(anchors[0], tab->ShowLibrarySub[1], *library.ArtworkBrowser);
    anchorBottomEdge(anchors[1], tab->ShowLibrarySub[2] && !library.ShowFileBrowser, *mawra::browser[0]);
    anchorRightEdge(anchors[2], tab->ShowLibrarySub[7], mawra::DrawerListview);
    anchorRightEdge(anchors[3], tab->ShowLibrarySub[8] && libraryShowsFolder(), mawra::locationslistview);

    for (std::int64_t i = 0; i < 3; ++i)
        effChainp(i)->DrawControls();

    // A hidden drawer list holds the temporary view; a shown one the tab's
    // own, loaded when the tab changed.
    const Ref<songListsc>& drawer = mawra::drawerlist;
    if (!tab->ShowDrawerList() && drawer->Current != Globals::DrawerListTempView)
        drawer->LoadPlaylist(Globals::DrawerListTempView, -1);
    const bool valid = updUIValid();
    const bool tabChanged = lasttabval != tab;
    if (tab->ShowDrawerList() && tab->DrawerList && tabChanged)
        drawer->LoadPlaylist(tab->DrawerList, -1);

    // The library list: the tab's view when the tab changed, reloaded in
    // place when the tab switched on a filtering part of the library box.
    const Ref<songListsc>& tracks = mawra::tlist;
    if (tab->showlibraryval && pass.reloadLists) {
        if (!tab->Library) {
            mawra::playlistmenuc->Draw(-1);
            const Ref<plitlivie> current = tracks->Current;
            tracks->LoadPlaylist(current, -1);
        } else if (tabChanged) {
            mawra::playlistmenuc->Draw(-1);
            tracks->LoadPlaylist(tab->Library, -1);
        } else if (valid) {
            tracks->Load(-1);
        }
    }

    mawra::horizontalwave[0]->CheckCreateWavePocture();
    mawra::horizontalwave[1]->CheckCreateWavePocture();
    entwa(0)->CheckCreateWavePocture();
    entwa(1)->CheckCreateWavePocture();
    const Ref<plitlivie> current = tracks->Current;
    tracks->CheckDrawerList(current);
    mawra::playlistmenuc->Draw(-1);
    DualAdjustBackground(0)->RedrawControls();
    DualAdjustBackground(1)->RedrawControls();
}
