// The registry's accessors, the creation of its panels and of the two main
// deck players, and the composition editors' devices on the main canvas.
#include "ui/main/mawra.h"

#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/checked.h"

using platform::Ref;

namespace mawra {

Ref<ppla> GuiPlayer(std::int64_t slot)
{
    const Ref<pplastate>& state = platform::At(PlayerStateGUI, slot);
    return state ? state->ap[0].Get() : nullptr;
}

Ref<ppla> PlayerStateGUI_Pla(std::int64_t slot) { return GuiPlayer(slot); }

Ref<plit> playerItem(std::int64_t index) { return platform::At(pla, index)->TheItem; }

Ref<PlayerContainer> playerbackground(std::int64_t slot) { return platform::At(plaview, slot); }

Ref<transitioneditormaw> transitionbackground() { return transitioneditormawp; }

void construct() {}

void pla_create() {}

void devices_addtomaw() {}

} // namespace mawra
