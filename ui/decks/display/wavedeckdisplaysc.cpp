/*
 * Connects the deck display's events to its deck and to the main window. A drag moves only the
 * waveform view, while the release seeks the deck itself. Without a deck the duration is 0 and
 * both position calls do nothing.
 */
#include "ui/decks/display/wavedeckdisplaysc.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

double wavedeckdisplaysc::Duration() { return pla ? pla->Duration() : 0; }

void wavedeckdisplaysc::DisplayPosition(double seconds)
{
    if (const auto view = pla ? pla->wave.Get() : nullptr)
        view->Position(seconds);
}

void wavedeckdisplaysc::SetPosition(double seconds)
{
    // The first argument is true when the deck is not playing at the moment of the seek.
    if (pla)
        pla->Position(!pla->player_state_playing(0), false, 0, seconds);
}

void wavedeckdisplaysc::ToggleTime()
{
    // The precision is one global value, so a click on either display changes both and each
    // existing strip has to be redrawn.
    Globals::isLongTimeval = (Globals::isLongTimeval + 1) % 3;
    for (const auto& strip : mawra::wavedeckbottom)
        if (strip && strip->wavedeckdisplay)
            strip->wavedeckdisplay->Draw(nullptr, false, false);
}

void wavedeckdisplaysc::DropObject(const platform::Ref<InternalDragItem>& item)
{
    // For index 1 the tag is "wavdisp1". It is compared with the item's origin first and then
    // travels with the load.
    const QString tag = QStringLiteral("wavdisp") + QString::number(index_for_events);
    if (!item || item->Origin == tag)
        return;
    if (panelhost::Host().HasMainWindow())
        panelhost::Host().LoadToDeckFromDrag(index_for_events, item, tag);
}
