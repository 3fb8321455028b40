// The devices "Deck A" and "Deck B": one main deck on its own, its player
// panel in the first column with its waveform beside it, then, as the tab's
// options ask, the deck's loop row and the tempo modifier panel under it.
#include "ui/main/maw.h"

#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/playbackoptions.h"
#include "platform/text.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/registry/mawra.h"
#include "ui/main/placement/placementhelpers.h"

using placementhelpers::columnLeft;
using placementhelpers::tabOption;

bool maw::UpdUIAddDevMainDeck(const QString& name, std::int64_t& top, std::int64_t, std::int64_t)
{
    const bool deckB = platform::TextEquals(name, QStringLiteral("Deck B"));
    const std::int64_t deck = deckB ? 1 : 0;
    const platform::Ref<PlayerContainer> panel = mawra::playerbackground(deck);
    if (updUItestifhidden(panel) || panel->s_Visibleget())
        return true;

    // The panel gets its top first, so the waveform beside it stands on the
    // same row; only the panel's height moves the running top.
    panel->mtab = 1;
    placementhelpers::showAt(*panel, tabl, top);
    UpdUIAddDev(deckB ? QStringLiteral("Waveform B") : QStringLiteral("Waveform A"), top, 0, 0);
    top += panel->hei;

    if (tabOption(3)) {
        const platform::Ref<Loopsc> loop = playbackOptions::deckloopview.at(std::size_t(deck));
        if (!updUItestifhidden(loop) && !updUItestifhidden(panel)) {
            placementhelpers::showAt(*loop, tabl, top);
            // The strip right of the loop panel gives the row its height.
            splitterViewsc& strip = *panel->lpp;
            strip.s_visible(false, true);
            strip.topp = top;
            strip.lef = columnLeft(tabl, 1);
            top += strip.hei;
        }
    }
    if (tabOption(6))
        UpdUIAddDevM(top, Module2::tempoModifierView, nullptr);
    return false;
}
