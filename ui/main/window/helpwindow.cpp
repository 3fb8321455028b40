// The help command: the help window in front of the main window.
#include "app/appobject.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "ui/dialogs/helpwin.h"
#include "ui/kit/windowmod.h"
#include "ui/main/maw.h"

void App::helperw()
{
    // A full-screen main window would cover the help window.
    if (Globals::IsFullscreen && !prefmo::setpguiPosIs(0)) {
        Globals::IsFullscreen = false;
        if (Globals::mainWindow)
            Globals::mainWindow->SetFullscreen();
    }
    helpWin* window = helpWin::instance();
    if (windowmod::helpwinVisible) {
        window->Minimizer(false);
        window->showMaximized();
        return;
    }
    window->Construct();
    window->show();
}
