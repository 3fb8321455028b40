// Which of its two lists the main playlist panel's host shows.
#include "ui/registry/mawra.h"

#include "base/globals/globalobjects.h"
#include "ui/library/playlistcontainer.h"
#include "base/values/tabclass.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlist/sublisttabbuttons.h"
#include "ui/lists/songlistsc.h"

namespace mawra {

void ShowRequestsPlaylist(bool requests)
{
    const platform::Ref<songListsc> shown = requests ? requestsbox : sublist;
    // Leaves before anything changes, so the tab buttons never light for a list the host does not
    // show.
    if (!sublistview || !shown)
        return;
    sublistview->SetItem(shown);
    if (playlistarea) {
        // The two buttons get opposite states: with requests true, the playlist button goes off
        // and the requests button on.
        if (playlistarea->playlisttabbutton)
            playlistarea->playlisttabbutton->Toggle(!requests);
        if (playlistarea->RequestsTabbutton)
            playlistarea->RequestsTabbutton->Toggle(requests);
    }
    // Without a current tab or its column set, the list keeps the columns it has.
    if (Globals::ctab && Globals::ctab->SubListColumns)
        shown->UpdateColumns(Globals::ctab->SubListColumns, 1);
    // Drawn last, so the new list appears with its columns already rebuilt.
    sublistview->Draw(nullptr, false, false);
}

} // namespace mawra
