// List actions of the library search field, the playlist panel's two
// lists, scrolling and focusing lists, the list-scroll factor, the
// composition editors, file-browser listings, the library list's sorting
// and the library tab bar.
#include "ui/main/listcommands/listkeyactions.h"

#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "input/midi/midimod.h"
#include "model/transitions/playbackoptions.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/ptabviesc.h"
#include "base/values/tabclass.h"
#include "ui/lists/columnsc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace listkeys {
namespace {

// The scroll position that the list limits to its end.
constexpr std::int64_t scrollToEnd = 1500000;

void scrollToTop(songListsc& list)
{
    list.ScrollPosition(true, 0);
    list.listn(true, 0);
}
void scrollToLast(songListsc& list)
{
    list.ScrollPosition(true, scrollToEnd);
    list.listn(true, list.ListCount() - 1);
}

template <void (*run)(songListsc&)>
After onCurrent(const Context& c)
{
    if (const Ref<songListsc> list = currentSongList(c.window))
        run(*list);
    return goOn;
}

void redrawHeading()
{
    if (mawra::libraryarea && mawra::libraryarea->ListHeading)
        mawra::libraryarea->ListHeading->Draw(nullptr, false, false);
}

// The library list's sort, then its heading drawn anew.
template <void (*change)(songListsc&)>
After sortLibrary(const Context&)
{
    if (!mawra::tlist)
        return goOn;
    change(*mawra::tlist);
    redrawHeading();
    return goOn;
}

void focusList(const Ref<songListsc>& list)
{
    if (list)
        list->SetFocus();
}

// The library list's selected entries, in row order, become new layers of
// composition editor `editor` (0 to 2).
template <std::size_t editor>
After toEditor(const Context&)
{
    const Ref<complayerview>& view = playbackOptions::complview[editor];
    if (view && view->clp && mawra::tlist)
        view->clp->addLayers(mawra::tlist->plits());
    return goOn;
}

const Action viewTable[] = {
    {"clear search",
     [](const Context&) {
         if (mawra::searchfieldp)
             mawra::searchfieldp->Clear();
         return goOn;
     }},
    {"search select",
     [](const Context&) {
         const Ref<searchfieldsc>& field = mawra::searchfieldp;
         if (!field)
             return goOn;
         field->SetFocus();
         field->SelStart(false, 0);
         field->SelLength(false, field->Text().size());
         return goOn;
     }},
    // Only in a tab that offers the Requests list: the panel flips between
    // it and the main playlist.
    {"Main Playlist/Requests",
     [](const Context&) {
         if (!Globals::ctab || !Globals::ctab->ShowRequests() || !mawra::sublistview)
             return goOn;
         const bool showingRequests =
             mawra::requestsbox && mawra::sublistview->Item == Ref<plisterSuper>(mawra::requestsbox);
         mawra::ShowRequestsPlaylist(!showingRequests);
         return goOn;
     }},
    {"auto size columns", onCurrent<[](songListsc& l) { l.AUtoSizeColumns(0); }>},
    {"scroll to top of list", onCurrent<scrollToTop>},
    // Top first unless the first row is current and the list is at the top.
    {"scroll to top/Last of list", onCurrent<[](songListsc& l) {
         if (l.listn() == 0 && l.ScrollPosition() == 0)
             scrollToLast(l);
         else
             scrollToTop(l);
     }>},
    {"scroll to Last of list", onCurrent<scrollToLast>},
    {"set focus sources",
     [](const Context&) {
         if (mawra::playlistmenuc)
             mawra::playlistmenuc->SetFocus();
         return goOn;
     }},
    {"Controller Scroll 1x/10x",
     [](const Context&) {
         midiMod::listsscroll10x = midiMod::listsscroll10x == 1 ? 10 : 1;
         return goOn;
     }},
    {"set focus Library",
     [](const Context&) {
         focusList(mawra::tlist);
         return goOn;
     }},
    {"set focus Playlist",
     [](const Context&) {
         focusList(mawra::sublist);
         return goOn;
     }},
    {"Load to Editor A", toEditor<0>},
    {"Load to Editor B", toEditor<1>},
    {"Load to Editor C", toEditor<2>},
    {"Switch Between Library/Playlist",
     [](const Context&) {
         maw::ActivateLibraryPlaylist();
         return goOn;
     }},
    {"Library Back",
     [](const Context&) {
         if (mawra::tlist)
             mawra::tlist->folderBack();
         return goOn;
     }},
    // The main playlist's listing while it holds the keyboard focus, else
    // the library list's.
    {"Library Open File/Folder",
     [](const Context&) {
         const Ref<songListsc> list = mawra::sublist && mawra::sublist->HasFocus ? mawra::sublist : mawra::tlist;
         if (list)
             list->folderopen();
         return goOn;
     }},
    {"Library Sort None", sortLibrary<[](songListsc& l) { l.bSortedColumn(0); }>},
    {"Library Sort Ascending", sortLibrary<[](songListsc& l) { l.bSortDescending(false); }>},
    {"Library Sort Descending", sortLibrary<[](songListsc& l) { l.bSortDescending(true); }>},
    {"Library Sort Ascending/Descending", sortLibrary<[](songListsc& l) { l.bSortDescending(!l.bSortDescending()); }>},
    {"Library Tab Prev",
     [](const Context&) {
         stepLibraryTab(-1);
         return goOn;
     }},
    {"Library Tab Next",
     [](const Context&) {
         stepLibraryTab(1);
         return goOn;
     }},
};

} // namespace

std::span<const Action> viewActions() { return viewTable; }

} // namespace listkeys
