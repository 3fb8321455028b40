#include "ui/main/controls/repeaticonsc.h"

#include "model/decks/ppla.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/dialogs/colormods.h"

// Two arrows' worth of loop: a ring with a gap, drawn in the skin's text
// colour while the deck repeats its entry; nothing otherwise.
void RepeatIconSC::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!pla || !pla->IsRepeatOne())
        return;
    g->ForeColor(Colormods::getdisplaycolorselect);
    g->PenWidth(2);
    g->PenHeight(2);
    g->DrawRoundRect(2, 2, wid - 4, hei - 4, 6, 6);
    g->FillRect(wid / 2 - 1, 0, 3, 4);
}
