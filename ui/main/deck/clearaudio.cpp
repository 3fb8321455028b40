// The main window letting go of the audio its players hold.
#include "ui/main/maw.h"

#include "model/decks/ppla.h"
#include "ui/main/mawra.h"

using platform::Ref;

namespace {

void reset(const Ref<ppla>& player)
{
    if (player)
        player->Reset(false);
}

} // namespace

void maw::ClearDeck(std::int64_t deck, bool flag)
{
    if (const Ref<ppla> player = mawra::deckPlayer(deck))
        player->Reset(flag);
}

void maw::ClearPreview() { reset(PreviewPlayer); }

void maw::ClearSubPreview() { reset(mawra::editorplayer); }
