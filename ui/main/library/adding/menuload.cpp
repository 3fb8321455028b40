// The list menus' load onto a main deck: the first selected entry of the
// list goes to the on-screen deck through the user's deck load, which in the
// automatic modes puts it into the main playlist instead.
#include "ui/main/maw.h"

#include "model/lists/plit.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

// The main playlist's list has the keyboard focus, itself or through the
// host that shows it.
bool mainListFocused()
{
    const Ref<songListsc>& list = mawra::sublist;
    if (!list)
        return false;
    const Ref<plistertsyd>& host = mawra::sublistview;
    return list->HasFocus || (host && host->HasFocus && host->Item.get() == list.get());
}

} // namespace

void maw::MenuLoadSong(std::int64_t deck, const Ref<songListsc>& list)
{
    Ref<songListsc> source = list;
    if (!source)
        source = mainListFocused() ? mawra::sublist : mawra::tlist;
    if (!source)
        return;
    // The first selected row, not the current one: the two differ after a
    // selection made upwards or with the modifier keys.
    for (const std::int64_t row : source->SelectedRows()) {
        if (const Ref<plit> entry = source->plit(row)) {
            DeckSongLoad(deck, entry);
            return;
        }
    }
}
