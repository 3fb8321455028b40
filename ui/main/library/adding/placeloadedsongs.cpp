// Keeping the main playlist in step with the decks when the automatic mix
// takes over from the user: the entries loaded on the two main decks go to
// the head of the playlist's automatic part, unless they stand there.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

// The deck's entry goes into the list at the row: the entry itself, as the
// deck holds it; a row that holds this very entry already gets a copy.
void insertDeckEntry(const Ref<songListsc>& list, const Ref<plit>& entry, std::int64_t row)
{
    list->DuplicateItemIfAlready(entry);
    list->bInsertRow(row, entry, true, true, true);
}

} // namespace

void maw::PlaceLoadedSongsToPlaylist()
{
    const Ref<songListsc> list = mawra::sublist;
    if (!list)
        platform::throwMissingObject();
    list->UnSelectAll();
    if (!Globals::mmoAS())
        return;

    std::int64_t offset = 0;
    const Ref<ppla> now = mawra::deckPlayer(Globals::NowPlaying);
    if (!now)
        platform::throwMissingObject();
    if (now->HasContent()) {
        const Ref<plit> entry = mawra::playerItem(Globals::NowPlaying);
        const std::int64_t audio = list->ListCountAudio();
        const bool missing =
            audio == list->rTopRow || (audio > list->rTopRow && list->AudioItemT(0, 0) != entry);
        if (entry && missing)
            insertDeckEntry(list, entry, list->rTopRow);
        offset = 1;
    }

    const Ref<ppla> other = mawra::deckPlayer(Globals::otherdeck);
    if (!other)
        platform::throwMissingObject();
    if (other->HasContent()) {
        const Ref<plit> entry = mawra::playerItem(Globals::otherdeck);
        const bool missing =
            list->ListCountAudio() < list->rTopRow + 2 || list->AudioItemT(1, 0) != entry;
        if (entry && missing)
            insertDeckEntry(list, entry, list->rTopRow + offset);
    }
    list->CallPlaylistChanged();
}
