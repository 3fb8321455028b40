/*
 * Stamps a window mouse event's time, then writes the event to the canvas.
 */
#include "app/globals/globalsettings.h"
#include "platform/clock.h"
#include "ui/kit/host/pgui.h"
#include "ui/main/maw.h"

void maw::HandleWinMouse(std::int64_t x, std::int64_t y, std::int64_t kind, bool right, std::int64_t modifiers)
{
    // Stamped for every kind of event, at recording and not at handling.
    Globals::lastmousedowntime = platform::Microseconds();
    interf->Write(kind, x, y, right, false, 0, false, QString(), modifiers, nullptr, 0);
}
