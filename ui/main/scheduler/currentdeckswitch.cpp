// The slow pass's hand change of the now-playing deck: in the automatic
// modes, when the user pauses the now-playing deck and starts the other one
// by hand, the deck that plays becomes the now-playing deck, as far as
// "auto clear current" allows, and the main playlist follows the decks.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

Ref<ppla> switchingDeck(std::int64_t deck)
{
    const Ref<ppla> player = mawra::deckPlayer(deck);
    if (!player)
        platform::throwMissingObject();
    return player;
}

} // namespace

void maw::SlowTimer_CurrentDeckSwitch()
{
    // 0 never; 1 in semi-automatic mixing only; 2 to 4 in either automatic
    // mode; above 4 as 2.
    const std::int64_t setting = prefmo::autoclearcurrent;
    if (setting <= 0)
        return;
    if (setting == 1 ? !Globals::mmoSem() : !Globals::mmoAS())
        return;
    for (std::int64_t deck = 0; deck <= 1; ++deck) {
        if (deck == Globals::NowPlaying)
            continue;
        const Ref<ppla> started = switchingDeck(deck);
        const Ref<ppla> paused = switchingDeck(1 - deck);
        if (!started->IsPlaying() || !paused->IsPaused(false))
            continue;
        bool change = false;
        if (setting == 4)
            change = paused->playedPerc() >= 0.5;
        else if (setting == 3)
            change = true;
        else
            change = !paused->IsCued;
        if (!change)
            continue;
        Globals::NowPlayingSet(deck);
        PlaceLoadedSongsToPlaylist();
    }
}
