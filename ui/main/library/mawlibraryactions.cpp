// The main window's action started from the library panel: adding the
// library selection (or all its rows) to the list the playlist panel shows.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "platform/thread.h"
#include "model/library/groupplaylists.h"
#include "base/values/tabclass.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/library/librarycontainer.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

void maw::AddFromLibraryToLivePlaylist(std::int64_t position, std::int64_t all, std::int64_t edit)
{
    const Ref<songListsc> library = mawra::tlist;
    if (!library || (position != 0 && position != -1 && position != 1))
        return;
    // The focus is the library list's own, or its host's on the canvas.
    const bool focused = library->HasFocus || (mawra::tlistview && mawra::tlistview->HasFocus);
    const std::int64_t wanted = all == 1 ? library->ListCount() : library->Selcount();
    if (!focused || wanted <= 0)
        return;
    // The list the playlist panel shows: the main playlist or the Requests
    // list; without the panel's host, the main playlist's list.
    Ref<songListsc> target = mawra::sublist;
    if (mawra::sublistview) {
        target = platform::Cast<songListsc>(mawra::sublistview->Item);
        if (!target)
            platform::throwMissingObject();
    }
    if (!target)
        return;

    // Each row taken stands for its entry, or for every entry inside a
    // playlist it holds, at any depth; the list's insert makes the copies.
    QList<Ref<plit>> found;
    std::int64_t taken = 0;
    for (std::int64_t row = 0; row < library->ListCount() && taken < wanted; ++row) {
        if (all != 1 && !library->Selected(row))
            continue;
        if (const Ref<plit> entry = library->plit(row))
            LibFunctions::AddAllContainedSongs(found, entry, false);
        ++taken;
        platform::YieldToNextThread();
    }
    const songListsc::Entries entries(found.begin(), found.end());
    if (entries.empty())
        return;
    const std::int64_t added = std::int64_t(entries.size());
    switch (position) {
    case 0:
        target->Addrows(entries);
        target->ScrollPosition(true, 100000);
        break;
    case -1:
        // In front of the last row, which stays last; never above the
        // locked rows.
        target->bInsertRows(target->ListCount() - 1, entries, false, false, false, false);
        target->ScrollPosition(true, 100000);
        break;
    default:
        target->bInsertRows(0, entries, false, false, false, false);
        target->ScrollPosition(true, 0);
        break;
    }
    // The transition view shows the transition at the first added entry,
    // counted from the start of the automatic part (the first transition
    // for the top).
    if (edit == 1 && mawra::fadeview) {
        std::int64_t first = 0;
        if (position == 0)
            first = target->ListCount() - added - target->rTopRow;
        else if (position == -1)
            first = target->ListCount() - added - 1 - target->rTopRow;
        mawra::fadeview->Navi(0, first);
    }
}
