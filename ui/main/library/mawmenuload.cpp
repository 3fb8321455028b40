// The list menus' load onto a main deck: the first selected entry of the
// list goes to the on-screen deck through the user's deck load, which in the
// automatic modes puts it into the main playlist instead.
#include "ui/main/maw.h"

#include "model/lists/plit.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/mawra.h"

using platform::Ref;

void maw::MenuLoadSong(std::int64_t deck, const Ref<songListsc>& list)
{
    Ref<songListsc> source = list;
    if (!source)
        source = mawra::sublist && mawra::sublist->HasFocus ? mawra::sublist : mawra::tlist;
    if (!source)
        return;
    const std::int64_t row = source->listn();
    if (row < 0)
        return;
    if (const Ref<plit> entry = source->plit(row))
        DeckSongLoad(deck, entry);
}
