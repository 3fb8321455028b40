#include "ui/decks/mainadjustmodule.h"

#include "model/decks/ppla.h"
#include "ui/main/mawra.h"

namespace mainadjustmodule {

void updatePlayers(std::int64_t)
{
    for (const platform::Ref<ppla>& player : mawra::pla) {
        if (!player)
            continue;
        player->Rate();
        player->updtempomodifier = 1;
    }
    for (const platform::Ref<sc>& panel : {mawra::mainadjustp, mawra::cfmixerp})
        if (panel)
            panel->Refresh();
}

} // namespace mainadjustmodule
