// Saving the list the main playlist panel shows as an own playlist of the
// current library: the second step of the "saveautolist" name window.
#include "ui/main/maw.h"

#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void maw::SaveAutolist(const QString& name)
{
    // The main playlist's list when the panel shows it, else the Requests
    // list.
    const Ref<plistertsyd>& host = mawra::sublistview;
    const bool showsMain = !host || !mawra::requestsbox || host->Item.get() == mawra::sublist.get();
    const Ref<songListsc> shown = showsMain ? mawra::sublist : mawra::requestsbox;
    if (!shown)
        platform::throwMissingObject();
    const std::int64_t rows = shown->ListCount();
    if (rows == 0)
        return;

    // The name as the user typed it: an empty name or one another playlist
    // has is kept.
    const Ref<plitli> saved = Module2::NewEditPlaylist();
    saved->Name(name);
    // Copies: later changes to the shown list leave the saved playlist
    // alone.
    for (std::int64_t row = 0; row < rows; ++row)
        saved->AddItem(shown->plit(row), false, false);
    tabmodule::playlistAppend(saved);
    // Before the sources panel is built there is no top folder to take and
    // no source list to rebuild.
    if (mawra::sourcesextp)
        mawra::sourcesextp->applytonewlycreated(saved);
    NewPlaylistSetToFolder(saved);
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->LoadList(-1, false);
}
