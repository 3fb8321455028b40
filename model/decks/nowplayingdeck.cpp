/*
 * Picks the now-playing main deck afresh on each call and stores nothing; the crossfader counts
 * only when both decks play or neither does.
 */
#include "model/decks/nowplayingdeck.h"

#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"

namespace mawra {

namespace {

bool mainDeckPlays(std::int64_t player)
{
    const platform::Ref<ppla> deck = deckPlayer(player);
    return deck && deck->IsPlaying();
}

} // namespace

std::int64_t NowPlayingFromDecks(double crossfader)
{
    const bool a = mainDeckPlays(0);
    const bool b = mainDeckPlays(1);
    if (a != b)
        return a ? 0 : 1;
    return crossfader > 0.5 ? 1 : 0;
}

} // namespace mawra
