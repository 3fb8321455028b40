// The real-time auto list: the main playlist keeps only what is still to
// play, so the rows above its start entry go once the option is on.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "model/lists/plit.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <algorithm>
#include <numeric>

using platform::Ref;

void maw::UpdateRealtimeAutolist()
{
    // The stored option alone, whatever list the main playlist shows.
    if (!Globals::RealtimeAutolistval)
        return;
    const Ref<songListsc> list = mawra::sublist;
    if (!list)
        platform::throwMissingObject();
    if (list->ListCount() == 0)
        return;
    // The row that shows the start entry; none when no row shows it.
    const std::int64_t start = list->AUdioItemRo(list->rTopRow);
    const auto found = std::find(list->VisibleItem.begin(), list->VisibleItem.end(), start);
    const std::int64_t row = found == list->VisibleItem.end() ? -1 : std::int64_t(found - list->VisibleItem.begin());
    if (row < 1)
        return;
    std::vector<std::int64_t> played(static_cast<std::size_t>(row));
    std::iota(played.begin(), played.end(), 0);
    // Past the rows locked while the decks play (the played rows are among
    // them), and without the list's own change notice: that would run
    // with the old start position; the notice follows once it is reset.
    list->bRemoveRows(played, true, true);
    list->rTopRow = 0;
    list->CallPlaylistChanged();
    list->Draw(-1);
}
