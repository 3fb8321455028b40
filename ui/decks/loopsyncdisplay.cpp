/*
 * Paints a flat dark face and answers a right click with the tempo sync menu of the deck it is
 * bound to.
 */
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckcontrols.h"
#include "ui/kit/gfx/grophicscustom.h"

using platform::Ref;

void looplendisplaysc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(platform::Color{0x22, 0x26, 0x2c});
    g->fillEntire();
}

bool looplendisplaysc::MouseDown(std::int64_t, std::int64_t, bool)
{
    const Ref<ppla> owner = deck.Get();
    // Another button, an unbound deck or an empty one opens no menu.
    if (!RightClick() || !owner || !owner->HasContent())
        return false;
    playbackOptions::syncTempoMenuSL(platform::Self<sc>(this), owner);
    return true;
}
