// The keyboard focus between the library list and the main playlist list,
// and the selected entries moved between the main playlist and Requests.
#include "ui/main/maw.h"

#include "platform/exceptions.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::need;
using platform::Ref;

namespace {

void focusUnlessFocused(const Ref<songListsc>& list, const char* what)
{
    songListsc& target = need(list, what);
    if (!target.HasFocus)
        target.SetFocus();
}

} // namespace

void maw::ActivateLibrary() { focusUnlessFocused(mawra::tlist, "library list"); }

void maw::ActivatePlaylist() { focusUnlessFocused(mawra::sublist, "main playlist list"); }

void maw::ActivateLibraryPlaylist()
{
    const Ref<songListsc>& library = mawra::tlist;
    const Ref<songListsc>& playlist = mawra::sublist;
    if (library && library->HasFocus) {
        if (playlist)
            playlist->SetFocus();
        return;
    }
    if (playlist && playlist->HasFocus) {
        if (library)
            library->SetFocus();
        return;
    }
    const Ref<songListsc>& target = library && LastFocus == library ? library : playlist;
    if (target)
        target->SetFocus();
}

void maw::MoveBetweenRequestsAndPlaylist()
{
    songListsc& playlist = need(mawra::sublist, "main playlist list");
    songListsc& requests = need(mawra::requestsbox, "requests list");
    const plistertsyd& host = need(mawra::sublistview, "main playlist host");
    // The main playlist changes first either way: its rows go before Requests
    // gains them, and it gains the rows before Requests loses them.
    if (host.Item.get() == &playlist) {
        const songListsc::Entries moved = playlist.Selectedplits();
        if (moved.empty())
            return;
        playlist.RemoveSelected(0);
        requests.Addrows(moved);
        return;
    }
    const songListsc::Entries moved = requests.Selectedplits();
    if (moved.empty())
        return;
    playlist.Addrows(moved);
    requests.RemoveSelected(0);
}
