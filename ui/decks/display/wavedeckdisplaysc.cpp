#include "ui/decks/display/wavedeckdisplaysc.h"

#include "app/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/main/mawra.h"

double wavedeckdisplaysc::Duration() { return pla ? pla->Duration() : 0; }

void wavedeckdisplaysc::DisplayPosition(double seconds)
{
    if (const auto view = pla ? pla->wave.Get() : nullptr)
        view->Position(seconds);
}

void wavedeckdisplaysc::SetPosition(double seconds)
{
    if (pla)
        pla->Position(!pla->player_state_playing(0), false, 0, seconds);
}

void wavedeckdisplaysc::ToggleTime()
{
    Globals::isLongTimeval = (Globals::isLongTimeval + 1) % 3;
    for (const auto& strip : mawra::wavedeckbottom)
        if (strip && strip->wavedeckdisplay)
            strip->wavedeckdisplay->Draw(nullptr, false, false);
}
