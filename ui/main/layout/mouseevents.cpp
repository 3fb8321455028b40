// The main window's own mouse input: presses and wheel turns that reach the
// window where its canvas does not take them, and the entry through which
// the canvas queues the window's native mouse events.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "ui/kit/host/pgui.h"

#include <QWidget>

namespace {

pgui& canvasOf(const platform::Ref<pgui>& canvas)
{
    if (!canvas)
        throw platform::MissingObjectException("maw.interf");
    return *canvas;
}

} // namespace

bool maw::Event_mousedown(std::int64_t x, std::int64_t y, bool contextual)
{
    // The rescue of a canvas the user made too small in its own rectangle: a
    // contextual click to the right of and below it gives it 600 x 500.
    if (prefmo::interfacepositioning() != 1)
        return false;
    const std::int64_t width = prefmo::interfaceltwh[2];
    const std::int64_t height = prefmo::interfaceltwh[3];
    if (!(width > 0 && (width < 400 || height < 200)))
        return false;
    const QWidget& area = *canvasOf(interf).canvas();
    if (x > area.x() + area.width() && y > area.y() + area.height() && contextual) {
        prefmo::interfaceltwh[2] = 600;
        prefmo::interfaceltwh[3] = 500;
        UpdUI(false, 0, 0);
    }
    return false;
}

bool maw::Event_mousewheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY)
{
    pgui& canvas = canvasOf(interf);
    const QWidget& area = *canvas.canvas();
    const std::int64_t cx = canvas.lefSI(x - area.x());
    const std::int64_t cy = canvas.TopSI(y - area.y());
    return canvas.mousewheeln(cx, cy, deltaY, deltaX);
}

void maw::HandleWinMouse(std::int64_t x, std::int64_t y, std::int64_t kind, bool right, std::int64_t modifiers)
{
    Globals::lastmousedowntime = platform::Microseconds();
    canvasOf(interf).Write(kind, x, y, right, false, 0, false, QString(), modifiers, nullptr, 0);
}
