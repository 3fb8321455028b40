/*
 * Turns a main deck into a row of the main playlist and inserts an entry there: InsertAtDeck first
 * makes its refusal checks, then adds DeckPlace's 0 or 1 to the navigated position and has
 * PlaceRow find the row.
 */
#include "model/lists/deckplace.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/lists/songlistsview.h"

using platform::Ref;

namespace mainplaylist {

namespace {

bool deckPlays(std::int64_t player)
{
    const Ref<ppla> deck = mawra::deckPlayer(player);
    return deck && deck->IsPlaying();
}

} // namespace

std::int64_t DeckPlace(std::int64_t player) { return player == Globals::NowPlaying ? 0 : 1; }

std::int64_t PlaceRow(const Ref<songListsc>& list, std::int64_t n)
{
    const SongListsView& lists = songListsView();
    // With two playable entries n = 1 gives the second one's row, while n = 2, like a negative n,
    // gives the row count.
    if (n >= 0 && n < lists.audioCountT(list))
        return lists.audioRowT(list, n);
    return lists.rowCount(list);
}

DeckInsert InsertAtDeck(std::int64_t player, const Ref<plit>& entry, const std::function<void(std::int64_t)>& clear)
{
    SongListsView& lists = songListsView();
    const Ref<songListsc> list = lists.mainList();
    if (!list)
        return DeckInsert::NoList;
    const std::int64_t navi = lists.audioNavi(list);
    if (amo::IsCloseToTransition(nullptr) && navi <= 0)
        return DeckInsert::NearTransition;
    const std::int64_t place = DeckPlace(player);
    const std::int64_t deck = place == 0 ? Globals::NowPlaying : Globals::otherdeck;
    // Clearing comes before the next test, which asks the deck anew: a deck that clear has stopped
    // no longer blocks the insert.
    if (clear && !Globals::ProtectActiveDeck && deckPlays(deck))
        clear(deck);
    if (place == 0 && navi == 0 && deckPlays(Globals::NowPlaying))
        return DeckInsert::AbovePlaying;
    lists.insertRow(list, PlaceRow(list, navi + place), entry);
    return DeckInsert::Inserted;
}

} // namespace mainplaylist
