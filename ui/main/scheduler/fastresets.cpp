// The fast pass's timed resets and ramps: a flashed menu title goes back,
// the playlist source list's hidden artwork comes back once the mouse has
// left it alone long enough, and held pitch bends step towards their limit.
#include "ui/main/maw.h"

#include "base/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "platform/clock.h"
#include "input/keys/keybmod.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/lists/sourcelistbox.h"

#include <algorithm>

using platform::Ref;

void maw::FastTimer_MenuUnflash(std::int64_t now)
{
    DMenuBar& bar = *mawMenuBar;
    if (bar.FlashMenuTicks > 0 && now - bar.FlashMenuTicks > 15)
        bar.UnflashMenu();
}

void maw::FastTimer_ArtworkReshow(std::int64_t now)
{
    if (now - artworkhiddenticks <= 260)
        return;
    SourceListbox& sources = *mawra::playlistmenuc;
    if (sources.ArtworkHidden() && platform::Ticks() - sources.LastMouseMovementTicks > 1200)
        sources.ArtworkHidden(false);
    artworkhiddenticks = now;
}

void maw::FastTimer_PitchBends()
{
    // Decks A and B and the five alternative decks; the entries after them
    // are never bent here.
    for (std::size_t k = 0; k < 7; ++k) {
        const Ref<ppla>& deck = keybmod::plal[k];
        if (!deck)
            continue;
        // The step and the limit are read afresh for every deck.
        if (deck->BendDirection == 0)
            deck->BendAmount(std::min(deck->BendAmountValue + prefmo::pitchbendslowness[0],
                                      prefmo::pitchbendslowness[1]));
        if (deck->BendDirection == 1)
            deck->BendAmount(std::max(deck->BendAmountValue - prefmo::pitchbendslowness[0],
                                      -prefmo::pitchbendslowness[1]));
    }
}
