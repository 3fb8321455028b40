// The headphone cue of the main decks, set through the registry so that
// the mixer's cue button of the deck on screen follows.
#include "model/decks/ppla.h"
#include "platform/checked.h"
#include "ui/main/controls/advancedbuttonra.h"
#include "ui/main/mawra.h"
#include "ui/mixer/cfmixersc.h"

using platform::Ref;

namespace mawra {

void ToggleHeadphones(std::int64_t player)
{
    ToggleHeadphonesWithValue(player, !platform::At(pla, player)->IsHeadphones());
}

void ToggleHeadphonesWithValue(std::int64_t player, bool on)
{
    const Ref<ppla>& deck = platform::At(pla, player);
    if (deck->IsHeadphones() == on)
        return;
    deck->IsHeadphones(on);
    const std::int64_t slot = TrueIndexBack(player);
    if (slot < 0)
        return;
    const Ref<cfmixersc> mixer(std::dynamic_pointer_cast<cfmixersc>(cfmixerp.shared()));
    if (mixer && mixer->mixercuebutton[std::size_t(slot)])
        mixer->mixercuebutton[std::size_t(slot)]->Value(on);
}

} // namespace mawra
