// List actions of the current row and the selected rows, the artwork
// browsers, the library tab bar and the column-browser resets.
#include "ui/main/listcommands/listkeyactions.h"

#include "base/dialogs/messageboxes.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/ptabviesc.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

#include <algorithm>
#include <array>

using platform::Ref;

namespace listkeys {
namespace {

// The library panel's artwork grid, while the panel has one.
Ref<ArtworkBrowserClasssc> artworkGrid()
{
    const Ref<LibraryContainer>& panel = mawra::libraryarea;
    if (!panel || !platform::IsA<ArtworkBrowserClasssc>(panel->ArtworkBrowser))
        return nullptr;
    return platform::Cast<ArtworkBrowserClasssc>(panel->ArtworkBrowser);
}
bool gridShown(const Ref<ArtworkBrowserClasssc>& grid) { return grid && grid->s_Visibleget(); }

// The library list's current view loses the selections of the browser
// columns, and the list reloads without their filters.
template <std::size_t N>
After resetBrowsers(const std::array<std::size_t, N>& columns)
{
    const Ref<songListsc>& library = mawra::tlist;
    if (!library || !library->Current)
        return goOn;
    for (const std::size_t b : columns)
        library->Current->browsel[b] = {};
    library->Load(-1);
    return goOn;
}

// The current song list with its new current row, selected alone.
void currentRow(const Context& c, std::int64_t (*row)(songListsc& list))
{
    if (const Ref<songListsc> list = currentSongList(c.window))
        list->listn(true, row(*list));
}

const Action navigationTable[] = {
    {"Edit Transition",
     [](const Context&) {
         Globals::MessB(4);
         const Ref<songListsc>& playlist = mawra::sublist;
         if (!playlist)
             return goOn;
         const std::int64_t transition = playlist->listnAudio() - playlist->rTopRow;
         if (mawra::fadeview)
             mawra::fadeview->Navi(0, transition);
         playlist->Draw(-1);
         return goOn;
     }},
    {"list up",
     [](const Context& c) {
         currentRow(c, [](songListsc& l) { return std::max<std::int64_t>(0, l.listn() - 1); });
         return goOn;
     }},
    {"Move Down",
     [](const Context& c) {
         if (const Ref<songListsc> list = currentSongList(c.window))
             list->movedown();
         return goOn;
     }},
    {"Move to Top",
     [](const Context& c) {
         if (const Ref<songListsc> list = currentSongList(c.window))
             list->movetotop(false);
         return goOn;
     }},
    {"Move Up",
     [](const Context& c) {
         if (const Ref<songListsc> list = currentSongList(c.window))
             list->moveup();
         return goOn;
     }},
    {"list down",
     [](const Context& c) {
         currentRow(c, [](songListsc& l) { return std::min(l.ListCount() - 1, l.listn() + 1); });
         return goOn;
     }},
    {"selected to end of Main Playlist",
     [](const Context&) {
         if (mawra::sublist)
             mawra::sublist->SelectiontoEnd();
         return goOn;
     }},
    // The page back steps the library panel's grid even while it is hidden;
    // the other three step it only while it is shown. The separate artwork
    // panel steps itself only while shown.
    {"Artwork Browser Previous Page",
     [](const Context&) {
         if (const Ref<ArtworkBrowserClasssc> grid = artworkGrid())
             grid->prevpage();
         if (ArtworkModule::artworkbrowserdevp)
             ArtworkModule::artworkbrowserdevp->pagenavi(-1);
         return goOn;
     }},
    {"Artwork Browser Next Page",
     [](const Context&) {
         if (const Ref<ArtworkBrowserClasssc> grid = artworkGrid(); gridShown(grid))
             grid->nextpage();
         if (ArtworkModule::artworkbrowserdevp)
             ArtworkModule::artworkbrowserdevp->pagenavi(1);
         return goOn;
     }},
    {"Artwork Browser Previous",
     [](const Context&) {
         if (const Ref<ArtworkBrowserClasssc> grid = artworkGrid(); gridShown(grid))
             grid->navi(-1);
         if (ArtworkModule::artworkbrowserdevp)
             ArtworkModule::artworkbrowserdevp->itemnavi(-1);
         return goOn;
     }},
    {"Artwork Browser Next",
     [](const Context&) {
         if (const Ref<ArtworkBrowserClasssc> grid = artworkGrid(); gridShown(grid))
             grid->navi(1);
         if (ArtworkModule::artworkbrowserdevp)
             ArtworkModule::artworkbrowserdevp->itemnavi(1);
         return goOn;
     }},
    // Names the registry does not make, accepted all the same.
    {"Library prev tab",
     [](const Context&) {
         stepLibraryTab(-1);
         return goOn;
     }},
    {"Library next tab",
     [](const Context&) {
         stepLibraryTab(1);
         return goOn;
     }},
    {"Library browser reset all", [](const Context&) { return resetBrowsers(std::array<std::size_t, 3>{0, 1, 2}); }},
    {"Library browser 1 reset", [](const Context&) { return resetBrowsers(std::array<std::size_t, 1>{0}); }},
    {"Library browser 2 reset", [](const Context&) { return resetBrowsers(std::array<std::size_t, 1>{1}); }},
    {"Library browser 3 reset", [](const Context&) { return resetBrowsers(std::array<std::size_t, 1>{2}); }},
};

} // namespace

void stepLibraryTab(std::int64_t step)
{
    if (mawra::libraryarea && mawra::libraryarea->LibraryTabs)
        mawra::libraryarea->LibraryTabs->SimulateChangeTab(0, step);
}

std::span<const Action> navigationActions() { return navigationTable; }

} // namespace listkeys
