// The rows under the two main decks (internal device "decks __"), asked for
// by the two-deck layouts once both decks stand: the bookmark strips, the
// "Loop" device with the loop-memory strips, and the tempo modifier panel,
// each as the tab's options ask. Deck B's strips follow deck A's.
#include "ui/main/maw.h"

#include "model/tempomodes/tempomodestore.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/registry/mawra.h"
#include "ui/main/placement/placementhelpers.h"

using placementhelpers::columnLeft;
using placementhelpers::tabOption;

namespace {

// One row of the two decks' strips of one kind, deck A's in the first
// column, deck B's in the second, moving the top by deck A's strip.
void placeStripRow(std::int64_t tabl, std::int64_t& top, platform::Ref<splitterViewsc> PlayerContainer::*strip)
{
    for (std::int64_t deck = 0; deck < 2; ++deck) {
        PlayerContainer& panel = *mawra::playerbackground(deck);
        splitterViewsc& control = *(panel.*strip);
        control.s_visible(false, true);
        control.topp = top;
        control.lef = columnLeft(tabl, deck);
    }
    PlayerContainer& deckA = *mawra::playerbackground(0);
    top += (deckA.*strip)->hei;
}

} // namespace

bool maw::UpdUIAddDevDeckRows(const QString&, std::int64_t& top, std::int64_t, std::int64_t)
{
    PlayerContainer& deckA = *mawra::playerbackground(0);
    if (deckA.bm->s_Visibleget())
        return true;
    if (tabOption(4) && !updUItestifhidden(deckA.bm))
        placeStripRow(tabl, top, &PlayerContainer::bm);
    if (tabOption(3)) {
        UpdUIAddDev(QStringLiteral("Loop"), top, 0, 0);
        if (tabOption(7) && !updUItestifhidden(deckA.lpp))
            placeStripRow(tabl, top, &PlayerContainer::lpp);
    }
    if (tabOption(6))
        UpdUIAddDevM(top, Module2::tempoModifierView, nullptr);
    return false;
}
