// The main window's deck artwork: per main player the picture and the
// artwork item of the loaded entry, shown on the deck artwork square and on
// the deck panel's mini artwork of the on-screen deck that shows the player,
// and the step of their cross-fades on each fast pass.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "platform/checked.h"
#include "ui/decks/display/deckart.h"
#include "ui/decks/panel/playercontainer.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void maw::OriginalArt(std::int64_t player, const Ref<Pocture>& picture)
{
    // One slot per main player.
    if (player < 0 || player > 1)
        platform::throwOutOfRange(player, 2);
    OriginalArtValue[std::size_t(player)] = picture;
    UpdateArt(player);
}

void maw::UpdateArt(std::int64_t player)
{
    UpdateArtRequests.push_back(player);
    const std::int64_t slot = mawra::TrueIndexBack(player);
    if (slot != 0 && slot != 1)
        return;
    const Ref<Pocture>& picture = platform::At(OriginalArtValue, player);
    const Ref<zembrioartworkitem>& item = platform::At(originalartitem, player);
    if (const Ref<DeckArt> square = DeckArtDrop(slot))
        square->SetNewPic(picture, item, -1);
    if (const Ref<PlayerContainer>& panel = mawra::plaview[std::size_t(slot)])
        if (panel->miniartwork)
            panel->miniartwork->SetNewPic(picture, item, -1);
}

void maw::FastTimer_DeckArtworkFades()
{
    const Ref<TabClass>& tab = Globals::ctab;
    if (!tab)
        return;
    for (std::size_t slot = 0; slot < 2; ++slot) {
        if (tab->ShowArtworkWithinDeck)
            if (const Ref<PlayerContainer>& panel = mawra::plaview[slot])
                if (panel->miniartwork)
                    panel->miniartwork->IncreaseFade();
        if (tab->ShowArtworkAtSides)
            if (const Ref<DeckArt> square = DeckArtDrop(std::int64_t(slot)))
                square->IncreaseFade();
    }
}
