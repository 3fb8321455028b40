// The main window's answers to its platform window's events. The window never
// closes alone: a user's close asks the application to quit. Once start-up
// has finished (isdone), every move and resize in normal mode is recorded as
// the frame the application saves for the next start; a resize that leaves
// the canvas another size than the window places the canvas again and lays
// the panels out.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "base/system/macfullscreen.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/host/pguiposition.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/windowmod.h"
#include "ui/main/window/mawwindow.h"

#include <QWidget>

// The base's quick re-show after a deactivation stays away from the main
// window.
void maw::Event_Open() { window->deactivatedeactivated = 1; }

// The base has shown the floating note of an open editor already; the
// canvas takes the keys, and full screen gets its presentation mode again.
void maw::Event_activate()
{
    interf->canvas()->setFocus(Qt::ActiveWindowFocusReason);
    if (Globals::IsFullscreen)
        mbsrep::SetSystemUIModeMBSv(3, Globals::hideOSB ? 0 : 1);
}

void maw::Event_deactivate() {}

bool maw::Event_cancelClose(bool appQuitting)
{
    if (appQuitting || app().quitconfirmed)
        return false;
    // The quit asks for confirmation; the window stays open until it goes
    // ahead, and as it was when the user cancels it.
    app().RequestQuitSoon();
    return true;
}

void maw::Event_EnableMenuItems() { Updatemenubar(); }

void maw::Event_Maximize() { macfullscreenmodule::mawmaximized = true; }

void maw::Event_Minimize() {}

void maw::Event_Restore() {}

void maw::Event_Moved()
{
    FitOnceFramed();
    if (Globals::IsFullscreen || !isdone)
        return;
    const windowm& frame = *window;
    macfullscreenmodule::mawleft = frame.x() - windowmod::CurrentScreen().left;
    macfullscreenmodule::mawtop = frame.y() - windowmod::CurrentScreen().top;
}

void maw::Event_Resizing() { Event_Resized(); }

void maw::Event_Resized()
{
    FitOnceFramed();
    if (!isdone || Globals::IsFullscreen)
        return;
    const windowm& frame = *window;
    macfullscreenmodule::mawwidth = frame.width();
    macfullscreenmodule::mawheight = frame.height();
    const QWidget& canvas = *interf->canvas();
    if (canvas.width() == frame.width() && canvas.height() == frame.height())
        return;
    prefmo::setpguipos(*interf, nullptr, 0);
    UpdUI(false, 0, -1);
}

// The client area shows the window's background colour wherever the canvas
// does not cover it; the window draws nothing itself.
void maw::Event_Paint() {}

// Only a main window takes the Edit menu's handlers. Its Edit items reach
// the base's three handlers through the base's menu bar event, in the order
// "Editselectall", "Editpaste", "Editcopy", each returning false.
void maw::AddMenuHandlers(const platform::Ref<windowm>& target) { (void)platform::Cast<mawwindow>(target); }

void maw::subtimefield1_Open() { subtimefield1->TextSize = 10; }

void maw::EditorWave_DropObject(const platform::Ref<InternalDragItem>&) {}
