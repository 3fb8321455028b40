// Keeping the main playlist in step with the decks when the automatic mix
// takes over from the user: the entries loaded on the two main decks go to
// the head of the playlist's automatic part, unless they stand there. A
// deck's song that stands further down the automatic part moves to the
// head rather than being put there a second time.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

// Whether the row entry stands for the deck's entry: the entry itself or
// another entry of its song.
bool standsFor(const Ref<plit>& row, const Ref<plit>& entry)
{
    return row && (row == entry || (entry->oso && row->oso == entry->oso));
}

// The row of the first entry of the deck entry's song in the automatic part
// from `from` audio entries after its head on; -1 when there is none.
std::int64_t laterRow(const Ref<songListsc>& list, const Ref<plit>& entry, std::int64_t from)
{
    for (std::int64_t n = from; n < list->ListCountAudioT(); ++n)
        if (standsFor(list->AudioItemT(n, 0), entry))
            return list->AUdioItemRoT(n);
    return -1;
}

// The deck's entry goes into the list at the row: the entry itself, as the
// deck holds it. An entry of its song further down the automatic part (from
// `from` audio entries after the head) leaves first, so the song stands once;
// a row that holds this very entry elsewhere gets a copy.
void insertDeckEntry(const Ref<songListsc>& list, const Ref<plit>& entry, std::int64_t row, std::int64_t from)
{
    if (const std::int64_t later = laterRow(list, entry, from); later >= 0)
        list->bRemoveRow(later, true, false);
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
            audio == list->rTopRow || (audio > list->rTopRow && !standsFor(list->AudioItemT(0, 0), entry));
        if (entry && missing)
            insertDeckEntry(list, entry, list->rTopRow, 0);
        offset = 1;
    }

    const Ref<ppla> other = mawra::deckPlayer(Globals::otherdeck);
    if (!other)
        platform::throwMissingObject();
    if (other->HasContent()) {
        const Ref<plit> entry = mawra::playerItem(Globals::otherdeck);
        const bool missing =
            list->ListCountAudio() < list->rTopRow + 2 || !standsFor(list->AudioItemT(1, 0), entry);
        if (entry && missing)
            insertDeckEntry(list, entry, list->rTopRow + offset, offset);
    }
    list->CallPlaylistChanged();
}
