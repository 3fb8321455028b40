// The mixer's part of binding the on-screen decks to their players.
#include "model/decks/ppla.h"
#include "ui/decks/faders/filtermodeselectra.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/main/mawra.h"
#include "ui/mixer/cfmixersc.h"

namespace mawra {

void SetPlayerStateGUI(std::int64_t)
{
    const platform::Ref<cfmixersc> mixer(std::dynamic_pointer_cast<cfmixersc>(cfmixerp.shared()));
    if (!mixer)
        return;
    for (std::size_t i = 0; i < 2; ++i) {
        const platform::Ref<ppla> deck = GuiPlayer(std::int64_t(i));
        mixer->deckbpm[i]->pla = deck;
        mixer->filtermodecontrol[i]->pla = deck;
        if (deck)
            deck->cont_bpmdisp = mixer->deckbpm[i];
    }
}

} // namespace mawra
