// Presses on the main window's canvas before its controls get them: one
// over the open note window goes to that window, one on a grip starts a
// grip drag (canvasdrag.cpp continues it).
#include "base/globals/globalobjects.h"
#include "platform/checked.h"
#include "platform/gui/cursor.h"
#include "ui/kit/dialogs/repwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/windowm.h"
#include "base/values/tabclass.h"
#include "ui/main/canvas/canvasgrips.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QWidget>

bool maw::interf_mousedownfalse(std::int64_t x, std::int64_t y)
{
    if (!prefmo::repwinopen)
        return false;
    repwin* note = repwin::current();
    if (!note)
        return false;
    // The press in screen coordinates: the window's corner, the canvas's
    // place in the window, the point on the canvas.
    std::int64_t sx = x;
    std::int64_t sy = y;
    if (window) {
        sx += window->x();
        sy += window->y();
    }
    if (interf && interf->canvas()) {
        sx += interf->canvas()->x();
        sy += interf->canvas()->y();
    }
    if (note->x() <= sx && sx <= note->leftwidth() && note->y() <= sy && sy <= note->Topheight()) {
        note->Mdown();
        return true;
    }
    return false;
}

bool maw::interf_mousedown(std::int64_t x, std::int64_t y)
{
    mawra::browserdragindex = -1;
    startx = x;
    starty = y;
    resizestartindex = -1;
    const canvasgrips::Grip grip = canvasgrips::At(*this, *interf, x, y);
    switch (grip.kind) {
    case canvasgrips::Kind::Height:
        startval = platform::At(Globals::ctab->deviceheightval, 0);
        resizestartindex = -100;
        return true;
    case canvasgrips::Kind::SideLeft:
        startval = Globals::ctab->browserWidth[1];
        resizestartindex = -4;
        return true;
    case canvasgrips::Kind::SideRight:
        startval = Globals::ctab->browserWidth[2];
        resizestartindex = -5;
        return true;
    case canvasgrips::Kind::Handle:
        startval = ResizeHandleStartWidth[std::size_t(grip.index)];
        resizestartindex = grip.index;
        return true;
    case canvasgrips::Kind::Browser: {
        const auto& row = mawra::BrowserDragValue[std::size_t(grip.index)];
        startval = grip.index < 2 ? row[3] : row[1];
        mawra::browserdragindex = grip.index;
        return true;
    }
    case canvasgrips::Kind::None:
        break;
    }
    if (interf->MouseCursorOwner == QLatin1String("root"))
        interf->MouseCursor(QStringLiteral("root"), platform::cursor::Shape::Arrow);
    return false;
}
