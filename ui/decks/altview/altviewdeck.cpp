// The alternative deck view's small deck commands: unloading both players,
// the play direction and headphone send of the shown player, and the
// sliders taking the shown player's values.
#include "ui/decks/deckaltview.h"

#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "ui/kit/values/sliders/filterslidersc.h"
#include "ui/kit/values/sliders/volumeslidersc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"

using platform::Ref;

void deckaltviewsc::Reset(std::int64_t redraw)
{
    pla->Reset(false);
    placue->Reset(false);
    Updateplayer();
    if (redraw == 1)
        DrawAllControls2();
}

void deckaltviewsc::Reverse() { pla->reverse(); }

void deckaltviewsc::Headphones()
{
    const Ref<ppla> player = pt();
    if (!player)
        return;
    pplaSettings& settings = *player->Settingsp;
    settings.swit[0] = 1 - settings.swit[0];
    settings.upd();
    if (const Ref<splitterViewsc> strip = player->bm.Get())
        strip->DrawAllControls2();
}

void deckaltviewsc::Loaded()
{
    const Ref<pplastate> state = pla->pst();
    filt->value(state->filterfval);
    vol->value(state->volumeval);
}
