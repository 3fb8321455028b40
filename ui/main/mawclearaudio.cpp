// The main window letting go of the audio its players hold.
#include "ui/main/maw.h"

#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/main/mawra.h"
#include "ui/sampler/samplereditorsc.h"

using platform::Ref;

namespace {

void reset(const Ref<ppla>& player)
{
    // An empty reference is skipped, so callers can pass players that have not been built.
    if (player)
        player->Reset(false);
}

} // namespace

void maw::ClearDeck(std::int64_t deck, bool flag)
{
    // deckPlayer answers nothing for a number outside the list, so with two decks a call for deck
    // 2 does nothing.
    if (const Ref<ppla> player = mawra::deckPlayer(deck))
        player->Reset(flag);
}

void maw::ClearPreview() { reset(PreviewPlayer); }

void maw::ClearSubPreview() { reset(mawra::editorplayer); }

void maw::PreparetoCloseCleanAudio()
{
    ClearDeck(0, false);
    ClearDeck(1, false);
    for (const Ref<ppla>& player : mawra::transitionpreview)
        reset(player);
    // The preview player is also stopped, after its reset; the other players here are only reset.
    if (PreviewPlayer) {
        PreviewPlayer->Reset(false);
        PreviewPlayer->Stop();
    }
    reset(mawra::editorplayer);
    // The sampler's player is reached through its editor, so the editor has to exist first.
    if (mawra::samplereditor)
        reset(mawra::samplereditor->samplerpreviewplayer);
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview)
        if (view)
            view->Reset(0);
}
