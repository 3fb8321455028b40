// List actions of the iTunes sources, the source list (libraries, play
// log, file browser, archive, folders), the for-later sets, copying whole
// lists, the libraries and removing the selection.
#include "ui/main/listcommands/listkeyactions.h"

#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "app/library/playlistfiles.h"
#include "model/lists/plitli.h"
#include "platform/thread.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/library/hdcontplitli.h"
#include "ui/library/sourcescontainer.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace listkeys {
namespace {

// Makes the first own library (kind 0) current; nothing when there is none.
void firstOwnLibrary()
{
    const QList<Ref<plitLibrary>>& all = tabmodule::libraries();
    // List order decides which own library is first: with kinds 1, 0, 0 the loop stops at index 1.
    // Empty entries are passed over, and other threads get a turn before each entry is tested.
    for (qsizetype i = 0; i < all.size(); ++i) {
        platform::YieldToNextThread();
        if (all[i] && all[i]->tmode == 0) {
            tabmodule::curlibn(i);
            return;
        }
    }
}

void selectItunesLibrary()
{
    if (tabmodule::libraries().isEmpty())
        return;
    // The library may be missing even when the list is not empty; then the current library stays
    // as it is.
    if (const Ref<plitLibrary> itunes = tabmodule::itunesLibrary())
        tabmodule::selectSongLib(itunes->library);
}

// The first row of the source list whose view shows a playlist of class T
// becomes current, opening it.
template <class T>
After firstSourceOf()
{
    const Ref<SourceListbox>& sources = mawra::playlistmenuc;
    if (!sources)
        return goOn;
    // The row number also indexes plits, so the loop stops at the shorter of the two: with 10 rows
    // and 8 views it looks at rows 0 to 7. A row without a view is skipped, and when nothing
    // matches the selection stays unchanged.
    for (std::int64_t row = 0; row < sources->ListCount() && row < sources->plits.size(); ++row) {
        const Ref<plitlivie>& view = sources->plits[qsizetype(row)];
        if (view && platform::IsA<T>(view->playlist)) {
            sources->listn(true, row);
            return goOn;
        }
        platform::YieldToNextThread();
    }
    return goOn;
}

// The meaning of value depends on the method given as step: with listn_navi it is a relative move
// (1 or -1), with listn it is the row itself, so 0 picks the top row.
template <void (plister::*step)(bool, std::int64_t)>
After onSources(std::int64_t value)
{
    if (mawra::playlistmenuc)
        (mawra::playlistmenuc.get()->*step)(true, value);
    return goOn;
}

// An action on the song list that held the focus when the handler began.
template <void (songListsc::*run)()>
After forLater(const Context& c)
{
    // The list comes from the context, read before the chain ran, and is not looked up again.
    // Without one the action does nothing, but the trailing steps still run.
    if (c.listAtStart)
        (c.listAtStart.get()->*run)();
    return goOn;
}
// The two flags tell the three table entries apart: 0, 0 moves here, 1, 0 moves after, and 0, 1
// duplicates here.
After laterMove(const Context& c, std::int64_t after, std::int64_t duplicate)
{
    if (c.listAtStart)
        c.listAtStart->SelLaterMove(after, duplicate);
    return goOn;
}

void stepLibrary(qsizetype step)
{
    tabmodule::curlibn(std::int64_t(tabmodule::curlib + step));
}

// Names stand here without their "Lists: " prefix and are compared whole, so "iTunes Library" does
// not catch "iTunes Library/Other". A name entered twice in the chain would run only its first
// entry.
const Action sourceTable[] = {
    {"iTunes Playlists",
     [](const Context&) {
         if (!Globals::useituneslibrary)
             return goOn;
         // The flag is turned over before the list reloads and the button redraws, so both come
         // after the new value is set.
         Globals::SetShowiTunesPlaylists(false, !Globals::ShowiTunesPlaylists());
         if (mawra::playlistmenuc)
             mawra::playlistmenuc->LoadList(-1, false);
         if (mawra::sourcesarea && mawra::sourcesarea->iTunesButton)
             mawra::sourcesarea->iTunesButton->DrawDirt();
         return goOn;
     }},
    {"iTunes Library",
     [](const Context&) {
         if (Globals::useituneslibrary)
             selectItunesLibrary();
         return goOn;
     }},
    // Alternates between the iTunes library and the first own library.
    {"iTunes Library/Other",
     [](const Context&) {
         const QList<Ref<plitLibrary>>& all = tabmodule::libraries();
         // The index is checked against the list before it is used. With iTunes switched off, the
         // action goes to the first own library even from another own one: from index 2 to index 0
         // if that is the first of kind 0.
         const bool ownCurrent = tabmodule::curlib >= 0 && tabmodule::curlib < all.size() && all[tabmodule::curlib] &&
                                 all[tabmodule::curlib]->tmode == 0;
         if (ownCurrent && Globals::useituneslibrary)
             selectItunesLibrary();
         else
             firstOwnLibrary();
         return goOn;
     }},
    {"Sources Down", [](const Context&) { return onSources<&plister::listn_navi>(1); }},
    {"Sources Library", [](const Context&) { return onSources<&plister::listn>(0); }},
    {"Sources Play Log",
     [](const Context&) {
         // Both the source list and the play log's view must exist; otherwise the selection stays.
         if (mawra::playlistmenuc && PlaylistViews::RecentlyPlayedView)
             mawra::playlistmenuc->Setlistn(PlaylistViews::RecentlyPlayedView, 0);
         return goOn;
     }},
    {"Sources File Browser", [](const Context&) { return firstSourceOf<filebrowserplitli>(); }},
    {"Sources Archive", [](const Context&) { return firstSourceOf<hdcontplitli>(); }},
    {"Select For Later: First Select", forLater<&songListsc::SelLaterFirst>},
    {"Select For Later: Select", forLater<&songListsc::SelLater>},
    {"Select For Later: Move Here", [](const Context& c) { return laterMove(c, 0, 0); }},
    {"Select For Later: Move Here After", [](const Context& c) { return laterMove(c, 1, 0); }},
    {"Select For Later: Duplicate Here", [](const Context& c) { return laterMove(c, 0, 1); }},
    {"Sources Up", [](const Context&) { return onSources<&plister::listn_navi>(-1); }},
    {"Sources Previously Open",
     [](const Context&) {
         if (mawra::playlistmenuc)
             mawra::playlistmenuc->selectpreviouslyopen(1);
         return goOn;
     }},
    {"Library Copy All",
     [](const Context&) {
         // Works on the library list wherever the focus is; the playlist action below does the
         // same with its own list.
         if (mawra::tlist)
             mawra::tlist->editcopyn(1);
         return goOn;
     }},
    {"Playlist Copy All",
     [](const Context&) {
         if (mawra::sublist)
             mawra::sublist->editcopyn(1);
         return goOn;
     }},
    // A folder row (or the play log) opens or closes; any other row ends
    // the handler here, without its trailing steps.
    {"Sources Open/Close Folder",
     [](const Context&) {
         const Ref<SourceListbox>& sources = mawra::playlistmenuc;
         const Ref<plitlivie> view = sources ? sources->SelectedPlaylist() : nullptr;
         const Ref<plitli> playlist = view ? view->playlist : nullptr;
         // A missing source list or view leaves playlist empty and ends here too, which is why
         // sources needs no further test below. The play log is recognised by being the same
         // object, whatever its folder flag says.
         if (!playlist || !(playlist->IsFolder || playlist == Globals::RecentlyPlayed))
             return After::EndCall;
         // The state is turned over before the reload, which builds the rows anew.
         playlist->IsOpen = !playlist->IsOpen;
         sources->LoadList(-1, false);
         return goOn;
     }},
    {"Multiple Libraries Other",
     [](const Context&) {
         // Does not look at the current library first, so pressing it again stays with the first
         // own library instead of alternating.
         firstOwnLibrary();
         return goOn;
     }},
    {"Multiple Libraries Previous",
     [](const Context&) {
         stepLibrary(-1);
         return goOn;
     }},
    {"Multiple Libraries Next",
     [](const Context&) {
         stepLibrary(1);
         return goOn;
     }},
    {"remove selected",
     [](const Context& c) {
         // Looks up the focused list at this moment, not the one kept in the context. There is no
         // fallback to the library list, so without a focused song list nothing is removed.
         if (const Ref<songListsc> list = currentSongList(c.window))
             list->RemoveSelected(0);
         return goOn;
     }},
};

} // namespace

// The table lives as long as the program, so the span stays valid. The chain copies its entries
// once, after the navigation actions and before the first adding action.
std::span<const Action> sourceActions() { return sourceTable; }

} // namespace listkeys
